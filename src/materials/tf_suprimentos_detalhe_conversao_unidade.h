// The small window in which one purchase unit of a material is edited: the
// unit with its search, the factor to the main unit and whether it is the
// default purchase unit. The main unit's own row keeps its unit and factor
// (only its default flag may change), and a material never gets a second
// default purchase unit through it. It owns the rule the detail window's
// Q_Conversao_Unidade runs before a row is posted; the detail window
// creates it once and reuses it.
#pragma once

#include "framework/tf_detail_grid2.h"
#include "ui/data_controls.h"

class QLabel;

namespace nuvra::materials {

class TF_SuprimentosDetalheConversaoUnidade : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    // Edits rows of `Q_Conversao_Unidade`, the purchase units of the material that is the
    // current row of `Q_Material`.
    TF_SuprimentosDetalheConversaoUnidade(data::Query& Q_Conversao_Unidade, data::Query& Q_Material,
                                          QWidget* parent = nullptr);
    ~TF_SuprimentosDetalheConversaoUnidade() override;

    ui::DBEdit* DBEditUnidade;      // UNIDADE_MEDIDA_CONVERSAO
    ui::SpeedButton* SB_Unidade;    // its search
    ui::DBEdit* DBEditDescricao;    // UNIDADE_MEDIDA
    ui::DBEdit* DBEditFator;        // FATOR_CONVERSAO
    ui::DBCheckBox* DBCheckPadrao;  // UNIDADE_DEFAULT

    void FormShow() override;
    // Every save of the row ("&Grava", "&Novo", and the close question's Yes) first
    // refuses a second default purchase unit.
    void Grava() override;
    void SB_UnidadeClick();
    void DBEditUnidadeExit(QWidget* sender);
    // With "Padrão" checked: refuses the row when another purchase unit of the material
    // is already the default.
    void VerificaUnidadePadrao();
    // Whether the row being edited is the material's main unit.
    bool UnidadePrincipal() const;
    // Rule of Q_Conversao_Unidade before a row is posted: the "Sim"/"Não" shown in the
    // list, and a factor that must be greater than 0.
    void Q_Conversao_UnidadeBeforePost();

protected:
    void retranslateUi() override;

private:
    void habilita(QWidget* campo, bool ativo);

    data::Query& m_conversao;
    data::Query& m_material;
    QLabel* m_rotuloUnidade;
    QLabel* m_rotuloFator;
};

}  // namespace nuvra::materials
