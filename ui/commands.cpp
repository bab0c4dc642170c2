#include "commands.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include <array>

#include "main_window.hpp"

namespace kolva::ui {

namespace {

// clang-format off
constexpr auto kCommands = std::to_array<CommandRow>({
    {QT_TRANSLATE_NOOP("kolva", "&Copy Estimate"),    "Ctrl+C",              &MainWindow::copyEstimate, 0},
    {QT_TRANSLATE_NOOP("kolva", "&Paste Machine"),    "Ctrl+V",              &MainWindow::pasteMachine, 0},
    {QT_TRANSLATE_NOOP("kolva", "&Undo"),             "Ctrl+Z",              &MainWindow::undo,         1},
    // Ctrl+Shift+Z, and Ctrl+Y as many programs take it.
    {QT_TRANSLATE_NOOP("kolva", "&Redo"),             "Ctrl+Shift+Z; Ctrl+Y", &MainWindow::redo,        1},
    {QT_TRANSLATE_NOOP("kolva", "&Start Again"),      "Ctrl+N",              &MainWindow::startAgain,   2},
    // F2, the key that edits a value in place in many programs; no desktop
    // takes it alone.
    {QT_TRANSLATE_NOOP("kolva", "Your &Supply…"),    "F2",                  &MainWindow::chooseSupply, 3},
    // Shift+F1, Qt's key for "What's This?", which desktops leave to programs;
    // and Ctrl+F1, the key for a tool tip, where a desktop does not take it
    // for its workspaces (KDE Plasma and Xfce do).
    {QT_TRANSLATE_NOOP("kolva", "&How the Estimate Is Made"), "Shift+F1; Ctrl+F1", &MainWindow::showMakeUp, 3},
    // F1, every desktop's key for help.
    {QT_TRANSLATE_NOOP("kolva", "&Keyboard Shortcuts"), "F1",               &MainWindow::showKeys,     3},
    {QT_TRANSLATE_NOOP("kolva", "Open the &Menu"),    "Shift+F10; Menu",     &MainWindow::openMenu,     kNotInMenu},
    // Ctrl+Q, the desktop's quit key. Escape is left to the open lists and the
    // panels: closing Kolva with it would throw every choice away by a slip.
    {QT_TRANSLATE_NOOP("kolva", "&Quit"),             "Ctrl+Q",              &MainWindow::quit,         4},
});
// clang-format on

}  // namespace

std::span<const CommandRow> commandRows() {
    return kCommands;
}

QAction* makeCommand(QWidget& window, const CommandRow& row) {
    auto* command = new QAction(QCoreApplication::translate("kolva", row.text), &window);
    // Its short name, for the keys panel, stays when Undo and Redo say what
    // they would do.
    command->setIconText(command->iconText());
    command->setShortcuts(QKeySequence::listFromString(QLatin1String(row.keys)));
    command->setShortcutVisibleInContextMenu(true);
    window.addAction(command);
    return command;
}

QAction* commandDoing(const QList<QAction*>& commands, void (MainWindow::*does)()) {
    for (qsizetype i = 0; i < commands.size(); ++i) {
        if (kCommands[static_cast<std::size_t>(i)].does == does) {
            return commands[i];
        }
    }
    return nullptr;
}

QList<QList<QAction*>> menuGroups(const QList<QAction*>& commands) {
    QList<QList<QAction*>> groups;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const int group = kCommands[static_cast<std::size_t>(i)].menuGroup;
        if (group == kNotInMenu) {
            continue;
        }
        if (groups.size() <= group) {
            groups.resize(group + 1);
        }
        groups[group].append(commands[i]);
    }
    return groups;
}

QString keysOf(const QAction& command) {
    QStringList keys;
    for (const QKeySequence& key : command.shortcuts()) {
        keys.append(key.toString(QKeySequence::NativeText));
    }
    return keys.join(QLatin1String(", "));
}

}  // namespace kolva::ui
