#pragma once

#include <QList>

#include <span>

class QAction;
class QWidget;

namespace kolva::ui {

class MainWindow;

// One of the window's commands: its name in the menu, with the letter that
// chooses it there; its keys, in Qt's portable text, "; " apart; what it
// does; and the group of the menu it stands in. The order of the rows is that
// of the menu and of the keys panel. The window's shortcuts, its menu and its
// keys panel are all made from these rows.
struct CommandRow {
    const char* text;
    const char* keys;
    void (MainWindow::*does)();
    int menuGroup;
};
// A command that the menu does not list: the one that opens it.
inline constexpr int kNotInMenu = -1;

std::span<const CommandRow> commandRows();

// The action of `row` on `window`: named, keyed and acting anywhere in the
// window, but not yet connected to what it does. An open list takes the
// keyboard, so its keys never act from there.
QAction* makeCommand(QWidget& window, const CommandRow& row);

// Of `commands`, made in the rows' order: the one that does `does`, and those
// that the menu lists, group by group.
QAction* commandDoing(const QList<QAction*>& commands, void (MainWindow::*does)());
QList<QList<QAction*>> menuGroups(const QList<QAction*>& commands);

// A command's keys as the keys panel and the make-up name them: "Ctrl+Shift+Z, Ctrl+Y".
QString keysOf(const QAction& command);

}  // namespace kolva::ui
