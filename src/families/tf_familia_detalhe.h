// The family's detail window ("Detalhes Família"): code and name above two
// pages, "Geral" (inventory and purchase switches) and "Informações
// Iniciais" (the defaults the family's materials take), the searches and
// exit steps of its code fields, and the commit step that publishes the
// family to the integration API inside the save's transaction. It edits
// the current row of the list's Q_Familia.
#pragma once

#include <map>
#include <string>

#include "framework/tf_detail_grid2.h"
#include "ui/data_controls.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace nuvra::ui {
class SpeedButton;
}

namespace nuvra::families {

class TF_Familia_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Familia_Detalhe(data::Query& Q_Familia, QWidget* parent = nullptr);
    ~TF_Familia_Detalhe() override;

    // "I" after New, "U" after Alter, "N" once the window closed, empty before first use.
    std::string Tipo_Operacao;
    // "S" while the family is to be published on save.
    std::string EnviaWebHooks;

    QTabWidget* PageControl1;
    QWidget* TabGeral;
    QWidget* TabInformacoesIniciais;
    QGroupBox* GroupDadosBasicos;
    QGroupBox* GroupDadosProduto;

    ui::DBEdit* DBEdit12;  // CODIGO_FAMILIA
    ui::DBEdit* DBEdit2;   // NOME
    // "Geral".
    ui::DBCheckBox* DBCheckImprimeInventario;
    ui::DBCheckBox* DBCheckLoteValidadeCompra;
    // "Dados Básicos".
    ui::DBEdit* DBEditIdentificacao;
    ui::DBEdit* DBEditMarca;
    ui::DBEdit* DBEditUnidade;
    ui::DBEdit* DBEditAlmoxarifado;
    ui::DBEdit* DBEditLeadTime;
    ui::DBRadioGroup* rgFormaCompra;
    ui::DBRadioGroup* rgClassificacao;
    ui::DBCheckBox* DBCheckAplicacaoDireta;
    ui::DBEdit* DBEditTipoEfd;
    // "Dados Básicos para Produto".
    ui::DBEdit* DBEditLinha;
    ui::DBEdit* DBEditGrupoIcms;
    ui::DBEdit* DBEditEspecieVolume;

    ui::SpeedButton* btnPesquisaIdentificacao;
    ui::SpeedButton* btnPesquisaMarca;
    ui::SpeedButton* btnPesquisaUnidade;
    ui::SpeedButton* btnPesquisaAlmoxarifado;
    ui::SpeedButton* btnPesquisaTipoEfd;
    ui::SpeedButton* btnPesquisaLinha;
    ui::SpeedButton* btnPesquisaGrupoIcms;

    void FormShow() override;
    void FormClose(bool& canClose) override;
    // The commit step: publishes a new or renamed family (see the source).
    void OnCommitFamilia(bool exclusao);

    // Exit steps.
    void IdentificacaoExit(QWidget* sender);
    void MarcaExit(QWidget* sender);
    void UnidadeExit(QWidget* sender);
    void AlmoxarifadoExit(QWidget* sender);
    void GrupoIcmsExit(QWidget* sender);
    void TipoEfdExit(QWidget* sender);
    void LinhaExit(QWidget* sender);

    // Searches.
    void PesquisaIdentificacao();
    void PesquisaMarca();
    void PesquisaUnidade();
    void PesquisaAlmoxarifado();
    void PesquisaTipoEfd();
    void PesquisaGrupoIcms();
    void PesquisaLinha();

    // The edit field of a column of Q_Familia, or null.
    QWidget* campo(const std::string& coluna) const;
    // Completion mode: no New, code and name locked, only "Informações Iniciais".
    void preparaModoCompletar();

protected:
    void retranslateUi() override;

private:
    ui::DBEdit* novoCampo(QWidget* pai, const char* nome, const std::string& coluna);
    ui::DBEdit* descricao(QWidget* pai, const std::string& coluna);
    QLabel* rotulo(QWidget* pai, const char* nome, QWidget* parceiro);
    ui::SpeedButton* botaoPesquisa(ui::DBEdit* campo, void (TF_Familia_Detalhe::*pesquisa)());
    // An information box, the focus back on `campo`, and the silent abort.
    [[noreturn]] void recusa(const QString& texto, QWidget* campo);

    data::Query& m_familia;
    bool m_completar = false;
    std::map<std::string, QWidget*> m_campos;
    std::map<std::string, QLabel*> m_rotulos;
};

}  // namespace nuvra::families
