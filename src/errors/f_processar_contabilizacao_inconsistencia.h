// TF_ProcessarContabilizacaoInconsistencia: the list of the inconsistencies
// the server recorded when an online accounting posting failed, opened by
// the error window. The company and period of its printed report are taken
// when the window is made.
#pragma once

#include <QDialog>
#include <QString>

#include "data/query.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class QToolBar;
class QToolButton;

namespace nuvra::errors {

class TF_ProcessarContabilizacaoInconsistencia : public QDialog {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Closes and reopens Q_Inconsistencia and refills the grid; returns the
    // number of rows.
    int ReabreInconsistencias();

    data::Query Q_Inconsistencia{"Q_Inconsistencia"};

    QToolBar* ToolBar1;
    QToolButton* B_Imprime;
    QToolButton* B_Sair;

    QTableView* grid() const { return m_grid; }
    QLabel* footer() const { return m_footer; }
    const QString& EmpresaContabil() const { return sEmpresaContabil; }
    const QString& PeriodoContabil() const { return sPeriodoContabil; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Title, buttons, column captions and the row count in the current
    // language; the rows are the server's and stay as they are.
    void retranslateUi();
    void showCount();

    QString sEmpresaContabil;
    QString sPeriodoContabil;
    QTableView* m_grid;
    QStandardItemModel* m_model;
    QLabel* m_footer;
    // -1 until the list is filled: the footer stays empty.
    int m_count = -1;
};

}  // namespace nuvra::errors
