// The material's detail window: its pages and bound fields, the searches
// and exit rules of its code fields, the kind switch, opening and closing,
// the page changes that save or reload, and the commit step of every save.
#include "tf_suprimentos_detalhe.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "data/field.h"
#include "data/silent_abort.h"
#include "db/shared_routines.h"
#include "engine/date_time.h"
#include "framework/pesquisa_services.h"
#include "integration/produtos.h"
#include "materials/familia_services.h"
#include "ui/db_grid.h"
#include "ui/dialog_service.h"
#include "ui/event_guard.h"
#include "ui/speed_button.h"

namespace nuvra::materials {

namespace {

constexpr int kProgramaDetalhe = 1733;

// The window's captions. A label's row gives its object name and its Portuguese text: the
// pages make each label from its row, and retranslateUi() gives every row its text in the
// language of the moment; likewise each page's row, for the page and its tab.
using Caption = TF_SuprimentosDetalhe::Caption;

struct CaptionRow {
    Caption caption;
    const char* name;
    const char* text;
};

constexpr CaptionRow kCaptions[] = {
    {Caption::Codigo, "lblCodigo",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Código")},
    {Caption::Descricao, "lblDescricao",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Descrição")},
    {Caption::Familia, "lblFamilia",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Família")},
    {Caption::Grupo, "lblGrupo",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Grupo")},
    {Caption::XYZ, "lblXYZ",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Classificação")},
    {Caption::Identificacao, "lblDBEditIdentificacao",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Identificação")},
    {Caption::Marca, "lblDBEditMarca",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Marca")},
    {Caption::Unidade, "lblDBEditUnidade",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Unidade Principal")},
    {Caption::PesoBruto, "lblPesoBruto",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Peso Bruto")},
    {Caption::PesoLiquido, "lblPesoLiquido",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Peso Líquido")},
    {Caption::ClassificacaoFiscal, "lblDBEditClassificacaoFiscal",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Classificação Fiscal")},
    {Caption::Ncm, "lblDBEditNcm",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Código NCM")},
    {Caption::CodigoBarra, "lblDBEditCodigoBarra",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Código Barra")},
    {Caption::UnidadesEquivalentes, "lblGridUnidadeEquivalente",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Un&idades Equivalentes")},
    {Caption::Observacao, "lblDBMemoObservacao",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "&Observações")},
    {Caption::Almoxarifado, "lblDBEditAlmoxarifado",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Almoxarifado Padrão")},
    {Caption::GrupoIcms, "lblDBEditGrupoIcms",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Grupo ICMS")},
    {Caption::Durabilidade, "lblDBEditDurabilidade",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Durabilidade EPI")},
    {Caption::ValidacaoDurabilidade, "lblValidacaoDurabilidade",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Validação Durabilidade")},
    {Caption::TipoDevolucao, "lblDBEditTipoDevolucao",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Tipo de Devolução")},
    {Caption::CustoMercado, "lblDBEditCustoMercado",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Valor Última Compra")},
    {Caption::UltimaEntrada, "lblTituloUltimaEntrada",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Última Entrada")},
    {Caption::UltimaSaida, "lblTituloUltimaSaida",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Ultima Saída")},
    {Caption::EstoqueAtual, "lblTituloEstoqueAtual",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Estoque Atual ")},
    {Caption::LeadTime, "lblDBEditLeadTime",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Lead Time")},
    {Caption::FormaCompra, "lblFormaCompra",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Forma Compra ")},
    {Caption::LoteEconomico, "lblDBEditLoteEconomico",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Lote Econômico")},
    {Caption::ConversaoUnidades, "lblGridConversao",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Conversão de Unidades")},
    {Caption::Recopi, "lblDBEditRecopi",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Número RECOPI")},
    {Caption::Anp, "lblDBEditAnp",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Código ANP")},
    {Caption::DescricaoAnp, "lblDBEditDescricaoAnp",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Descrição ANP")},
    {Caption::MixGN, "lblDBEditMixGN",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe",
                       "Percentual de Gás Natural p/ GLP")},
    {Caption::TipoEfd, "lblDBEditTipoEfd",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Tipo")},
    {Caption::Genero, "lblDBEditGenero",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Gênero")},
    {Caption::ClassificacaoEfd, "lblDBEditClassificacaoEfd",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Classificação")},
    {Caption::CodigoEx, "lblDBEditCodigoEx",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Código EX")},
    {Caption::CodigoLst, "lblDBEditCodigoLst",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Código do Serviço")},
    {Caption::AliquotaIcms, "lblDBEditAliquotaIcms",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Alíquota ICMS %")},
    {Caption::RazaoSocialFabricante, "lblDBEditRazaoSocialFabricante",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Razão Social Fabricante ")},
    {Caption::CgcFabricante, "lblDBEditCgcFabricante",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "CNPJ Fabricante")},
    {Caption::PaisOrigem, "lblDBEditPaisOrigem",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "País Origem ")},
    {Caption::Largura, "lblDBEditLargura",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Comprimento")},
    {Caption::DataInicial, "lblDataInicial",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Data Inicial")},
    {Caption::DataFinal, "lblDataFinal",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Data Final")},
    {Caption::Linha, "lblDBEditLinha",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Linha")},
    {Caption::GrupoIcmsProduto, "lblDBEditGrupoIcmsProduto",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Grupo ICMS")},
};

constexpr bool captionsInOrder() {
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        if (static_cast<std::size_t>(kCaptions[i].caption) != i) {
            return false;
        }
    }
    return std::size(kCaptions) == static_cast<std::size_t>(Caption::Count);
}
static_assert(captionsInOrder(), "one caption row a label, in the order of Caption");

struct PageRow {
    QWidget* TF_SuprimentosDetalhe::*page;
    const char* name;
    const char* title;
};

const PageRow kPages[] = {
    {&TF_SuprimentosDetalhe::TabGeral, "TabGeral",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Geral")},
    {&TF_SuprimentosDetalhe::TabEstoque, "TabEstoque",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Estoque")},
    {&TF_SuprimentosDetalhe::TabCompra, "TabCompra",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Compra")},
    {&TF_SuprimentosDetalhe::TabEtiqueta, "TabEtiqueta",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Etiqueta")},
    {&TF_SuprimentosDetalhe::TabObservacao, "TabObservacao",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Observação")},
    {&TF_SuprimentosDetalhe::TabFaturamento, "TabFaturamento",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Faturamento")},
    {&TF_SuprimentosDetalhe::TabFiscal, "TabFiscal",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Fiscal")},
    {&TF_SuprimentosDetalhe::TabHistorico, "TabHistorico",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Histórico Alteração")},
    {&TF_SuprimentosDetalhe::TabBloqueio, "TabBloqueio",
     QT_TRANSLATE_NOOP("nuvra::materials::TF_SuprimentosDetalhe", "Histórico de Bloqueio ")},
};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

void erro(const std::string& text) {
    ui::DialogService::error(qs(text));
    throw SilentAbort();
}

ui::GridColumn coluna(const char* campo, const QString& titulo) {
    return ui::GridColumn{campo, titulo, 0, {}, true};
}

}  // namespace

TF_SuprimentosDetalhe::TF_SuprimentosDetalhe(data::Query& Q_Material, SuprimentosHooks& estado,
                                             QWidget* parent)
    : framework::TF_DetailGrid2(parent), m_material(Q_Material), m_estado(estado) {
    setObjectName(QStringLiteral("F_SuprimentosDetalhe"));
    CodigoPrograma = kProgramaDetalhe;
    resize(820, 600);
    Q_Conversao_Unidade.SetSQLText(
        "SELECT /*PRG# 1733*/ V_CONVERSAO_UNIDADE.*, DECODE(UNIDADE_DEFAULT,0,'Não','Sim') "
        "DESCRICAO_DEFAULT FROM NUVRA_MAT.V_CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = "
        ":CODIGO_MATERIAL");
    Q_Unidade_Equivalente.SetSQLText(
        "SELECT /*PRG# 1733*/ UE.*, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA FROM "
        "NUVRA_MAT.UNIDADE_EQUIVALENTE UE, NUVRA_MAT.UNIDADE_MEDIDA U WHERE "
        "U.CODIGO_UNIDADE_MEDIDA = UE.CODIGO_UNIDADE_MEDIDA AND UE.CODIGO_MATERIAL = "
        ":CODIGO_MATERIAL");
    Q_Informativo.SetSQLText(
        "select /*PRG# 1733*/ nuvra_mat.data_ultima_entrada(:CODIGO_MATERIAL, sysdate) "
        "ultima_entrada, nuvra_mat.data_ultima_saida(:CODIGO_MATERIAL) ultima_saida from DUAL");
    Q_Historico.SetSQLText(
        "SELECT LOG.* FROM( SELECT LOG.CHAVE_TABELA CODIGO_MATERIAL, LOG.DATA_ALTERACAO, "
        "LOG.USUARIO, 'MATERIAL' NOME_TABELA, LOG.CHAVE_TABELA, LOG.NOME_CAMPO, "
        "LOG.VALOR_ANTERIOR, LOG.VALOR_ATUAL FROM NUVRA.PARAMETRO_LOG LOG WHERE NOME_TABELA = "
        "'NUVRA_MAT.MATERIAL' AND TRUNC(LOG.DATA_ALTERACAO) BETWEEN :DATA_ALTERACAO_INICIAL AND "
        ":DATA_ALTERACAO_FINAL ) LOG WHERE LOG.CODIGO_MATERIAL = :CODIGO_MATERIAL AND "
        "LOG.NOME_CAMPO NOT IN ('USUARIO_ALTERACAO', 'DATA_ALTERACAO') ORDER BY "
        "LOG.DATA_ALTERACAO DESC");
    Q_Bloqueio.SetSQLText(
        "SELECT /*PRG# 1733*/ ID_HISTORICO_BLOQUEIO_MATERIAL, DATA, MOTIVO, DECODE(TIPO, 'B', "
        "'Bloqueado', 'Desbloqueado') TIPO, USUARIO FROM NUVRA_mat.HISTORICO_BLOQUEIO_MATERIAL "
        "WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY DATA");

    auto* layout = new QVBoxLayout(clientArea());
    montaCabecalho(clientArea());
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (const PageRow& row : kPages) {
        auto* page = new QWidget();
        page->setObjectName(QString::fromUtf8(row.name));
        PageControl1->addTab(page, QString::fromUtf8(row.title));
        m_paginas[row.title] = page;
        this->*row.page = page;
    }
    layout->addWidget(PageControl1, 1);
    montaGeral();
    montaEstoque();
    montaCompra();
    montaFiscal();
    montaHistoricos();
    montaEtiqueta();
    montaUnidades();
    montaFaturamento();
    montaPesquisas();
    // Warehouse, supplier and history texts whole, as long as the material's rows bring them.
    for (ui::DBGrid* grade : findChildren<ui::DBGrid*>()) {
        grade->setWidenToContents(60);
    }

    connect(PageControl1, &QTabWidget::currentChanged, this,
            ui::guarded([this] { PageControl1Change(); }));
    OnShow = [this] { FormShow(); };
    retranslateUi();
}

TF_SuprimentosDetalhe::~TF_SuprimentosDetalhe() = default;

void TF_SuprimentosDetalhe::montaCabecalho(QWidget* area) {
    auto* grade = new QGridLayout();
    auto novoEdit = [&](const char* name, const std::string& field) {
        auto* e = new ui::DBEdit(area);
        e->setObjectName(QString::fromUtf8(name));
        e->setDataField(&m_material, field);
        m_campos[field] = e;
        return e;
    };
    // A caption names its field in the messages about it (a number field refusing letters).
    auto titulo = [&](Caption caption, int linha, int coluna, QWidget* campo = nullptr) {
        grade->addWidget(rotulo(area, caption, campo), linha, coluna);
    };
    DBEdit1 = novoEdit("DBEdit1", "CODIGO_MATERIAL");
    titulo(Caption::Codigo, 0, 0, DBEdit1);
    grade->addWidget(DBEdit1, 1, 0);
    DBEditDesc = novoEdit("DBEditDesc", "NOME");
    titulo(Caption::Descricao, 0, 1, DBEditDesc);
    grade->addWidget(DBEditDesc, 1, 1, 1, 3);
    DBEdit4 = novoEdit("DBEdit4", "CODIGO_FAMILIA");
    titulo(Caption::Familia, 2, 0, DBEdit4);
    grade->addWidget(DBEdit4, 3, 0);
    auto* familia = new ui::DBEdit(area);
    familia->setDataField(&m_material, "FAMILIA");
    familia->setReadOnly(true);
    familia->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(familia, 3, 1);
    DBEdit5 = novoEdit("DBEdit5", "CODIGO_GRUPO");
    titulo(Caption::Grupo, 2, 2, DBEdit5);
    grade->addWidget(DBEdit5, 3, 2);
    auto* grupo = new ui::DBEdit(area);
    grupo->setDataField(&m_material, "GRUPO");
    grupo->setReadOnly(true);
    grupo->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(grupo, 3, 3);
    rgTipoMaterial = new ui::DBRadioGroup(area);
    rgTipoMaterial->setObjectName(QStringLiteral("rgTipoMaterial"));
    rgTipoMaterial->setItems({QStringLiteral("Material"), QStringLiteral("Serviço")}, {"M", "S"});
    rgTipoMaterial->setDataField(&m_material, "TIPO_MATERIAL");
    grade->addWidget(rgTipoMaterial, 0, 4, 4, 1);
    static_cast<QVBoxLayout*>(area->layout())->addLayout(grade);

    DBEdit1->OnExit = [this](QWidget* s) { DBEdit1Exit(s); };
    DBEdit4->OnExit = [this](QWidget* s) { DBEdit4Exit(s); };
    DBEdit5->OnExit = [this](QWidget* s) { DBEdit5Exit(s); };
    DBEditDesc->setValidator(nullptr);
    connect(DBEditDesc, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int pos = DBEditDesc->cursorPosition();
        DBEditDesc->setText(text.toUpper());
        DBEditDesc->setCursorPosition(pos);
    });
    // The kind's click: the radio buttons are the group's children.
    for (QAbstractButton* b : rgTipoMaterial->findChildren<QAbstractButton*>()) {
        connect(b, &QAbstractButton::clicked, this, ui::guarded([this] { rgTipoMaterialClick(); }));
    }
}

void TF_SuprimentosDetalhe::montaGeral() {
    auto* form = new QFormLayout(TabGeral);
    auto par = [&](Caption caption, const char* nome, const std::string& codigo,
                   const std::string& texto) {
        auto* linha = new QHBoxLayout();
        auto* e = new ui::DBEdit(TabGeral);
        e->setObjectName(QString::fromUtf8(nome));
        e->setDataField(&m_material, codigo);
        m_campos[codigo] = e;
        linha->addWidget(e);
        if (!texto.empty()) {
            auto* d = new ui::DBEdit(TabGeral);
            d->setDataField(&m_material, texto);
            d->setReadOnly(true);
            d->setFocusPolicy(Qt::NoFocus);
            linha->addWidget(d, 2);
        }
        form->addRow(rotulo(TabGeral, caption, e), linha);
        return e;
    };
    PanelGeralSuperior = TabGeral;
    rgXYZ = new ui::DBRadioGroup(TabGeral);
    rgXYZ->setItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    rgXYZ->setDataField(&m_material, "XYZ");
    form->addRow(rotulo(TabGeral, Caption::XYZ), rgXYZ);
    DBEditIdentificacao = par(Caption::Identificacao, "DBEditIdentificacao", "CODIGO_IDENTIFICACAO",
                              "DESCRICAO_IDENTIFICACAO");
    DBEditMarca = par(Caption::Marca, "DBEditMarca", "CODIGO_MARCA", "DESCRICAO_MARCA");
    DBEditUnidade =
        par(Caption::Unidade, "DBEditUnidade", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA");
    PanelMaterial = new QWidget(TabGeral);
    auto* pesos = new QHBoxLayout(PanelMaterial);
    pesos->setContentsMargins(0, 0, 0, 0);
    DBEditPesoBruto = new ui::DBEdit(PanelMaterial);
    DBEditPesoBruto->setObjectName(QStringLiteral("DBEditPesoBruto"));
    DBEditPesoBruto->setDataField(&m_material, "PESO_BRUTO");
    DBEditPesoLiquido = new ui::DBEdit(PanelMaterial);
    DBEditPesoLiquido->setObjectName(QStringLiteral("DBEditPesoLiquido"));
    DBEditPesoLiquido->setDataField(&m_material, "PESO_LIQUIDO");
    m_campos["PESO_BRUTO"] = DBEditPesoBruto;
    m_campos["PESO_LIQUIDO"] = DBEditPesoLiquido;
    pesos->addWidget(rotulo(PanelMaterial, Caption::PesoBruto, DBEditPesoBruto));
    pesos->addWidget(DBEditPesoBruto);
    pesos->addWidget(rotulo(PanelMaterial, Caption::PesoLiquido, DBEditPesoLiquido));
    pesos->addWidget(DBEditPesoLiquido);
    form->addRow(PanelMaterial);
    DBCheckAplicacaoDireta = new ui::DBCheckBox(TabGeral);
    DBCheckAplicacaoDireta->ValueChecked = "1";
    DBCheckAplicacaoDireta->ValueUnchecked = "0";
    DBCheckAplicacaoDireta->setObjectName(QStringLiteral("DBCheckAplicacaoDireta"));
    DBCheckAplicacaoDireta->setDataField(&m_material, "APLICACAO_DIRETA");
    form->addRow(DBCheckAplicacaoDireta);
    DBEditClassificacaoFiscal =
        par(Caption::ClassificacaoFiscal, "DBEditClassificacaoFiscal",
            "CODIGO_CLASSIFICACAO_FISCAL", "DESCRICAO_CLASSIFICACAO_FISCAL");
    auto* ncm = new ui::DBEdit(TabGeral);
    ncm->setObjectName(QStringLiteral("DBEditNcm"));
    ncm->setDataField(&m_material, "CODIGO_NCM");
    ncm->setReadOnly(true);
    form->addRow(rotulo(TabGeral, Caption::Ncm, ncm), ncm);
    DBCheckDestacaIpi = new ui::DBCheckBox(TabGeral);
    DBCheckDestacaIpi->ValueChecked = "1";
    DBCheckDestacaIpi->ValueUnchecked = "0";
    DBCheckDestacaIpi->setObjectName(QStringLiteral("DBCheckDestacaIpi"));
    DBCheckDestacaIpi->setDataField(&m_material, "DESTACA_IPI_BASE_CALCULO_ICMS");
    form->addRow(DBCheckDestacaIpi);
    DBEditCodigoBarra = par(Caption::CodigoBarra, "DBEditCodigoBarra", "CODIGO_BARRA", {});
    DBComboPadraoBarra = new ui::DBComboBox(TabGeral);
    DBComboPadraoBarra->setObjectName(QStringLiteral("DBComboPadraoBarra"));
    DBComboPadraoBarra->setItems(
        {QStringLiteral("Uso Interno"), QStringLiteral("GTIN-8"), QStringLiteral("GTIN-12"),
         QStringLiteral("GTIN-13"), QStringLiteral("GTIN-14")},
        {"UI", "8", "12", "13", "14"});
    DBComboPadraoBarra->setDataField(&m_material, "PADRAO_CODIGO_BARRA");
    form->addRow(QString(), DBComboPadraoBarra);
    GridUnidadeEquivalente = new ui::DBGrid(TabGeral);
    GridUnidadeEquivalente->setObjectName(QStringLiteral("GridUnidadeEquivalente"));
    GridUnidadeEquivalente->setReadOnly(true);
    GridUnidadeEquivalente->setDataSet(&Q_Unidade_Equivalente);
    form->addRow(rotulo(TabGeral, Caption::UnidadesEquivalentes, GridUnidadeEquivalente),
                 GridUnidadeEquivalente);
    DBMemoObservacao = new ui::DBMemo(TabGeral);
    DBMemoObservacao->setDataField(&m_material, "OBSERVACAO");
    form->addRow(rotulo(TabGeral, Caption::Observacao, DBMemoObservacao), DBMemoObservacao);
    // Never shown, still saved and checked.
    DBEditLayout = new ui::DBEdit(TabGeral);
    DBEditLayout->setObjectName(QStringLiteral("DBEditLayout"));
    DBEditLayout->setDataField(&m_material, "ID_LAYOUT_EXP");
    DBEditLayout->setVisible(false);
    DBEditLayout->OnExit = [this](QWidget* s) { LayoutExit(s); };
    m_campos["ID_LAYOUT_EXP"] = DBEditLayout;
    DBCheckLoteValidade = new ui::DBCheckBox(TabGeral);
    DBCheckLoteValidade->setDataField(&m_material, "UTILIZA_LOTE_VALIDADE");
    DBCheckLoteValidade->setVisible(false);

    DBEditClassificacaoFiscal->OnExit = [this](QWidget* s) { ClassificacaoFiscalExit(s); };
    DBEditCodigoBarra->OnExit = [this](QWidget* s) { CodigoBarraExit(s); };
    DBComboPadraoBarra->OnExit = [this](QWidget*) { checkBarCode(); };
    DBEditIdentificacao->OnExit = [this](QWidget*) {
        descricao("Nuvra_Mat.Identificacao", "descricao", "codigo_identificacao", {},
                  "CODIGO_IDENTIFICACAO", "DESCRICAO_IDENTIFICACAO");
    };
    DBEditMarca->OnExit = [this](QWidget*) {
        descricao("Nuvra_Mat.Marca", "descricao", "codigo_marca", {}, "CODIGO_MARCA",
                  "DESCRICAO_MARCA");
    };
    DBEditUnidade->OnExit = [this](QWidget*) {
        descricao("Nuvra_Mat.Unidade_Medida", "descricao", "codigo_unidade_medida", {},
                  "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA");
    };
    connect(DBEditUnidade, &QLineEdit::textEdited, this,
            [this](const QString& text) { DBEditUnidade->setText(text.toUpper()); });
}

void TF_SuprimentosDetalhe::montaEstoque() {
    auto* form = new QFormLayout(TabEstoque);
    auto par = [&](Caption caption, const char* nome, const std::string& codigo,
                   const std::string& texto, QWidget* pai, QFormLayout* f) {
        auto* linha = new QHBoxLayout();
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromUtf8(nome));
        e->setDataField(&m_material, codigo);
        m_campos[codigo] = e;
        linha->addWidget(e);
        if (!texto.empty()) {
            auto* d = new ui::DBEdit(pai);
            d->setDataField(&m_material, texto);
            d->setReadOnly(true);
            d->setFocusPolicy(Qt::NoFocus);
            linha->addWidget(d, 2);
        }
        f->addRow(rotulo(pai, caption, e), linha);
        return e;
    };
    DBEditAlmoxarifado = par(Caption::Almoxarifado, "DBEditAlmoxarifado", "CODIGO_ALMOXARIFADO",
                             "NOME_ALMOXARIFADO", TabEstoque, form);
    FrameTransferencia = new QGroupBox(TabEstoque);
    FrameTransferencia->setObjectName(QStringLiteral("FrameTransferencia"));
    auto* transferencia = new QFormLayout(FrameTransferencia);
    DBEditGrupoIcms = par(Caption::GrupoIcms, "DBEditGrupoIcms", "CODIGO_GRUPO_ICMS", "DESCRICAO",
                          FrameTransferencia, transferencia);
    form->addRow(FrameTransferencia);
    auto* painel = new QWidget(TabEstoque);
    painel->setObjectName(QStringLiteral("PanelDurabilidade"));
    auto* f2 = new QFormLayout(painel);
    f2->setContentsMargins(0, 0, 0, 0);
    DBEditDurabilidade = new ui::DBEdit(painel);
    DBEditDurabilidade->setDataField(&m_material, "DURABILIDADE_EPI");
    f2->addRow(rotulo(painel, Caption::Durabilidade, DBEditDurabilidade), DBEditDurabilidade);
    rgValidacaoDurabilidade = new ui::DBRadioGroup(painel);
    rgValidacaoDurabilidade->setItems({QStringLiteral("Material"), QStringLiteral("Grupo")},
                                      {"M", "G"});
    rgValidacaoDurabilidade->setDataField(&m_material, "TIPO_VALIDACAO_DURABILIDADE");
    f2->addRow(rotulo(painel, Caption::ValidacaoDurabilidade), rgValidacaoDurabilidade);
    DBEditTipoDevolucao = par(Caption::TipoDevolucao, "DBEditTipoDevolucao",
                              "CODIGO_TIPO_DEVOLUCAO", "DESCRICAO_TIPO_DEVOLUCAO", painel, f2);
    form->addRow(painel);
    DBEditCustoMercado = new ui::DBEdit(TabEstoque);
    DBEditCustoMercado->setDataField(&m_material, "CUSTO_MERCADO");
    form->addRow(rotulo(TabEstoque, Caption::CustoMercado, DBEditCustoMercado), DBEditCustoMercado);
    montaEnderecamento(form);

    DBEditAlmoxarifado->OnExit = [this](QWidget*) {
        descricao("Nuvra_Mat.v_Almoxarifado", "nome", "codigo_almoxarifado",
                  "CODIGO_EMPRESA=" + std::to_string(db::EmpresaAtual()), "CODIGO_ALMOXARIFADO",
                  "NOME_ALMOXARIFADO");
    };
    DBEditGrupoIcms->OnExit = [this](QWidget*) {
        descricao("NUVRA_VEN.Grupo_Icms", "Descricao", "Codigo_Grupo_Icms", {}, "CODIGO_GRUPO_ICMS",
                  "DESCRICAO");
    };
    DBEditTipoDevolucao->OnExit = [this](QWidget* s) { TipoDevolucaoExit(s); };
}

void TF_SuprimentosDetalhe::montaCompra() {
    auto* form = new QFormLayout(TabCompra);
    DBEditLeadTime = new ui::DBEdit(TabCompra);
    DBEditLeadTime->setDataField(&m_material, "LEAD_TIME");
    form->addRow(rotulo(TabCompra, Caption::LeadTime, DBEditLeadTime), DBEditLeadTime);
    rgFormaCompra = new ui::DBRadioGroup(TabCompra);
    rgFormaCompra->setItems({QStringLiteral("Processo de Compra"), QStringLiteral("Compra Direta"),
                             QStringLiteral("Ambos")},
                            {"PC", "DI", "AM"});
    rgFormaCompra->setDataField(&m_material, "FORMA_COMPRA");
    form->addRow(rotulo(TabCompra, Caption::FormaCompra), rgFormaCompra);
    DBEditLoteEconomico = new ui::DBEdit(TabCompra);
    DBEditLoteEconomico->setDataField(&m_material, "LOTE_ECONOMICO");
    form->addRow(rotulo(TabCompra, Caption::LoteEconomico, DBEditLoteEconomico),
                 DBEditLoteEconomico);
    GridConversao = new ui::DBGrid(TabCompra);
    GridConversao->setObjectName(QStringLiteral("GridConversao"));
    GridConversao->setReadOnly(true);
    GridConversao->setDataSet(&Q_Conversao_Unidade);
    form->addRow(rotulo(TabCompra, Caption::ConversaoUnidades, GridConversao), GridConversao);
    montaFornecimento(form);
    montaObservacao();
}

void TF_SuprimentosDetalhe::montaFiscal() {
    auto* form = new QFormLayout(TabFiscal);
    auto edit = [&](Caption caption, const char* nome, const std::string& campo) {
        auto* e = new ui::DBEdit(TabFiscal);
        e->setObjectName(QString::fromUtf8(nome));
        e->setDataField(&m_material, campo);
        m_campos[campo] = e;
        form->addRow(rotulo(TabFiscal, caption, e), e);
        return e;
    };
    auto par = [&](Caption caption, const char* nome, const std::string& codigo,
                   const std::string& texto) {
        auto* linha = new QHBoxLayout();
        auto* e = new ui::DBEdit(TabFiscal);
        e->setObjectName(QString::fromUtf8(nome));
        e->setDataField(&m_material, codigo);
        m_campos[codigo] = e;
        linha->addWidget(e);
        auto* d = new ui::DBEdit(TabFiscal);
        d->setDataField(&m_material, texto);
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        linha->addWidget(d, 2);
        form->addRow(rotulo(TabFiscal, caption, e), linha);
        return e;
    };
    DBCheckPapelImune = new ui::DBCheckBox(TabFiscal);
    DBCheckPapelImune->ValueChecked = "1";
    DBCheckPapelImune->ValueUnchecked = "0";
    DBCheckPapelImune->setObjectName(QStringLiteral("DBCheckPapelImune"));
    DBCheckPapelImune->setDataField(&m_material, "PAPEL_IMUNE");
    form->addRow(DBCheckPapelImune);
    DBEditRecopi = edit(Caption::Recopi, "DBEditRecopi", "NUMERO_RECOPI");
    DBEditAnp = edit(Caption::Anp, "DBEditAnp", "CODIGO_PRODUTO_ANP");
    DBEditDescricaoAnp = edit(Caption::DescricaoAnp, "DBEditDescricaoAnp", "DESCRICAO_PRODUTO_ANP");
    DBEditMixGN = edit(Caption::MixGN, "DBEditMixGN", "ANP_PERCENTUAL_MIXGN");
    DBEditTipoEfd = par(Caption::TipoEfd, "DBEditTipoEfd", "CODIGO_TIPO_EFD", "DESC_TIPO_EFD");
    DBEditGenero = par(Caption::Genero, "DBEditGenero", "CODIGO_GENERO", "DESC_GENERO");
    DBEditClassificacaoEfd = par(Caption::ClassificacaoEfd, "DBEditClassificacaoEfd",
                                 "CODIGO_CLASSIFICACAO", "DESC_CLASSIFICACAO");
    DBEditCodigoEx = edit(Caption::CodigoEx, "DBEditCodigoEx", "CODIGO_EX_IPI");
    DBEditCodigoLst = edit(Caption::CodigoLst, "DBEditCodigoLst", "CODIGO_LST");
    DBEditAliquotaIcms = edit(Caption::AliquotaIcms, "DBEditAliquotaIcms", "ALIQUOTA_ICMS_INTERNO");

    DBEditAnp->OnExit = [this](QWidget* s) { AnpExit(s); };
    connect(DBCheckPapelImune, &QCheckBox::clicked, this,
            ui::guarded([this] { PapelImuneClick(); }));
    DBEditTipoEfd->OnExit = [this](QWidget*) {
        descricao("nuvra_fis.tipo_item_efd", "descricao", "codigo_tipo_efd", {}, "CODIGO_TIPO_EFD",
                  "DESC_TIPO_EFD", "Id_Tipo_Item_Efd", "ID_TIPO_ITEM_EFD");
    };
    DBEditGenero->OnExit = [this](QWidget*) {
        descricao("nuvra_fis.Genero_Item", "descricao", "codigo", {}, "CODIGO_GENERO",
                  "DESC_GENERO", "id_genero_item", "ID_GENERO_ITEM");
    };
    DBEditClassificacaoEfd->OnExit = [this](QWidget*) {
        descricao("nuvra_fis.Classificacao_Item_Nfe", "descricao", "codigo", {},
                  "CODIGO_CLASSIFICACAO", "DESC_CLASSIFICACAO", "id_classificacao_item_nfe",
                  "ID_CLASSIFICACAO_ITEM_NFE");
    };
}

void TF_SuprimentosDetalhe::montaHistoricos() {
    auto* v = new QVBoxLayout(TabHistorico);
    auto* linha = new QHBoxLayout();
    edtDataInicial = new QDateEdit(TabHistorico);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataInicial->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataFinal = new QDateEdit(TabHistorico);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    edtDataFinal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    btnPesquisarHistorico = new QToolButton(TabHistorico);
    btnPesquisarHistorico->setText(QStringLiteral("..."));
    linha->addWidget(rotulo(TabHistorico, Caption::DataInicial, edtDataInicial));
    linha->addWidget(edtDataInicial);
    linha->addWidget(rotulo(TabHistorico, Caption::DataFinal, edtDataFinal));
    linha->addWidget(edtDataFinal);
    linha->addWidget(btnPesquisarHistorico);
    linha->addStretch();
    v->addLayout(linha);
    GridHistorico = new ui::DBGrid(TabHistorico);
    GridHistorico->setObjectName(QStringLiteral("GridHistorico"));
    GridHistorico->setReadOnly(true);
    GridHistorico->setDataSet(&Q_Historico);
    v->addWidget(GridHistorico, 1);
    connect(btnPesquisarHistorico, &QToolButton::clicked, this,
            ui::guarded([this] { btnPesquisarHistoricoClick(); }));

    auto* b = new QVBoxLayout(TabBloqueio);
    GridBloqueio = new ui::DBGrid(TabBloqueio);
    GridBloqueio->setObjectName(QStringLiteral("GridBloqueio"));
    GridBloqueio->setReadOnly(true);
    GridBloqueio->setDataSet(&Q_Bloqueio);
    b->addWidget(GridBloqueio);
}

// The label data of the material: kept and saved with it, while the page
// itself stays hidden and disabled.
void TF_SuprimentosDetalhe::montaEtiqueta() {
    auto* form = new QFormLayout(TabEtiqueta);
    auto campo = [&](QWidget* pai, const char* nome, const std::string& field) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromUtf8(nome));
        e->setDataField(&m_material, field);
        return e;
    };
    auto linha = [&](Caption caption, const char* nome, const std::string& field) {
        auto* e = campo(TabEtiqueta, nome, field);
        form->addRow(rotulo(TabEtiqueta, caption, e), e);
    };
    linha(Caption::RazaoSocialFabricante, "DBEditRazaoSocialFabricante", "RAZAO_SOCIAL_FABRICANTE");
    linha(Caption::CgcFabricante, "DBEditCgcFabricante", "CGC_FABRICANTE");
    linha(Caption::PaisOrigem, "DBEditPaisOrigem", "PAIS_ORIGEM");
    linha(Caption::Largura, "DBEditLargura", "LARGURA");
    auto quadro = [&](const char* titulo, const char* prefixo, int quantos) {
        auto* box = new QGroupBox(TabEtiqueta);
        box->setObjectName(QString::fromLatin1(titulo));
        auto* v = new QVBoxLayout(box);
        for (int i = 1; i <= quantos; ++i) {
            const std::string nome = std::string(prefixo) + std::to_string(i);
            v->addWidget(campo(box, ("DBEdit" + nome).c_str(), nome));
        }
        form->addRow(box);
        return box;
    };
    FrameComposicaoTextil = quadro("FrameComposicaoTextil", "COMPOSICAO", 3);
    FrameNormasConservacao = quadro("FrameNormasConservacao", "ARQUIVO", 5);
}

QLabel* TF_SuprimentosDetalhe::rotulo(QWidget* pai, Caption caption, QWidget* parceiro) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(kCaptions[static_cast<std::size_t>(caption)].name));
    l->setBuddy(parceiro);
    m_rotulos[static_cast<std::size_t>(caption)] = l;
    return l;
}

void TF_SuprimentosDetalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Suprimento"));
    for (const PageRow& row : kPages) {
        PageControl1->setTabText(PageControl1->indexOf(this->*row.page), tr(row.title));
    }
    for (const CaptionRow& row : kCaptions) {
        m_rotulos[static_cast<std::size_t>(row.caption)]->setText(tr(row.text));
    }

    // Header.
    rgTipoMaterial->setTitle(tr("Tipo"));
    rgTipoMaterial->setCaptions({tr("Material"), tr("Serviço")});

    // "Geral".
    DBCheckAplicacaoDireta->setText(tr("Aplicação Direta"));
    DBCheckDestacaIpi->setText(tr("Destaca IPI Base de Cálculo Imposto"));
    DBComboPadraoBarra->setCaptions({tr("Uso Interno")});
    GridUnidadeEquivalente->setColumns(
        {coluna("DESCRICAO_UNIDADE_MEDIDA", tr("Unidade Medida")),
         ui::GridColumn{"FATOR_CONVERSAO", tr("Fator Conversão"), 0, ",0.000000", true}});

    // "Estoque".
    rgValidacaoDurabilidade->setCaptions({tr("Material"), tr("Grupo")});
    DBEditCustoMercado->setToolTip(
        tr("Valor inicial a ser considerado quando ainda não se tem movimentação de compra "
           "registrada no sistema"));

    // "Compra".
    rgFormaCompra->setCaptions({tr("Processo de Compra"), tr("Compra Direta"), tr("Ambos")});
    GridConversao->setColumns(
        {coluna("UNIDADE_MEDIDA", tr("Unidade Compra")),
         ui::GridColumn{"FATOR_CONVERSAO", tr("Fator Conversão"), 0, "##,##0.0000", true},
         coluna("DESCRICAO_DEFAULT", tr("Padrão"))});

    // "Fiscal".
    DBCheckPapelImune->setText(tr("Papel Imune"));

    // "Etiqueta".
    FrameComposicaoTextil->setTitle(tr("Composição Textil"));
    FrameNormasConservacao->setTitle(tr("Normas para Conservação"));

    // Histories.
    btnPesquisarHistorico->setToolTip(tr("Pesquisar"));
    GridHistorico->setColumns(
        {coluna("DATA_ALTERACAO", tr("Data")), coluna("USUARIO", tr("Usuário")),
         coluna("NOME_TABELA", tr("Tabela")), coluna("NOME_CAMPO", tr("Campo")),
         coluna("VALOR_ANTERIOR", tr("Valor Anterior")), coluna("VALOR_ATUAL", tr("Valor Novo"))});
    GridBloqueio->setColumns({coluna("DATA", tr("Data")), coluna("MOTIVO", tr("Motivo")),
                              coluna("TIPO", tr("Ação")), coluna("USUARIO", tr("Usuário"))});

    retranslateUnidades();
    retranslateSubRegistros();
    retranslateFaturamento();
}

void TF_SuprimentosDetalhe::habilita(QWidget* campo, bool ativo) {
    ui::setFieldEnabled(campo, ativo);
}

void TF_SuprimentosDetalhe::abre(data::Query& q) {
    q.Close();
    q.ParamByName("CODIGO_MATERIAL").SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
    q.Open();
}

void TF_SuprimentosDetalhe::abreSubRegistros() {
    for (data::Query* q : {&Q_Conversao_Unidade, &Q_Fornecimento, &Q_Bloqueio,
                           &Q_Unidade_Equivalente, &Q_Observacao_Material, &Q_Produto}) {
        abre(*q);
    }
    abre(Q_Informativo);
    lblUltimaEntrada->setText(qs(Q_Informativo.FieldByName("ULTIMA_ENTRADA").AsString()));
    lblUltimaSaida->setText(qs(Q_Informativo.FieldByName("ULTIMA_SAIDA").AsString()));
    // "Estoque" re-reads them on entering, but a rule may bring the page up without that.
    AbreEstoque();
    reopenWarehouses();
}

void TF_SuprimentosDetalhe::Grava() {
    try {
        TF_DetailGrid2::Grava();
    } catch (...) {
        // The rollback took back what the save wrote around the material (supplier links,
        // the default warehouse's stock row): the grids must not go on listing it.
        releGradesAposReversao();
        throw;
    }
}

void TF_SuprimentosDetalhe::releGradesAposReversao() {
    if (!m_material.Active()) {
        return;
    }
    for (const auto& rele : std::initializer_list<std::function<void()>>{
             [this] { abre(Q_Fornecimento); }, [this] { reopenWarehouses(); },
             [this] { AbreEstoque(); }}) {
        // The save's own error is what the user must see; a grid that cannot be read
        // now is read again on the next visit.
        try {
            rele();
        } catch (const std::exception&) {
        }
    }
}

void TF_SuprimentosDetalhe::FormShow() {
    TabEtiqueta->setEnabled(false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabEtiqueta), false);
    m_codigoInicial = m_material.FieldByName("CODIGO_MATERIAL").Value();
    const bool inserindo = m_material.State() == data::DataSetState::Insert;
    rgTipoMaterial->setEnabled(inserindo);
    habilita(DBEdit1, inserindo);
    FirstTabField = inserindo ? static_cast<QWidget*>(DBEdit1) : DBEditDesc;
    TF_DetailGrid2::FormShow();
    OnCommit = [this](bool exclusao) { OnCommitDetalhe(exclusao); };
    Tag = 0;
    abreSubRegistros();
    DBCheckAplicacaoDireta->setEnabled(true);
    {
        const QSignalBlocker bloqueio(PageControl1);
        PageControl1->setCurrentWidget(TabGeral);
    }
    rgTipoMaterialClick();
    FrameTransferencia->setVisible(true);
    EstadoFaturamento();
    if (DBEditDesc->isEnabled()) {
        DBEditDesc->setFocus(Qt::OtherFocusReason);
    }
    const double hoje = db::DataHoraServidor();
    const QDate base(1899, 12, 30);
    edtDataFinal->setDate(base.addDays(static_cast<qint64>(hoje)));
    edtDataInicial->setDate(edtDataFinal->date().addDays(-30));
    Q_Historico.Close();
    AnpExit(nullptr);
    PapelImuneClick();
}

void TF_SuprimentosDetalhe::FormClose(bool& canClose) {
    TF_DetailGrid2::FormClose(canClose);
    if (canClose) {
        Tipo_Operacao() = "N";
        EnviaWebHooks() = "N";
    }
}

void TF_SuprimentosDetalhe::rgTipoMaterialClick() {
    const bool servico =
        m_material.Active() && m_material.FieldByName("TIPO_MATERIAL").AsString() == "S";
    PageControl1->setTabVisible(PageControl1->indexOf(TabEstoque), true);
    PageControl1->setTabVisible(PageControl1->indexOf(TabFaturamento), true);
    PanelMaterial->setVisible(!servico);
    DBCheckDestacaIpi->setVisible(!servico);
    if (auto* painel = TabEstoque->findChild<QWidget*>(QStringLiteral("PanelDurabilidade"))) {
        painel->setVisible(!servico);
    }
    if (!servico) {
        DBCheckAplicacaoDireta->setEnabled(true);
    }
}

void TF_SuprimentosDetalhe::PageControl1Change() {
    if (!isVisible()) {
        return;
    }
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabEstoque) {
        AbreEstoque();
        reopenWarehouses();
    } else if (atual == TabCompra) {
        GravacaoIntermediaria(true);
        abre(Q_Conversao_Unidade);
    } else if (atual == TabHistorico) {
        btnPesquisarHistoricoClick();
    }
}

void TF_SuprimentosDetalhe::GravacaoIntermediaria(bool pulaUnidadePadrao) {
    // Whoever may only look at the material saves nothing, not even on the way to a page.
    if (!B_Grava->isEnabled()) {
        return;
    }
    if (m_material.State() == data::DataSetState::Browse) {
        m_material.Edit();
    }
    Tag = pulaUnidadePadrao ? 1 : 0;
    struct Volta {
        int& tag;
        ~Volta() { tag = 0; }
    } volta{Tag};
    Grava();
    m_material.Edit();
}

void TF_SuprimentosDetalhe::OnCommitDetalhe(bool exclusao) {
    if (exclusao) {
        return;
    }
    // In this order, inside the save's transaction: the first that fails rolls it back.
    const engine::Value codigo = m_material.FieldByName("CODIGO_MATERIAL").Value();
    linkGroupSuppliers(codigo);
    checkDefaultUnit(codigo);
    publishToWebhooks(codigo);

    // The material exists once the steps above have passed: a save refused by one of them
    // is rolled back, and a new material keeps its code and kind open for the next try.
    rgTipoMaterial->setEnabled(false);
    habilita(DBEdit1, false);
}

// A material without suppliers gets those of its family and group.
void TF_SuprimentosDetalhe::linkGroupSuppliers(const engine::Value& codigo) {
    abre(Q_Fornecimento);
    if (Q_Fornecimento.IsEmpty()) {
        auto insere = db::newQuery(
            {"INSERT /*PRG# 1733*/ INTO NUVRA_MAT.Material_Fornecedor "
             "(sequencial_material_fornecedor, codigo_fornecedor, codigo_material, descricao, "
             "codigo_unidade_medida, codigo_material_fornecedor) SELECT "
             "nuvra_mat.sq_material_fornecedor.nextval, gf.codigo_fornecedor, :codigo_material, "
             ":descricao, :codigo_unidade_medida, :codigo_material FROM NUVRA_MAT.Grupo_Fornecedor "
             "gf WHERE gf.codigo_familia = :codigo_familia AND gf.codigo_grupo = :codigo_grupo "
             "AND NOT EXISTS (select 1 from nuvra_mat.material_fornecedor mf where "
             "mf.codigo_material = :codigo_material and mf.codigo_fornecedor = "
             "gf.codigo_fornecedor)"});
        insere->ParamByName("codigo_material").SetValue(codigo);
        insere->ParamByName("descricao").SetValue(m_material.FieldByName("NOME").Value());
        insere->ParamByName("codigo_unidade_medida")
            .SetValue(m_material.FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
        insere->ParamByName("codigo_familia")
            .SetValue(m_material.FieldByName("CODIGO_FAMILIA").Value());
        insere->ParamByName("codigo_grupo")
            .SetValue(m_material.FieldByName("CODIGO_GRUPO").Value());
        insere->ExecSQL();
        abre(Q_Fornecimento);
    }
}

// The material must have a default unit conversion; the save on the way to "Compra", where
// the conversions are kept, skips the check (Tag 1).
void TF_SuprimentosDetalhe::checkDefaultUnit(const engine::Value& codigo) {
    if (Tag == 0) {
        auto padrao = db::newQuery(
            {"SELECT /*PRG# 1733*/ * FROM NUVRA_MAT.Conversao_Unidade WHERE (codigo_material = "
             ":material AND unidade_default = 1)"});
        padrao->ParamByName("material").SetValue(codigo);
        padrao->Open();
        if (padrao->IsEmpty()) {
            erro("É necessário ter uma unidade conversão marcada como default !");
        }
    }
}

// A new material, or one whose published fields changed, is posted to the webhooks when
// that integration is on.
void TF_SuprimentosDetalhe::publishToWebhooks(const engine::Value& codigo) {
    if (db::RecursoIntegracaoAtivo("TalvenorWebhooks", "Produtos") &&
        (Tipo_Operacao() == "I" || Tipo_Operacao() == "U") && EnviaWebHooks() == "S") {
        try {
            auto produtos = std::make_unique<integration::TProdutos>();
            const std::string Result =
                produtos->Post_Produto(std::to_string(codigo.asInteger()), Tipo_Operacao(), "N");
            produtos.reset();
            if (Result != "OK") {
                throw std::runtime_error(Result);
            }
            EnviaWebHooks() = "N";
        } catch (const SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("Erro ao comunicar com o WebHooks ") + e.what());
        }
    }
}

void TF_SuprimentosDetalhe::btnPesquisarHistoricoClick() {
    if (!edtDataInicial->date().isValid() || !edtDataFinal->date().isValid()) {
        ui::DialogService::information(QStringLiteral("Informe uma data inicial e final."));
        throw SilentAbort();
    }
    if (edtDataFinal->date() < edtDataInicial->date()) {
        ui::DialogService::information(
            QStringLiteral("A data inicial não pode ser maior que a data final."));
        throw SilentAbort();
    }
    const QDate base(1899, 12, 30);
    Q_Historico.Close();
    Q_Historico.ParamByName("CODIGO_MATERIAL")
        .SetAsString(m_material.FieldByName("CODIGO_MATERIAL").AsString());
    Q_Historico.ParamByName("DATA_ALTERACAO_INICIAL")
        .SetValue(engine::DateValue{static_cast<double>(base.daysTo(edtDataInicial->date()))});
    Q_Historico.ParamByName("DATA_ALTERACAO_FINAL")
        .SetValue(engine::DateValue{static_cast<double>(base.daysTo(edtDataFinal->date()))});
    Q_Historico.Open();
}

void TF_SuprimentosDetalhe::descricao(const std::string& tabela, const std::string& campo,
                                      const std::string& chave, const std::string& condicao,
                                      const std::string& codigoCampo, const std::string& destino,
                                      const std::string& idCampo, const std::string& idDestino) {
    if (!m_material.Active()) {
        return;
    }
    const data::Field& codigo = m_material.FieldByName(codigoCampo);
    auto escreve = [this](const std::string& nome, const engine::Value& v) {
        data::Field& f = m_material.FieldByName(nome);
        if (!(f.Value() == v)) {
            if (m_material.State() == data::DataSetState::Browse) {
                m_material.Edit();
            }
            f.SetValue(v);
        }
    };
    if (data::isBlank(codigo)) {
        escreve(destino, engine::Value());
        if (!idDestino.empty()) {
            escreve(idDestino, engine::Value());
        }
        return;
    }
    const engine::Value chaveValor = codigo.Value();
    escreve(destino, db::BuscaValor(tabela, campo, chave, condicao, chaveValor));
    if (!idDestino.empty()) {
        escreve(idDestino, db::BuscaValor(tabela, idCampo, chave, condicao, chaveValor));
    }
}

void TF_SuprimentosDetalhe::DBEdit1Exit(QWidget*) {
    // A new material whose first save was refused is back in edit, still unsaved.
    const bool novo = m_material.State() == data::DataSetState::Insert ||
                      m_material.CurrentUpdateStatus() == data::UpdateStatus::Inserted;
    if (!DBEdit1->isEnabled() || !novo) {
        return;
    }
    auto existe =
        db::newQuery({"select /*PRG# 1731*/ 1 from nuvra_mat.material  where codigo_material = "
                      ":codigo_material "});
    existe->ParamByName("codigo_material")
        .SetValue(m_material.FieldByName("CODIGO_MATERIAL").Value());
    existe->Open();
    if (!existe->IsEmpty()) {
        ui::DialogService::error(
            QStringLiteral("ATENÇÃO: Já existe um material cadastrado com este código!"));
        m_material.FieldByName("CODIGO_MATERIAL").SetValue(m_codigoInicial);
        DBEdit1->setFocus(Qt::OtherFocusReason);
        throw SilentAbort();
    }
}

void TF_SuprimentosDetalhe::DBEdit4Exit(QWidget*) {
    const data::Field& codigo = m_material.FieldByName("CODIGO_FAMILIA");
    if (data::isBlank(codigo)) {
        return;
    }
    // A family whose defaults are incomplete is completed first, so that the material takes them.
    ValidaFamilia(codigo.AsInteger());
    auto familia = db::newQuery(
        {"SELECT F.* ,L.CODIGO_LINHA ,G.CODIGO_GRUPO_ICMS ,T.CODIGO_TIPO_EFD FROM "
         "NUVRA_MAT.FAMILIA F ,NUVRA_VEN.LINHA L ,NUVRA_VEN.GRUPO_ICMS G ,NUVRA_FIS.TIPO_ITEM_EFD "
         "T WHERE T.ID_TIPO_ITEM_EFD(+) = F.ID_TIPO_ITEM_EFD AND G.SEQUENCIAL_GRUPO_ICMS(+) = "
         "F.SEQUENCIAL_GRUPO_ICMS AND L.SEQUENCIAL_LINHA(+) = F.SEQUENCIAL_LINHA AND "
         "F.CODIGO_FAMILIA = :CODIGO_FAMILIA"});
    familia->ParamByName("CODIGO_FAMILIA").SetValue(codigo.Value());
    familia->Open();
    if (familia->IsEmpty()) {
        return;
    }
    if (m_material.State() == data::DataSetState::Browse) {
        m_material.Edit();
    }
    m_material.FieldByName("FAMILIA").SetValue(familia->FieldByName("NOME").Value());
    if (m_material.State() != data::DataSetState::Insert) {
        return;
    }
    auto copia = [&](const char* origem, const char* destino, bool zeroVazio,
                     const std::function<void()>& saida) {
        const data::Field& f = familia->FieldByName(origem);
        if (f.IsNull() || (zeroVazio && f.AsFloat() == 0)) {
            return;
        }
        m_material.FieldByName(destino).SetValue(f.Value());
        if (saida) {
            saida();
        }
    };
    copia("CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", false,
          [this] { DBEditUnidade->OnExit(DBEditUnidade); });
    copia("CODIGO_ALMOXARIFADO", "CODIGO_ALMOXARIFADO", true,
          [this] { DBEditAlmoxarifado->OnExit(DBEditAlmoxarifado); });
    copia("CLASSIFICACAO_XYZ", "XYZ", false, {});
    copia("CODIGO_IDENTIFICACAO", "CODIGO_IDENTIFICACAO", true,
          [this] { DBEditIdentificacao->OnExit(DBEditIdentificacao); });
    copia("CODIGO_MARCA", "CODIGO_MARCA", true, [this] { DBEditMarca->OnExit(DBEditMarca); });
    copia("CODIGO_TIPO_EFD", "CODIGO_TIPO_EFD", false,
          [this] { DBEditTipoEfd->OnExit(DBEditTipoEfd); });
    for (const char* campo : {"APLICACAO_DIRETA", "FORMA_COMPRA", "LEAD_TIME"}) {
        m_material.FieldByName(campo).SetValue(familia->FieldByName(campo).Value());
    }
}

void TF_SuprimentosDetalhe::DBEdit5Exit(QWidget*) {
    if (data::isBlank(m_material.FieldByName("CODIGO_FAMILIA"))) {
        if (!m_material.FieldByName("GRUPO").IsNull()) {
            m_material.FieldByName("GRUPO").Clear();
        }
        return;
    }
    auto grupo = db::newQuery(
        {"select /*PRG# 1733*/ nome, ativo from nuvra_mat.grupo g  where codigo_familia = "
         ":familia    and codigo_grupo   = :grupo "});
    grupo->ParamByName("familia").SetValue(m_material.FieldByName("CODIGO_FAMILIA").Value());
    grupo->ParamByName("grupo").SetValue(m_material.FieldByName("CODIGO_GRUPO").Value());
    grupo->Open();
    const engine::Value nome = grupo->IsEmpty() ? engine::Value() : grupo->Fields(0).Value();
    if (!(m_material.FieldByName("GRUPO").Value() == nome)) {
        m_material.FieldByName("GRUPO").SetValue(nome);
    }
    const bool ativo = !grupo->IsEmpty() && grupo->Fields(1).AsFloat() != 0;
    if (!ativo && m_material.FieldByName("CODIGO_GRUPO").AsFloat() != 0) {
        // A warning only: the save refuses an inactive group.
        ui::DialogService::error(QStringLiteral("ATENÇÃO: O grupo informado não está ativo !"));
    }
}

void TF_SuprimentosDetalhe::ClassificacaoFiscalExit(QWidget*) {
    if (data::isBlank(m_material.FieldByName("CODIGO_CLASSIFICACAO_FISCAL"))) {
        m_material.FieldByName("DESCRICAO_CLASSIFICACAO_FISCAL").Clear();
        m_material.FieldByName("CODIGO_NCM").Clear();
        return;
    }
    auto c = db::newQuery(
        {"SELECT /*PRG# 1733*/ SUBSTR(DESCRICAO,1,255) DESCRICAO, ID_CLASSIFICACAO_FISCAL, "
         "CODIGO_NCM FROM NUVRA_FIS.CLASSIFICACAO_FISCAL WHERE CODIGO_CLASSIFICACAO = :codigo"});
    c->ParamByName("codigo").SetValue(
        m_material.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value());
    c->Open();
    const bool achou = !c->IsEmpty();
    m_material.FieldByName("DESCRICAO_CLASSIFICACAO_FISCAL")
        .SetValue(achou ? c->Fields(0).Value() : engine::Value());
    m_material.FieldByName("ID_CLASSIFICACAO_FISCAL")
        .SetValue(achou ? c->Fields(1).Value() : engine::Value());
    m_material.FieldByName("CODIGO_NCM").SetValue(achou ? c->Fields(2).Value() : engine::Value());
}

void TF_SuprimentosDetalhe::TipoDevolucaoExit(QWidget*) {
    if (data::isBlank(m_material.FieldByName("CODIGO_TIPO_DEVOLUCAO"))) {
        m_material.FieldByName("DESCRICAO_TIPO_DEVOLUCAO").Clear();
        return;
    }
    auto c =
        db::newQuery({"SELECT /*PRG# 1733*/ DESCRICAO FROM NUVRA_MAT.TIPO_DEVOLUCAO WHERE "
                      "CODIGO_TIPO_DEVOLUCAO = :codigo"});
    c->ParamByName("codigo").SetValue(m_material.FieldByName("CODIGO_TIPO_DEVOLUCAO").Value());
    c->Open();
    m_material.FieldByName("DESCRICAO_TIPO_DEVOLUCAO")
        .SetValue(c->IsEmpty() ? engine::Value() : c->Fields(0).Value());
}

void TF_SuprimentosDetalhe::LayoutExit(QWidget*) {
    const std::string texto = DBEditLayout->text().trimmed().toStdString();
    if (texto.empty()) {
        return;
    }
    if (db::LayoutExpAtivo(m_material.FieldByName("ID_LAYOUT_EXP").AsFloat()) == 0) {
        erro("O Layout (" + texto + ") encontra-se inativo! Por favor, verifique! ");
    }
    descricao("NUVRA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", {}, "ID_LAYOUT_EXP",
              "DESCRICAO_LAYOUT_EXP");
}

void TF_SuprimentosDetalhe::AnpExit(QWidget*) {
    if (!m_material.Active()) {
        return;
    }
    const bool temCodigo = !data::isBlank(m_material.FieldByName("CODIGO_PRODUTO_ANP"));
    if (!temCodigo) {
        for (const char* campo : {"ANP_PERCENTUAL_MIXGN", "DESCRICAO_PRODUTO_ANP"}) {
            if (!m_material.FieldByName(campo).IsNull()) {
                m_material.FieldByName(campo).Clear();
            }
        }
    }
    habilita(DBEditMixGN, temCodigo);
    habilita(DBEditDescricaoAnp, temCodigo);
    if (temCodigo && DBEditDescricaoAnp->isVisible()) {
        DBEditDescricaoAnp->setFocus(Qt::OtherFocusReason);
    }
}

void TF_SuprimentosDetalhe::PapelImuneClick() {
    if (!isVisible() || !m_material.Active()) {
        return;
    }
    const bool imune = m_material.FieldByName("PAPEL_IMUNE").AsFloat() == 1;
    habilita(DBEditRecopi, imune);
    if (imune) {
        for (const char* campo :
             {"CODIGO_PRODUTO_ANP", "ANP_PERCENTUAL_MIXGN", "DESCRICAO_PRODUTO_ANP"}) {
            if (!m_material.FieldByName(campo).IsNull()) {
                m_material.FieldByName(campo).Clear();
            }
        }
        for (QWidget* w : {static_cast<QWidget*>(DBEditAnp), static_cast<QWidget*>(DBEditMixGN),
                           static_cast<QWidget*>(DBEditDescricaoAnp)}) {
            habilita(w, false);
        }
    } else {
        if (!m_material.FieldByName("NUMERO_RECOPI").IsNull()) {
            m_material.FieldByName("NUMERO_RECOPI").Clear();
        }
        for (QWidget* w : {static_cast<QWidget*>(DBEditAnp), static_cast<QWidget*>(DBEditMixGN),
                           static_cast<QWidget*>(DBEditDescricaoAnp)}) {
            habilita(w, true);
        }
    }
}

void TF_SuprimentosDetalhe::CodigoBarraExit(QWidget*) {
    if (!data::isBlank(m_material.FieldByName("CODIGO_BARRA")) &&
        data::isBlank(m_material.FieldByName("PADRAO_CODIGO_BARRA"))) {
        m_material.FieldByName("PADRAO_CODIGO_BARRA").SetAsString("UI");
    }
    checkBarCode();
}

void TF_SuprimentosDetalhe::focusField(const std::string& page, const std::string& field) {
    try {
        const auto pagina = m_paginas.find(page);
        if (pagina != m_paginas.end()) {
            // Without the page change's save; its grids are read all the same.
            {
                const QSignalBlocker bloqueio(PageControl1);
                PageControl1->setCurrentWidget(pagina->second);
            }
            if (pagina->second == TabEstoque) {
                AbreEstoque();
                reopenWarehouses();
            }
        }
        const auto campo = m_campos.find(field);
        if (campo != m_campos.end() && campo->second->isEnabled() && campo->second->isVisible()) {
            campo->second->setFocus(Qt::OtherFocusReason);
        }
    } catch (const std::exception&) {
    }
}

}  // namespace nuvra::materials
