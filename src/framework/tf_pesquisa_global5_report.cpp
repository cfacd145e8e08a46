// The report search: the active filter joins the typed condition, marks
// live in the query's cache only (nothing is written back), and the
// parameters return to their defaults after every use.
#include "tf_pesquisa_global5_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/silent_abort.h"
#include "pesquisa_sql.h"
#include "text/strings.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"

namespace nuvra::framework {

namespace {

// The selected row's background (the suite's selection blue).
const QColor kCorSelecionada(0x0A, 0x24, 0x6A);

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    Query.CachedUpdates = true;
    auto* client = static_cast<QVBoxLayout*>(clientArea()->layout());
    pnlAtivo = new QWidget(clientArea());
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    ativo->addStretch();
    pnlMultiplasSelecao = new QWidget(clientArea());
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* selecao = new QHBoxLayout(pnlMultiplasSelecao);
    btnSelecionarTodos = new QPushButton(pnlMultiplasSelecao);
    btnSelecionarTodos->setObjectName(QStringLiteral("btnSelecionarTodos"));
    btnDesmarcarTodos = new QPushButton(pnlMultiplasSelecao);
    btnDesmarcarTodos->setObjectName(QStringLiteral("btnDesmarcarTodos"));
    btnInverterSelecao = new QPushButton(pnlMultiplasSelecao);
    btnInverterSelecao->setObjectName(QStringLiteral("btnInverterSelecao"));
    selecao->addWidget(btnSelecionarTodos);
    selecao->addWidget(btnDesmarcarTodos);
    selecao->addWidget(btnInverterSelecao);
    selecao->addStretch();
    client->insertWidget(1, pnlAtivo);
    client->insertWidget(2, pnlMultiplasSelecao);

    connect(chkAtivos, &QCheckBox::clicked, this, ui::guarded([this] { chkAtivoClick(); }));
    connect(chkInativos, &QCheckBox::clicked, this, ui::guarded([this] { chkAtivoClick(); }));
    connect(btnSelecionarTodos, &QPushButton::clicked, this,
            ui::guarded([this] { marcaTodos(1); }));
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, ui::guarded([this] { marcaTodos(0); }));
    connect(btnInverterSelecao, &QPushButton::clicked, this,
            ui::guarded([this] { marcaTodos(-1); }));
    // Double-clicking marks the row before accepting it.
    disconnect(DBGrid1, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            ui::guarded([this] { DBGrid1DblClickReport(); }));
    DBGrid1->tableModel().RowColor = [this](const ui::QueryTableModel&,
                                            int row) -> std::optional<QColor> {
        if (Query.Active() && row == Query.RecNo() - 1) {
            return kCorSelecionada;
        }
        return std::nullopt;
    };
    OnShow = [this] { FormShow(); };
    TF_PesquisaGlobal5Report::retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi() {
    TF_PesquisaGlobal5::retranslateUi();
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    btnSelecionarTodos->setText(tr("Selecionar Todos"));
    btnDesmarcarTodos->setText(tr("Desmarcar Todos"));
    btnInverterSelecao->setText(tr("Inverter Seleção"));
}

std::string TF_PesquisaGlobal5Report::condicaoAdicional() const {
    if (m_campoAtivo.empty() || pnlAtivo->isHidden()) {
        return {};
    }
    if (chkAtivos->isChecked() && !chkInativos->isChecked()) {
        return " AND " + m_campoAtivo + " = 1 ";
    }
    if (chkInativos->isChecked() && !chkAtivos->isChecked()) {
        return " AND " + m_campoAtivo + " = 0 ";
    }
    return {};
}

void TF_PesquisaGlobal5Report::chkAtivoClick() {
    if (!pnlAtivo->isHidden() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::DialogService::warning(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    B_LocalizaClick();
}

std::string TF_PesquisaGlobal5Report::condicaoDaPesquisa() const {
    // Without a typed word (the search on show, a list without the search
    // panel) only the active filter narrows the list.
    if (Panel1->isHidden() || Word_Search->text().isEmpty() || ComboBox1->currentIndex() < 0) {
        return "1 = 1" + condicaoAdicional();
    }
    return condicaoDigitada();
}

void TF_PesquisaGlobal5Report::depoisDaPesquisa() {
    if (!m_mostrando || Query.RecordCount() != 1) {
        TF_PesquisaGlobal5::depoisDaPesquisa();
        return;
    }
    // Accepting inside the show would close the window before its modal
    // loop starts, and the loop would then wait for a window nobody sees.
    // The single hit is taken as soon as the loop runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible() && Query.Active() && Query.RecordCount() == 1) {
                ui::EventGuard::run([this] { B_OKClick(); });
            }
        },
        Qt::QueuedConnection);
}

void TF_PesquisaGlobal5Report::FormShow() {
    TF_PesquisaGlobal5::FormShow();
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    m_mostrando = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{m_mostrando};
    chkAtivoClick();
}

void TF_PesquisaGlobal5Report::marcaTodos(int marca) {
    if (!Query.Active() || Query.IsEmpty()) {
        return;
    }
    const int atual = Query.RecNo();
    for (Query.First(); !Query.Eof(); Query.Next()) {
        data::Field& sel = Query.FieldByName("SEL");
        const std::int64_t novo =
            marca >= 0 ? marca : (sel.Value().isNull() || sel.Value().asInteger() == 0 ? 1 : 0);
        Query.Edit();
        sel.SetValue(engine::Value(novo));
        Query.Post();
    }
    Query.SetRecNo(atual);
}

void TF_PesquisaGlobal5Report::DBGrid1DblClickReport() {
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query.Active() && !Query.IsEmpty()) {
        Query.Edit();
        Query.FieldByName("SEL").SetValue(engine::Value(1));
        Query.Post();
    }
    B_OKClick();
}

std::optional<std::vector<std::string>> TF_PesquisaGlobal5Report::Open() {
    const TParametrosPesquisa p = parametrosPesquisa;
    // Back to the defaults however this use ends.
    struct Reinicia {
        TParametrosPesquisa& alvo;
        ~Reinicia() { alvo = TParametrosPesquisa(); }
    } reinicia{parametrosPesquisa};

    pnlMultiplasSelecao->setVisible(p.utilizaMultiplasSelecao);
    m_campoAtivo = p.nomeCampoAtivo;
    if (m_campoAtivo.empty() && text::upperAscii(p.Sql).find("ATIVO") != std::string::npos) {
        m_campoAtivo = "ATIVO";
    }
    pnlAtivo->setVisible(!m_campoAtivo.empty());
    abre({"SELECT T.*  FROM (", p.Sql, ") T ", kMarcadorWhere, kMarcadorOrderBy}, p.DefaultField,
         p.DefaultOperator, p.Style);
    const QString padrao = ComboBox1->currentText();
    for (int i = ComboBox1->count() - 1; i >= 0; --i) {
        const std::string nome = text::upperAscii(ComboBox1->itemText(i).toStdString());
        if (nome == text::upperAscii(m_campoAtivo) ||
            (p.utilizaMultiplasSelecao && nome == "SEL")) {
            ComboBox1->removeItem(i);
        }
    }
    // The default column when it is still offered, else the first one left
    // (a default beyond the columns, or one of those just taken out).
    const int escolhida = padrao.isEmpty() ? -1 : ComboBox1->findText(padrao);
    ComboBox1->setCurrentIndex(escolhida >= 0 ? escolhida : (ComboBox1->count() > 0 ? 0 : -1));
    const auto& colunas = DBGrid1->columns();
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        if (!p.utilizaMultiplasSelecao && text::upperAscii(colunas[i].FieldName) == "SEL") {
            DBGrid1->setColumnHidden(static_cast<int>(i), true);
        }
    }

    std::optional<std::vector<std::string>> lista;
    if (showModal() == QDialog::Accepted) {
        lista.emplace();
        if (p.utilizaMultiplasSelecao && Query.RecordCount() != 1) {
            for (Query.First(); !Query.Eof(); Query.Next()) {
                const engine::Value sel = Query.FieldByName("SEL").Value();
                if (!sel.isNull() && sel.asInteger() == 1) {
                    lista->push_back(valorDaColuna(p.ResultField).asText());
                }
            }
        } else if (Query.Active() && !Query.IsEmpty()) {
            lista->push_back(valorDaColuna(p.ResultField).asText());
        }
    }
    Query.CancelUpdates();
    Query.Close();
    return lista;
}

}  // namespace nuvra::framework
