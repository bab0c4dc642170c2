#include "history.hpp"

#include <QCoreApplication>
#include <QUndoCommand>

#include <utility>

namespace kolva::ui {

namespace {

// One step: the machine before it and after it, each given back through the
// restore function. It is recorded once the user has made the change, so it
// is not made again when it first goes on the stack.
class Step final : public QUndoCommand {
public:
    // A step merges into the one before it when both are of one `run`: Qt's
    // stack merges any two of one id, across an undo too. -1: none.
    Step(const QString& text, const Machine& before, const Machine& after,
         const History::Restore& restore, int run)
        : QUndoCommand(text), before_(before), after_(after), restore_(restore), run_(run) {}

    void undo() override {
        restore_(before_, QCoreApplication::translate("kolva", "Undone: %1").arg(text()));
    }
    void redo() override {
        if (std::exchange(made_, false)) {
            return;
        }
        restore_(after_, QCoreApplication::translate("kolva", "Redone: %1").arg(text()));
    }
    int id() const override { return run_; }
    bool mergeWith(const QUndoCommand* other) override {
        after_ = static_cast<const Step*>(other)->after_;
        // Walked back to where it started, the run changes nothing.
        setObsolete(after_ == before_);
        return true;
    }

private:
    Machine before_;
    Machine after_;
    const History::Restore& restore_;
    int run_;
    bool made_ = true;
};

}  // namespace

History::History(Restore restore, QObject* parent) : QObject(parent), restore_(std::move(restore)) {
    connect(&stack_, &QUndoStack::undoTextChanged, this, &History::undoTextChanged);
    connect(&stack_, &QUndoStack::redoTextChanged, this, &History::redoTextChanged);
}

void History::picked(List list, Pick how, const QString& change, const Machine& before,
                     const Machine& after) {
    if (how == Pick::FromOpenList || run_ != list) {
        endRun();
    }
    if (how == Pick::OnClosedList) {
        run_ = list;
    }
    record(change, before, after);
}

void History::changed(const QString& change, const Machine& before, const Machine& after) {
    endRun();
    record(change, before, after);
}

void History::focusMoved(std::optional<List> list) {
    if (run_ != list) {
        endRun();
    }
}

void History::commandChosen() {
    endRun();
}

bool History::undo() {
    endRun();
    if (!stack_.canUndo()) {
        return false;
    }
    stack_.undo();
    return true;
}

bool History::redo() {
    endRun();
    if (!stack_.canRedo()) {
        return false;
    }
    stack_.redo();
    return true;
}

void History::endRun() {
    run_.reset();
    ++runNumber_;
}

void History::record(const QString& change, const Machine& before, const Machine& after) {
    if (after != before) {
        stack_.push(new Step(change, before, after, restore_, run_ ? runNumber_ : -1));
    }
}

}  // namespace kolva::ui
