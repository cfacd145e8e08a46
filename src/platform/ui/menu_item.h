// An item of a window's popup menu. Its shortcut works while the window is
// active, whether or not the menu is open; it is its own type so that a
// window can tell its menu items from the actions Qt makes for itself.
#pragma once

#include <QAction>

namespace nuvra::ui {

class MenuItem : public QAction {
    Q_OBJECT
public:
    explicit MenuItem(QObject* parent = nullptr);
};

}  // namespace nuvra::ui
