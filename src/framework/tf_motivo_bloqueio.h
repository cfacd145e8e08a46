// The prompt for the reason of blocking or unblocking a material: the
// reason's code (typed, or chosen with the search button or F3) and its
// description. The caller sets tipoMotivo ("B" blocking, "D" unblocking),
// shows the dialog and reads the chosen code from edtMotivo when it
// returns OK.
#pragma once

#include <string>

#include "components/num_edit.h"
#include "tfilter.h"

class QLabel;
class QMenu;
class QToolButton;

namespace nuvra::ui {
class MenuItem;
}

namespace nuvra::framework {

class TF_Motivo_Bloqueio : public TFilter {
    Q_OBJECT
public:
    explicit TF_Motivo_Bloqueio(QWidget* parent = nullptr);

    std::string tipoMotivo;

    QLabel* Label1;
    components::TNumEdit* edtMotivo;
    QToolButton* btnMotivo;
    QLabel* txtMotivo;
    QMenu* PopupMenu1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;

    void FormShow();
    // Checks the code and shows its description; an unknown code warns and aborts silently.
    void Valida(double valor);
    void edtMotivoExit(QWidget* sender);
    void btnMotivoClick();
    void B_OKClick() override;
    void OK1Click();
    void Cancela1Click();

protected:
    bool previewKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;
};

}  // namespace nuvra::framework
