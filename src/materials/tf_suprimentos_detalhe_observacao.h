// The sub-form in which one dated observation of a material is written or
// changed. It works on the detail window's Q_Observacao_Material and gives
// a new observation its key and material; the date and the user are the
// server's to fill. The detail window creates it once and reuses it.
#pragma once

#include "framework/tf_detail_grid2.h"
#include "ui/data_controls.h"

class QLabel;

namespace nuvra::materials {

class TF_SuprimentosDetalheObservacao : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_SuprimentosDetalheObservacao(data::Query& Q_Observacao_Material, data::Query& Q_Material,
                                    QWidget* parent = nullptr);
    ~TF_SuprimentosDetalheObservacao() override;

    ui::DBEdit* DBEditCodigo;  // ID_OBSERVACAO_MATERIAL, read only
    ui::DBMemo* DBMemoObservacao;

    void FormShow() override;
    void Q_Observacao_MaterialNewRecord();

protected:
    void retranslateUi() override;

private:
    data::Query& m_observacao;
    data::Query& m_material;
    QLabel* m_rotuloCodigo;
    QLabel* m_rotuloObservacao;
};

}  // namespace nuvra::materials
