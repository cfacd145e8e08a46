// The integration log window ("Log de Integração"): the exchanges of
// NUVRA_MAT.INTEGRACAO_LOG of a period, status and key, newest first or in
// the order of a clicked column title, the documents sent and received of
// the chosen exchange (indented, credentials hidden), and the two actions on
// what the API never took: "Reenviar" publishes the chosen records again
// through the same path as a save, and "Liberar" gives back, after the user
// confirms, rows left taken by a workstation that stopped in the middle of a
// resend.
#pragma once

#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "data/query.h"
#include "framework/tf_global_form5.h"
#include "integration/pending_resend.h"
#include "integration_log/log_integracao_statements.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;

namespace nuvra::ui {
class DBGrid;
}

namespace nuvra::integration_log {

class TF_LogIntegracao : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LogIntegracao(QWidget* parent = nullptr);
    ~TF_LogIntegracao() override;

    // The most rows the list reads at once; the rest is reached by narrowing the filter.
    int Limite = 500;

    data::Query Q_Log{"Q_Log"};
    data::Query Q_Documentos{"Q_Documentos"};

    ui::SpeedButton* B_Localizar;
    ui::SpeedButton* B_Reenviar;
    ui::SpeedButton* B_Liberar;
    ui::MenuItem* Localizar1;
    ui::MenuItem* Reenviar1;
    ui::MenuItem* Liberar1;
    QDateEdit* edtDe;
    QDateEdit* edtAte;
    QComboBox* cbSituacao;
    QLineEdit* edtChave;
    ui::DBGrid* DBGrid1;
    QLabel* lbAviso;
    QPlainTextEdit* memMensagem;
    QPlainTextEdit* memEnvio;
    QPlainTextEdit* memRetorno;

    void FormShow();
    // Reads the list again with the filter as it stands.
    void B_LocalizarClick();
    void B_ReenviarClick();
    void B_LiberarClick();

    // The filter the controls hold.
    FiltroLog filtro() const;
    // The log ids of the rows the user chose: the selected rows, else the current one.
    std::vector<std::int64_t> escolhidas();
    // What the list says of a row's RESOLVE_INTEGRACAO and ID_RESOLVE_INTEGRACAO.
    QString textoPendencia(int row) const;
    // The text a cell of the list shows: the pending state in words, a message with its
    // credentials hidden.
    QString textoMostrado(int row, int column) const;

protected:
    void retranslateUi() override;

private:
    void abreLista();
    // What the line under the list says of the rows read, in the current language.
    void atualizaAviso();
    void OrdenaPorTitulo(int column);
    void mostraDocumentos();
    void leCredenciais();
    QString relatorio(const integration::ResendSummary& resumo,
                      const std::vector<integration::ResendOutcome>& resultados) const;
    QString descreve(const integration::ResendOutcome& resultado) const;

    std::string m_ordem;
    std::vector<std::string> m_credenciais;
    bool m_noUpdate = false;
    int m_linhasLidas = -1;  // -1 before the first reading
};

// Opens the window as the host's export does: owned by the application, run
// modally (and released) or left open (returned).
TF_LogIntegracao* AbreLogIntegracao(bool modal);

}  // namespace nuvra::integration_log
