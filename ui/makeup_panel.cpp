/*
 * Shows how the estimate is made in a NotePanel, filled on demand from the `makeUp` source, with
 * translucent bars painted behind the rows. Hovering a figure takes the place of its tool tip and
 * fills the panel without the keyboard; showFocused fills it and moves the keyboard in. fill keeps
 * the make-up and its lines in shown_ and lines_, which paintBars reads on every viewport paint,
 * so the bars match the text. The leaving_ timer starts when the pointer leaves the panel or a
 * figure and stops when it enters either; when it runs out, a panel shown by hovering closes.
 */
#include "makeup_panel.hpp"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <utility>

#include "colours.hpp"
#include "look.hpp"
#include "supply.hpp"
#include "text.hpp"

namespace kolva::ui {

namespace {

// How long the pointer may be off both the figures and the panel, crossing
// the gap between them, before the panel closes.
constexpr int kLeavingMs = 400;
// Space between the text columns; half of it also separates the end of the bars from the watts.
constexpr int kColumnGap = 12;
// How strongly a bar shows through, of 255, and the width of the line that
// marks the user's own supply.
constexpr int kBarAlpha = 80;
constexpr int kSupplyLine = 2;

// Columns of the make-up: the working left-aligned after the names, the watts
// right-aligned after the working; and where the bars end, short of the
// watts, so that the watts read clear of them.
struct Columns {
    QList<QTextOption::Tab> tabs;
    int barsEnd = 0;
};

// Widths come only from rows with watts, because rows without them carry no tabs and wrap at the
// panel's width. For example, widest names 100, working 50 and watts 40 give a left tab at 112, a
// right tab at 214 and bars ending at 168.
Columns columnsFor(const std::vector<MakeUpLine>& lines, const QFontMetrics& font) {
    int what = 0;
    int working = 0;
    int watts = 0;
    for (const MakeUpLine& line : lines) {
        if (line.watts.empty()) {
            continue;
        }
        what = std::max(what, font.horizontalAdvance(QString::fromStdString(line.what)));
        working = std::max(working, font.horizontalAdvance(QString::fromStdString(line.working)));
        watts = std::max(watts, font.horizontalAdvance(QString::fromStdString(line.watts)));
    }
    const int workingAt = what + kColumnGap;
    const int wattsEndAt = workingAt + working + kColumnGap + watts;
    return {{QTextOption::Tab(workingAt, QTextOption::LeftTab),
             QTextOption::Tab(wattsEndAt, QTextOption::RightTab)},
            wattsEndAt - watts - kColumnGap / 2};
}

// A row with watts becomes name, tab, working, tab, watts; a row without them is the name alone.
QStringList rowsOf(const std::vector<MakeUpLine>& lines) {
    QStringList rows;
    for (const MakeUpLine& line : lines) {
        QString row = QString::fromStdString(line.what);
        if (!line.watts.empty()) {
            row += QLatin1Char('\t') + QString::fromStdString(line.working) + QLatin1Char('\t') +
                   QString::fromStdString(line.watts);
        }
        rows.append(row);
    }
    return rows;
}

}  // namespace

// The panel also filters its own events, so that Enter and Leave on the panel steer the leaving_
// timer just as they do on the figures.
MakeUpPanel::MakeUpPanel(QWidget& window, QRect area, const QList<QLabel*>& figures, Source makeUp,
                         QString commandsHint)
    : NotePanel(window, area, tr("How the estimate is made")),
      figures_(figures),
      makeUp_(std::move(makeUp)),
      commandsHint_(std::move(commandsHint)) {
    setObjectName(QStringLiteral("makeUp"));
    // A figure hovered shows the panel where a tool tip would show.
    for (QLabel* figure : figures_) {
        figure->installEventFilter(this);
    }
    installEventFilter(this);
    leaving_.setSingleShot(true);
    leaving_.setInterval(kLeavingMs);
    connect(&leaving_, &QTimer::timeout, this, &MakeUpPanel::hideUnlessHovered);
}

// Shown by a command, the panel leaves out the commands hint, which only a panel shown by hovering
// carries.
void MakeUpPanel::showFocused() {
    fill(false);
    takeFocus();
}

void MakeUpPanel::refresh() {
    if (isVisible()) {
        // Refills with the same choice the panel was shown with: with the hint unless the keyboard
        // is inside.
        fill(!hasFocusInside());
    }
}

bool MakeUpPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            // Beneath the text, which the text edit paints next.
            if (body() != nullptr && watched == body()->viewport()) {
                // The filter runs before the viewport paints itself, so the bars go down first.
                paintBars();
            }
            break;
        case QEvent::ToolTip:
            if (figures_.contains(watched)) {
                leaving_.stop();
                fill(!hasFocusInside());
                // Consuming the event keeps the figure's own tool tip from showing over the panel.
                return true;
            }
            break;
        case QEvent::Enter:
            leaving_.stop();
            break;
        case QEvent::Leave:
            if (isVisible()) {
                leaving_.start();
            }
            break;
        default:
            break;
    }
    return NotePanel::eventFilter(watched, event);
}

// Heading and rows go through showText, so row i of lines_ lands in document block i + 1, which
// paintBars relies on. The hint is appended after every line, so it never gets a bar.
void MakeUpPanel::fill(bool hovered) {
    shown_ = makeUp_();
    lines_ = linesOf(shown_);
    QStringList rows = rowsOf(lines_);
    if (hovered) {
        rows.append(commandsHint_);
    }
    const Columns columns = columnsFor(lines_, QFontMetrics(defaultFont()));
    barsEnd_ = columns.barsEnd;
    showText(qText(kMakeUpHeading), rows, columns.tabs);
}

void MakeUpPanel::paintBars() {
    const Figures figures = figuresOf(shown_.figures);
    const double most =
        std::max(static_cast<double>(figures[2]), static_cast<double>(shown_.supply.value_or(0)));
    if (most <= 0) {
        return;
    }
    // Maps watts to pixels. For example, with barsEnd_ 168 and most 600, a 150 W part gives a bar
    // 42 pixels long.
    const auto across = [&](double watts) { return qRound(barsEnd_ * watts / most); };
    const QAbstractTextDocumentLayout& layout = *body()->document()->documentLayout();
    const int scrolled = body()->verticalScrollBar()->value();
    QPainter painter(body()->viewport());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const MakeUpLine& line = lines_[i];
        const QTextBlock block = body()->document()->findBlockByNumber(static_cast<int>(i) + 1);
        // Block rectangles are in document coordinates, so the scroll offset is taken off to match
        // the viewport.
        const QRect row = layout.blockBoundingRect(block).toAlignedRect().translated(0, -scrolled);
        const auto bar = [&](int from, int to, QColor colour) {
            colour.setAlpha(kBarAlpha);
            // Inset by one pixel at the top and bottom, so that bars of neighbouring rows do not
            // touch.
            painter.fillRect(QRect(from, row.top() + 1, to - from, row.height() - 2), colour);
        };
        if (line.bar == MakeUpLine::Bar::Part) {
            bar(0, across(line.barWatts), colour::kLavender);
        } else if (line.bar == MakeUpLine::Bar::Estimate && shown_.supply) {
            // The stock figure, then what each overclock adds, in the figures' colours.
            int from = 0;
            for (const auto& [figure, own] :
                 {std::pair(figures[0], colour::kStock), std::pair(figures[1], colour::kMild),
                  std::pair(figures[2], colour::kHeavy)}) {
                bar(from, across(figure), own);
                from = across(figure);
            }
            // Clamped so the line ends no later than barsEnd_. A supply equal to `most` maps to
            // 168 and is drawn from 166.
            const int at = std::min(across(*shown_.supply), barsEnd_ - kSupplyLine);
            painter.fillRect(QRect(at, row.top(), kSupplyLine, row.height()), colour::kWhite);
        }
    }
}

void MakeUpPanel::hideUnlessHovered() {
    const bool onFigure = std::any_of(figures_.begin(), figures_.end(),
                                      [](const QLabel* figure) { return figure->underMouse(); });
    // The keyboard being inside keeps the panel open even with the pointer away.
    if (!underMouse() && !onFigure && !hasFocusInside()) {
        hide();
    }
}

}  // namespace kolva::ui
