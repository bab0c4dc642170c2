#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "look.hpp"
#include "main_window.hpp"
#include "note_panel.hpp"
#include "oracle.hpp"
#include "pasted_texts.hpp"
#include "window_driver.hpp"

using kolva::Box;
using kolva::Explained;
using kolva::List;
using kolva::Machine;
using kolva::oracle::Oracle;
using kolva::oracle::RefusedText;
using kolva::testing_support::figuresOf;
using kolva::testing_support::helpOf;
using kolva::testing_support::pickFromPopup;
using kolva::ui::MainWindow;

namespace {

constexpr int kSeeds = 5;
constexpr int kEventsPerSeed = 1000;

// One random user action through real input, mirrored on the oracle.
void applyRandomEvent(std::mt19937& random, MainWindow& window, Oracle& expected) {
    const int kind = std::uniform_int_distribution(0, 9)(random);
    if (kind < 6) {
        const auto list =
            static_cast<List>(std::uniform_int_distribution<int>(0, kolva::kListCount - 1)(random));
        QComboBox& combo = *window.list(list);
        const int entry = std::uniform_int_distribution(0, combo.count() - 1)(random);
        if (combo.isEnabled()) {
            QVERIFY(pickFromPopup(combo, entry));
        } else {
            // A disabled list neither opens nor changes.
            QTest::mouseClick(&combo, Qt::LeftButton);
        }
        expected.pick(list, entry);
    } else if (kind < 9) {
        const auto box =
            static_cast<Box>(std::uniform_int_distribution<int>(0, kolva::kBoxCount - 1)(random));
        QTest::mouseClick(window.checkBox(box), Qt::LeftButton);
        expected.toggle(box, !expected.checked(box));
    } else {
        const auto control = static_cast<Explained>(std::uniform_int_distribution(0, 3)(random));
        QTest::mouseClick(control == Explained::TecCaption
                              ? window.findChild<QWidget*>(QStringLiteral("Label18"))
                              : window.figure(indexOf(control) - indexOf(Explained::StockFigure)),
                          Qt::LeftButton);
        expected.explain(control);
    }
}

void verifyAgreement(const MainWindow& window, const Oracle& expected) {
    const auto figures = expected.figures();
    QCOMPARE(figuresOf(window).stock, QString::fromStdString(figures.stock));
    QCOMPARE(figuresOf(window).mild, QString::fromStdString(figures.mild));
    QCOMPARE(figuresOf(window).heavy, QString::fromStdString(figures.heavy));
    QCOMPARE(helpOf(window), QString::fromStdString(expected.help()));
    for (std::size_t i = 0; i < kolva::kListCount; ++i) {
        const auto list = static_cast<List>(i);
        QCOMPARE(window.list(list)->currentIndex(), expected.entry(list));
        QCOMPARE(window.list(list)->isEnabled(), expected.enabled(list));
    }
}

// Everything the window shows and tells, control by control.
QStringList stateOf(const MainWindow& window) {
    QStringList state;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        state.append(label->objectName() + QLatin1String(": ") + label->text() +
                     QLatin1String(" / ") + label->accessibleName());
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        state.append(list->objectName() + QLatin1String(": ") + list->currentText() +
                     (list->isEnabled() ? QLatin1String("") : QLatin1String(" (disabled)")));
    }
    for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
        state.append(box->objectName() + (box->isChecked() ? QLatin1String(": ticked")
                                                           : QLatin1String(": not ticked")));
    }
    return state;
}

QStringList withoutHelp(const QStringList& state) {
    return state.filter(QRegularExpression(QStringLiteral("^(?!help:)")));
}

// The window's state, then what Ctrl+C copies and shows.
QStringList stateAndCopyOf(MainWindow& window) {
    QStringList state = stateOf(window);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.append(QStringLiteral("the window never became active"));
    }
    QTest::keySequence(&window, QKeySequence::Copy);
    state.append(QGuiApplication::clipboard()->text());
    state.append(helpOf(window));
    return state;
}

// The history that a user expects, kept apart from Qt's undo stack: the
// machine after each step, the step now shown, and the closed list whose
// changes make up the last step while the user goes on changing it with the
// arrow keys or the wheel. A pick from an open list is a step of its own, and
// anything else the user does ends a run; walked back to where it began, a
// run is no step.
class ExpectedHistory {
public:
    explicit ExpectedHistory(const Machine& start) : steps_{start} {}

    // The user changed the closed `list`, or changed the machine some other
    // way (nullopt), and the window shows `now`.
    void changed(std::optional<List> list, const Machine& now) {
        if (!list || run_ != list) {
            ended();
            run_ = list;
        }
        if (now == steps_[at_]) {
            return;
        }
        if (inRun_) {
            steps_[at_] = now;
            if (steps_[at_] == steps_[at_ - 1]) {
                steps_.pop_back();
                --at_;
                inRun_ = false;
            }
            return;
        }
        steps_.resize(at_ + 1);
        steps_.push_back(now);
        ++at_;
        inRun_ = list.has_value();
    }
    void ended() {
        run_.reset();
        inRun_ = false;
    }
    // Whether there was a step to undo or redo.
    bool undo() {
        ended();
        return at_ > 0 && (--at_, true);
    }
    bool redo() {
        ended();
        return at_ + 1 < steps_.size() && (++at_, true);
    }
    const Machine& now() const { return steps_[at_]; }

private:
    std::vector<Machine> steps_;
    std::size_t at_ = 0;
    std::optional<List> run_;
    bool inRun_ = false;
};

QComboBox* focusedList() {
    return qobject_cast<QComboBox*>(QApplication::focusWidget());
}

// One notch of the mouse wheel over `list`, towards its next entry or its last.
void turnWheel(QComboBox& list, bool down) {
    const QPointF middle = list.rect().center();
    QWheelEvent notch(middle, list.mapToGlobal(middle), {}, QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &notch);
}

// One random thing a user does that the history hears of, through real input:
// a pick in a list (opened as a click opens it), an arrow key or a turn of
// the wheel on the focused list, Tab, a tick, undo, redo, starting again,
// copying, or pasting a machine copied before or a text that is none. Returns
// what it was, for a report.
QString doRandomly(std::mt19937& random, MainWindow& window, ExpectedHistory& expected,
                   QStringList& copies) {
    const int kind = std::uniform_int_distribution(0, 99)(random);
    QWidget* focus = QApplication::focusWidget();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
    };
    if (kind < 35) {
        const auto list =
            static_cast<List>(std::uniform_int_distribution<int>(0, kolva::kListCount - 1)(random));
        QComboBox& combo = *window.list(list);
        if (!combo.isEnabled()) {
            return QStringLiteral("nothing");
        }
        combo.setFocus(Qt::MouseFocusReason);
        pickFromPopup(combo, std::uniform_int_distribution(0, combo.count() - 1)(random));
        expected.changed(std::nullopt, window.model().machine());
        return QStringLiteral("pick in ") + combo.objectName();
    }
    if (kind < 50 && focusedList() != nullptr) {
        QComboBox* combo = focusedList();
        const bool down = kind % 2 == 0;
        QString how = QStringLiteral("arrow on ");
        if (kind < 44) {
            press(down ? Qt::Key_Down : Qt::Key_Up);
        } else {
            turnWheel(*combo, down);
            how = QStringLiteral("wheel on ");
        }
        for (std::size_t i = 0; i < kolva::kListCount; ++i) {
            if (window.list(static_cast<List>(i)) == combo) {
                expected.changed(static_cast<List>(i), window.model().machine());
            }
        }
        return how + combo->objectName();
    }
    if (kind < 60) {
        press(Qt::Key_Tab);
        expected.ended();
        return QStringLiteral("Tab");
    }
    if (kind < 70) {
        const auto box =
            static_cast<Box>(std::uniform_int_distribution<int>(0, kolva::kBoxCount - 1)(random));
        QTest::mouseClick(window.checkBox(box), Qt::LeftButton);
        expected.changed(std::nullopt, window.model().machine());
        return QStringLiteral("tick ") + window.checkBox(box)->text();
    }
    if (kind < 80) {
        press(Qt::Key_Z, Qt::ControlModifier);
        if (!expected.undo() && helpOf(window) != QLatin1String("Nothing to undo")) {
            return QStringLiteral("undo with nothing to undo said ") + helpOf(window);
        }
        return QStringLiteral("undo");
    }
    if (kind < 88) {
        press(kind < 84 ? Qt::Key_Y : Qt::Key_Z,
              kind < 84 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        if (!expected.redo() && helpOf(window) != QLatin1String("Nothing to redo")) {
            return QStringLiteral("redo with nothing to redo said ") + helpOf(window);
        }
        return QStringLiteral("redo");
    }
    if (kind < 91) {
        press(Qt::Key_N, Qt::ControlModifier);
        expected.changed(std::nullopt, window.model().machine());
        return QStringLiteral("start again");
    }
    if (kind < 95) {
        press(Qt::Key_C, Qt::ControlModifier);
        copies.append(QGuiApplication::clipboard()->text());
        expected.ended();
        return QStringLiteral("copy");
    }
    const auto copy = std::uniform_int_distribution<qsizetype>(0, copies.size())(random);
    QGuiApplication::clipboard()->setText(copy < copies.size() ? copies[copy]
                                                               : QStringLiteral("Hello"));
    press(Qt::Key_V, Qt::ControlModifier);
    expected.changed(std::nullopt, window.model().machine());
    return QStringLiteral("paste");
}

}  // namespace

class WindowSequenceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kolva::ui::prepareApplication(); }

    void windowAgreesWithOracleAfterEveryEvent() {
        int checked = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            MainWindow window;
            window.show();
            Oracle expected;
            for (int event = 0; event < kEventsPerSeed; ++event) {
                applyRandomEvent(random, window, expected);
                verifyAgreement(window, expected);
                if (QTest::currentTestFailed()) {
                    qCritical("replay with seed %d, failed at event %d", seed, event);
                    return;
                }
                ++checked;
            }
        }
        qInfo("window events checked against the oracle: %d", checked);
    }

    // Ctrl+N after any picks gives the window of a fresh start, copied text
    // and all; copying says so on the help line. Ctrl+V of what was copied
    // gives the machine back; of any other text it changes nothing but the
    // help line, which says why. Undo brings back the machine that starting
    // again or pasting replaced, and redo replaces it once more.
    void startingAgainGivesAFreshWindowAndPastingTheMachineBack() {
        MainWindow fresh;
        fresh.show();
        const QStringList expected = stateAndCopyOf(fresh);
        QCOMPARE(expected.last(), QStringLiteral("Estimate copied"));
        const QStringList freshState = withoutHelp(stateOf(fresh));
        for (int seed = 1; seed <= kSeeds; ++seed) {
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            MainWindow window;
            window.show();
            Oracle ignored;
            for (int event = 0; event < kEventsPerSeed / 10; ++event) {
                applyRandomEvent(random, window, ignored);
            }
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));

            QGuiApplication::clipboard()->setText(
                QStringLiteral("Kolva power supply estimate\n"
                               "CPU: 3 × Opteron\n"));
            const QStringList before = stateOf(window);
            QTest::keySequence(&window, QKeySequence::Paste);
            QCOMPARE(helpOf(window),
                     QStringLiteral("Line 2: Kolva counts 0, 1, 2, 4 or 8 processors"));
            QCOMPARE(withoutHelp(stateOf(window)), withoutHelp(before));

            QTest::keySequence(&window, QKeySequence::Copy);
            const QString copied = QGuiApplication::clipboard()->text();
            QTest::keySequence(&window, QKeySequence::New);
            QCOMPARE(helpOf(window), QStringLiteral("Started again"));
            QCOMPARE(withoutHelp(stateOf(window)), freshState);
            QCOMPARE(withoutHelp(stateAndCopyOf(window)), withoutHelp(expected));

            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(helpOf(window), QStringLiteral("Undone: Start Again"));
            QCOMPARE(withoutHelp(stateOf(window)), withoutHelp(before));
            QCOMPARE(stateAndCopyOf(window).constLast(), QStringLiteral("Estimate copied"));
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(withoutHelp(stateOf(window)), freshState);

            QGuiApplication::clipboard()->setText(copied);
            QTest::keySequence(&window, QKeySequence::Paste);
            QCOMPARE(helpOf(window), QStringLiteral("Machine pasted"));
            // Figures that its parts do not give are worked out again, and said to be.
            QGuiApplication::clipboard()->setText(copied + QStringLiteral("Stock Speeds: 9 Watts"));
            QTest::keySequence(&window, QKeySequence::Paste);
            QCOMPARE(helpOf(window),
                     QStringLiteral("Machine pasted; the watts in the text were worked out again"));
            QVERIFY(window.pasteNotice()->isVisible());
            QVERIFY2(window.pasteNotice()->text().contains(
                         QStringLiteral("Stock Speeds: 9 Watts in the text, ")),
                     qPrintable(window.pasteNotice()->text()));
            const QLabel& help = *window.helpLine();
            QVERIFY(help.fontMetrics().horizontalAdvance(help.text()) <=
                    help.contentsRect().width());
            QTest::keySequence(&window, QKeySequence::Copy);
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
            const QStringList pasted = withoutHelp(stateOf(window));
            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(withoutHelp(stateOf(window)), freshState);
            QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(helpOf(window), QStringLiteral("Redone: Paste Machine"));
            QCOMPARE(withoutHelp(stateOf(window)), pasted);
        }
    }

    // Whatever a user does, in whatever order, each undo brings back exactly
    // the machine before the last step and each redo the one after it, as a
    // history kept apart from Qt's says; no step is ever lost or out of
    // reach, and with nothing to undo or redo Kolva says so.
    void undoAndRedoFollowEveryStepTheUserTook() {
        constexpr int kHistorySeeds = 3;
        constexpr int kActions = 400;
        for (int seed = 1; seed <= kHistorySeeds; ++seed) {
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            MainWindow window;
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            ExpectedHistory expected(window.model().machine());
            QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(helpOf(window), QStringLiteral("Nothing to undo"));
            QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(helpOf(window), QStringLiteral("Nothing to redo"));
            QStringList copies;
            QStringList done;
            for (int action = 0; action < kActions; ++action) {
                done.append(doRandomly(random, window, expected, copies));
                QVERIFY2(!done.constLast().contains(QLatin1String(" said ")) &&
                             window.model().machine() == expected.now(),
                         qPrintable(QStringLiteral("seed %1, after: %2")
                                        .arg(seed)
                                        .arg(done.mid(std::max<qsizetype>(0, done.size() - 12))
                                                 .join(QLatin1String(", ")))));
            }
        }
    }

    // Whatever the clipboard holds that is no machine, pasting it changes
    // nothing but the help line, which says why in a line that fits it whole,
    // and a panel that says it in full.
    void everyRefusedPasteChangesNothingAndItsReasonFits() {
        MainWindow window;
        window.show();
        std::mt19937 random(1);
        Oracle ignored;
        for (int event = 0; event < kEventsPerSeed / 10; ++event) {
            applyRandomEvent(random, window, ignored);
        }
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QStringList before = withoutHelp(stateOf(window));
        const QLabel& help = *window.helpLine();
        for (const RefusedText& refused : kolva::oracle::refusedTexts()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(refused.text));
            QTest::keySequence(&window, QKeySequence::Paste);
            const QString said =
                QString::fromStdString(refused.name) + QLatin1String(": ") + helpOf(window);
            QVERIFY2(withoutHelp(stateOf(window)) == before, qPrintable(said));
            QVERIFY2(
                help.fontMetrics().horizontalAdvance(help.text()) <= help.contentsRect().width(),
                qPrintable(said + QLatin1String(" is wider than the help line")));
            QVERIFY2(
                window.pasteNotice()->isVisible() &&
                    window.pasteNotice()->text().contains(QString::fromStdString(refused.reason)),
                qPrintable(said + QLatin1String(": the whole reason is not in the panel")));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.pasteNotice()->isVisible());
    }
};

QTEST_MAIN(WindowSequenceTest)
#include "window_sequence_test.moc"
