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
    auto pagina = [&](const char* name, const std::string& titulo) {
        auto* page = new QWidget();
        page->setObjectName(QString::fromUtf8(name));
        PageControl1->addTab(page, qs(titulo));
        m_paginas[titulo] = page;
        return page;
    };
    TabGeral = pagina("TabGeral", "Geral");
    TabEstoque = pagina("TabEstoque", "Estoque");
    TabCompra = pagina("TabCompra", "Compra");
    TabEtiqueta = pagina("TabEtiqueta", "Etiqueta");
    TabObservacao = pagina("TabObservacao", "Observação");
    TabFaturamento = pagina("TabFaturamento", "Faturamento");
    TabFiscal = pagina("TabFiscal", "Fiscal");
    TabHistorico = pagina("TabHistorico", "Histórico Alteração");
    TabBloqueio = pagina("TabBloqueio", "Histórico de Bloqueio ");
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
    auto titulo = [&](const char* nome, int linha, int coluna, QWidget* campo = nullptr) {
        grade->addWidget(rotulo(area, nome, campo), linha, coluna);
    };
    DBEdit1 = novoEdit("DBEdit1", "CODIGO_MATERIAL");
    titulo("lblCodigo", 0, 0, DBEdit1);
    grade->addWidget(DBEdit1, 1, 0);
    DBEditDesc = novoEdit("DBEditDesc", "NOME");
    titulo("lblDescricao", 0, 1, DBEditDesc);
    grade->addWidget(DBEditDesc, 1, 1, 1, 3);
    DBEdit4 = novoEdit("DBEdit4", "CODIGO_FAMILIA");
    titulo("lblFamilia", 2, 0, DBEdit4);
    grade->addWidget(DBEdit4, 3, 0);
    auto* familia = new ui::DBEdit(area);
    familia->setDataField(&m_material, "FAMILIA");
    familia->setReadOnly(true);
    familia->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(familia, 3, 1);
    DBEdit5 = novoEdit("DBEdit5", "CODIGO_GRUPO");
    titulo("lblGrupo", 2, 2, DBEdit5);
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
    auto par = [&](const char* nome, const std::string& codigo, const std::string& texto) {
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
        form->addRow(rotulo(TabGeral, std::string("lbl") + nome, e), linha);
        return e;
    };
    PanelGeralSuperior = TabGeral;
    rgXYZ = new ui::DBRadioGroup(TabGeral);
    rgXYZ->setItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    rgXYZ->setDataField(&m_material, "XYZ");
    form->addRow(rotulo(TabGeral, "lblXYZ"), rgXYZ);
    DBEditIdentificacao =
        par("DBEditIdentificacao", "CODIGO_IDENTIFICACAO", "DESCRICAO_IDENTIFICACAO");
    DBEditMarca = par("DBEditMarca", "CODIGO_MARCA", "DESCRICAO_MARCA");
    DBEditUnidade = par("DBEditUnidade", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA");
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
    pesos->addWidget(rotulo(PanelMaterial, "lblPesoBruto", DBEditPesoBruto));
    pesos->addWidget(DBEditPesoBruto);
    pesos->addWidget(rotulo(PanelMaterial, "lblPesoLiquido", DBEditPesoLiquido));
    pesos->addWidget(DBEditPesoLiquido);
    form->addRow(PanelMaterial);
    DBCheckAplicacaoDireta = new ui::DBCheckBox(TabGeral);
    DBCheckAplicacaoDireta->ValueChecked = "1";
    DBCheckAplicacaoDireta->ValueUnchecked = "0";
    DBCheckAplicacaoDireta->setObjectName(QStringLiteral("DBCheckAplicacaoDireta"));
    DBCheckAplicacaoDireta->setDataField(&m_material, "APLICACAO_DIRETA");
    form->addRow(DBCheckAplicacaoDireta);
    DBEditClassificacaoFiscal = par("DBEditClassificacaoFiscal", "CODIGO_CLASSIFICACAO_FISCAL",
                                    "DESCRICAO_CLASSIFICACAO_FISCAL");
    auto* ncm = new ui::DBEdit(TabGeral);
    ncm->setObjectName(QStringLiteral("DBEditNcm"));
    ncm->setDataField(&m_material, "CODIGO_NCM");
    ncm->setReadOnly(true);
    form->addRow(rotulo(TabGeral, "lblDBEditNcm", ncm), ncm);
    DBCheckDestacaIpi = new ui::DBCheckBox(TabGeral);
    DBCheckDestacaIpi->ValueChecked = "1";
    DBCheckDestacaIpi->ValueUnchecked = "0";
    DBCheckDestacaIpi->setObjectName(QStringLiteral("DBCheckDestacaIpi"));
    DBCheckDestacaIpi->setDataField(&m_material, "DESTACA_IPI_BASE_CALCULO_ICMS");
    form->addRow(DBCheckDestacaIpi);
    DBEditCodigoBarra = par("DBEditCodigoBarra", "CODIGO_BARRA", {});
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
    form->addRow(rotulo(TabGeral, "lblGridUnidadeEquivalente", GridUnidadeEquivalente),
                 GridUnidadeEquivalente);
    DBMemoObservacao = new ui::DBMemo(TabGeral);
    DBMemoObservacao->setDataField(&m_material, "OBSERVACAO");
    form->addRow(rotulo(TabGeral, "lblDBMemoObservacao", DBMemoObservacao), DBMemoObservacao);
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
    auto par = [&](const char* nome, const std::string& codigo, const std::string& texto,
                   QWidget* pai, QFormLayout* f) {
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
        f->addRow(rotulo(pai, std::string("lbl") + nome, e), linha);
        return e;
    };
    DBEditAlmoxarifado =
        par("DBEditAlmoxarifado", "CODIGO_ALMOXARIFADO", "NOME_ALMOXARIFADO", TabEstoque, form);
    FrameTransferencia = new QGroupBox(TabEstoque);
    FrameTransferencia->setObjectName(QStringLiteral("FrameTransferencia"));
    auto* transferencia = new QFormLayout(FrameTransferencia);
    DBEditGrupoIcms =
        par("DBEditGrupoIcms", "CODIGO_GRUPO_ICMS", "DESCRICAO", FrameTransferencia, transferencia);
    form->addRow(FrameTransferencia);
    auto* painel = new QWidget(TabEstoque);
    painel->setObjectName(QStringLiteral("PanelDurabilidade"));
    auto* f2 = new QFormLayout(painel);
    f2->setContentsMargins(0, 0, 0, 0);
    DBEditDurabilidade = new ui::DBEdit(painel);
    DBEditDurabilidade->setDataField(&m_material, "DURABILIDADE_EPI");
    f2->addRow(rotulo(painel, "lblDBEditDurabilidade", DBEditDurabilidade), DBEditDurabilidade);
    rgValidacaoDurabilidade = new ui::DBRadioGroup(painel);
    rgValidacaoDurabilidade->setItems({QStringLiteral("Material"), QStringLiteral("Grupo")},
                                      {"M", "G"});
    rgValidacaoDurabilidade->setDataField(&m_material, "TIPO_VALIDACAO_DURABILIDADE");
    f2->addRow(rotulo(painel, "lblValidacaoDurabilidade"), rgValidacaoDurabilidade);
    DBEditTipoDevolucao =
        par("DBEditTipoDevolucao", "CODIGO_TIPO_DEVOLUCAO", "DESCRICAO_TIPO_DEVOLUCAO", painel, f2);
    form->addRow(painel);
    DBEditCustoMercado = new ui::DBEdit(TabEstoque);
    DBEditCustoMercado->setDataField(&m_material, "CUSTO_MERCADO");
    form->addRow(rotulo(TabEstoque, "lblDBEditCustoMercado", DBEditCustoMercado),
                 DBEditCustoMercado);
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
    form->addRow(rotulo(TabCompra, "lblDBEditLeadTime", DBEditLeadTime), DBEditLeadTime);
    rgFormaCompra = new ui::DBRadioGroup(TabCompra);
    rgFormaCompra->setItems({QStringLiteral("Processo de Compra"), QStringLiteral("Compra Direta"),
                             QStringLiteral("Ambos")},
                            {"PC", "DI", "AM"});
    rgFormaCompra->setDataField(&m_material, "FORMA_COMPRA");
    form->addRow(rotulo(TabCompra, "lblFormaCompra"), rgFormaCompra);
    DBEditLoteEconomico = new ui::DBEdit(TabCompra);
    DBEditLoteEconomico->setDataField(&m_material, "LOTE_ECONOMICO");
    form->addRow(rotulo(TabCompra, "lblDBEditLoteEconomico", DBEditLoteEconomico),
                 DBEditLoteEconomico);
    GridConversao = new ui::DBGrid(TabCompra);
    GridConversao->setObjectName(QStringLiteral("GridConversao"));
    GridConversao->setReadOnly(true);
    GridConversao->setDataSet(&Q_Conversao_Unidade);
    form->addRow(rotulo(TabCompra, "lblGridConversao", GridConversao), GridConversao);
    montaFornecimento(form);
    montaObservacao();
}

void TF_SuprimentosDetalhe::montaFiscal() {
    auto* form = new QFormLayout(TabFiscal);
    auto edit = [&](const char* nome, const std::string& campo) {
        auto* e = new ui::DBEdit(TabFiscal);
        e->setObjectName(QString::fromUtf8(nome));
        e->setDataField(&m_material, campo);
        m_campos[campo] = e;
        form->addRow(rotulo(TabFiscal, std::string("lbl") + nome, e), e);
        return e;
    };
    auto par = [&](const char* nome, const std::string& codigo, const std::string& texto) {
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
        form->addRow(rotulo(TabFiscal, std::string("lbl") + nome, e), linha);
        return e;
    };
    DBCheckPapelImune = new ui::DBCheckBox(TabFiscal);
    DBCheckPapelImune->ValueChecked = "1";
    DBCheckPapelImune->ValueUnchecked = "0";
    DBCheckPapelImune->setObjectName(QStringLiteral("DBCheckPapelImune"));
    DBCheckPapelImune->setDataField(&m_material, "PAPEL_IMUNE");
    form->addRow(DBCheckPapelImune);
    DBEditRecopi = edit("DBEditRecopi", "NUMERO_RECOPI");
    DBEditAnp = edit("DBEditAnp", "CODIGO_PRODUTO_ANP");
    DBEditDescricaoAnp = edit("DBEditDescricaoAnp", "DESCRICAO_PRODUTO_ANP");
    DBEditMixGN = edit("DBEditMixGN", "ANP_PERCENTUAL_MIXGN");
    DBEditTipoEfd = par("DBEditTipoEfd", "CODIGO_TIPO_EFD", "DESC_TIPO_EFD");
    DBEditGenero = par("DBEditGenero", "CODIGO_GENERO", "DESC_GENERO");
    DBEditClassificacaoEfd =
        par("DBEditClassificacaoEfd", "CODIGO_CLASSIFICACAO", "DESC_CLASSIFICACAO");
    DBEditCodigoEx = edit("DBEditCodigoEx", "CODIGO_EX_IPI");
    DBEditCodigoLst = edit("DBEditCodigoLst", "CODIGO_LST");
    DBEditAliquotaIcms = edit("DBEditAliquotaIcms", "ALIQUOTA_ICMS_INTERNO");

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
    linha->addWidget(rotulo(TabHistorico, "lblDataInicial", edtDataInicial));
    linha->addWidget(edtDataInicial);
    linha->addWidget(rotulo(TabHistorico, "lblDataFinal", edtDataFinal));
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
    auto linha = [&](const char* nome, const std::string& field) {
        auto* e = campo(TabEtiqueta, nome, field);
        form->addRow(rotulo(TabEtiqueta, std::string("lbl") + nome, e), e);
    };
    linha("DBEditRazaoSocialFabricante", "RAZAO_SOCIAL_FABRICANTE");
    linha("DBEditCgcFabricante", "CGC_FABRICANTE");
    linha("DBEditPaisOrigem", "PAIS_ORIGEM");
    linha("DBEditLargura", "LARGURA");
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

QLabel* TF_SuprimentosDetalhe::rotulo(QWidget* pai, const std::string& nome, QWidget* parceiro) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromStdString(nome));
    l->setBuddy(parceiro);
    m_rotulos[nome] = l;
    return l;
}

void TF_SuprimentosDetalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Suprimento"));
    const auto texto = [this](const std::string& nome, const QString& t) {
        m_rotulos.at(nome)->setText(t);
    };
    const auto pagina = [this](QWidget* page, const QString& t) {
        PageControl1->setTabText(PageControl1->indexOf(page), t);
    };
    pagina(TabGeral, tr("Geral"));
    pagina(TabEstoque, tr("Estoque"));
    pagina(TabCompra, tr("Compra"));
    pagina(TabEtiqueta, tr("Etiqueta"));
    pagina(TabObservacao, tr("Observação"));
    pagina(TabFaturamento, tr("Faturamento"));
    pagina(TabFiscal, tr("Fiscal"));
    pagina(TabHistorico, tr("Histórico Alteração"));
    pagina(TabBloqueio, tr("Histórico de Bloqueio "));

    // Header.
    texto("lblCodigo", tr("Código"));
    texto("lblDescricao", tr("Descrição"));
    texto("lblFamilia", tr("Família"));
    texto("lblGrupo", tr("Grupo"));
    rgTipoMaterial->setTitle(tr("Tipo"));
    rgTipoMaterial->setCaptions({tr("Material"), tr("Serviço")});

    // "Geral".
    texto("lblXYZ", tr("Classificação"));
    texto("lblDBEditIdentificacao", tr("Identificação"));
    texto("lblDBEditMarca", tr("Marca"));
    texto("lblDBEditUnidade", tr("Unidade Principal"));
    texto("lblPesoBruto", tr("Peso Bruto"));
    texto("lblPesoLiquido", tr("Peso Líquido"));
    DBCheckAplicacaoDireta->setText(tr("Aplicação Direta"));
    texto("lblDBEditClassificacaoFiscal", tr("Classificação Fiscal"));
    texto("lblDBEditNcm", tr("Código NCM"));
    DBCheckDestacaIpi->setText(tr("Destaca IPI Base de Cálculo Imposto"));
    texto("lblDBEditCodigoBarra", tr("Código Barra"));
    DBComboPadraoBarra->setCaptions({tr("Uso Interno")});
    GridUnidadeEquivalente->setColumns(
        {coluna("DESCRICAO_UNIDADE_MEDIDA", tr("Unidade Medida")),
         ui::GridColumn{"FATOR_CONVERSAO", tr("Fator Conversão"), 0, ",0.000000", true}});
    texto("lblGridUnidadeEquivalente", tr("Un&idades Equivalentes"));
    texto("lblDBMemoObservacao", tr("&Observações"));

    // "Estoque".
    texto("lblDBEditAlmoxarifado", tr("Almoxarifado Padrão"));
    texto("lblDBEditGrupoIcms", tr("Grupo ICMS"));
    texto("lblDBEditDurabilidade", tr("Durabilidade EPI"));
    texto("lblValidacaoDurabilidade", tr("Validação Durabilidade"));
    rgValidacaoDurabilidade->setCaptions({tr("Material"), tr("Grupo")});
    texto("lblDBEditTipoDevolucao", tr("Tipo de Devolução"));
    texto("lblDBEditCustoMercado", tr("Valor Última Compra"));
    DBEditCustoMercado->setToolTip(
        tr("Valor inicial a ser considerado quando ainda não se tem movimentação de compra "
           "registrada no sistema"));

    // "Compra".
    texto("lblDBEditLeadTime", tr("Lead Time"));
    texto("lblFormaCompra", tr("Forma Compra "));
    rgFormaCompra->setCaptions({tr("Processo de Compra"), tr("Compra Direta"), tr("Ambos")});
    texto("lblDBEditLoteEconomico", tr("Lote Econômico"));
    texto("lblGridConversao", tr("Conversão de Unidades"));
    GridConversao->setColumns(
        {coluna("UNIDADE_MEDIDA", tr("Unidade Compra")),
         ui::GridColumn{"FATOR_CONVERSAO", tr("Fator Conversão"), 0, "##,##0.0000", true},
         coluna("DESCRICAO_DEFAULT", tr("Padrão"))});

    // "Fiscal".
    DBCheckPapelImune->setText(tr("Papel Imune"));
    texto("lblDBEditRecopi", tr("Número RECOPI"));
    texto("lblDBEditAnp", tr("Código ANP"));
    texto("lblDBEditDescricaoAnp", tr("Descrição ANP"));
    texto("lblDBEditMixGN", tr("Percentual de Gás Natural p/ GLP"));
    texto("lblDBEditTipoEfd", tr("Tipo"));
    texto("lblDBEditGenero", tr("Gênero"));
    texto("lblDBEditClassificacaoEfd", tr("Classificação"));
    texto("lblDBEditCodigoEx", tr("Código EX"));
    texto("lblDBEditCodigoLst", tr("Código do Serviço"));
    texto("lblDBEditAliquotaIcms", tr("Alíquota ICMS %"));

    // "Etiqueta".
    texto("lblDBEditRazaoSocialFabricante", tr("Razão Social Fabricante "));
    texto("lblDBEditCgcFabricante", tr("CNPJ Fabricante"));
    texto("lblDBEditPaisOrigem", tr("País Origem "));
    texto("lblDBEditLargura", tr("Comprimento"));
    FrameComposicaoTextil->setTitle(tr("Composição Textil"));
    FrameNormasConservacao->setTitle(tr("Normas para Conservação"));

    // Histories.
    texto("lblDataInicial", tr("Data Inicial"));
    texto("lblDataFinal", tr("Data Final"));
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
    const engine::Value codigo = m_material.FieldByName("CODIGO_MATERIAL").Value();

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

    // The material exists once the steps above have passed: a save refused by one of them
    // is rolled back, and a new material keeps its code and kind open for the next try.
    rgTipoMaterial->setEnabled(false);
    habilita(DBEdit1, false);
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
