// The family register's list window ("Famílias"): a grid of codes and
// names over Q_Familia, whose toolbar creates, changes, deletes and prints
// families through the one detail window it owns. It also holds the rules
// of the family row (code and defaults of a new family, the required data
// and the publication mark before a save) and the completion check the
// material's detail runs when the user leaves its family field.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/tf_entry_grid2.h"

namespace nuvra::families {

class TF_Familia_Detalhe;

class TF_Familia : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Familia(QWidget* parent = nullptr);
    ~TF_Familia() override;

    data::Query Q_Familia{"Q_Familia"};
    data::UpdateSQL Upd_Familia;
    ui::DBGrid* DBGrid1;

    TF_Familia_Detalhe& F_Familia_Detalhe() { return *m_detalhe; }

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick();

    void Q_FamiliaNewRecord(data::Query& q);
    void Q_FamiliaBeforePost(data::Query& q);

    // Opens the family's detail restricted to its initial data when any of
    // the eight required data is missing; nothing when the family is
    // complete or does not exist. Errors are dropped: the caller goes on.
    void ValidarAbrirModoEdicao(std::int64_t codigoFamilia);

protected:
    void retranslateUi() override;

private:
    std::unique_ptr<TF_Familia_Detalhe> m_detalhe;
};

// Opens the register as the host's export does: a new window owned by the
// application, run modally (and released) or left open (returned).
TF_Familia* AbreFamilia(bool modal);

// Installs the completion check the material's family field runs.
void registerFamilia();

}  // namespace nuvra::families
