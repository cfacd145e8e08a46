// The material's detail window: the header (code, description, family,
// group, kind) and the pages of the material's fields, with their searches
// and exit rules, the grids of its sub-records, the two history pages, and
// the commit step every save runs (supplier links, default-unit check,
// publication to the integration API). It edits the list's current row of
// Q_Material; the rules of the row itself live in SuprimentosData.
#pragma once

#include <QDate>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "framework/tf_detail_grid2.h"
#include "materials/suprimentos_hooks.h"
#include "materials/tf_suprimentos_detalhe_conversao_unidade.h"
#include "materials/tf_suprimentos_detalhe_enderecamento.h"
#include "materials/tf_suprimentos_detalhe_fornecimento.h"
#include "materials/tf_suprimentos_detalhe_observacao.h"
#include "materials/tf_suprimentos_detalhe_unidade_equivalente.h"
#include "ui/data_controls.h"

class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace nuvra::ui {
class DBGrid;
}

namespace nuvra::materials {

class TF_SuprimentosDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    // `estado` holds the operation letter and the publication flag the list and the data set
    // share with this window.
    TF_SuprimentosDetalhe(data::Query& Q_Material, SuprimentosHooks& estado,
                          QWidget* parent = nullptr);
    ~TF_SuprimentosDetalhe() override;

    std::string& Tipo_Operacao() { return m_estado.Tipo_Operacao; }
    std::string& EnviaWebHooks() { return m_estado.EnviaWebHooks; }

    // The window's labels, one a row of the caption table (tf_suprimentos_detalhe.cpp), in
    // its order.
    enum class Caption {
        Codigo,
        Descricao,
        Familia,
        Grupo,
        XYZ,
        Identificacao,
        Marca,
        Unidade,
        PesoBruto,
        PesoLiquido,
        ClassificacaoFiscal,
        Ncm,
        CodigoBarra,
        UnidadesEquivalentes,
        Observacao,
        Almoxarifado,
        GrupoIcms,
        Durabilidade,
        ValidacaoDurabilidade,
        TipoDevolucao,
        CustoMercado,
        UltimaEntrada,
        UltimaSaida,
        EstoqueAtual,
        LeadTime,
        FormaCompra,
        LoteEconomico,
        ConversaoUnidades,
        Recopi,
        Anp,
        DescricaoAnp,
        MixGN,
        TipoEfd,
        Genero,
        ClassificacaoEfd,
        CodigoEx,
        CodigoLst,
        AliquotaIcms,
        RazaoSocialFabricante,
        CgcFabricante,
        PaisOrigem,
        Largura,
        DataInicial,
        DataFinal,
        Linha,
        GrupoIcmsProduto,
        Count
    };

    QTabWidget* PageControl1;
    QWidget* TabGeral;
    QWidget* TabEstoque;
    QWidget* TabCompra;
    QWidget* TabEtiqueta;
    QWidget* TabObservacao;
    QWidget* TabFaturamento;
    QWidget* TabFiscal;
    QWidget* TabHistorico;
    QWidget* TabBloqueio;

    // Header.
    ui::DBEdit* DBEdit1;     // CODIGO_MATERIAL
    ui::DBEdit* DBEditDesc;  // NOME
    ui::DBEdit* DBEdit4;     // CODIGO_FAMILIA
    ui::DBEdit* DBEdit5;     // CODIGO_GRUPO
    ui::DBRadioGroup* rgTipoMaterial;
    // "Geral".
    ui::DBRadioGroup* rgXYZ;
    ui::DBEdit* DBEditIdentificacao;
    ui::DBEdit* DBEditMarca;
    ui::DBEdit* DBEditUnidade;
    ui::DBEdit* DBEditPesoBruto;
    ui::DBEdit* DBEditPesoLiquido;
    ui::DBCheckBox* DBCheckAplicacaoDireta;
    ui::DBEdit* DBEditClassificacaoFiscal;
    ui::DBCheckBox* DBCheckDestacaIpi;
    ui::DBEdit* DBEditCodigoBarra;
    ui::DBComboBox* DBComboPadraoBarra;
    ui::DBMemo* DBMemoObservacao;
    ui::DBEdit* DBEditLayout;  // ID_LAYOUT_EXP, never shown
    ui::DBCheckBox* DBCheckLoteValidade;
    ui::DBGrid* GridUnidadeEquivalente;
    QWidget* PanelGeralSuperior;
    QWidget* PanelMaterial;  // weights, durability, return type
    // "Estoque".
    ui::DBEdit* DBEditAlmoxarifado;
    ui::DBEdit* DBEditGrupoIcms;
    ui::DBEdit* DBEditDurabilidade;
    ui::DBRadioGroup* rgValidacaoDurabilidade;
    ui::DBEdit* DBEditTipoDevolucao;
    ui::DBEdit* DBEditCustoMercado;
    QLabel* lblUltimaEntrada;
    QLabel* lblUltimaSaida;
    QLabel* lblEstoqueAtual;
    ui::DBGrid* GridEstoque;
    ui::DBGrid* GridEnderecamento;
    // "Compra".
    ui::DBEdit* DBEditLeadTime;
    ui::DBRadioGroup* rgFormaCompra;
    ui::DBEdit* DBEditLoteEconomico;
    ui::DBGrid* GridConversao;
    ui::DBGrid* GridFornecimento;
    // "Observação", "Faturamento".
    ui::DBGrid* GridObservacao;
    ui::DBCheckBox* DBCheckFaturamento;
    // "Fiscal".
    ui::DBCheckBox* DBCheckPapelImune;
    ui::DBEdit* DBEditRecopi;
    ui::DBEdit* DBEditAnp;
    ui::DBEdit* DBEditDescricaoAnp;
    ui::DBEdit* DBEditMixGN;
    ui::DBEdit* DBEditTipoEfd;
    ui::DBEdit* DBEditGenero;
    ui::DBEdit* DBEditClassificacaoEfd;
    ui::DBEdit* DBEditCodigoEx;
    ui::DBEdit* DBEditCodigoLst;
    ui::DBEdit* DBEditAliquotaIcms;
    // Histories.
    QDateEdit* edtDataInicial;
    QDateEdit* edtDataFinal;
    QToolButton* btnPesquisarHistorico;
    ui::DBGrid* GridHistorico;
    ui::DBGrid* GridBloqueio;

    data::Query Q_Conversao_Unidade{"Q_Conversao_Unidade"};
    data::Query Q_Unidade_Equivalente{"Q_Unidade_Equivalente"};
    data::Query Q_Enderecamento{"Q_Enderecamento"};
    data::Query Q_Estoque{"Q_Estoque"};
    data::Query Q_Informativo{"Q_Informativo"};
    data::Query Q_Fornecimento{"Q_Fornecimento"};
    data::Query Q_Observacao_Material{"Q_Observacao_Material"};
    data::Query Q_Produto{"Q_Produto"};
    data::Query Q_Historico{"Q_Historico"};
    data::Query Q_Bloqueio{"Q_Bloqueio"};

    // The unit lists: purchase-unit conversions ("Compra") and equivalent units
    // ("Geral"), each kept through its own sub-form, buttons and popup menu.
    data::UpdateSQL Upd_Conversao_Unidade;
    data::UpdateSQL Upd_Unidade_Equivalente;
    ui::SpeedButton* B_AdicionaConversao;
    ui::SpeedButton* B_ModificaConversao;
    ui::SpeedButton* B_ExcluiConversao;
    ui::SpeedButton* B_AdicionaEquivalente;
    ui::SpeedButton* B_ModificaEquivalente;
    ui::SpeedButton* B_ExcluiEquivalente;
    QMenu* PopupMenuEquivalente;  // the conversions use the inherited PopupMenu2
    ui::MenuItem* Adiciona2;
    ui::MenuItem* Modifica2;
    ui::MenuItem* Exclui2;
    TF_SuprimentosDetalheConversaoUnidade& F_SuprimentosDetalheConversaoUnidade() {
        return *m_conversaoUnidade;
    }
    TF_SuprimentosDetalheUnidadeEquivalente& F_SuprimentosDetalheUnidadeEquivalente() {
        return *m_unidadeEquivalente;
    }
    void AdicionaConversaoClick();
    void ModificaConversaoClick();
    void ExcluiConversaoClick();
    void AdicionaEquivalenteClick();
    void ModificaEquivalenteClick();
    void ExcluiEquivalenteClick();
    // New-row defaults of the two lists.
    void Q_Conversao_UnidadeNewRecord();
    void Q_Unidade_EquivalenteNewRecord();

    // Warehouse rows, stock figures, supplier links and observations: their
    // update objects, frames, buttons, menus and sub-forms
    // (tf_suprimentos_detalhe_sub_registros.cpp).
    data::UpdateSQL Upd_Enderecamento;
    data::UpdateSQL Upd_Fornecimento;
    data::UpdateSQL Upd_Observacao_Material;
    QGroupBox* FrameTransferencia;
    QGroupBox* FrameEstoqueAlmoxarifado;
    QGroupBox* FrameAlmoxarifados;
    QGroupBox* FrameFornecedores;
    ui::SpeedButton* B_AdicionaEnderecamento;
    ui::SpeedButton* B_ModificaEnderecamento;
    ui::SpeedButton* B_ExcluiEnderecamento;
    ui::SpeedButton* B_AdicionaFornecimento;
    ui::SpeedButton* B_ModificaFornecimento;
    ui::SpeedButton* B_ExcluiFornecimento;
    ui::SpeedButton* B_AdicionaObservacao;
    ui::SpeedButton* B_ModificaObservacao;
    ui::SpeedButton* B_ExcluiObservacao;
    QMenu* PopupEnderecamento;  // shared by the two grids of "Estoque"
    ui::MenuItem* AdicionaEnderecamento1;
    ui::MenuItem* ModificaEnderecamento1;
    ui::MenuItem* ExcluiEnderecamento1;
    QMenu* PopupFornecimento;
    ui::MenuItem* AdicionaFornecimento1;
    ui::MenuItem* ModificaFornecimento1;
    ui::MenuItem* ExcluiFornecimento1;
    QMenu* PopupObservacao;
    ui::MenuItem* AdicionaObservacao1;
    ui::MenuItem* ModificaObservacao1;
    ui::MenuItem* ExcluiObservacao1;
    TF_SuprimentosDetalheEnderecamento& F_SuprimentosDetalheEnderecamento() {
        return *m_detalheEnderecamento;
    }
    TF_SuprimentosDetalheFornecimento& F_SuprimentosDetalheFornecimento() {
        return *m_detalheFornecimento;
    }
    TF_SuprimentosDetalheObservacao& F_SuprimentosDetalheObservacao() {
        return *m_detalheObservacao;
    }
    void AbreEstoque();
    // Modify and delete follow the current warehouse row's company permission.
    void Q_EnderecamentoAfterScroll();
    void AdicionaEnderecamentoClick();
    void ModificaEnderecamentoClick();
    void ExcluiEnderecamentoClick();
    void AdicionaFornecimentoClick();
    void ModificaFornecimentoClick();
    void ExcluiFornecimentoClick();
    void AdicionaObservacaoClick();
    void ModificaObservacaoClick();
    void ExcluiObservacaoClick();

    void FormShow() override;
    void FormClose(bool& canClose) override;
    void Grava() override;
    void PageControl1Change();
    void rgTipoMaterialClick();
    void OnCommitDetalhe(bool exclusao);
    // The commit step's parts, in the order OnCommitDetalhe runs them.
    void linkGroupSuppliers(const engine::Value& codigo);
    void checkDefaultUnit(const engine::Value& codigo);
    void publishToWebhooks(const engine::Value& codigo);
    // Saves the material before work on its sub-records; `pulaUnidadePadrao` skips the
    // default-unit check (Tag 1).
    void GravacaoIntermediaria(bool pulaUnidadePadrao);
    void btnPesquisarHistoricoClick();

    // Exit rules.
    void DBEdit1Exit(QWidget* sender);
    void DBEdit4Exit(QWidget* sender);
    void DBEdit5Exit(QWidget* sender);
    void ClassificacaoFiscalExit(QWidget* sender);
    void TipoDevolucaoExit(QWidget* sender);
    void LayoutExit(QWidget* sender);
    void AnpExit(QWidget* sender);
    void PapelImuneClick();
    void CodigoBarraExit(QWidget* sender);
    // A bar code typed or re-typed under a GTIN standard must have its length and check
    // digit: otherwise a message and the focus stays. A stored code is not judged again.
    void checkBarCode();

    // For the data set's rules: a page ("Geral", "Estoque", "Fiscal" or empty) and a field.
    void focusField(const std::string& page, const std::string& field);
    void reopenWarehouses();

    int Tag = 0;

protected:
    void retranslateUi() override;

private:
    void montaCabecalho(QWidget* area);
    void montaGeral();
    void montaEstoque();
    void montaCompra();
    void montaFiscal();
    void montaHistoricos();
    void montaEtiqueta();
    void abreSubRegistros();
    void releGradesAposReversao();
    void abre(data::Query& q);
    void montaPesquisas();
    // A search button beside `campo` (and F3 in it) that writes what `dialogo` answers.
    ui::SpeedButton* botaoPesquisa(ui::DBEdit* campo, std::function<engine::Value()> dialogo);
    void descricao(const std::string& tabela, const std::string& campo, const std::string& chave,
                   const std::string& condicao, const std::string& codigoCampo,
                   const std::string& destino, const std::string& idCampo = {},
                   const std::string& idDestino = {});
    void habilita(QWidget* campo, bool ativo);
    // The label of `caption`, empty, for `parceiro` when given (its buddy); retranslateUi
    // gives it its text.
    QLabel* rotulo(QWidget* pai, Caption caption, QWidget* parceiro = nullptr);
    std::array<QLabel*, static_cast<std::size_t>(Caption::Count)> m_rotulos{};
    QGroupBox* FrameComposicaoTextil = nullptr;
    QGroupBox* FrameNormasConservacao = nullptr;

    data::Query& m_material;
    SuprimentosHooks& m_estado;
    engine::Value m_codigoInicial;
    std::map<std::string, QWidget*> m_campos;
    std::map<std::string, QWidget*> m_paginas;

    // Built after the pages (the grids exist); not children of this window, so that its
    // view-only pass leaves their own toolbars alone.
    void montaUnidades();
    void retranslateUnidades();
    std::unique_ptr<TF_SuprimentosDetalheConversaoUnidade> m_conversaoUnidade;
    std::unique_ptr<TF_SuprimentosDetalheUnidadeEquivalente> m_unidadeEquivalente;

    // Built with their pages; the sub-forms are not children of this window either.
    void montaEnderecamento(QFormLayout* estoque);
    void montaFornecimento(QFormLayout* compra);
    void montaObservacao();
    void retranslateSubRegistros();
    std::unique_ptr<TF_SuprimentosDetalheEnderecamento> m_detalheEnderecamento;
    std::unique_ptr<TF_SuprimentosDetalheFornecimento> m_detalheFornecimento;
    std::unique_ptr<TF_SuprimentosDetalheObservacao> m_detalheObservacao;

public:
    // The sales product of a billing-enabled material, on "Faturamento"
    // (tf_suprimentos_detalhe_faturamento.cpp).
    data::UpdateSQL Upd_Produto;
    ui::DBEdit* DBEditLinha;             // product CODIGO_LINHA
    ui::DBEdit* DBEditDescricaoLinha;    // DESCRICAO_LINHA
    ui::DBEdit* DBEditGrupoIcmsProduto;  // product CODIGO_GRUPO_ICMS
    ui::DBEdit* DBEditDescricaoGrupoIcmsProduto;
    ui::SpeedButton* btnPesquisaLinha;
    ui::SpeedButton* btnPesquisaGrupoIcmsProduto;
    QPushButton* BtnGerarProduto;
    void Q_ProdutoAfterInsert(data::Query& q);
    void Q_ProdutoBeforePost(data::Query& q);
    void Q_ProdutoAfterPost(data::Query& q);
    void DBCheckFaturamentoClick();
    void LinhaExit(QWidget* sender);
    void GrupoIcmsProdutoExit(QWidget* sender);
    void BtnGerarProdutoClick();
    // Enabled states of line, ICMS group and the button, and the button's caption, by the
    // billing switch and whether a product exists.
    void EstadoFaturamento();

private:
    void montaFaturamento();
    void retranslateFaturamento();
    void editaProduto();
    bool produtoExiste() const;
    // Puts the billing switch back after a refused step.
    void voltaFaturamento(int habilita);
};

}  // namespace nuvra::materials
