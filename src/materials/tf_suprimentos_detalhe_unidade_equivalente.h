// The small window in which one equivalent unit of a material is edited:
// the unit with its search, the factor, whether the equivalent unit is the
// smaller or the larger one, and the resulting proportion to the main unit
// spelled out ("1 CX = 12 KG") as the user changes any of them.
#pragma once

#include "framework/tf_detail_grid2.h"
#include "ui/data_controls.h"

class QLabel;

namespace nuvra::materials {

class TF_SuprimentosDetalheUnidadeEquivalente : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    // Edits rows of `Q_Unidade_Equivalente`, the equivalent units of the material that is
    // the current row of `Q_Material`.
    TF_SuprimentosDetalheUnidadeEquivalente(data::Query& Q_Unidade_Equivalente,
                                            data::Query& Q_Material, QWidget* parent = nullptr);
    ~TF_SuprimentosDetalheUnidadeEquivalente() override;

    ui::DBEdit* DBEditUnidade;    // CODIGO_UNIDADE_MEDIDA
    ui::SpeedButton* SB_Unidade;  // its search
    ui::DBEdit* DBEditDescricao;  // DESCRICAO_UNIDADE_MEDIDA
    ui::DBEdit* DBEditFator;      // FATOR_CONVERSAO
    ui::DBRadioGroup* rgMetodo;   // METODO_CONVERSAO_UNIDADE: "E" smaller, "A" larger
    QLabel* lblProporcao;

    void FormShow() override;
    void SB_UnidadeClick();
    void DBEditUnidadeExit(QWidget* sender);
    // Spells out the row's proportion to the main unit in "Proporção".
    void AtualizaProporcao();

protected:
    void retranslateUi() override;

private:
    data::Query& m_equivalente;
    data::Query& m_material;
    QLabel* m_rotuloUnidade;
    QLabel* m_rotuloFator;
    QLabel* m_rotuloProporcao;
};

}  // namespace nuvra::materials
