// The material's detail window: the header (code, description, family,
// group, kind) and the pages of the material's fields, with their searches
// and exit rules, the grids of its sub-records, the two history pages, and
// the commit step every save runs (supplier links, default-unit check,
// publication to the integration API). It edits the list's current row of
// Q_Material; the rules of the row itself live in SuprimentosData.
#pragma once

#include <QDate>
#include <map>
#include <string>

#include "framework/tf_detail_grid2.h"
#include "materials/suprimentos_hooks.h"
#include "ui/data_controls.h"

class QDateEdit;
class QLabel;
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
    ui::DBGrid* GridProduto;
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

    void FormShow() override;
    void FormClose(bool& canClose) override;
    void PageControl1Change();
    void rgTipoMaterialClick();
    void OnCommitDetalhe(bool exclusao);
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

    // For the data set's rules: a page ("Geral", "Estoque", "Fiscal" or empty) and a field.
    void FocaCampo(const std::string& page, const std::string& field);
    void AbreAlmoxarifados();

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
    void abreSubRegistros();
    void abre(data::Query& q);
    void pesquisa(ui::DBEdit* campo, const std::string& sql, int resultado, int padrao,
                  bool palavra);
    void descricao(const std::string& tabela, const std::string& campo, const std::string& chave,
                   const std::string& condicao, const std::string& codigoCampo,
                   const std::string& destino, const std::string& idCampo = {},
                   const std::string& idDestino = {});
    void habilita(QWidget* campo, bool ativo);

    data::Query& m_material;
    SuprimentosHooks& m_estado;
    engine::Value m_codigoInicial;
    std::map<std::string, QWidget*> m_campos;
    std::map<std::string, QWidget*> m_paginas;
};

}  // namespace nuvra::materials
