// What the window tests share to act as the user: every message box recorded and answered
// without a window, the keys typed into a field, the move that leaves it, and the activation
// a nested dialog took given back.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "ui/dialog_service.h"

class QWidget;

namespace nuvra::ui {
class DBGrid;
}

namespace nuvra::test {

// Records every box the windows show. A question is answered with `confirmation`, unless
// its text has an answer of its own in `answers`; every other box gets the default answer.
class MessageRecorder {
public:
    explicit MessageRecorder(ui::MessageButton confirmation = ui::No,
                             std::map<QString, ui::MessageButton> answers = {});

    std::vector<ui::DialogRequest> asked;
    ui::MessageButton confirmation;
    std::map<QString, ui::MessageButton> answers;

    QStringList texts() const;
    QStringList texts(ui::MessageIcon icon) const;
    QStringList errors() const { return texts(ui::MessageIcon::Error); }
    int count(const QString& text) const;
    int confirmations() const;

private:
    ui::ScopedDialogResponder m_responder;
};

// Gives the field the focus, selects what it holds and types `text` over it; an empty text
// deletes the selection.
void typeInto(QWidget* field, const QString& text);

// Moves the focus on, so that the field left runs its exit rule; a refused rule takes the
// focus back once the move is done.
void leaveTo(QWidget* next);

// A nested dialog took the activation; a real modal loop gives it back when it ends.
void reactivate(QWidget& window);

// What a grid cuts short: each visible column whose title does not fit its header, and each
// text of its first `rows` rows that does not fit its cell, as "Title: text". Measured as the
// header and the item delegate draw them, at the grid's font.
QStringList cutTexts(ui::DBGrid& grid, int rows = 100);

}  // namespace nuvra::test
