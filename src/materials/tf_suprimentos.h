// The materials register's list window: the kind switch, the search panel,
// the paged grid of materials (blocked rows in red) and the toolbar that
// opens the detail window, deletes, blocks and unblocks. It owns the data
// set every material is read and written through (SuprimentosData) and the
// one detail window, and it answers the data set's calls to the windows.
#pragma once

#include <QColor>
#include <memory>
#include <string>

#include "framework/tf_entry_grid2.h"
#include "materials/suprimentos_data.h"
#include "materials/suprimentos_hooks.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace nuvra::materials {

class TF_SuprimentosDetalhe;

class TF_Suprimentos : public framework::TF_EntryGrid2, public SuprimentosHooks {
    Q_OBJECT
public:
    explicit TF_Suprimentos(QWidget* parent = nullptr);
    ~TF_Suprimentos() override;

    // The data set and its rules; Q_Material is the list's MainTable.
    SuprimentosData& dados() { return *m_dados; }
    data::Query& Q_Material() { return m_dados->Q_Material; }
    bool vAtivaCadProdutoSuprimento() const { return m_dados->vAtivaCadProdutoSuprimento; }
    // Null while the register is disabled.
    TF_SuprimentosDetalhe* F_SuprimentosDetalhe() const { return m_detalhe.get(); }

    QRadioButton* RadioButton1;  // "Materiais"
    QRadioButton* RadioButton3;  // "Serviços"
    QComboBox* cbCampo;
    QComboBox* cbOperador;
    QLineEdit* edtConteudo;
    QComboBox* cbSituacao;
    ui::SpeedButton* b_bloquear;
    ui::SpeedButton* B_Copiar;
    ui::SpeedButton* btnLocalizar;
    ui::SpeedButton* B_LogIntegracao;
    ui::MenuItem* Bloquear1;
    ui::MenuItem* Copiar1;
    ui::MenuItem* AlterarFoco1;
    ui::MenuItem* LogIntegracao1;

    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick();
    void btnLocalizarClick();
    void RadioButton1Click();
    void RadioButton3Click();
    void b_bloquearClick();
    // Opens the copy screen for the kind shown; afterwards the list is read
    // again and stands on the last copy made.
    void B_CopiarClick();
    // Opens the integration log over the list; the list is left as it was.
    void B_LogIntegracaoClick();
    // Loads the next page when the grid shows its last loaded row.
    void GridScrolled();

    // The colour a row's text is drawn in: white when selected, red when blocked.
    QColor corTextoLinha(int row, bool selecionada) const;
    static QColor corSelecao() { return QColor(10, 36, 106); }

    // SuprimentosHooks: boxes through the dialog service, the rest forwarded to the detail.
    void ErrorBox(const std::string& text) override;
    void WarningBox(const std::string& text) override;
    bool DetailShowing() const override;
    void FocusDetail(const std::string& page, const std::string& field) override;
    std::string LayoutFieldText() const override;
    void ReopenWarehouses() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslateUi() override;
    bool OrdenaLista(data::Query& query, const std::string& ordem) override;
    bool applyListFilter(data::Query& query, const std::string& condicao,
                         const std::string& ordem) override;

private:
    // Runs the search once the current event is over (several asks, one search).
    void agendaPesquisa();
    // The actions work on the list: one left closed is read again first.
    void garanteListaAberta();
    void MudaQueries();
    void preencheCampos();
    void atualizaLegendaBloqueio();
    void defineTipo(TipoCadastro tipo);
    void posicionaEm(std::int64_t codigo);

    std::unique_ptr<SuprimentosData> m_dados;
    std::unique_ptr<TF_SuprimentosDetalhe> m_detalhe;
    bool m_pesquisaAgendada = false;
};

// The workstation's date and time as a day serial (days since 30/12/1899, time as the fraction).
double DataHoraLocal();

// Opens the register as the host's export does: a new window owned by the
// application; modal only when the server's clock (read here) and `local` agree
// within 0.125 day, otherwise the warning and nothing else; non-modal at once.
// Returns the window when it stays open (non-modal), else null.
TF_Suprimentos* AbreSuprimentos(bool modal, double local);

}  // namespace nuvra::materials
