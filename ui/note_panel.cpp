#include "note_panel.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <utility>

#include "look.hpp"

namespace kolva::ui {

namespace {

constexpr int kMargin = 6;
// Between the heading and the close button beside it; and how far the button
// stands above the heading's top.
constexpr int kButtonGap = 8;
constexpr int kButtonRaised = 2;

}  // namespace

NotePanel::NotePanel(QWidget& window, QRect area, QString name)
    : QFrame(&window), area_(area), name_(std::move(name)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setPalette(navyPalette(palette()));
    hide();
    // Escape closes the panel anywhere in the window, and only while it shows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &NotePanel::dismiss);
}

void NotePanel::showText(const QString& heading, const QStringList& rows,
                         const QList<QTextOption::Tab>& columns) {
    makeBody();
    QTextDocument& document = *body_->document();
    // Every piece with a format of its own, so the text looks the same
    // whatever the panel showed before and wherever its cursor was.
    document.clear();
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor cursor(&document);
    // The heading wraps before the close button, which stands beside it, and
    // its line is as tall as the button, so that no row runs beneath it.
    QTextBlockFormat headingBlock;
    headingBlock.setRightMargin(close_->sizeHint().width() + kButtonGap);
    headingBlock.setLineHeight(close_->sizeHint().height() - kButtonRaised,
                               QTextBlockFormat::MinimumHeight);
    cursor.setBlockFormat(headingBlock);
    cursor.setBlockCharFormat(plain);
    cursor.insertText(heading, bold);
    QTextBlockFormat rowBlock;
    rowBlock.setTabPositions(columns);
    for (const QString& row : rows) {
        cursor.insertBlock(rowBlock, plain);
        cursor.insertText(row, plain);
    }
    body_->moveCursor(QTextCursor::Start);
    // One panel at a time shows over the window's parts.
    for (NotePanel* other : parentWidget()->findChildren<NotePanel*>(Qt::FindDirectChildrenOnly)) {
        if (other != this) {
            other->dismiss();
        }
    }
    riseToFit();
    raise();
}

void NotePanel::dismiss() {
    const QPointer<QWidget> back = std::exchange(returnFocusTo_, nullptr);
    if (hasFocusInside() && back != nullptr) {
        back->setFocus(Qt::OtherFocusReason);
    }
    hide();
}

QString NotePanel::text() const {
    return body_ != nullptr ? body_->toPlainText() : QString();
}

void NotePanel::takeFocus() {
    body_->moveCursor(QTextCursor::Start);
    takeFocus(*body_);
}

void NotePanel::takeFocus(QWidget& into) {
    if (!hasFocusInside()) {
        returnFocusTo_ = QApplication::focusWidget();
    }
    into.setFocus(Qt::ShortcutFocusReason);
}

bool NotePanel::hasFocusInside() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && isAncestorOf(focus);
}

void NotePanel::setFooter(QWidget& footer, QWidget& field) {
    makeBody();
    footer_ = &footer;
    field_ = &field;
    layout()->addWidget(&footer);
    field.installEventFilter(this);
}

bool NotePanel::eventFilter(QObject* watched, QEvent* event) {
    if (body_ != nullptr && watched == body_->viewport() &&
        event->type() == QEvent::MouseButtonPress && !hasFocusInside()) {
        dismiss();
        return true;
    }
    if (body_ == nullptr || (watched != body_ && watched != field_)) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+C copies the selection here rather than the window's estimate.
        if (watched == body_ && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
            body_->textCursor().hasSelection()) {
            event->accept();
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Tab leaves the text for where the focus came from, not the next list.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            dismiss();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && !hasFocusInside()) {
        returnFocusTo_ = nullptr;
        hide();
    }
    return false;
}

// A click on the panel's edge is a click on the panel.
void NotePanel::mousePressEvent(QMouseEvent* event) {
    if (!hasFocusInside()) {
        dismiss();
    }
    event->accept();
}

void NotePanel::makeBody() {
    if (body_ != nullptr) {
        return;
    }
    body_ = new QTextEdit(this);
    body_->setReadOnly(true);
    body_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    body_->setFrameStyle(QFrame::NoFrame);
    body_->setFont(defaultFont());
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    body_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_->setContextMenuPolicy(Qt::NoContextMenu);
    body_->setAccessibleName(name_);
    body_->document()->setDocumentMargin(0);
    // Only takeFocus() gives it the keyboard: a click closes a panel that
    // shows without it.
    body_->setFocusPolicy(Qt::NoFocus);
    body_->installEventFilter(this);
    body_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(body_);

    // Only the pointer needs it: the keyboard closes the panel with Escape.
    close_ = new QToolButton(this);
    close_->setText(tr("Close (Esc)"));
    close_->setAccessibleName(tr("Close"));
    close_->setAccessibleDescription(tr("Closes the panel; Escape does too"));
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setAutoRaise(false);
    close_->setFont(defaultFont());
    close_->setPalette(palette());
    connect(close_, &QToolButton::clicked, this, &NotePanel::dismiss);
}

// As wide as the text's columns, within the narrowest and the area's width,
// and as tall as the laid-out text, rising from the area's bottom left
// corner; where even the area is too short, the text scrolls. Laid out at
// that width first, so that rows without columns wrap at the panel's width.
void NotePanel::riseToFit() {
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int frames = 2 * body_->frameWidth();
    int width = std::clamp(columnsWidth() + margins.left() + margins.right() + frames,
                           std::min(toPixels(kNarrowestPanel), area_.width()), area_.width());
    const int footer = footer_ != nullptr ? footer_->sizeHint().height() + layout()->spacing() : 0;
    const auto heightAt = [&](int atWidth) {
        setGeometry(area_.left(), area_.top(), atWidth, area_.height());
        show();
        layout()->activate();
        return qCeil(body_->document()->size().height()) + footer + margins.top() +
               margins.bottom() + frames;
    };
    int height = heightAt(width);
    // Where the text scrolls, its scroll bar takes room from the columns.
    if (height > area_.height()) {
        width = std::min(area_.width(), width + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        height = heightAt(width);
    }
    height = std::min(height, area_.height());
    setGeometry(area_.left(), area_.bottom() + 1 - height, width, height);
    const QSize button = close_->sizeHint();
    const int scrollBar =
        body_->verticalScrollBar()->isVisible() ? body_->verticalScrollBar()->width() : 0;
    close_->setGeometry(width - margins.right() - scrollBar - button.width(),
                        margins.top() - kButtonRaised, button.width(), button.height());
    close_->raise();
}

// The width of the widest row with columns, laid out without wrapping.
int NotePanel::columnsWidth() const {
    qreal widest = 0;
    for (QTextBlock block = body_->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(QLatin1Char('\t'))) {
            continue;
        }
        QTextLayout row(block.text(), body_->font(), body_->viewport());
        QTextOption option;
        option.setTabs(block.blockFormat().tabPositions());
        option.setWrapMode(QTextOption::NoWrap);
        row.setTextOption(option);
        row.beginLayout();
        const QTextLine line = row.createLine();
        row.endLayout();
        widest = std::max(widest, line.naturalTextWidth());
    }
    return qCeil(widest);
}

}  // namespace kolva::ui
