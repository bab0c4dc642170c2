#include "main_window.hpp"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

#include "announcements.hpp"
#include "command_menu.hpp"
#include "commands.hpp"
#include "focus_ring.hpp"
#include "gestures.hpp"
#include "help_line.hpp"
#include "keys_panel.hpp"
#include "list_popup.hpp"
#include "look.hpp"
#include "machine_text.hpp"
#include "makeup_panel.hpp"
#include "note_panel.hpp"
#include "paste/machine_reader.hpp"
#include "picture.hpp"
#include "project.hpp"
#include "quit_button.hpp"
#include "short_mark.hpp"
#include "supply.hpp"
#include "supply_panel.hpp"
#include "text.hpp"

namespace kolva::ui {

namespace {

// Each figure: the heading it is read with, what its click explains and the
// figure of the estimate it shows.
struct FigureRow {
    Figure figure;
    std::string_view heading;
    Explained explained;
    FigureOf value;
};
constexpr std::array<FigureRow, kFigureCount> kFigures = {{
    {Figure::Stock, kStockHeading, Explained::StockFigure, &Estimate::stock},
    {Figure::Mild, kMildHeading, Explained::MildFigure, &Estimate::mild},
    {Figure::Heavy, kHeavyHeading, Explained::HeavyFigure, &Estimate::heavy},
}};
static_assert(inKeyOrder(kFigures, &FigureRow::figure));

// Shows a figure and names it for screen readers as "Stock Speeds: 300", so
// the number says what it means; the "Watts" beside it follows when a reader
// reviews the line. A new name is sent to screen readers, so a figure that
// stays the same is left alone.
void showFigure(QLabel& figure, std::string_view heading, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    const QString name = MainWindow::tr("%1: %2").arg(qText(heading), shown);
    if (figure.accessibleName() != name) {
        figure.setText(shown);
        figure.setAccessibleName(name);
    }
}

// A description that screen readers are told of only where it changes.
void setDescription(QWidget& widget, const QString& description) {
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

// Screen readers are told that the window is a window (a frame, to AT-SPI)
// rather than the plain panel Qt makes of a widget.
QAccessibleInterface* windowRoleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      history_([this](const Machine& machine, const QString& done) { restore(machine, done); }) {
    // Before anything tells screen readers of the window (its title does).
    static const bool rolesInstalled = [] {
        QAccessible::installFactory(windowRoleFor);
        return true;
    }();
    static_cast<void>(rolesInstalled);
    setObjectName(qText(kWindowName));
    setWindowTitle(qText(project::kName));
    setFixedSize(toPixels(kClientArea).size());
    setPalette(windowPalette());
    setAutoFillBackground(true);
    setFont(defaultFont());

    controls_ = buildControls(*this);
    creditsText_ = controls_.credits->text();
    connectControls();
    addCommands();
    placeOnScreen();
    announcer_ = new EstimateAnnouncer(*figure(0));

    model_.load();
    showModel();
}

QLabel* MainWindow::helpLine() const {
    return controls_.helpLine;
}

QString MainWindow::reading(std::size_t i) const {
    return tr("%1: %2 Watts").arg(qText(kFigures[i].heading), figure(i)->text());
}

// Every user action on a control goes to the model's handler for it, and
// the history hears of what it changed.
void MainWindow::connectControls() {
    for (std::size_t i = 0; i < kListCount; ++i) {
        connect(controls_.lists[i], &QComboBox::activated, this,
                [this, list = static_cast<List>(i)](int entry) {
                    const Pick how =
                        controls_.popup(list).tookPick() ? Pick::FromOpenList : Pick::OnClosedList;
                    const Machine before = model_.machine();
                    model_.pick(list, entry);
                    history_.picked(list, how, tr("Change %1").arg(qText(ruleFor(list).changes)),
                                    before, model_.machine());
                    showModel();
                });
    }
    // Every change of a box's state, whether clicked, ticked with Space or
    // toggled by a screen reader's action, runs its handler.
    for (std::size_t i = 0; i < kBoxCount; ++i) {
        connect(controls_.boxes[i], &QCheckBox::toggled, this,
                [this, box = static_cast<Box>(i)](bool checked) {
                    const Machine before = model_.machine();
                    model_.toggle(box, checked);
                    const QString caption = qText(ruleFor(box).caption);
                    history_.changed(
                        checked ? tr("Tick %1").arg(caption) : tr("Untick %1").arg(caption), before,
                        model_.machine());
                    showModel();
                });
    }
    // An open list's popup is a window of its own: the keyboard in it stays
    // with its list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this) {
            history_.focusMoved(listOf(now));
        }
    });
    const auto explainOnClick = [this](QWidget& widget, Explained which) {
        onClick(widget, [this, which] {
            model_.explain(which);
            showModel();
        });
    };
    explainOnClick(*controls_.captions[indexOf(List::TecWatts)], Explained::TecCaption);
    for (const FigureRow& row : kFigures) {
        QLabel& figure = *controls_.figure(row.figure);
        figure.setAccessibleDescription(qText(explanation(row.explained)));
        explainOnClick(figure, row.explained);
        marks_[indexOf(row.figure)] = new ShortMark(figure);
    }
    makeDragHandle(*controls_.background);
    connect(controls_.quit, &QuitButton::clicked, this, &QWidget::close);
    showFocusOnFirstKey(*this);
}

// The window's commands, made from their table; choosing one is something
// the user did, which the history hears of first.
void MainWindow::addCommands() {
    for (const CommandRow& row : commandRows()) {
        QAction* command = makeCommand(*this, row);
        connect(command, &QAction::triggered, this, [this, does = row.does] {
            history_.commandChosen();
            (this->*does)();
        });
        commands_.append(command);
    }
    QAction& undoStep = *commandDoing(commands_, &MainWindow::undo);
    QAction& redoStep = *commandDoing(commands_, &MainWindow::redo);
    nameSteps(undoStep, redoStep);

    const QRect panels = toPixels(kPanelArea);
    const QList<QLabel*> figures(controls_.figures.begin(), controls_.figures.end());
    makeUp_ = new MakeUpPanel(
        *this, panels, figures, [this] { return model_.makeUp(); },
        tr("%1 lists every key; a right-click opens the menu.")
            .arg(keysOf(*commandDoing(commands_, &MainWindow::showKeys))));
    pasteNotice_ = new NotePanel(*this, panels, tr("About the last paste"));
    keys_ = new KeysPanel(*this, panels, commands_);
    supply_ = new SupplyPanel(*this, panels);
    connect(supply_, &SupplyPanel::named, this, &MainWindow::nameSupply);
    menu_ = new CommandMenu(*this, menuGroups(commands_));
    offerMenu(undoStep, redoStep);
}

// The menu says what Undo and Redo would take back or do again; their short
// names stay for the keys panel.
void MainWindow::nameSteps(QAction& undoStep, QAction& redoStep) {
    const auto nameBy = [this](QAction* command, void (History::*stepChanged)(const QString&)) {
        connect(&history_, stepChanged, command,
                [command, name = command->text()](const QString& step) {
                    command->setText(step.isEmpty() ? name : tr("%1 %2").arg(name, step));
                });
    };
    nameBy(&undoStep, &History::undoTextChanged);
    nameBy(&redoStep, &History::redoTextChanged);
}

// A right-click on a list, a box or the figures opens the menu; one on the
// background drags the window. In the menu, Undo and Redo show whether there
// is anything to undo or redo; their keys always answer, if only to say that
// there is not.
void MainWindow::offerMenu(QAction& undoStep, QAction& redoStep) {
    for (QWidget* control : controls_.lists) {
        menu_->openOnRightClick(*control);
    }
    for (QWidget* control : controls_.boxes) {
        menu_->openOnRightClick(*control);
    }
    menu_->openOnRightClick(*controls_.figuresFrame);
    connect(menu_, &QMenu::aboutToShow, this, [this, &undoStep, &redoStep] {
        undoStep.setEnabled(history_.canUndo());
        redoStep.setEnabled(history_.canRedo());
    });
    connect(menu_, &QMenu::aboutToHide, this, [&undoStep, &redoStep] {
        undoStep.setEnabled(true);
        redoStep.setEnabled(true);
    });
}

void MainWindow::copyEstimate() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(machineText(model_)));
    say(tr("Estimate copied"));
}

void MainWindow::pasteMachine() {
    const auto read = readMachine(QGuiApplication::clipboard()->text().toStdString());
    if (const auto* refusal = std::get_if<PasteRefusal>(&read)) {
        explainRefusal(*refusal);
        return;
    }
    const auto& pasted = std::get<PastedMachine>(read);
    const Machine before = model_.machine();
    model_.apply(pasted.machine);
    history_.changed(stepName(&MainWindow::pasteMachine), before, model_.machine());
    const std::vector<std::string> otherwise = statedOtherwise(pasted, model_);
    if (otherwise.empty()) {
        say(pasted.machine.supply
                ? tr("Machine pasted, with a %1 W supply").arg(*pasted.machine.supply)
                : tr("Machine pasted"));
        return;
    }
    // What the text states otherwise is named in the paste notice.
    say(tr("Machine pasted; the watts in the text were worked out again"));
    QStringList rows;
    for (const std::string& row : otherwise) {
        rows.append(QString::fromStdString(row));
    }
    pasteNotice_->showText(tr("The machine was pasted; Kolva worked out again the watts that "
                              "the text states otherwise:"),
                           rows);
    pasteNotice_->takeFocus();
}

// The brief reason on the help line, the whole one in the paste notice.
void MainWindow::explainRefusal(const PasteRefusal& refusal) {
    const QString reason = QString::fromStdString(refusal.reason);
    const QString brief = QString::fromStdString(refusal.brief);
    const QString notPasted = tr("The machine was not pasted; nothing has changed.");
    if (refusal.line == 0) {
        say(brief);
        pasteNotice_->showText(
            notPasted, {reason, tr("Kolva reads a machine one part to a line, as it copies one: "
                                   "\u201cCPU: 2 \u00d7 Opteron\u201d.")});
        pasteNotice_->takeFocus();
        return;
    }
    say(tr("Line %1: %2").arg(refusal.line).arg(brief));
    pasteNotice_->showText(notPasted, {tr("Line %1 reads \u201c%2\u201d.")
                                           .arg(refusal.line)
                                           .arg(QString::fromStdString(refusal.text)),
                                       reason});
    pasteNotice_->takeFocus();
}

void MainWindow::startAgain() {
    const Machine before = model_.machine();
    model_.startAgain();
    history_.changed(stepName(&MainWindow::startAgain), before, model_.machine());
    makeUp_->dismiss();
    say(tr("Started again"));
    list(List::ProcessorModel)->setFocus(Qt::OtherFocusReason);
}

void MainWindow::undo() {
    if (!history_.undo()) {
        say(tr("Nothing to undo"));
    }
}

void MainWindow::redo() {
    if (!history_.redo()) {
        say(tr("Nothing to redo"));
    }
}

void MainWindow::chooseSupply() {
    supply_->ask(model_.supply());
}

void MainWindow::nameSupply(std::optional<int> rating) {
    const Machine before = model_.machine();
    model_.nameSupply(rating);
    history_.changed(rating ? tr("Name %1 W Supply").arg(*rating) : tr("Remove Supply"), before,
                     model_.machine());
    // The estimate's announcement tells the verdict, once the user pauses.
    const Figures figures = figuresOf(model_.estimate());
    model_.tell(rating ? verdictBrief(verdictFor(*rating, figures), figures)
                       : tr("No supply named").toStdString());
    showModel();
}

void MainWindow::showMakeUp() {
    makeUp_->showFocused();
}

void MainWindow::showKeys() {
    keys_->showFocused();
}

void MainWindow::openMenu() {
    menu_->openAtFocus();
}

void MainWindow::quit() {
    close();
}

QString MainWindow::stepName(void (MainWindow::*command)()) const {
    return commandDoing(commands_, command)->iconText();
}

std::optional<List> MainWindow::listOf(const QWidget* widget) const {
    const auto& lists = controls_.lists;
    const auto* found = std::find(lists.begin(), lists.end(), widget);
    return found == lists.end() ? std::nullopt
                                : std::optional(static_cast<List>(found - lists.begin()));
}

void MainWindow::restore(const Machine& machine, const QString& done) {
    model_.apply(machine);
    say(done);
}

void MainWindow::say(const QString& notice) {
    model_.tell(notice.toStdString());
    showModel();
    announce(*controls_.helpLine, notice);
}

// Centred on the screen; where the screen is too small for that, with its
// top-left corner on the screen, so that its banner can be seen and dragged.
void MainWindow::placeOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        QRect placed = rect();
        placed.moveCenter(available.center());
        placed.moveTopLeft(
            {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())});
        move(placed.topLeft());
    }
}

void MainWindow::showModel() {
    // A label without an accessible name of its own tells screen readers of
    // each new text as its new name.
    controls_.helpLine->setText(QString::fromStdString(model_.help()));
    const Figures figures = figuresOf(model_.estimate());
    const std::optional<int> supply = model_.supply();
    for (const FigureRow& row : kFigures) {
        QLabel& figure = *controls_.figure(row.figure);
        showFigure(figure, row.heading, model_.estimate().*row.value);
        const int value = figures[indexOf(row.figure)];
        const bool isShort = supply && value > *supply;
        marks_[indexOf(row.figure)]->mark(isShort);
        const QString described = qText(explanation(row.explained));
        setDescription(figure, isShort ? tr("%1; %2").arg(described, qText(shortOf(*supply, value)))
                                       : described);
    }
    // While a supply is named, how it fares stands in the credits line, where
    // it stays in sight as the help line moves on, and is told with the estimate.
    const QString verdict =
        supply ? qText(verdictBrief(verdictFor(*supply, figures), figures)) : QString();
    const QString credits = supply ? verdict : creditsText_;
    if (controls_.credits->text() != credits) {
        controls_.credits->setText(credits);
    }
    announcer_->show(supply ? tr("%1. %2").arg(reading(0), verdict) : reading(0));
    for (std::size_t i = 0; i < kListCount; ++i) {
        const ListState& state = model_.listState(static_cast<List>(i));
        QComboBox* combo = controls_.lists[i];
        if (combo->currentIndex() != state.entry) {
            combo->setCurrentIndex(state.entry);
        }
        combo->setEnabled(state.enabled);
    }
    // Only starting again, pasting and undoing change a box from here: the
    // model has already handled the change, so the box does not tell it again.
    for (std::size_t i = 0; i < kBoxCount; ++i) {
        QCheckBox* box = controls_.boxes[i];
        if (const bool checked = model_.isChecked(static_cast<Box>(i));
            box->isChecked() != checked) {
            const QSignalBlocker quiet(box);
            box->setChecked(checked);
        }
    }
    // What the last paste found is shown until the window next changes.
    pasteNotice_->dismiss();
    // The make-up is worked out only while it shows, so a pick costs no more.
    makeUp_->refresh();
}

}  // namespace kolva::ui
