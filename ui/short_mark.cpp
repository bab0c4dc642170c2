#include "short_mark.hpp"

#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "colours.hpp"

namespace kolva::ui {

namespace {

// The sign's size and its gap to the digits.
constexpr int kWidth = 11;
constexpr int kHeight = 10;
constexpr int kGap = 3;

}  // namespace

ShortMark::ShortMark(QLabel& figure) : QWidget(&figure), figure_(figure) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ShortMark::mark(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    const int digits = figure_.fontMetrics().horizontalAdvance(figure_.text());
    const QRect room = figure_.contentsRect();
    const int right = std::max(kWidth, room.right() + 1 - digits - kGap);
    setGeometry(right - kWidth, room.center().y() - kHeight / 2, kWidth, kHeight);
    show();
}

// A warning sign: a gold triangle with an exclamation mark cut out of it in
// the window's black.
void ShortMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::kFocus);
    const qreal middle = width() / 2.0;
    painter.drawPolygon(
        QPolygonF({QPointF(middle, 0), QPointF(width(), height()), QPointF(0, height())}));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int stem = width() / 2;
    painter.fillRect(QRect(stem, 3, 1, 4), colour::kBlack);
    painter.fillRect(QRect(stem, 8, 1, 1), colour::kBlack);
}

}  // namespace kolva::ui
