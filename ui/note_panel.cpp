#include "note_panel.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>

#include "look.hpp"

namespace kolva::ui {

namespace {

constexpr int kMargin = 6;
// Between the heading and the close button beside it.
constexpr int kButtonGap = 8;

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
    // The heading wraps before the close button, which stands beside it.
    QTextBlockFormat headingBlock;
    headingBlock.setRightMargin(close_->sizeHint().width() + kButtonGap);
    cursor.setBlockFormat(headingBlock);
    cursor.setBlockCharFormat(plain);
    cursor.insertText(heading, bold);
    QTextBlockFormat rowBlock;
    rowBlock.setTabPositions(columns);
    for (const QString& row : rows) {
        cursor.insertBlock(rowBlock, plain);
        cursor.insertText(row, plain);
    }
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
    if (!hasFocusInside()) {
        returnFocusTo_ = QApplication::focusWidget();
    }
    body_->moveCursor(QTextCursor::Start);
    body_->setFocus(Qt::ShortcutFocusReason);
}

bool NotePanel::hasFocusInside() const {
    return body_ != nullptr && body_->hasFocus();
}

bool NotePanel::eventFilter(QObject* watched, QEvent* event) {
    if (body_ != nullptr && watched == body_->viewport() &&
        event->type() == QEvent::MouseButtonPress && !hasFocusInside()) {
        dismiss();
        return true;
    }
    if (watched != body_) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+C copies the selection here rather than the window's estimate.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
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
    } else if (event->type() == QEvent::FocusOut && !body_->hasFocus()) {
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
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    close_->setAutoRaise(true);
    close_->setFont(defaultFont());
    close_->setPalette(palette());
    connect(close_, &QToolButton::clicked, this, &NotePanel::dismiss);
}

// As wide as the text unwrapped, up to the area's width, and as tall as the
// laid-out text, rising from the area's bottom left corner. Shown at that
// width first, so that long rows wrap at the panel's width.
void NotePanel::riseToFit() {
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int frames = 2 * body_->frameWidth();
    const int width =
        std::min(area_.width(), unwrappedWidth() + margins.left() + margins.right() + frames);
    setGeometry(area_.left(), area_.top(), width, area_.height());
    show();
    layout()->activate();
    const qreal textHeight = body_->document()->size().height();
    const int height =
        std::min(area_.height(), qCeil(textHeight) + margins.top() + margins.bottom() + frames);
    setGeometry(area_.left(), area_.bottom() + 1 - height, width, height);
    const QSize button = close_->sizeHint();
    close_->setGeometry(width - margins.right() - button.width(), margins.top() - 2, button.width(),
                        button.height());
    close_->raise();
}

// The width of the text without wrapping: its widest row, its columns and the
// heading's room for the close button included.
int NotePanel::unwrappedWidth() const {
    const std::unique_ptr<QTextDocument> unwrapped(body_->document()->clone());
    unwrapped->setDefaultFont(body_->font());
    unwrapped->setDocumentMargin(0);
    unwrapped->setTextWidth(-1);
    return qCeil(unwrapped->idealWidth());
}

}  // namespace kolva::ui
