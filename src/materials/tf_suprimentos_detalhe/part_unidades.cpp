// The material detail window's two unit lists: the conversions to purchase
// units on "Compra" and the equivalent units on "Geral". Each list is written
// through its own update object by its own sub-form (in the sub-form's own
// transaction); here are the buttons beside each grid, their popup menus and
// double click, the saves of the material that must come before a new row,
// and the new rows' defaults.
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <utility>

#include "db/shared_routines.h"
#include "materials/unidades_medida.h"
#include "tf_suprimentos_detalhe.h"
#include "ui/db_grid.h"
#include "ui/event_guard.h"
#include "ui/menu_item.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

// Puts a column of buttons to the right of a grid, where the page placed the grid.
QVBoxLayout* colunaDeBotoes(ui::DBGrid* grid) {
    QWidget* pagina = grid->parentWidget();
    auto* painel = new QWidget(pagina);
    painel->setObjectName(grid->objectName() + QStringLiteral("Painel"));
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    delete pagina->layout()->replaceWidget(grid, painel);
    linha->addWidget(grid, 1);
    auto* botoes = new QVBoxLayout();
    linha->addLayout(botoes);
    return botoes;
}

// A popup menu item or a double click does what the button does, and only while the
// button is enabled (the view-only pass disables the buttons).
void comoBotao(ui::SpeedButton* botao) {
    if (botao->isEnabled()) {
        botao->click();
    }
}

}  // namespace

void TF_SuprimentosDetalhe::montaUnidades() {
    buildUpd_Conversao_Unidade(Upd_Conversao_Unidade);
    Q_Conversao_Unidade.CachedUpdates = true;
    Q_Conversao_Unidade.UpdateObject = &Upd_Conversao_Unidade;
    Q_Conversao_Unidade.OnNewRecord = [this](data::Query&) { Q_Conversao_UnidadeNewRecord(); };
    buildUpd_Unidade_Equivalente(Upd_Unidade_Equivalente);
    Q_Unidade_Equivalente.CachedUpdates = true;
    Q_Unidade_Equivalente.UpdateObject = &Upd_Unidade_Equivalente;
    Q_Unidade_Equivalente.OnNewRecord = [this](data::Query&) { Q_Unidade_EquivalenteNewRecord(); };

    m_conversaoUnidade =
        std::make_unique<TF_SuprimentosDetalheConversaoUnidade>(Q_Conversao_Unidade, m_material);
    m_unidadeEquivalente = std::make_unique<TF_SuprimentosDetalheUnidadeEquivalente>(
        Q_Unidade_Equivalente, m_material);

    QVBoxLayout* conversao = colunaDeBotoes(GridConversao);
    QWidget* painelConversao = GridConversao->parentWidget();
    B_AdicionaConversao = addSpeedButton(painelConversao, "B_AdicionaConversao");
    B_ModificaConversao = addSpeedButton(painelConversao, "B_ModificaConversao");
    B_ExcluiConversao = addSpeedButton(painelConversao, "B_ExcluiConversao");
    QVBoxLayout* equivalente = colunaDeBotoes(GridUnidadeEquivalente);
    QWidget* painelEquivalente = GridUnidadeEquivalente->parentWidget();
    B_AdicionaEquivalente = addSpeedButton(painelEquivalente, "B_AdicionaEquivalente");
    B_ModificaEquivalente = addSpeedButton(painelEquivalente, "B_ModificaEquivalente");
    B_ExcluiEquivalente = addSpeedButton(painelEquivalente, "B_ExcluiEquivalente");
    for (ui::SpeedButton* b : {B_AdicionaConversao, B_ModificaConversao, B_ExcluiConversao}) {
        conversao->addWidget(b);
    }
    conversao->addStretch();
    for (ui::SpeedButton* b : {B_AdicionaEquivalente, B_ModificaEquivalente, B_ExcluiEquivalente}) {
        equivalente->addWidget(b);
    }
    equivalente->addStretch();

    // The equivalent units' own menu; the conversions use the inherited PopupMenu2. The
    // items carry no shortcuts: the window's Insert already means "&Novo".
    PopupMenuEquivalente = new QMenu(this);
    PopupMenuEquivalente->setObjectName(QStringLiteral("PopupMenuEquivalente"));
    auto item = [this](const char* nome) {
        auto* i = new ui::MenuItem(PopupMenuEquivalente);
        i->setObjectName(QString::fromLatin1(nome));
        PopupMenuEquivalente->addAction(i);
        return i;
    };
    Adiciona2 = item("Adiciona2");
    Modifica2 = item("Modifica2");
    Exclui2 = item("Exclui2");

    const auto menuDaGrade = [this](ui::DBGrid* grade, QMenu* menu) {
        grade->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grade, &QWidget::customContextMenuRequested, this,
                [grade, menu](const QPoint& ponto) {
                    menu->popup(grade->viewport()->mapToGlobal(ponto));
                });
    };
    menuDaGrade(GridConversao, PopupMenu2);
    menuDaGrade(GridUnidadeEquivalente, PopupMenuEquivalente);

    const auto liga = [this](ui::SpeedButton* botao, void (TF_SuprimentosDetalhe::*acao)(),
                             QAction* menu) {
        connect(botao, &QToolButton::clicked, this, ui::guarded([this, acao] { (this->*acao)(); }));
        connect(menu, &QAction::triggered, botao, [botao] { comoBotao(botao); });
    };
    liga(B_AdicionaConversao, &TF_SuprimentosDetalhe::AdicionaConversaoClick, Adiciona1);
    liga(B_ModificaConversao, &TF_SuprimentosDetalhe::ModificaConversaoClick, Modifica1);
    liga(B_ExcluiConversao, &TF_SuprimentosDetalhe::ExcluiConversaoClick, Exclui1);
    liga(B_AdicionaEquivalente, &TF_SuprimentosDetalhe::AdicionaEquivalenteClick, Adiciona2);
    liga(B_ModificaEquivalente, &TF_SuprimentosDetalhe::ModificaEquivalenteClick, Modifica2);
    liga(B_ExcluiEquivalente, &TF_SuprimentosDetalhe::ExcluiEquivalenteClick, Exclui2);
    connect(GridConversao, &QAbstractItemView::doubleClicked, B_ModificaConversao,
            [this] { comoBotao(B_ModificaConversao); });
    connect(GridUnidadeEquivalente, &QAbstractItemView::doubleClicked, B_ModificaEquivalente,
            [this] { comoBotao(B_ModificaEquivalente); });
}

void TF_SuprimentosDetalhe::retranslateUnidades() {
    const std::pair<ui::SpeedButton*, const char*> botoes[] = {
        {B_AdicionaConversao, "Adiciona"},   {B_ModificaConversao, "Modifica"},
        {B_ExcluiConversao, "Exclui"},       {B_AdicionaEquivalente, "Adiciona"},
        {B_ModificaEquivalente, "Modifica"}, {B_ExcluiEquivalente, "Exclui"}};
    for (const auto& [botao, texto] : botoes) {
        botao->setText(tr(texto));
        botao->setToolTip(tr(texto));
    }
    Adiciona2->setText(tr("Adiciona"));
    Modifica2->setText(tr("Modifica"));
    Exclui2->setText(tr("Exclui"));
}

void TF_SuprimentosDetalhe::AdicionaConversaoClick() {
    // A conversion needs a saved material, and may be what gives it its default unit.
    GravacaoIntermediaria(true);
    // The save may have brought the main unit's own row.
    abre(Q_Conversao_Unidade);
    m_conversaoUnidade->CodigoPrograma = CodigoPrograma;
    m_conversaoUnidade->NovoRegistro(Q_Conversao_Unidade);
}

void TF_SuprimentosDetalhe::ModificaConversaoClick() {
    // Editing an empty list would start a new row without the save that must precede it.
    if (!Q_Conversao_Unidade.Active() || Q_Conversao_Unidade.IsEmpty()) {
        return;
    }
    m_conversaoUnidade->CodigoPrograma = CodigoPrograma;
    m_conversaoUnidade->AlteraRegistro(Q_Conversao_Unidade);
}

void TF_SuprimentosDetalhe::ExcluiConversaoClick() {
    if (!Q_Conversao_Unidade.Active() || Q_Conversao_Unidade.IsEmpty()) {
        return;
    }
    m_conversaoUnidade->ExcluiRegistro(Q_Conversao_Unidade);
}

void TF_SuprimentosDetalhe::AdicionaEquivalenteClick() {
    // Equivalent units only for a material that already has its default purchase unit.
    GravacaoIntermediaria(false);
    m_unidadeEquivalente->CodigoPrograma = CodigoPrograma;
    m_unidadeEquivalente->NovoRegistro(Q_Unidade_Equivalente);
}

void TF_SuprimentosDetalhe::ModificaEquivalenteClick() {
    if (!Q_Unidade_Equivalente.Active() || Q_Unidade_Equivalente.IsEmpty()) {
        return;
    }
    m_unidadeEquivalente->CodigoPrograma = CodigoPrograma;
    m_unidadeEquivalente->AlteraRegistro(Q_Unidade_Equivalente);
}

void TF_SuprimentosDetalhe::ExcluiEquivalenteClick() {
    if (!Q_Unidade_Equivalente.Active() || Q_Unidade_Equivalente.IsEmpty()) {
        return;
    }
    m_unidadeEquivalente->ExcluiRegistro(Q_Unidade_Equivalente);
}

void TF_SuprimentosDetalhe::Q_Conversao_UnidadeNewRecord() {
    Q_Conversao_Unidade.FieldByName("CODIGO_MATERIAL")
        .SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
    Q_Conversao_Unidade.FieldByName("UNIDADE_DEFAULT").SetAsInteger(0);
}

void TF_SuprimentosDetalhe::Q_Unidade_EquivalenteNewRecord() {
    Q_Unidade_Equivalente.FieldByName("ID_UNIDADE_EQUIVALENTE")
        .SetAsInteger(
            static_cast<std::int64_t>(db::ProximoSequencial("nuvra_mat.sq_unidade_equivalente")));
    Q_Unidade_Equivalente.FieldByName("CODIGO_MATERIAL")
        .SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
    Q_Unidade_Equivalente.FieldByName("FATOR_CONVERSAO").SetAsInteger(0);
    Q_Unidade_Equivalente.FieldByName("METODO_CONVERSAO_UNIDADE").SetAsString("E");
}

}  // namespace nuvra::materials
