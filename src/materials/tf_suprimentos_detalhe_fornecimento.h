// The sub-form in which one supplier link of a material is added or
// changed: the supplier, its own description, unit and code of the
// material, and its classification. It works on the detail window's
// Q_Fornecimento and owns that data set's rules for a new link and for a
// link about to be posted (one supplier may hold the material under
// several codes, never twice under one); the detail window creates it once
// and reuses it.
#pragma once

#include "framework/tf_detail_grid2.h"
#include "ui/data_controls.h"

namespace nuvra::ui {
class SpeedButton;
}

namespace nuvra::materials {

class TF_SuprimentosDetalheFornecimento : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_SuprimentosDetalheFornecimento(data::Query& Q_Fornecimento, data::Query& Q_Material,
                                      QWidget* parent = nullptr);
    ~TF_SuprimentosDetalheFornecimento() override;

    ui::DBEdit* DBEditFornecedor;  // CODIGO_FORNECEDOR
    ui::SpeedButton* btnFornecedor;
    ui::DBEdit* DBEditRazaoSocial;       // RAZAO_SOCIAL_FORNECEDOR
    ui::DBEdit* DBEditDescricao;         // DESCRICAO
    ui::DBComboBox* DBComboUnidade;      // CODIGO_UNIDADE_MEDIDA, shown by description
    ui::DBEdit* DBEditCodigoFabricante;  // CODIGO_MATERIAL_FORNECEDOR
    ui::DBEdit* DBEditCategoria;
    ui::DBEdit* DBEditSubCategoria;
    ui::DBEdit* DBEditGrupo;
    ui::DBEdit* DBEditSubGrupo;

    void FormShow() override;
    void FornecedorExit(QWidget* sender);
    void btnFornecedorClick();

    // Data-set rules of Q_Fornecimento.
    void Q_FornecimentoNewRecord();
    void Q_FornecimentoBeforePost();

protected:
    void retranslateUi() override;

private:
    void carregaUnidades();

    data::Query& m_fornecimento;
    data::Query& m_material;
    QWidget* m_rotulos[8] = {};
};

}  // namespace nuvra::materials
