#pragma once

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>

#include "controls.hpp"
#include "machine.hpp"

namespace kolva::ui {

// How the user changed a list.
enum class Pick : std::uint8_t {
    FromOpenList,  // chose an entry of the list's open popup
    OnClosedList,  // stepped the closed list with an arrow key, a letter or the wheel
};

// The steps the user can take back and make again. The window tells it what
// the user did; the history decides what makes one step. A pick from an open
// list, a tick, a paste, starting again and naming a supply are each a step.
// Changes in a row to one closed list are one step, as typing in an editor
// is: the run ends at anything else the user does, and a run back to where it
// began leaves no step. A change that leaves the machine as it was is none.
class History final : public QObject {
    Q_OBJECT

public:
    // Sets the window to a machine, saying on the help line what was done.
    using Restore = std::function<void(const Machine&, const QString& done)>;

    explicit History(Restore restore, QObject* parent = nullptr);

    // The user changed `list` from `before` to `after`; `change` names the
    // step ("Change CPU model").
    void picked(List list, Pick how, const QString& change, const Machine& before,
                const Machine& after);
    // The user changed the machine in any other way.
    void changed(const QString& change, const Machine& before, const Machine& after);
    // The keyboard moved to `list`, or to anything that is no list.
    void focusMoved(std::optional<List> list);
    // The user chose one of the window's commands.
    void commandChosen();

    // Takes back the last step, or makes the last step taken back again;
    // false where there is none.
    bool undo();
    bool redo();
    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }

Q_SIGNALS:
    // What Undo and Redo would do now ("Change CPU model"), empty if nothing.
    void undoTextChanged(const QString& step);
    void redoTextChanged(const QString& step);

private:
    void endRun();
    void record(const QString& change, const Machine& before, const Machine& after);

    Restore restore_;
    QUndoStack stack_;
    // The closed list whose changes make up the step on top, while the user
    // goes on changing it; every run has a number of its own.
    std::optional<List> run_;
    int runNumber_ = 0;
};

}  // namespace kolva::ui
