#pragma once

#include <QWidget>

class QLabel;

namespace kolva::ui {

// A warning sign before a figure that the user's own supply does not cover,
// drawn in the window's gold in the free room left of its right-aligned
// digits, so that nothing moves and a shape, not a colour alone, tells it.
// Hidden, it leaves the figure exactly as it was.
class ShortMark final : public QWidget {
public:
    explicit ShortMark(QLabel& figure);

    // Shows the mark where `shown`, beside the figure's text of now.
    void mark(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel& figure_;
};

}  // namespace kolva::ui
