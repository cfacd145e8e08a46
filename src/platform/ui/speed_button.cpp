// The toolbar button and the popup menu item.
#include "speed_button.h"

#include "menu_item.h"

namespace nuvra::ui {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
}

MenuItem::MenuItem(QObject* parent) : QAction(parent) {
    setShortcutContext(Qt::WindowShortcut);
}

}  // namespace nuvra::ui
