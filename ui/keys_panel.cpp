/*
 * Shows a panel that lists each given command's short name beside its keys, then the keys of the
 * lists and boxes, then a note on how undo groups changes. Names and keys are joined by a tab, and
 * one left tab stop, set past the widest name, lines up the keys in a second column.
 */
#include "keys_panel.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <utility>

#include "commands.hpp"
#include "look.hpp"

namespace kolva::ui {

namespace {

// Pixels between the widest name and the keys column.
constexpr int kColumnGap = 12;

// What the keys of the lists and boxes do, besides the commands.
struct ControlKeys {
    const char* what;
    const char* keys;
};
// Only the descriptions are translated; the key texts are shown as written.
constexpr std::array<ControlKeys, 5> kControlKeys = {{
    {QT_TRANSLATE_NOOP("kolva", "Move between the lists and boxes"), "Tab, Shift+Tab"},
    {QT_TRANSLATE_NOOP("kolva", "Choose another entry of a list"), "Up, Down, the wheel"},
    {QT_TRANSLATE_NOOP("kolva", "Open a list"), "Alt+Down"},
    {QT_TRANSLATE_NOOP("kolva", "Tick or untick a box"), "Space"},
    {QT_TRANSLATE_NOOP("kolva", "Close a panel or an open list"), "Escape"},
}};

}  // namespace

KeysPanel::KeysPanel(QWidget& window, QRect area, QList<QAction*> commands)
    : NotePanel(window, area, tr("Keyboard shortcuts")), commands_(std::move(commands)) {
    setObjectName(QStringLiteral("keys"));
}

void KeysPanel::showFocused() {
    QList<std::pair<QString, QString>> rows;
    for (const QAction* command : commands_) {
        // A command's short name: "Undo", where its menu text says what it undoes.
        rows.append({command->iconText(), keysOf(*command)});
    }
    for (const ControlKeys& row : kControlKeys) {
        rows.append(
            {QCoreApplication::translate("kolva", row.what), QString::fromLatin1(row.keys)});
    }
    // Names are measured in the default font so the tab stop clears them. Example: a widest name
    // of 200 pixels puts the keys at 212.
    const QFontMetrics font(defaultFont());
    int widest = 0;
    QStringList lines;
    for (const auto& [what, keys] : rows) {
        widest = std::max(widest, font.horizontalAdvance(what));
        lines.append(what + QLatin1Char('\t') + keys);
    }
    // This note has no tab, so it spans the full line.
    lines.append(
        tr("Each pick from an open list is a step to undo; changes in a row to a "
           "closed list, with the arrow keys or the wheel, undo together."));
    showText(tr("Keyboard shortcuts:"), lines,
             {QTextOption::Tab(widest + kColumnGap, QTextOption::LeftTab)});
    takeFocus();
}

}  // namespace kolva::ui
