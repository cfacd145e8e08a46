// The warehouse row's fields, searches and exit rules, and the row's two
// data-set rules: what a new row starts with and the checks before it is
// posted (a warehouse the user may work for, an address that exists and is
// active in that warehouse).
#include "tf_suprimentos_detalhe_enderecamento.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "materials/pesquisa_sub_registro.h"
#include "text/strings.h"
#include "ui/dialog_service.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

// Edits one warehouse row of a material and keeps its codes, descriptions and address id in step.
// Leaving a code field looks up the dependent values and stores them through escreve, which puts
// the data set into edit only for a real change. The address is resolved by localizaEndereco both
// on leaving its field and again before the post, because the warehouse it depends on may have
// changed in between. The constructor installs the new-row and before-post handlers on the
// caller's query, and the destructor removes them, so both queries must outlive the window.
constexpr int kPrograma = 1733;

// Writes only a changed value, so that a lookup does not mark the row as changed.
void escreve(data::Query& q, const std::string& campo, const engine::Value& valor) {
    // An equal value returns before Edit is called, so tabbing through an unchanged field leaves a
    // browsed row in Browse. In the other states the value is written without calling Edit.
    data::Field& f = q.FieldByName(campo);
    if (f.Value() == valor) {
        return;
    }
    if (q.State() == data::DataSetState::Browse) {
        q.Edit();
    }
    f.SetValue(valor);
}

// Builds a field that only displays a looked-up text: read-only, and without focus so that tabbing
// goes past it.
ui::DBEdit* somenteLeitura(QWidget* pai, data::Query& q, const std::string& campo) {
    auto* e = new ui::DBEdit(pai);
    e->setDataField(&q, campo);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

TF_SuprimentosDetalheEnderecamento::TF_SuprimentosDetalheEnderecamento(data::Query& Q_Enderecamento,
                                                                       data::Query& Q_Material,
                                                                       QWidget* parent)
    : framework::TF_DetailGrid2(parent), m_enderecamento(Q_Enderecamento), m_material(Q_Material) {
    setObjectName(QStringLiteral("F_SuprimentosDetalheEnderecamento"));
    CodigoPrograma = kPrograma;
    QWidget* area = clientArea();
    auto* form = new QFormLayout(area);
    // Builds a row of code field, search button and optional description. The button comes back
    // through the reference parameter and the field as the result. The number is the label's index
    // in m_rotulos, which must match the position of its caption in retranslateUi.
    auto codigo = [&](const char* nome, const std::string& campo, ui::SpeedButton*& botao,
                      const char* nomeBotao, ui::DBEdit* texto, int rotulo) {
        auto* linha = new QHBoxLayout();
        auto* e = new ui::DBEdit(area);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataField(&m_enderecamento, campo);
        botao = addSpeedButton(area, nomeBotao);
        botao->setText(QStringLiteral("..."));
        linha->addWidget(e);
        linha->addWidget(botao);
        if (texto) {
            linha->addWidget(texto, 2);
        }
        auto* l = new QLabel(area);
        m_rotulos[rotulo] = l;
        form->addRow(l, linha);
        return e;
    };
    auto simples = [&](QWidget* campo, int rotulo) {
        auto* l = new QLabel(area);
        m_rotulos[rotulo] = l;
        form->addRow(l, campo);
    };

    // Created before the call that uses it, since the helper receives the pointer by value and
    // places the field in the row at once.
    DBEditNomeAlmoxarifado = somenteLeitura(area, m_enderecamento, "NOME");
    DBEditAlmoxarifado = codigo("DBEditAlmoxarifado", "CODIGO_ALMOXARIFADO", btnAlmoxarifado,
                                "btnAlmoxarifado", DBEditNomeAlmoxarifado, 0);
    DBEditEnderecamento = codigo("DBEditEnderecamento", "ENDERECAMENTO", btnEnderecamento,
                                 "btnEnderecamento", nullptr, 1);
    DBEditDescricaoUnidade = somenteLeitura(area, m_enderecamento, "DESCRICAO_UNIDADE_MEDIDA");
    DBEditUnidade = codigo("DBEditUnidade", "CODIGO_UNIDADE_MEDIDA", btnUnidade, "btnUnidade",
                           DBEditDescricaoUnidade, 2);
    DBEditEstoqueMinimo = new ui::DBEdit(area);
    DBEditEstoqueMinimo->setObjectName(QStringLiteral("DBEditEstoqueMinimo"));
    DBEditEstoqueMinimo->setDataField(&m_enderecamento, "ESTOQUE_MINIMO");
    simples(DBEditEstoqueMinimo, 3);
    DBEditEstoqueMaximo = new ui::DBEdit(area);
    DBEditEstoqueMaximo->setObjectName(QStringLiteral("DBEditEstoqueMaximo"));
    DBEditEstoqueMaximo->setDataField(&m_enderecamento, "ESTOQUE_MAXIMO");
    simples(DBEditEstoqueMaximo, 4);
    DBCheckAtivo = new ui::DBCheckBox(area);
    DBCheckAtivo->setObjectName(QStringLiteral("DBCheckAtivo"));
    DBCheckAtivo->ValueChecked = "1";
    DBCheckAtivo->ValueUnchecked = "0";
    DBCheckAtivo->setDataField(&m_enderecamento, "ATIVO");
    // The check box shows its own caption, so the label at index 5 is given an empty text in
    // retranslateUi.
    simples(DBCheckAtivo, 5);
    DBEditDescricaoIdentificacao = somenteLeitura(area, m_enderecamento, "DESCRICAO_IDENTIFICACAO");
    DBEditIdentificacao = codigo("DBEditIdentificacao", "CODIGO_IDENTIFICACAO", btnIdentificacao,
                                 "btnIdentificacao", DBEditDescricaoIdentificacao, 6);
    rgClassificacao = new ui::DBRadioGroup(area);
    rgClassificacao->setObjectName(QStringLiteral("rgClassificacao"));
    rgClassificacao->setItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    // Bound to the material's query, unlike the other fields here: choosing a class edits the
    // material and not the warehouse row.
    rgClassificacao->setDataField(&m_material, "XYZ");
    simples(rgClassificacao, 7);

    DBEditAlmoxarifado->OnExit = [this](QWidget* s) { AlmoxarifadoExit(s); };
    DBEditEnderecamento->OnExit = [this](QWidget* s) { EnderecamentoExit(s); };
    DBEditUnidade->OnExit = [this](QWidget* s) { UnidadeExit(s); };
    DBEditIdentificacao->OnExit = [this](QWidget* s) { IdentificacaoExit(s); };
    connect(DBEditUnidade, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The cursor place is kept across setText, which would otherwise send it to the end during
        // typing in the middle of a code.
        const int pos = DBEditUnidade->cursorPosition();
        DBEditUnidade->setText(text.toUpper());
        DBEditUnidade->setCursorPosition(pos);
    });
    LigaPesquisa(DBEditAlmoxarifado, btnAlmoxarifado, [this] { btnAlmoxarifadoClick(); });
    LigaPesquisa(DBEditEnderecamento, btnEnderecamento, [this] { btnEnderecamentoClick(); });
    LigaPesquisa(DBEditUnidade, btnUnidade, [this] { btnUnidadeClick(); });
    LigaPesquisa(DBEditIdentificacao, btnIdentificacao, [this] { btnIdentificacaoClick(); });

    // Installed on the shared query, so the two rules run for any insert or post of that query
    // while this window exists, not only for those started from it.
    m_enderecamento.OnNewRecord = [this](data::Query&) { Q_EnderecamentoNewRecord(); };
    m_enderecamento.BeforePost = [this](data::Query&) { Q_EnderecamentoBeforePost(); };
    OnShow = [this] { FormShow(); };
    retranslateUi();
}

TF_SuprimentosDetalheEnderecamento::~TF_SuprimentosDetalheEnderecamento() {
    // Both handlers captured this; left in place, the next insert or post on the query would call
    // into a destroyed window.
    m_enderecamento.OnNewRecord = nullptr;
    m_enderecamento.BeforePost = nullptr;
}

void TF_SuprimentosDetalheEnderecamento::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Endereçamento"));
    // The order follows the label indexes given in the constructor: 0 is the warehouse, 7 the
    // classification. A row added there needs its caption here, a larger loop limit and a larger
    // m_rotulos.
    const QString rotulos[] = {tr("Almoxarifado"),   tr("Endereçamento"),  tr("Unidade Medida"),
                               tr("Estoque Mínimo"), tr("Estoque Máximo"), QString(),
                               tr("Identificação"),  tr("Classificação")};
    for (int i = 0; i < 8; ++i) {
        // The array holds QWidget pointers, so the cast is valid only as long as the constructor
        // puts nothing but QLabel objects into it.
        static_cast<QLabel*>(m_rotulos[i])->setText(rotulos[i]);
    }
    DBCheckAtivo->setText(tr("Ativo"));
}

void TF_SuprimentosDetalheEnderecamento::FormShow() {
    // The warehouse can be chosen only while the row is being inserted. On an existing row it is
    // disabled, and the first field becomes the address so that focus does not start on a disabled
    // control.
    const bool inserindo = m_enderecamento.State() == data::DataSetState::Insert;
    DBEditAlmoxarifado->setEnabled(inserindo);
    btnAlmoxarifado->setEnabled(inserindo);
    FirstTabField = inserindo ? DBEditAlmoxarifado : DBEditEnderecamento;
    TF_DetailGrid2::FormShow();
}

// Ties the new row to the current material and starts it as active with both stock limits at 0.
// The material must therefore be on the right row before an insert begins.
void TF_SuprimentosDetalheEnderecamento::Q_EnderecamentoNewRecord() {
    m_enderecamento.FieldByName("CODIGO_MATERIAL")
        .SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
    m_enderecamento.FieldByName("ESTOQUE_MINIMO").SetAsFloat(0);
    m_enderecamento.FieldByName("ESTOQUE_MAXIMO").SetAsFloat(0);
    m_enderecamento.FieldByName("ATIVO").SetAsInteger(1);
    // These columns have the same names in both queries, so one name serves for reading from the
    // material and writing to the row. The values are copies taken at insert time.
    for (const char* campo : {"CODIGO_IDENTIFICACAO", "XYZ", "DESCRICAO_IDENTIFICACAO"}) {
        m_enderecamento.FieldByName(campo).SetValue(m_material.FieldByName(campo).Value());
    }
}

// The name and the company code come from the same view under the same permission filter, so both
// are looked up for the same set of warehouses. The address is not checked again here; that
// happens before the post.
void TF_SuprimentosDetalheEnderecamento::AlmoxarifadoExit(QWidget*) {
    const engine::Value codigo = m_enderecamento.FieldByName("CODIGO_ALMOXARIFADO").Value();
    const std::string permitido = "nuvra.permissao_empresa(codigo_empresa) = 1";
    escreve(m_enderecamento, "NOME",
            db::BuscaValor("Nuvra_Mat.v_Almoxarifado", "nome", "codigo_almoxarifado", permitido,
                           codigo));
    escreve(m_enderecamento, "CODIGO_EMPRESA",
            db::BuscaValor("Nuvra_Mat.v_Almoxarifado", "codigo_empresa", "codigo_almoxarifado",
                           permitido, codigo));
}

// Looks for an address by its exact text within one warehouse; the text is neither trimmed nor
// changed in case. A null warehouse matches no row. When nothing is found the result keeps its
// defaults, where ativo is true, so callers have to test encontrado before trusting ativo or id.
TF_SuprimentosDetalheEnderecamento::Endereco TF_SuprimentosDetalheEnderecamento::localizaEndereco(
    const std::string& texto, const engine::Value& almoxarifado) const {
    auto q = db::newQuery(
        {"select Descricao \"Descrição\", id_endereco_almoxarifado \"Código\", nvl(ativo,1)Status "
         "from nuvra_mat.endereco_almoxarifado where descricao = :enderecamento and "
         "codigo_almoxarifado = :codigo_almoxarifado"});
    q->ParamByName("enderecamento").SetAsString(texto);
    q->ParamByName("codigo_almoxarifado").SetValue(almoxarifado);
    q->Open();
    Endereco e;
    if (q->IsEmpty()) {
        return e;
    }
    e.encontrado = true;
    // The query turns a null status into 1, so an address without a status counts as active and
    // only a stored 0 makes it inactive.
    e.ativo = q->FieldByName("STATUS").AsInteger() != 0;
    e.id = q->FieldByName("Código").Value();
    return e;
}

// Does not return: it ends by throwing, and both callers rely on that to skip the writing of the
// address id.
void TF_SuprimentosDetalheEnderecamento::recusaEnderecoInativo(const std::string& texto) {
    ui::DialogService::error(QStringLiteral("ATENÇÃO: Endereçamento ") +
                             QString::fromStdString(texto) +
                             QStringLiteral(", não está ativo no Sistema. Por favor verifique!"));
    ui::refocus(DBEditEnderecamento);
    throw SilentAbort();
}

void TF_SuprimentosDetalheEnderecamento::EnderecamentoExit(QWidget*) {
    const std::string texto = m_enderecamento.FieldByName("ENDERECAMENTO").AsString();
    // A blank address ends the exit rule without a message and leaves the stored id as it is; the
    // lookup before the post settles the id.
    if (text::trim(texto).empty()) {
        return;
    }
    const Endereco e =
        localizaEndereco(texto, m_enderecamento.FieldByName("CODIGO_ALMOXARIFADO").Value());
    // An inactive address is refused with the typed text kept, so the user can correct it.
    if (e.encontrado && !e.ativo) {
        recusaEnderecoInativo(texto);
    }
    if (e.encontrado) {
        escreve(m_enderecamento, "ID_ENDERECO_ALMOXARIFADO", e.id);
        return;
    }
    // An unknown address is reported and then cleared together with its id, so the row does not
    // keep a text beside the id of some other address. There is no throw here, so the user may go
    // on to the next field.
    ui::DialogService::error(QStringLiteral("Endereçamento não cadastrado no Sistema!"));
    escreve(m_enderecamento, "ID_ENDERECO_ALMOXARIFADO", engine::Value());
    escreve(m_enderecamento, "ENDERECAMENTO", engine::Value());
}

// Checks the warehouse first, because the address is then searched within it. The permission is
// tested again here since the exit rule only looks up values and refuses nothing.
void TF_SuprimentosDetalheEnderecamento::Q_EnderecamentoBeforePost() {
    auto almoxarifado = db::newQuery(
        {"select /*PRG# 1733*/ Nome \"Nome\", codigo_almoxarifado \"Código\"  from "
         "nuvra_mat.v_almoxarifado   WHERE nuvra.permissao_empresa(codigo_empresa) = 1    and "
         "codigo_almoxarifado   = :codigo "});
    const engine::Value codigo = m_enderecamento.FieldByName("CODIGO_ALMOXARIFADO").Value();
    almoxarifado->ParamByName("codigo").SetValue(codigo);
    almoxarifado->Open();
    if (almoxarifado->IsEmpty()) {
        ui::DialogService::error(
            QStringLiteral("ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !"));
        ui::refocus(DBEditAlmoxarifado);
        throw SilentAbort();
    }
    // Taken from the control, so the text looked up is the one on the screen.
    const std::string texto = DBEditEnderecamento->text().toStdString();
    const Endereco e = localizaEndereco(texto, codigo);
    if (e.encontrado && !e.ativo) {
        recusaEnderecoInativo(texto);
    }
    // The id is written again from this lookup. If address A-01 was picked for warehouse 1 and the
    // row now says warehouse 2, it gets the id of A-01 in warehouse 2, or null when there is none,
    // and never keeps the one from warehouse 1.
    escreve(m_enderecamento, "ID_ENDERECO_ALMOXARIFADO", e.encontrado ? e.id : engine::Value());
}

// Shared by the unit and identification exits: codigoCampo and destino are columns of the row, the
// other names belong to the looked-up table. An empty code clears the description without a query,
// so the text of an earlier code does not stay behind.
void TF_SuprimentosDetalheEnderecamento::descricao(const std::string& tabela,
                                                   const std::string& campo,
                                                   const std::string& chave,
                                                   const std::string& codigoCampo,
                                                   const std::string& destino) {
    const data::Field& codigo = m_enderecamento.FieldByName(codigoCampo);
    escreve(m_enderecamento, destino,
            codigo.IsNull() ? engine::Value()
                            : db::BuscaValor(tabela, campo, chave, {}, codigo.Value()));
}

void TF_SuprimentosDetalheEnderecamento::UnidadeExit(QWidget*) {
    descricao("Nuvra_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida",
              "CODIGO_UNIDADE_MEDIDA", "DESCRICAO_UNIDADE_MEDIDA");
}

void TF_SuprimentosDetalheEnderecamento::IdentificacaoExit(QWidget*) {
    descricao("Nuvra_Mat.Identificacao", "descricao", "codigo_identificacao",
              "CODIGO_IDENTIFICACAO", "DESCRICAO_IDENTIFICACAO");
}

void TF_SuprimentosDetalheEnderecamento::btnAlmoxarifadoClick() {
    // Uses the same permission filter as the check before the post, so the list offers no
    // warehouse that the check would refuse for lack of permission.
    Pesquisa(DBEditAlmoxarifado, [] {
        return PesquisaGlobal(
            "select Nome \"Nome\", codigo_almoxarifado \"Código\" from nuvra_mat.v_almoxarifado  "
            "WHERE Nome like :wordsearch AND nuvra.permissao_empresa(codigo_empresa) = 1 order by "
            "\"Nome\"",
            true);
    });
}

void TF_SuprimentosDetalheEnderecamento::btnEnderecamentoClick() {
    // The warehouse is a number of the row, never typed text; an empty one finds nothing.
    const data::Field& almoxarifado = m_enderecamento.FieldByName("CODIGO_ALMOXARIFADO");
    // Warehouse 12 gives "codigo_almoxarifado =12". A null one gives "=NULL", which is never true
    // in SQL, so the statement stays valid and the list is empty.
    const std::string codigo =
        almoxarifado.IsNull() ? std::string("NULL") : std::to_string(almoxarifado.AsInteger());
    // The lambda holds codigo by reference, so the search has to run before this method returns.
    Pesquisa(DBEditEnderecamento, [&] {
        return PesquisaGlobal2(
            "select Descricao \"Descrição\" from nuvra_mat.endereco_almoxarifado where "
            "codigo_almoxarifado =" +
                codigo + "   and ativo = 1 ",
            1, 1);
    });
}

void TF_SuprimentosDetalheEnderecamento::btnUnidadeClick() {
    // The unit's description is not set by this handler; UnidadeExit fills it from the code when
    // the field is left.
    Pesquisa(DBEditUnidade, [] {
        return PesquisaGlobal(
            "select descricao \"Descrição\", codigo_unidade_medida \"Código\" from "
            "nuvra_mat.unidade_medida ",
            false);
    });
}

void TF_SuprimentosDetalheEnderecamento::btnIdentificacaoClick() {
    Pesquisa(DBEditIdentificacao, [] {
        return PesquisaGlobal(
            "select descricao \"Descrição\", codigo_identificacao \"Código\" from "
            "nuvra_mat.identificacao ",
            false);
    });
}

}  // namespace nuvra::materials
