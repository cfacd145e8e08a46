// The supplier link's fields, the supplier search and name lookup, the
// new link's key and starting code, and the refusal of a link that repeats
// supplier and supplier code.
#include "tf_suprimentos_detalhe_fornecimento.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "materials/pesquisa_sub_registro.h"
#include "ui/dialog_service.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

// Edits one supplier link of a material through controls bound to the shared m_fornecimento query.
// A new link receives its key from a database sequence at once, and the check before the post uses
// that key to tell the link from others with the same supplier and code. The unit list is reloaded
// at each showing, and the supplier's name follows the code when its field is left. Handlers are
// set on the caller's query in the constructor and removed in the destructor, so both queries must
// outlive the window.
constexpr int kPrograma = 1733;
// The columns' width in the database.
constexpr int kTamanhoDescricao = 200;

}  // namespace

TF_SuprimentosDetalheFornecimento::TF_SuprimentosDetalheFornecimento(data::Query& Q_Fornecimento,
                                                                     data::Query& Q_Material,
                                                                     QWidget* parent)
    : framework::TF_DetailGrid2(parent), m_fornecimento(Q_Fornecimento), m_material(Q_Material) {
    setObjectName(QStringLiteral("F_SuprimentosDetalheFornecimento"));
    CodigoPrograma = kPrograma;
    QWidget* area = clientArea();
    auto* form = new QFormLayout(area);
    // Adds a row whose content is already a layout, while campo below builds a plain bound field.
    // Both store the label at the given index, which must match the caption's position in
    // retranslateUi.
    auto linha = [&](QLayout* conteudo, int rotulo) {
        auto* l = new QLabel(area);
        m_rotulos[rotulo] = l;
        form->addRow(l, conteudo);
    };
    auto campo = [&](const char* nome, const std::string& coluna, int rotulo) {
        auto* e = new ui::DBEdit(area);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataField(&m_fornecimento, coluna);
        auto* l = new QLabel(area);
        m_rotulos[rotulo] = l;
        form->addRow(l, e);
        return e;
    };

    auto* fornecedor = new QHBoxLayout();
    DBEditFornecedor = new ui::DBEdit(area);
    DBEditFornecedor->setObjectName(QStringLiteral("DBEditFornecedor"));
    DBEditFornecedor->setDataField(&m_fornecimento, "CODIGO_FORNECEDOR");
    btnFornecedor = addSpeedButton(area, "btnFornecedor");
    btnFornecedor->setText(QStringLiteral("..."));
    DBEditRazaoSocial = new ui::DBEdit(area);
    DBEditRazaoSocial->setDataField(&m_fornecimento, "RAZAO_SOCIAL_FORNECEDOR");
    DBEditRazaoSocial->setReadOnly(true);
    DBEditRazaoSocial->setFocusPolicy(Qt::NoFocus);
    fornecedor->addWidget(DBEditFornecedor);
    fornecedor->addWidget(btnFornecedor);
    fornecedor->addWidget(DBEditRazaoSocial, 2);
    linha(fornecedor, 0);
    DBEditDescricao = campo("DBEditDescricao", "DESCRICAO", 1);
    // Input is cut at the limit: of 203 pasted characters the first 200 stay.
    DBEditDescricao->setMaxLength(kTamanhoDescricao);
    DBComboUnidade = new ui::DBComboBox(area);
    DBComboUnidade->setObjectName(QStringLiteral("DBComboUnidade"));
    DBComboUnidade->setDataField(&m_fornecimento, "CODIGO_UNIDADE_MEDIDA");
    // The combo box is wrapped in a layout only because linha takes a layout and not a widget.
    auto* unidade = new QHBoxLayout();
    unidade->addWidget(DBComboUnidade);
    linha(unidade, 2);
    DBEditCodigoFabricante = campo("DBEditCodigoFabricante", "CODIGO_MATERIAL_FORNECEDOR", 3);
    DBEditCategoria = campo("DBEditCategoria", "CATEGORIA", 4);
    DBEditSubCategoria = campo("DBEditSubCategoria", "SUBCATEGORIA", 5);
    DBEditGrupo = campo("DBEditGrupo", "GRUPO", 6);
    DBEditSubGrupo = campo("DBEditSubGrupo", "SUBGRUPO", 7);

    DBEditFornecedor->OnExit = [this](QWidget* s) { FornecedorExit(s); };
    LigaPesquisa(DBEditFornecedor, btnFornecedor, [this] { btnFornecedorClick(); });
    // These handlers act on any insert or post of the shared query while the window exists.
    m_fornecimento.OnNewRecord = [this](data::Query&) { Q_FornecimentoNewRecord(); };
    m_fornecimento.BeforePost = [this](data::Query&) { Q_FornecimentoBeforePost(); };
    OnShow = [this] { FormShow(); };
    retranslateUi();
}

TF_SuprimentosDetalheFornecimento::~TF_SuprimentosDetalheFornecimento() {
    // The handlers captured this and the query lives on, so they must not remain after the window
    // is destroyed.
    m_fornecimento.OnNewRecord = nullptr;
    m_fornecimento.BeforePost = nullptr;
}

void TF_SuprimentosDetalheFornecimento::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Fornecimento"));
    // Captions stand in the order of the label indexes used in the constructor, 0 for the supplier
    // up to 7 for the subgroup; the loop limit and the array must grow together with them.
    const QString rotulos[] = {tr("Fornecedor"),     tr("Descrição Material "),
                               tr("Unidade Medida"), tr("Código do Fabricante"),
                               tr("Categoria"),      tr("SubCategoría"),
                               tr("Grupo"),          tr("SubGrupo")};
    for (int i = 0; i < 8; ++i) {
        static_cast<QLabel*>(m_rotulos[i])->setText(rotulos[i]);
    }
}

// Fills two lists in one pass, so a description and its code share the same position. The user
// picks by description, while the bound column is the unit code. Sorting is left to the query,
// because sorting one list alone would pair descriptions with the wrong codes.
void TF_SuprimentosDetalheFornecimento::carregaUnidades() {
    auto q = db::newQuery(
        {"select /*PRG# 1733*/ codigo_unidade_medida, descricao from nuvra_mat.unidade_medida "
         "order by descricao"});
    q->Open();
    QStringList descricoes;
    std::vector<std::string> codigos;
    for (q->First(); !q->Eof(); q->Next()) {
        // Columns are read by position: 0 is the code and 1 the description, so the select list
        // must keep that order.
        descricoes << QString::fromStdString(q->Fields(1).AsString());
        codigos.push_back(q->Fields(0).AsString());
    }
    DBComboUnidade->setItems(descricoes, codigos);
}

void TF_SuprimentosDetalheFornecimento::FormShow() {
    // Units registered since the last visit show up too.
    carregaUnidades();
    // Like the unit list, this is made ready before the base FormShow runs.
    FirstTabField = DBEditFornecedor;
    TF_DetailGrid2::FormShow();
}

// Takes the key when the link is begun, not when it is saved, so a cancelled link leaves a gap in
// the numbers. The key has to be there before the post because the duplicate check compares
// against it.
void TF_SuprimentosDetalheFornecimento::Q_FornecimentoNewRecord() {
    auto sequencial = db::newQuery(
        {"SELECT /*PRG# 1733*/ NUVRA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL RESULT FROM DUAL "});
    sequencial->Open();
    m_fornecimento.FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR")
        .SetValue(sequencial->FieldByName("RESULT").Value());
    const data::Field& codigo = m_material.FieldByName("CODIGO_MATERIAL");
    // The supplier's code for the material starts as the material's own code in text form, 4711
    // becoming "4711", and can be overwritten in its field.
    m_fornecimento.FieldByName("CODIGO_MATERIAL").SetValue(codigo.Value());
    m_fornecimento.FieldByName("CODIGO_MATERIAL_FORNECEDOR")
        .SetAsString(std::to_string(codigo.AsInteger()));
}

// An empty supplier code clears the name without a query. The name is written only when it
// differs, so passing through the field with an unchanged supplier does not touch the link.
void TF_SuprimentosDetalheFornecimento::FornecedorExit(QWidget*) {
    const data::Field& codigo = m_fornecimento.FieldByName("CODIGO_FORNECEDOR");
    const engine::Value razao = codigo.IsNull()
                                    ? engine::Value()
                                    : db::BuscaValor("Nuvra_Mat.Fornecedor", "Razao_Social",
                                                     "codigo_fornecedor", {}, codigo.Value());
    data::Field& destino = m_fornecimento.FieldByName("RAZAO_SOCIAL_FORNECEDOR");
    if (!(destino.Value() == razao)) {
        destino.SetValue(razao);
    }
}

// With link 50 stored for supplier 7 and code "A1", a new link 51 with the same pair is refused,
// while "A2" for supplier 7 is accepted. Saving link 50 again passes, because its own key is
// excluded.
void TF_SuprimentosDetalheFornecimento::Q_FornecimentoBeforePost() {
    auto repetido = db::newQuery(
        {" select 1  from nuvra_mat.material_fornecedor  where codigo_material = :codigo_material  "
         "and codigo_fornecedor = :codigo_fornecedor  and codigo_material_fornecedor = "
         ":codigo_material_fornecedor  and sequencial_material_fornecedor <> "
         ":sequencial_material_fornecedor"});
    // Each name serves both as parameter and as field name, so the parameters in the SQL must be
    // spelled like the columns. The fields are asked for in lower case here and in upper case
    // elsewhere, which relies on a lookup that ignores case.
    for (const char* campo : {"codigo_material", "codigo_fornecedor", "codigo_material_fornecedor",
                              "sequencial_material_fornecedor"}) {
        repetido->ParamByName(campo).SetValue(m_fornecimento.FieldByName(campo).Value());
    }
    repetido->Open();
    if (!repetido->IsEmpty()) {
        ui::DialogService::error(QStringLiteral(
            "Atenção! Este material já está cadastrado para este fornecedor! Por favor, "
            "verifique!"));
        // The throw is what stops the post; the message alone would let the repeated link through.
        throw SilentAbort();
    }
}

// Offers the whole supplier table without a filter. The name beside the code is not set by this
// handler but by FornecedorExit.
void TF_SuprimentosDetalheFornecimento::btnFornecedorClick() {
    Pesquisa(DBEditFornecedor, [] {
        return PesquisaGlobal2(
            "SELECT razao_social \"Razão Social\", codigo_fornecedor \"Código\", cgc \"CGC\", "
            "nome_fantasia \"Fantasia\" FROM NUVRA_MAT.Fornecedor",
            2, 1);
    });
}

}  // namespace nuvra::materials
