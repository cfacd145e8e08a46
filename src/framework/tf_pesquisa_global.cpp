// The word search over a caller's statement, and the title sort that
// rewrites the caller's ORDER BY while keeping its condition and its
// bound parameters.
#include "tf_pesquisa_global.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "data/silent_abort.h"
#include "pesquisa_sql.h"
#include "text/strings.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/modal_runner.h"
#include "ui/speed_button.h"

namespace nuvra::framework {

namespace {

data::Param* parametroWordSearch(data::Query& query) {
    for (std::size_t i = 0; i < query.Params().Count(); ++i) {
        data::Param& p = query.Params()[i];
        if (text::lowerAscii(p.Name()) == "wordsearch") {
            return &p;
        }
    }
    return nullptr;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : PesquisaForm(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    auto* linha = new QHBoxLayout(Panel1);
    B_Pesquisa = addSpeedButton(Panel1, "B_Pesquisa");
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    linha->addWidget(Word_Search, 1);
    linha->addWidget(B_Pesquisa);
    linha->addWidget(Label1);
    linha->addWidget(RadioButton1);
    linha->addWidget(RadioButton2);
    linha->addWidget(RadioButton3);
    Word_Search->setText(QStringLiteral("%"));
    // Enter is read in previewKeyPress: the item only names the key.
    Pesquisar2 = addMenuItem(PopupMenu2, "Pesquisar2", QKeySequence());

    connect(B_Pesquisa, &QToolButton::clicked, this, ui::guarded([this] { B_PesquisaClick(); }));
    connect(Pesquisar1, &QAction::triggered, this, ui::guarded([this] { B_PesquisaClick(); }));
    connect(Pesquisar2, &QAction::triggered, this, ui::guarded([this] { Pesquisar2Click(); }));
    DBGrid1->OnTitleClick = [this](ui::DBGrid& grid, int column) {
        ui::EventGuard::run([&] { OrdenaPorTitulo(grid, column); });
    };
    OnShow = [this] { FormShow(); };
    TF_PesquisaGlobal::retranslateUi();
}

void TF_PesquisaGlobal::retranslateUi() {
    PesquisaForm::retranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
}

std::string TF_PesquisaGlobal::valorWordSearch() const {
    const std::string t = text::upperAscii(text::trim(Word_Search->text().toStdString()));
    if (RadioButton2->isChecked()) {
        return t + "%";
    }
    if (RadioButton3->isChecked()) {
        return "%" + t;
    }
    return "%" + t + "%";
}

void TF_PesquisaGlobal::ligaWordSearch() {
    if (data::Param* p = parametroWordSearch(Query)) {
        p->SetAsString(valorWordSearch());
    }
}

void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->setVisible(true);
        Word_Search->setFocus(Qt::OtherFocusReason);
        ligaWordSearch();
    } else {
        Panel1->setVisible(false);
    }
    abreQuery();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    Ampulheta ampulheta;
    ligaWordSearch();
    abreQuery();
}

void TF_PesquisaGlobal::Pesquisar2Click() {
    B_PesquisaClick();
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal::pesquisaPeloPainel() {
    Pesquisar2Click();
}

engine::Value TF_PesquisaGlobal::Open() {
    engine::Value resultado;
    const int retorno = showModal();
    if (retorno == QDialog::Accepted) {
        resultado = valorDaColuna(ResultField);
        Results.clear();
        for (std::size_t i = 1; i <= Query.FieldCount(); ++i) {
            Results.push_back(valorDaColuna(static_cast<int>(i)));
        }
    }
    Query.Close();
    return resultado;
}

engine::Value TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > Results.size()) {
        return {};
    }
    return Results[static_cast<std::size_t>(index - 1)];
}

void TF_PesquisaGlobal::OrdenaPorTitulo(ui::DBGrid& grid, int column) {
    Ampulheta ampulheta;
    data::Query* query = grid.dataSet();
    if (!query || column < 0 || static_cast<std::size_t>(column) >= grid.columns().size()) {
        return;
    }
    const std::string campo = grid.columns()[static_cast<std::size_t>(column)].FieldName;
    const std::vector<std::string> antigo = query->SQL();
    std::vector<std::pair<std::string, engine::Value>> parametros;
    for (std::size_t i = 0; i < query->Params().Count(); ++i) {
        parametros.emplace_back(query->Params()[i].Name(), query->Params()[i].Value());
    }
    const auto devolveParametros = [&] {
        for (const auto& [nome, valor] : parametros) {
            if (data::Param* p = query->Params().FindParam(nome)) {
                p->SetValue(valor);
            }
        }
    };
    std::string texto = query->SQLText();
    if (texto.empty() || texto.back() != '\n') {
        texto += '\n';
    }
    query->SetSQLText(OrdenaTexto(texto, campo));
    devolveParametros();
    try {
        query->Close();
        query->Open();
    } catch (const std::exception&) {
        ui::DialogService::error(tr("Erro no filtro!"));
        query->SetSQL(antigo);
        devolveParametros();
        query->Open();
        throw SilentAbort();
    }
    if (query == &Query) {
        colunasAbertas();
        DBGrid1->fitColumnsToContents();
    }
}

}  // namespace nuvra::framework
