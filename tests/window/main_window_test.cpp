/*
 * Drives a real MainWindow through Qt Test to check what a user sees after picks, box clicks,
 * hovers and keys. It covers the help line and the three figures, the note panels that commands
 * show and how they give the keyboard back, and naming a supply with F2 and undoing it. It also
 * covers the menu, Tab order, dragging the frameless window and painting. Each slot builds its own
 * window, so no state passes between tests, and initTestCase prepares the application once before
 * all of them. Reading figures and help and choosing list entries go through the window_driver
 * helpers, and tests that rely on focus first wait for the window to become active.
 */
#include "main_window.hpp"
#include "makeup_panel.hpp"
#include "note_panel.hpp"
#include "supply_panel.hpp"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "look.hpp"
#include "window_driver.hpp"

using kolva::Box;
using kolva::List;
using kolva::testing_support::figuresOf;
using kolva::testing_support::helpOf;
using kolva::testing_support::pickFromPopup;
using kolva::ui::MainWindow;
using kolva::ui::MakeUpPanel;
using kolva::ui::NotePanel;

namespace {

// Sends a mouse event synchronously with an explicit button and held-buttons state. This lets a
// test press, move and release as separate steps, as a drag needs, instead of using QTest's paired
// click.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held) {
    // The global position is mapped from the same local point, so both positions in the event
    // describe one spot.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Counts the paint events that reach a widget.
class PaintCounter final : public QObject {
public:
    // Parented to the watched widget, so it is destroyed with it, and installed as that widget's
    // own event filter.
    explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    int count() const { return count_; }

protected:
    // Counts without consuming: returning false lets every event, paints included, go on to the
    // widget.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int count_ = 0;
};

}  // namespace

// Qt Test runs each private slot as a test case in declaration order. Each _data slot supplies
// rows for the slot of the same name without _data.
class MainWindowTest : public QObject {
    Q_OBJECT

    // How the make-up looks for a SCSI card when Shift+F1 first shows it.
    static QImage makeUpShownFirstByKeyboard() {
        // Uses a window of its own, so the image shows a first keyboard show untouched by anything
        // the calling test did.
        MainWindow window;
        window.show();
        // If the window never becomes active, this returns a null image, which then fails the
        // caller's equality check.
        if (!QTest::qWaitForWindowActive(&window)) {
            return {};
        }
        QTest::mouseClick(window.checkBox(Box::ScsiCard), Qt::LeftButton);
        QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
        // Grabs the window's pixels within the panel's geometry, the same region the caller grabs
        // later, so the two images can be compared pixel for pixel.
        return window.grab(window.makeUpPanel()->geometry()).toImage();
    }

private Q_SLOTS:
    void initTestCase() { kolva::ui::prepareApplication(); }

    // A fresh window must show its startup help text and 0 for all three figures. Every list must
    // be on its first entry and none may be editable. Both device lists must be disabled, and the
    // window must be frameless with a fixed size of 425 × 551.
    void startupShowsEntryZeroAndZeroFigures() {
        MainWindow window;
        QCOMPARE(helpOf(window), QStringLiteral("Kolva v1.0"));
        QCOMPARE(figuresOf(window).stock, QStringLiteral("0"));
        QCOMPARE(figuresOf(window).mild, QStringLiteral("0"));
        QCOMPARE(figuresOf(window).heavy, QStringLiteral("0"));
        for (QComboBox* combo : window.findChildren<QComboBox*>()) {
            QCOMPARE(combo->currentIndex(), 0);
            QVERIFY2(!combo->isEditable(), qPrintable(combo->objectName()));
        }
        QVERIFY(!window.list(List::UsbDevices)->isEnabled());
        QVERIFY(!window.list(List::FirewireDevices)->isEnabled());
        QCOMPARE(window.list(List::ProcessorModel)->currentText(),
                 QStringLiteral("Select From Below"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.size(), QSize(425, 551));
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    void processorJourney() {
        MainWindow window;
        window.show();
        QVERIFY(pickFromPopup(*window.list(List::ProcessorModel),
                              QStringLiteral("Pentium 4 Prescott")));
        QCOMPARE(helpOf(window), QStringLiteral("Central Processing Unit"));
        // A model alone counts nothing yet, so the figure stays 0 until a count is picked.
        QCOMPARE(figuresOf(window).stock, QStringLiteral("0"));
        QVERIFY(pickFromPopup(*window.list(List::ProcessorCount), QStringLiteral("2")));
        QCOMPARE(helpOf(window), QStringLiteral("# of CPU's in system"));
        // 178 + 35 = 213; 223.65; 234.3
        QCOMPARE(figuresOf(window).stock, QStringLiteral("213"));
        // The figures are cut, not rounded to nearest: 223.65 shows as 223 and 234.3 as 234.
        QCOMPARE(figuresOf(window).mild, QStringLiteral("223"));
        QCOMPARE(figuresOf(window).heavy, QStringLiteral("234"));

        // A blank separator shows empty but keeps the processor counted.
        QVERIFY(pickFromPopup(*window.list(List::ProcessorModel), QString()));
        QCOMPARE(window.list(List::ProcessorModel)->currentText(), QString());
        QCOMPARE(figuresOf(window).stock, QStringLiteral("213"));
    }

    void keyboardPicksReachTheEstimate() {
        MainWindow window;
        window.show();
        QComboBox* disks = window.list(List::HardDrives);
        disks->setFocus();
        // Two Down presses from index 0 land on 2. The figure 85 is the 35 W overhead plus two
        // drives at 25 W each, the rate kCopiedByKolva100's working gives.
        QTest::keyClick(disks, Qt::Key_Down);
        QTest::keyClick(disks, Qt::Key_Down);
        QCOMPARE(disks->currentText(), QStringLiteral("2"));
        QCOMPARE(helpOf(window), QStringLiteral("# of Hard Disk Drives in system"));
        QCOMPARE(figuresOf(window).stock, QStringLiteral("85"));
        QTest::keyClicks(disks, QStringLiteral("x"));
        QCOMPARE(disks->currentText(), QStringLiteral("2"));
    }

    void busBoxEnablesAndResetsItsList() {
        MainWindow window;
        window.show();
        QCheckBox* usb = window.checkBox(Box::UsbController);
        QComboBox* devices = window.list(List::UsbDevices);
        // Ticking the USB box alone gives 45: the 35 W overhead plus the 10 W that
        // kCopiedByKolva100's working gives for USB Enabled.
        QTest::mouseClick(usb, Qt::LeftButton);
        QVERIFY(usb->isChecked());
        QVERIFY(devices->isEnabled());
        QCOMPARE(helpOf(window), QStringLiteral("Indicates a USB controller is present in system"));
        QCOMPARE(figuresOf(window).stock, QStringLiteral("45"));

        // Four devices at 5 W add 20, making 65, and 65 × 1.1 = 71.5 is cut to 71.
        QVERIFY(pickFromPopup(*devices, QStringLiteral("4")));
        QCOMPARE(figuresOf(window).stock, QStringLiteral("65"));
        QCOMPARE(figuresOf(window).heavy, QStringLiteral("71"));

        // Unticking disables the list and resets it to 0. With nothing counted, the figure reads 0
        // rather than the 35 W overhead alone.
        QTest::mouseClick(usb, Qt::LeftButton);
        QVERIFY(!devices->isEnabled());
        QCOMPARE(devices->currentText(), QStringLiteral("0"));
        QCOMPARE(figuresOf(window).stock, QStringLiteral("0"));
    }

    void componentBoxToggles() {
        MainWindow window;
        window.show();
        QCheckBox* scsi = window.checkBox(Box::ScsiCard);
        QTest::mouseClick(scsi, Qt::LeftButton);
        // One SCSI card at 25 W plus the 35 W overhead.
        QCOMPARE(figuresOf(window).stock, QStringLiteral("60"));
        scsi->setFocus();
        // Space on the focused box toggles it as a click does.
        QTest::keyClick(scsi, Qt::Key_Space);
        QVERIFY(!scsi->isChecked());
        QCOMPARE(figuresOf(window).stock, QStringLiteral("0"));
    }

    void explanationsChangeOnlyTheHelpLine_data() {
        // Each row names a control by the window's own object name and gives the help text a click
        // on it must show. The last row's label leaves the startup text in place.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("help");
        QTest::newRow("tec caption") << "Label18"
                                     << "Thermoelectret, or Peltier cooling";
        QTest::newRow("stock figure") << "Label4"
                                      << "Suggested wattage requirement";
        QTest::newRow("mild figure") << "Text31"
                                     << "Suggested wattage requirement while mildly overclocked";
        QTest::newRow("heavy figure") << "Text32"
                                      << "Suggested wattage requirement while heavily overclocked";
        QTest::newRow("other label is inert") << "Label10"
                                              << "Kolva v1.0";
    }

    void explanationsChangeOnlyTheHelpLine() {
        QFETCH(QString, control);
        QFETCH(QString, help);
        MainWindow window;
        window.show();
        // Found by object name, so a renamed control fails the QVERIFY below instead of being
        // skipped.
        auto* widget = window.findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(helpOf(window), help);
        // Clicking an explanation must not touch the estimate.
        QCOMPARE(figuresOf(window).stock, QStringLiteral("0"));
    }

    // A figure hovered, or Ctrl+F1 from the keyboard (figure -1): the
    // make-up shows above the figures until Escape, which gives the keyboard
    // back and does nothing else. Shown again from the keyboard it looks as
    // it looks when the keyboard shows it first, and Tab gives the keyboard
    // back too.
    void theMakeUpShowsAboveTheFiguresUntilEscape_data() {
        // Rows 0 to 2 hover the figure of that index. The negative rows press F1 instead, with
        // Shift (-1) or Ctrl (-2).
        QTest::addColumn<int>("figure");
        QTest::newRow("stock") << 0;
        QTest::newRow("mild") << 1;
        QTest::newRow("heavy") << 2;
        QTest::newRow("Shift+F1") << -1;
        QTest::newRow("Ctrl+F1") << -2;
    }

    void theMakeUpShowsAboveTheFiguresUntilEscape() {
        QFETCH(int, figure);
        // Taken from a separate window before this test's window exists, as the reference for the
        // keyboard show at the end.
        const QImage firstShown = makeUpShownFirstByKeyboard();
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(window.checkBox(Box::ScsiCard), Qt::LeftButton);
        // Whatever has focus after the box is clicked is what every close must give back.
        QWidget* focused = QApplication::focusWidget();
        if (figure < 0) {
            QTest::keyClick(&window, Qt::Key_F1,
                            figure == -1 ? Qt::ShiftModifier : Qt::ControlModifier);
        } else {
            QWidget* label = window.figure(static_cast<std::size_t>(figure));
            const QPoint middle = label->rect().center();
            // A ToolTip help event sent straight to the label stands for the pointer resting over
            // it.
            QHelpEvent hover(QEvent::ToolTip, middle, label->mapToGlobal(middle));
            QApplication::sendEvent(label, &hover);
        }
        QVERIFY(window.makeUpPanel() != nullptr);
        const MakeUpPanel& panel = *window.makeUpPanel();
        QVERIFY(panel.isVisible());
        // Shown by hovering, it leaves the keyboard where it was, and a click
        // on its text or its edge closes it and goes no further: the text's
        // cursor stays where it was.
        const auto* text = panel.findChild<QTextEdit*>();
        // Only the hover rows run these checks, since only a hover show leaves focus where it was.
        if (figure >= 0) {
            QCOMPARE(QApplication::focusWidget(), focused);
            // Clicks the text's viewport, then the widget named makeUp. After each click the panel
            // must be hidden, with the cursor and focus unmoved, and a fresh hover shows it again
            // for the next click and the checks below.
            for (QWidget* clicked :
                 {text->viewport(), window.findChild<QWidget*>(QStringLiteral("makeUp"))}) {
                const int cursor = text->textCursor().position();
                // The click lands 4 pixels in from the widget's left edge, halfway down.
                QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, clicked->height() / 2));
                QVERIFY2(!panel.isVisible(), qPrintable(clicked->objectName()));
                QCOMPARE(text->textCursor().position(), cursor);
                QCOMPARE(QApplication::focusWidget(), focused);
                QWidget* label = window.figure(static_cast<std::size_t>(figure));
                const QPoint middle = label->rect().center();
                QHelpEvent hover(QEvent::ToolTip, middle, label->mapToGlobal(middle));
                QApplication::sendEvent(label, &hover);
                QVERIFY(panel.isVisible());
            }
        }
        // Shown by hovering, it ends by saying where the commands are.
        QCOMPARE(panel.text(),
                 QStringLiteral("How the estimate is made:\n"
                                "Supplies that cover it: 150 W at stock speeds, 150 W under a "
                                "heavy overclock.\n"
                                "SCSI Card\t\t25 W\n"
                                "Overhead\t\t35 W\n"
                                "Stock Speeds\ttotal\t60 W\n"
                                "Mild Overclock\t60 × 1.05\t63 W\n"
                                "Heavy Overclock\t60 × 1.1\t66 W") +
                     (figure >= 0 ? QStringLiteral("\nF1 lists every key; a right-click opens "
                                                   "the menu.")
                                  : QString()));
        const auto* figures = window.findChild<QWidget*>(QStringLiteral("Frame2"));
        // Compared in window coordinates: the panel's bottom edge must lie above the top of the
        // widget named Frame2.
        QVERIFY(panel.geometry().bottom() < figures->mapTo(&window, QPoint()).y());
        // Escape goes to whatever holds the keyboard, which for a hover show is still the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!panel.isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        // The Escape must not reach the box and untick it.
        QCOMPARE(window.checkBox(Box::ScsiCard)->isChecked(), true);

        // After a hover show and Escape, a keyboard show must look exactly like a first one in a
        // fresh window, so nothing the earlier steps left behind may change its pixels.
        QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(panel.isVisible());
        QVERIFY2(window.grab(panel.geometry()).toImage() == firstShown,
                 "the make-up looks otherwise than when the keyboard first shows it");
        // Tab closes the panel too, and focus goes back to the box rather than moving on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!panel.isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // Every panel that a command shows has the keyboard, says how to close
    // it and has a button for the pointer that does; a click in its text
    // selects it. A click on a list in sight beside it closes it and reaches
    // the list, and Escape closes it too; the keyboard goes back where it was.
    void everyPanelSaysHowToCloseItAndStepsAside_data() {
        QTest::addColumn<QKeySequence>("key");
        // Only the paste row fills the clipboard, with three processors, a count the refused table
        // rejects, so pasting shows a notice. The other rows set an empty text.
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("make-up") << QKeySequence(Qt::SHIFT | Qt::Key_F1) << QString();
        QTest::newRow("keys") << QKeySequence(Qt::Key_F1) << QString();
        QTest::newRow("paste notice")
            << QKeySequence(QKeySequence::Paste) << QStringLiteral("CPU: 3 × Opteron");
        QTest::newRow("supply") << QKeySequence(Qt::Key_F2) << QString();
    }

    void everyPanelSaysHowToCloseItAndStepsAside() {
        QFETCH(QKeySequence, key);
        QFETCH(QString, clipboard);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Set for every row, so a row without clipboard text does not inherit one from an earlier
        // row.
        QGuiApplication::clipboard()->setText(clipboard);
        QWidget* box = window.checkBox(Box::TvTuner);
        // Focuses the TV tuner box, sends the row's key, then climbs from the focus widget to the
        // nearest NotePanel ancestor. It returns null unless the panel has taken the keyboard.
        const auto shown = [&] {
            box->setFocus();
            QTest::keySequence(&window, key);
            QWidget* inside = QApplication::focusWidget();
            while (inside != nullptr && qobject_cast<NotePanel*>(inside) == nullptr) {
                inside = inside->parentWidget();
            }
            return qobject_cast<NotePanel*>(inside);
        };
        NotePanel* panel = shown();
        QVERIFY(panel != nullptr && panel->isVisible());
        // The panel must lie wholly inside the window.
        QVERIFY(window.rect().contains(panel->geometry()));
        auto* close = panel->findChild<QToolButton*>();
        QVERIFY(close != nullptr && panel->rect().contains(close->geometry()));
        QVERIFY2(close->text().contains(QLatin1String("Close")) &&
                     close->text().contains(QLatin1String("Esc")),
                 qPrintable(close->text()));
        auto* text = panel->findChild<QTextEdit*>();
        // The button stands beside the heading, over none of the rows.
        const QRect firstRow = text->document()
                                   ->documentLayout()
                                   ->blockBoundingRect(text->document()->firstBlock().next())
                                   .toAlignedRect()
                                   .translated(text->viewport()->mapTo(panel, QPoint()));
        QVERIFY2(!close->geometry().intersects(firstRow),
                 qPrintable(QStringLiteral("button %1,%2 %3 high; first row from %4")
                                .arg(close->x())
                                .arg(close->y())
                                .arg(close->height())
                                .arg(firstRow.top())));
        // A double-click at (20, 6) in the viewport must select text and leave the panel open.
        QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 6));
        QVERIFY(panel->isVisible() && text->textCursor().hasSelection());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        // The close button hands the keyboard back to the box that had it.
        QCOMPARE(QApplication::focusWidget(), box);

        // A second show reuses the same panel object.
        QVERIFY(shown() == panel);
        QComboBox* disks = window.list(List::HardDrives);
        // The hard drive list must not lie under the panel, so the click below reaches the list
        // itself.
        QVERIFY(
            !panel->geometry().intersects(QRect(disks->mapTo(&window, QPoint()), disks->size())));
        QTest::mouseClick(disks, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        // The list's popup opens asynchronously, so the test waits for it, then closes it before
        // the next show.
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

        QVERIFY(shown() == panel);
        // The third show is closed by Escape alone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Naming a supply with F2 marks each figure it does not cover and says
    // how it fares on the help line, in a line that fits it; a rating that is
    // none changes nothing and the field says why; naming, changing and
    // removing it are steps to undo; removed, the figures look as before.
    void namingASupplyMarksTheFiguresItDoesNotCover() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The picks total 301 W: 110 + 2 × 10 + 80 + 25 + 25 + 2 × 3 + 35, at the rates
        // kCopiedByKolva100 lists. The mild figure is then 316.05, cut to 316, and the heavy one
        // 331.1, cut to 331.
        for (const auto& [list, entry] :
             {std::pair(List::ProcessorModel, "Athlon 64 X2 Toledo"),
              std::pair(List::ProcessorCount, "1"), std::pair(List::MemoryType, "DDR SDRAM"),
              std::pair(List::MemoryStickCount, "2"),
              std::pair(List::GraphicsCardModel, "GeForce 7800 GTX"),
              std::pair(List::GraphicsCardCount, "1"), std::pair(List::OpticalDrive1, "DVDRW"),
              std::pair(List::HardDrives, "1"), std::pair(List::SystemFans, "2")}) {
            QVERIFY(pickFromPopup(*window.list(list), QString::fromLatin1(entry)));
        }
        QCOMPARE(figuresOf(window).heavy, QStringLiteral("331"));
        QWidget& figures = *window.figure(0)->parentWidget();
        const QImage unmarked = figures.grab().toImage();
        // For each figure, gives '!' when its first child widget is visible and '.' when it is
        // hidden.
        const auto marked = [&] {
            QString marks;
            for (std::size_t i = 0; i < 3; ++i) {
                marks += window.figure(i)->findChild<QWidget*>()->isVisible() ? QLatin1Char('!')
                                                                              : QLatin1Char('.');
            }
            return marks;
        };
        // Opens the supply field with F2 and returns the text selected in it, which is the rating
        // named before or empty. It then clears that text with Backspace, types the new rating and
        // ends with `ending`. If the field did not get the keyboard, it returns a failure text
        // instead.
        const auto name = [&](const QString& typed, Qt::Key ending = Qt::Key_Return) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (field == nullptr) {
                return QStringLiteral("the field has not the keyboard");
            }
            QString shown = field->selectedText();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, typed);
            QTest::keyClick(QApplication::focusWidget(), ending);
            return shown;
        };
        const QLabel& help = *window.helpLine();
        // True when the help text, in the label's font, is no wider than the label's contents, so
        // nothing is cut off.
        const auto fits = [&] {
            return help.fontMetrics().horizontalAdvance(help.text()) <= help.contentsRect().width();
        };

        // No supply is named yet, so the field starts empty. 300 W is 1 W short of the 301 W stock
        // figure, so all three figures are marked.
        QCOMPARE(name(QStringLiteral("300")), QString());
        QCOMPARE(helpOf(window),
                 QStringLiteral("Your 300 W supply is 1 W short; buy at least 350 W"));
        QVERIFY(fits());
        QCOMPARE(marked(), QStringLiteral("!!!"));
        QVERIFY(window.figure(0)->accessibleDescription().endsWith(
            QLatin1String("your 300 W supply is 1 W short of it")));
        QVERIFY(figures.grab().toImage() != unmarked);
        // 320 W covers stock 301 and mild 316 but is 11 W short of heavy 331. Only the last figure
        // is marked, and the stock figure's description returns to plain.
        QCOMPARE(name(QStringLiteral("320")), QStringLiteral("300"));
        QCOMPARE(helpOf(window),
                 QStringLiteral("Your 320 W supply is 11 W short of a heavy overclock"));
        QVERIFY(fits());
        QCOMPARE(marked(), QStringLiteral("..!"));
        QCOMPARE(window.figure(0)->accessibleDescription(),
                 QStringLiteral("Suggested wattage requirement"));
        // The credits line keeps saying how the supply fares as the help line moves on.
        const QLabel& credits = *window.findChild<QLabel*>(QStringLiteral("Label1"));
        const QString creditsText =
            QStringLiteral("Kolva v1.0  \u00b7  free software under the MIT licence");
        // The sound card moves the help line to its own text while the credits line takes over the
        // supply status. Being 3 W short means the mild figure rose to 323. Unticking the box
        // again brings the figures back to 301 W stock.
        QTest::mouseClick(window.checkBox(Box::SoundCard), Qt::LeftButton);
        QCOMPARE(credits.text(),
                 QStringLiteral("Your 320 W supply is 3 W short of a mild overclock"));
        QTest::mouseClick(window.checkBox(Box::SoundCard), Qt::LeftButton);

        // Tab names what was typed, as Return does; so does a click elsewhere.
        QCOMPARE(name(QStringLiteral("330"), Qt::Key_Tab), QStringLiteral("320"));
        QCOMPARE(window.model().supply(), std::optional(330));
        // Typing replaces the selected rating, so no Backspace is needed. The click on a list
        // commits 320 and also opens that list's popup, which is closed below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("320"));
        QTest::mouseClick(window.list(List::HardDrives), Qt::LeftButton);
        QCOMPARE(window.model().supply(), std::optional(320));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);

        // A fractional rating is refused: the supply panel explains why, and the supply stays at
        // 320.
        QCOMPARE(name(QStringLiteral("350.5")), QStringLiteral("320"));
        QVERIFY(window.supplyPanel()->isVisible());
        QVERIFY(window.supplyPanel()->text().contains(
            QLatin1String("Supplies are rated in whole watts, not 350.5 W")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.supplyPanel()->isVisible());
        QCOMPARE(window.model().supply(), std::optional(320));

        // Undo gives 330, so the refused entry made no undo step; Ctrl+Y then redoes to 320.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.model().supply(), std::optional(330));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.model().supply(), std::optional(320));
        // Naming nothing removes the supply. The marks disappear, the figures look as first
        // grabbed and the credits return to their own text.
        QCOMPARE(name(QString()), QStringLiteral("320"));
        QCOMPARE(marked(), QStringLiteral("..."));
        QVERIFY(figures.grab().toImage() == unmarked);
        QCOMPARE(credits.text(), creditsText);
        // Ctrl+Z undoes the removal and brings 320 back; Start Again (Ctrl+N) then clears the
        // supply.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.model().supply(), std::optional(320));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.model().supply(), std::nullopt);
        QCOMPARE(marked(), QStringLiteral("..."));
    }

    // With every part chosen, each line of the make-up is named by a caption
    // the window shows, alone or followed by its frame's ("Additional PCI
    // Cards"), and the parts come in the window's Tab order.
    void everyMakeUpLineIsNamedAsTheWindowNamesIt() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The boxes are ticked first, so the device lists that their bus boxes enable can take the
        // End key below.
        for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
            box->click();
        }
        for (std::size_t i = 0; i < kolva::kListCount; ++i) {
            QComboBox& list = *window.list(static_cast<List>(i));
            // End selects each list's last entry, which the QCOMPARE confirms.
            QTest::keyClick(&list, Qt::Key_End);
            QCOMPARE(list.currentIndex(), list.count() - 1);
        }
        // Each control's names, in Tab order from the first list.
        QList<QStringList> names;
        QWidget* control = window.list(List::ProcessorModel);
        // Walks the focus chain once round from the processor list, keeping only lists and boxes
        // whose parent is a group box, so `names` follows the Tab order.
        do {
            const auto* frame = qobject_cast<const QGroupBox*>(control->parentWidget());
            if (frame == nullptr || (qobject_cast<QComboBox*>(control) == nullptr &&
                                     qobject_cast<QCheckBox*>(control) == nullptr)) {
                control = control->nextInFocusChain();
                continue;
            }
            // A box by its caption; a list by its frame's caption, by the
            // caption on its left, or by both ("Additional PCI Cards").
            QStringList own{frame->title()};
            if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
                own = {box->text()};
            }
            for (const QLabel* label : frame->findChildren<QLabel*>()) {
                // The label's text without its last character, the colon that the test below
                // checks for.
                const QString caption = label->text().chopped(1);
                const QRect at = label->geometry();
                const QRect list = control->geometry();
                // A label names a list when it ends in ':', starts left of the list and overlaps
                // it vertically.
                if (qobject_cast<QComboBox*>(control) != nullptr &&
                    label->text().endsWith(QLatin1Char(':')) && at.left() < list.left() &&
                    at.top() < list.bottom() && list.top() < at.bottom()) {
                    own += {caption, caption + QLatin1Char(' ') + frame->title()};
                }
            }
            names.append(own);
            control = control->nextInFocusChain();
        } while (control != window.list(List::ProcessorModel));

        QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(window.makeUpPanel() != nullptr);
        const QStringList lines = window.makeUpPanel()->text().split(QLatin1Char('\n'));
        qsizetype at = 0;
        // Skips the heading. Each named line must match a control at or after the one the previous
        // line matched, so a part listed out of Tab order runs `at` off the end and fails.
        for (const QString& line : lines.mid(1)) {
            // A sentence alone, such as the sizes that cover the figures, names no part.
            if (!line.contains(QLatin1Char('\t'))) {
                continue;
            }
            const QString name = line.section(QLatin1Char('\t'), 0, 0);
            // Checking ends at the Overhead line.
            if (name == QLatin1String("Overhead")) {
                break;
            }
            while (at < names.size() && !names[at].contains(name)) {
                ++at;
            }
            QVERIFY2(at < names.size(),
                     qPrintable(name + QLatin1String(" is not named so in the "
                                                     "window, or out of order")));
        }
    }

    // The window's one menu opens from the keyboard anywhere in the window
    // (Shift+F10, the Menu key) and with a right-click on a list, a box or the
    // result frame: its headings, figures and units. It offers every command
    // with its key and a letter to choose it by.
    void theMenuOpensAsDesktopProgramsOpenTheirs() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The open menu is whatever popup is active, cast to QMenu; this is null when no popup is
        // open or when another kind of popup is.
        const auto openMenu = [] {
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        // Escape closes the menu, and the wait makes sure it is gone before the next step.
        const auto close = [&openMenu] {
            QTest::keyClick(openMenu(), Qt::Key_Escape);
            QTRY_VERIFY(openMenu() == nullptr);
        };
        window.checkBox(Box::TvTuner)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(openMenu() != nullptr);
        QStringList offered;
        // Collects every non-separator command as its text, with & before its letter, followed by
        // its shortcut.
        for (const QAction* command : openMenu()->actions()) {
            if (!command->isSeparator()) {
                offered.append(command->text() + QLatin1Char(' ') + command->shortcut().toString());
            }
        }
        QCOMPARE(offered.join(QLatin1String(", ")),
                 QStringLiteral("&Copy Estimate Ctrl+C, &Paste Machine Ctrl+V, &Undo Ctrl+Z, "
                                "&Redo Ctrl+Shift+Z, &Start Again Ctrl+N, Your &Supply… F2, "
                                "&How the Estimate Is Made Shift+F1, &Keyboard Shortcuts F1, "
                                "&Quit Ctrl+Q"));
        close();
        // Closing the menu gives the keyboard back to the box it opened from.
        QCOMPARE(QApplication::focusWidget(), window.checkBox(Box::TvTuner));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTRY_VERIFY(openMenu() != nullptr);
        close();

        // A letter chooses its command: K, the keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
        QTRY_VERIFY(openMenu() != nullptr);
        // K is the letter marked in "&Keyboard Shortcuts", so pressing it closes the menu and
        // opens the keys panel.
        QTest::keyClick(openMenu(), Qt::Key_K);
        QTRY_VERIFY(openMenu() == nullptr);
        const auto* keys = window.findChild<const QWidget*>(QStringLiteral("keys"));
        QVERIFY(keys != nullptr && keys->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), window.checkBox(Box::TvTuner));

        // Every child of the figures' parent frame, plus one list and one box, gets a synthetic
        // right-click, and each must open the menu.
        const QWidget* frame = window.figure(0)->parentWidget();
        QList<QWidget*> rightClicked = frame->findChildren<QWidget*>();
        rightClicked += {window.list(List::HardDrives), window.checkBox(Box::SoundCard)};
        for (QWidget* part : rightClicked) {
            const QPoint middle = part->rect().center();
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, middle,
                                         part->mapToGlobal(middle));
            QApplication::sendEvent(part, &rightClick);
            QVERIFY2(openMenu() != nullptr, qPrintable(part->objectName()));
            close();
        }
    }

    // From the graphics card count, Tab goes to the water pump box. From the USB box, it skips the
    // disabled USB device list and goes to the Firewire box. Once Space ticks that box, its device
    // list is enabled and Tab reaches it.
    void tabFollowsTheDesignedOrderAndSkipsDisabledLists() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.list(List::GraphicsCardCount)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.checkBox(Box::WaterPump));
        window.checkBox(Box::UsbController)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.checkBox(Box::FirewireController));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.list(List::FirewireDevices));
    }

    void draggingTheBackgroundMovesTheWindow() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();
        auto* handle = window.findChild<QWidget*>(QStringLiteral("Image2"));
        // A right-button press on the Image2 background starts a drag and must not open the menu.
        sendMouse(handle, QEvent::MouseButtonPress, {200, 40}, Qt::RightButton, Qt::RightButton);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        sendMouse(handle, QEvent::MouseMove, {230, 60}, Qt::NoButton, Qt::RightButton);
        sendMouse(handle, QEvent::MouseButtonRelease, {230, 60}, Qt::RightButton, Qt::NoButton);
        // Moving from (200, 40) to (230, 60) with the button held moves the window by the same
        // (30, 20).
        QCOMPARE(window.pos(), start + QPoint(30, 20));
        // After the release, a move with no buttons held must leave the window where it is.
        sendMouse(handle, QEvent::MouseMove, {260, 90}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(window.pos(), start + QPoint(30, 20));
    }

    void quitPictureClosesTheWindow() {
        MainWindow window;
        window.show();
        // A plain left click on the Image1 picture closes the window.
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void picksDoNotRepaintTheBackground() {
        MainWindow window;
        // Installed before show, so the first paints are counted too.
        const PaintCounter paints(*window.findChild<QWidget*>(QStringLiteral("Image2")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Flushes paints still queued after the expose, so `before` holds them all.
        QCoreApplication::processEvents();
        const int before = paints.count();
        QVERIFY(before > 0);
        QVERIFY(pickFromPopup(*window.list(List::SystemFans), QStringLiteral("3")));
        QTest::mouseClick(window.checkBox(Box::DialUpModem), Qt::LeftButton);
        QCoreApplication::processEvents();
        // A pick and a box click must leave the Image2 background's paint count unchanged.
        QCOMPARE(paints.count(), before);
    }

    void rendersToPng() {
        MainWindow window;
        window.show();
        QVERIFY(pickFromPopup(*window.list(List::ProcessorModel),
                              QStringLiteral("Athlon 64 X2 Toledo")));
        QVERIFY(pickFromPopup(*window.list(List::ProcessorCount), QStringLiteral("1")));
        QVERIFY(pickFromPopup(*window.list(List::MemoryType), QStringLiteral("DDR2 SDRAM")));
        QVERIFY(pickFromPopup(*window.list(List::MemoryStickCount), QStringLiteral("2")));
        QVERIFY(pickFromPopup(*window.list(List::GraphicsCardModel),
                              QStringLiteral("GeForce 7800 GT")));
        QVERIFY(pickFromPopup(*window.list(List::GraphicsCardCount), QStringLiteral("1")));
        QVERIFY(pickFromPopup(*window.list(List::OpticalDrive1), QStringLiteral("DVDRW")));
        QVERIFY(pickFromPopup(*window.list(List::HardDrives), QStringLiteral("2")));
        QTest::mouseClick(window.checkBox(Box::SoundCard), Qt::LeftButton);
        // The grab has the window's fixed 425 × 551 size. The pixel at (200, 550), on the bottom
        // row, must be black, and the one at (212, 40) must not be.
        const QImage image = window.grab().toImage();
        QCOMPARE(image.size(), QSize(425, 551));
        QCOMPARE(image.pixelColor(200, 550), QColor(Qt::black));
        QVERIFY(image.pixelColor(212, 40) != QColor(Qt::black));
        // Saved in the working directory with its path logged, so the picture can be looked at
        // after the run.
        const QString path = QDir::current().filePath(QStringLiteral("kolva-window.png"));
        QVERIFY(image.save(path));
        qInfo("window rendered to %s", qPrintable(path));
    }
};

// Creates the application object and runs every private slot of MainWindowTest; the moc include
// supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
