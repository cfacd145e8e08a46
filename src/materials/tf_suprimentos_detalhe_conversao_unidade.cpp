// The purchase-unit window: its fields, the unit search and lookup, what the
// main unit's own row may change, and the single default purchase unit.
#include "tf_suprimentos_detalhe_conversao_unidade.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

#include "data/silent_abort.h"
#include "materials/pesquisa_sub_registro.h"
#include "materials/unidades_medida.h"
#include "text/strings.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {}  // namespace

// Edits one purchase-unit row through controls bound to the shared m_conversao query, with
// m_material read to tell which unit is the main one. FormShow locks the unit, its search and the
// factor on the main unit's row. Leaving the unit field looks up its description. A save goes
// through Grava, which checks for a second default before the base save, while the BeforePost
// handler installed here checks the factor whenever the row is posted. Both queries are held by
// reference and must outlive the window.
TF_SuprimentosDetalheConversaoUnidade::TF_SuprimentosDetalheConversaoUnidade(
    data::Query& Q_Conversao_Unidade, data::Query& Q_Material, QWidget* parent)
    : framework::TF_DetailGrid2(parent), m_conversao(Q_Conversao_Unidade), m_material(Q_Material) {
    setObjectName(QStringLiteral("F_SuprimentosDetalheConversaoUnidade"));
    auto* form = new QFormLayout(clientArea());

    auto* linha = new QHBoxLayout();
    DBEditUnidade = new ui::DBEdit(clientArea());
    DBEditUnidade->setObjectName(QStringLiteral("DBEditUnidade"));
    DBEditUnidade->setDataField(&m_conversao, "UNIDADE_MEDIDA_CONVERSAO");
    SB_Unidade = addSpeedButton(clientArea(), "SB_Unidade");
    SB_Unidade->setText(QStringLiteral("..."));
    DBEditDescricao = new ui::DBEdit(clientArea());
    DBEditDescricao->setObjectName(QStringLiteral("DBEditDescricao"));
    DBEditDescricao->setDataField(&m_conversao, "UNIDADE_MEDIDA");
    DBEditDescricao->setReadOnly(true);
    DBEditDescricao->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(DBEditUnidade);
    linha->addWidget(SB_Unidade);
    linha->addWidget(DBEditDescricao, 2);
    m_rotuloUnidade = new QLabel(clientArea());
    form->addRow(m_rotuloUnidade, linha);

    DBEditFator = new ui::DBEdit(clientArea());
    DBEditFator->setObjectName(QStringLiteral("DBEditFator"));
    DBEditFator->setDataField(&m_conversao, "FATOR_CONVERSAO");
    m_rotuloFator = new QLabel(clientArea());
    form->addRow(m_rotuloFator, DBEditFator);

    DBCheckPadrao = new ui::DBCheckBox(clientArea());
    DBCheckPadrao->setObjectName(QStringLiteral("DBCheckPadrao"));
    DBCheckPadrao->ValueChecked = "1";
    DBCheckPadrao->ValueUnchecked = "0";
    DBCheckPadrao->setDataField(&m_conversao, "UNIDADE_DEFAULT");
    form->addRow(DBCheckPadrao);

    // Unit codes are kept in upper case.
    connect(DBEditUnidade, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText moves the cursor to the end, so its place is saved first and put back: an x
        // typed between K and G gives KXG with the cursor still after the X. setText does not emit
        // textEdited, so this handler does not call itself.
        const int posicao = DBEditUnidade->cursorPosition();
        DBEditUnidade->setText(texto.toUpper());
        DBEditUnidade->setCursorPosition(posicao);
    });
    DBEditUnidade->OnExit = [this](QWidget* s) { DBEditUnidadeExit(s); };
    LigaPesquisa(DBEditUnidade, SB_Unidade, [this] { SB_UnidadeClick(); });

    m_conversao.BeforePost = [this](data::Query&) { Q_Conversao_UnidadeBeforePost(); };

    OnShow = [this] { FormShow(); };
    // Comes last because it writes to the labels and the check box, which have to exist by then.
    retranslateUi();
}

TF_SuprimentosDetalheConversaoUnidade::~TF_SuprimentosDetalheConversaoUnidade() {
    // The query belongs to the caller and may go on posting rows after this window is gone; the
    // handler captured this, so it has to be removed here.
    m_conversao.BeforePost = nullptr;
}

void TF_SuprimentosDetalheConversaoUnidade::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Conversão Unidade Medida"));
    m_rotuloUnidade->setText(tr("Unidade Compra"));
    m_rotuloFator->setText(tr("Fator Conversão"));
    DBCheckPadrao->setText(tr("Padrão"));
}

void TF_SuprimentosDetalheConversaoUnidade::habilita(QWidget* campo, bool ativo) {
    ui::setFieldEnabled(campo, ativo);
}

// A row still being inserted is not treated as the main unit, even when its code matches, so its
// unit and factor stay editable.
bool TF_SuprimentosDetalheConversaoUnidade::UnidadePrincipal() const {
    if (!m_conversao.Active() || m_conversao.State() == data::DataSetState::Insert ||
        !m_material.Active()) {
        return false;
    }
    // Both codes are trimmed before they are compared, so "KG " matches "KG". An empty unit is
    // ruled out first, otherwise it would match a material that has no unit yet.
    const std::string unidade =
        text::trim(m_conversao.FieldByName("UNIDADE_MEDIDA_CONVERSAO").AsString());
    return !unidade.empty() &&
           unidade == text::trim(m_material.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
}

void TF_SuprimentosDetalheConversaoUnidade::FormShow() {
    // Set before the base FormShow runs, so that the base already finds it.
    FirstTabField = DBEditUnidade;
    TF_DetailGrid2::FormShow();
    // The main unit's row states the main unit itself: 1 to 1.
    const bool livre = !UnidadePrincipal();
    habilita(DBEditUnidade, livre);
    SB_Unidade->setEnabled(livre);
    habilita(DBEditFator, livre);
}

void TF_SuprimentosDetalheConversaoUnidade::SB_UnidadeClick() {
    PesquisaUnidadeMedida(*DBEditUnidade);
}

// In Browse state nothing is being edited, so the description is left alone. Otherwise it is
// looked up from the unit code and written only when it differs, which keeps a mere pass through
// the field from touching the row.
void TF_SuprimentosDetalheConversaoUnidade::DBEditUnidadeExit(QWidget*) {
    if (!m_conversao.Active() || m_conversao.State() == data::DataSetState::Browse) {
        return;
    }
    const engine::Value descricao =
        DescricaoUnidadeMedida(m_conversao.FieldByName("UNIDADE_MEDIDA_CONVERSAO").Value());
    data::Field& destino = m_conversao.FieldByName("UNIDADE_MEDIDA");
    if (!(destino.Value() == descricao)) {
        destino.SetValue(descricao);
    }
}

void TF_SuprimentosDetalheConversaoUnidade::VerificaUnidadePadrao() {
    if (m_conversao.FieldByName("UNIDADE_DEFAULT").AsInteger() != 1) {
        return;
    }
    // The row is known in the database by the unit it was read with: a default row
    // whose unit is being changed is not "another" default.
    const data::Field& unidade = m_conversao.FieldByName("UNIDADE_MEDIDA_CONVERSAO");
    // If a default row read as CX is retyped as PC, the table still holds it as CX. Excluding PC
    // would find that stored row and refuse it as a second default, so CX is excluded instead. A
    // new row has no stored unit, so its current one is used.
    engine::Value chave = unidade.OldValue();
    if (m_conversao.State() == data::DataSetState::Insert || chave.isNull()) {
        chave = unidade.Value();
    }
    auto outra = std::make_unique<data::Query>();
    outra->SetSQLText(
        "SELECT *  FROM NUVRA_MAT.Conversao_Unidade  WHERE (codigo_material = :material   AND  "
        "unidade_medida_conversao <> :unidade    AND  unidade_default = 1)");
    outra->ParamByName("material").SetValue(m_conversao.FieldByName("CODIGO_MATERIAL").Value());
    outra->ParamByName("unidade").SetValue(chave);
    outra->Open();
    if (!outra->IsEmpty()) {
        ui::DialogService::error(
            QStringLiteral("Já existe uma outra unidade conversão marcada como default !"));
        // Focus goes to the check box, the field to change, and the throw leaves Grava before the
        // base save is reached.
        DBCheckPadrao->setFocus(Qt::OtherFocusReason);
        throw SilentAbort();
    }
}

// The "Sim" or "Não" text is derived from the flag at each post, so the two cannot drift apart. A
// factor of 0.5 passes, while 0 and -1 stop the post by the throw.
void TF_SuprimentosDetalheConversaoUnidade::Q_Conversao_UnidadeBeforePost() {
    m_conversao.FieldByName("DESCRICAO_DEFAULT")
        .SetAsString(m_conversao.FieldByName("UNIDADE_DEFAULT").AsInteger() == 1 ? "Sim" : "Não");
    // An empty factor is stored as 0, so it is refused as well.
    if (m_conversao.FieldByName("FATOR_CONVERSAO").AsFloat() <= 0) {
        ui::DialogService::messageBox(
            QStringLiteral("Atenção! O Fator de Conversão tem que ser maior que zero"),
            QStringLiteral("Atenção"), ui::MessageIcon::Warning, ui::Ok);
        ui::refocus(DBEditFator);
        throw SilentAbort();
    }
}

// The default check reads the data set's fields, not the controls, so the typed unit has to be
// moved into the record before it runs. The base save comes last because a refusal must leave the
// row unposted.
void TF_SuprimentosDetalheConversaoUnidade::Grava() {
    // A unit typed and not yet left counts for the check.
    DBEditUnidade->updateRecord();
    VerificaUnidadePadrao();
    TF_DetailGrid2::Grava();
}

}  // namespace nuvra::materials
