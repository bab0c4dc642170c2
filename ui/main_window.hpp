#pragma once

#include <QWidget>

#include "controls.hpp"
#include "history.hpp"
#include "paste/machine_reader.hpp"
#include "power_model.hpp"
#include "window_controls.hpp"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;

namespace kolva::ui {

class CommandMenu;
class EstimateAnnouncer;
class KeysPanel;
class MakeUpPanel;
class NotePanel;
class ShortMark;
class SupplyPanel;

// Kolva's one window: a borderless, fixed-size window that forwards every
// user action to the model and shows what the model reports. Constructing it
// runs the load handler, so it is complete before it is first shown.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    const PowerModel& model() const { return model_; }
    QComboBox* list(List list) const { return controls_.list(list); }
    QCheckBox* checkBox(Box box) const { return controls_.box(box); }
    // The stock, mild and heavy figures, in that order.
    QLabel* figure(std::size_t i) const { return controls_.figures[i]; }
    QLabel* helpLine() const;
    // A figure with its heading and unit: "Stock Speeds: 300 Watts".
    QString reading(std::size_t i) const;
    // How the estimate is made, while it shows.
    const MakeUpPanel* makeUpPanel() const { return makeUp_; }
    // Why the last paste was refused, while it shows.
    const NotePanel* pasteNotice() const { return pasteNotice_; }
    // The window's menu of commands.
    const CommandMenu* menu() const { return menu_; }
    // Asks for the rating of the user's own supply, while it shows.
    const SupplyPanel* supplyPanel() const { return supply_; }

    // Puts the machine and its estimate on the clipboard, and says so.
    void copyEstimate();
    // Returns every list, box, figure and the help line to a fresh start.
    void startAgain();
    // Sets the window to the machine on the clipboard, if it holds one;
    // else changes nothing and says why on the help line and in a panel.
    void pasteMachine();
    // Takes back the last step, or says that there is none.
    void undo();
    // Makes the last step taken back again, or says that there is none.
    void redo();
    // Asks for the rating of the user's own power supply, to hold against the figures.
    void chooseSupply();
    // Shows how the estimate is made, or the keys, in a panel that takes the keyboard.
    void showMakeUp();
    void showKeys();
    void openMenu();
    void quit();

private:
    void connectControls();
    void addCommands();
    void nameSteps(QAction& undoStep, QAction& redoStep);
    void offerMenu(QAction& undoStep, QAction& redoStep);
    void placeOnScreen();

    // What undoing and redoing call a step that a command took: its name.
    QString stepName(void (MainWindow::*command)()) const;
    // The list that `widget` is, if it is one.
    std::optional<List> listOf(const QWidget* widget) const;
    // Sets every list and box to `machine` through the model's handlers and
    // says `done` on the help line, for undoing and redoing.
    void restore(const Machine& machine, const QString& done);
    // Names the user's own supply, or removes it, as one step.
    void nameSupply(std::optional<int> rating);
    // Says why a paste was refused, changing nothing else.
    void explainRefusal(const PasteRefusal& refusal);
    // Shows `notice` on the help line and tells screen readers of it.
    void say(const QString& notice);

    // Shows the model's help line, figures and list states.
    void showModel();

    PowerModel model_;
    WindowControls controls_;
    History history_;
    // What the credits line says while no supply is named.
    QString creditsText_;
    QList<QAction*> commands_;
    EstimateAnnouncer* announcer_ = nullptr;
    MakeUpPanel* makeUp_ = nullptr;
    NotePanel* pasteNotice_ = nullptr;
    KeysPanel* keys_ = nullptr;
    CommandMenu* menu_ = nullptr;
    SupplyPanel* supply_ = nullptr;
    std::array<ShortMark*, kFigureCount> marks_{};
};

}  // namespace kolva::ui
