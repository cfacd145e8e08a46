// The equivalent-unit window: its fields, the unit search and lookup, and
// the proportion text that follows the unit, the factor and the method.
#include "tf_suprimentos_detalhe_unidade_equivalente.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "materials/pesquisa_sub_registro.h"
#include "materials/unidades_medida.h"
#include "ui/event_guard.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

// Edits one equivalent unit in controls bound to its query and keeps a text of its proportion to
// the material's main unit up to date. A unit code is typed or chosen in the search; leaving the
// field then looks up its description. That exit, like a change of factor or method, ends in
// AtualizaProporcao, which reads the two queries and not the controls, so a new value must have
// reached the query before the text is rebuilt. Both queries are held by reference and must
// outlive the window.
TF_SuprimentosDetalheUnidadeEquivalente::TF_SuprimentosDetalheUnidadeEquivalente(
    data::Query& Q_Unidade_Equivalente, data::Query& Q_Material, QWidget* parent)
    : framework::TF_DetailGrid2(parent),
      m_equivalente(Q_Unidade_Equivalente),
      m_material(Q_Material) {
    setObjectName(QStringLiteral("F_SuprimentosDetalheUnidadeEquivalente"));
    auto* form = new QFormLayout(clientArea());

    auto* linha = new QHBoxLayout();
    DBEditUnidade = new ui::DBEdit(clientArea());
    DBEditUnidade->setObjectName(QStringLiteral("DBEditUnidade"));
    DBEditUnidade->setDataField(&m_equivalente, "CODIGO_UNIDADE_MEDIDA");
    SB_Unidade = addSpeedButton(clientArea(), "SB_Unidade");
    SB_Unidade->setText(QStringLiteral("..."));
    DBEditDescricao = new ui::DBEdit(clientArea());
    DBEditDescricao->setObjectName(QStringLiteral("DBEditDescricao"));
    DBEditDescricao->setDataField(&m_equivalente, "DESCRICAO_UNIDADE_MEDIDA");
    DBEditDescricao->setReadOnly(true);
    DBEditDescricao->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(DBEditUnidade);
    linha->addWidget(SB_Unidade);
    linha->addWidget(DBEditDescricao, 2);
    m_rotuloUnidade = new QLabel(clientArea());
    form->addRow(m_rotuloUnidade, linha);

    DBEditFator = new ui::DBEdit(clientArea());
    DBEditFator->setObjectName(QStringLiteral("DBEditFator"));
    DBEditFator->setDataField(&m_equivalente, "FATOR_CONVERSAO");
    m_rotuloFator = new QLabel(clientArea());
    form->addRow(m_rotuloFator, DBEditFator);

    rgMetodo = new ui::DBRadioGroup(clientArea());
    rgMetodo->setObjectName(QStringLiteral("rgMetodo"));
    // Captions and stored values are paired by position: the first choice stores "E", the second
    // "A". retranslateUi replaces the captions alone, so its list must keep this order.
    rgMetodo->setItems({QStringLiteral("Unidade Menor"), QStringLiteral("Unidade Maior")},
                       {"E", "A"});
    rgMetodo->setDataField(&m_equivalente, "METODO_CONVERSAO_UNIDADE");
    form->addRow(rgMetodo);

    lblProporcao = new QLabel(QStringLiteral("-"), clientArea());
    lblProporcao->setObjectName(QStringLiteral("lblProporcao"));
    m_rotuloProporcao = new QLabel(clientArea());
    form->addRow(m_rotuloProporcao, lblProporcao);

    // Unit codes are kept in upper case.
    connect(DBEditUnidade, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText moves the cursor to the end, so the position is saved and put back; otherwise a
        // letter typed in the middle of a code would throw the cursor out of place. setText does
        // not emit textEdited, so this does not call itself.
        const int posicao = DBEditUnidade->cursorPosition();
        DBEditUnidade->setText(texto.toUpper());
        DBEditUnidade->setCursorPosition(posicao);
    });
    DBEditUnidade->OnExit = [this](QWidget* s) { DBEditUnidadeExit(s); };
    DBEditFator->OnExit = [this](QWidget*) { AtualizaProporcao(); };
    rgMetodo->OnExit = [this](QWidget*) { AtualizaProporcao(); };
    // The group writes the chosen method on its own button group's click; this
    // connection comes after that one, so the text sees the new method.
    if (auto* botoes = rgMetodo->findChild<QButtonGroup*>()) {
        // Qt calls the slots of a signal in the order they were connected, which is what this
        // relies on. If no button group is found, the text still follows when the radio group is
        // left.
        connect(botoes, &QButtonGroup::idClicked, this,
                ui::guarded([this] { AtualizaProporcao(); }));
    }
    LigaPesquisa(DBEditUnidade, SB_Unidade, [this] { SB_UnidadeClick(); });

    OnShow = [this] { FormShow(); };
    retranslateUi();
}

TF_SuprimentosDetalheUnidadeEquivalente::~TF_SuprimentosDetalheUnidadeEquivalente() = default;

void TF_SuprimentosDetalheUnidadeEquivalente::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Unidade Equivalente"));
    m_rotuloUnidade->setText(tr("Unidade"));
    m_rotuloFator->setText(tr("Fator Conversão"));
    m_rotuloProporcao->setText(tr("Proporção"));
    rgMetodo->setTitle(tr("Método"));
    rgMetodo->setCaptions({tr("Unidade Menor"), tr("Unidade Maior")});
}

void TF_SuprimentosDetalheUnidadeEquivalente::FormShow() {
    FirstTabField = DBEditUnidade;
    TF_DetailGrid2::FormShow();
    // The window is reused for different rows, and showing it is no exit from a field, so the text
    // of the previous row would otherwise stay.
    AtualizaProporcao();
}

void TF_SuprimentosDetalheUnidadeEquivalente::SB_UnidadeClick() {
    // Choosing a unit runs the field's exit rule, so the description and the proportion follow
    // without further calls here.
    PesquisaUnidadeMedida(*DBEditUnidade);
}

void TF_SuprimentosDetalheUnidadeEquivalente::DBEditUnidadeExit(QWidget*) {
    // The description is a field of the row, so it is written only while the row is being inserted
    // or edited; passing through the field in browse state changes nothing.
    if (!m_equivalente.Active() || m_equivalente.State() == data::DataSetState::Browse) {
        return;
    }
    // An empty or unknown code gives null, which clears the description left by the previous code.
    const engine::Value descricao =
        DescricaoUnidadeMedida(m_equivalente.FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
    data::Field& destino = m_equivalente.FieldByName("DESCRICAO_UNIDADE_MEDIDA");
    // Writing only a different description keeps a mere pass through the field from setting the
    // same value again.
    if (!(destino.Value() == descricao)) {
        destino.SetValue(descricao);
    }
    AtualizaProporcao();
}

void TF_SuprimentosDetalheUnidadeEquivalente::AtualizaProporcao() {
    // With either data set closed there is nothing to read, and the label keeps its last text.
    if (!m_equivalente.Active() || !m_material.Active()) {
        return;
    }
    // The factor goes in as the field's text, with a decimal comma: method "A", unit CX, main unit
    // KG and a factor of 0.5 give "1 CX = 0,5 KG".
    lblProporcao->setText(QString::fromStdString(
        TextoProporcao(m_equivalente.FieldByName("METODO_CONVERSAO_UNIDADE").AsString(),
                       m_material.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(),
                       m_equivalente.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(),
                       m_equivalente.FieldByName("FATOR_CONVERSAO").AsString())));
}

}  // namespace nuvra::materials
