#pragma once

#include <QList>
#include <QTimer>

#include <functional>

#include "estimate_makeup.hpp"
#include "note_panel.hpp"

class QLabel;

namespace kolva::ui {

// How the estimate is made, in a panel that rises from the figures' top
// edge, so it never covers the figures it explains. Behind each part's row a
// bar shows its share of the figures; with a supply named, behind its row a
// bar shows the three figures, and a line across it the supply's rating.
//
// Hovering a figure shows it for as long as the pointer rests on a figure or
// on the panel, without the keyboard. Asked for by a command it takes the
// focus, so that a screen reader reads it line by line like any text.
class MakeUpPanel final : public NotePanel {
    Q_OBJECT

public:
    using Source = std::function<EstimateMakeUp()>;

    // `area` is the part of `window` the panel may use; its bottom edge lies
    // just above `figures`. `makeUp` tells how the estimate is made now.
    // Shown by hovering, the panel ends with `commandsHint`, which says where
    // the window's commands are to be found.
    MakeUpPanel(QWidget& window, QRect area, const QList<QLabel*>& figures, Source makeUp,
                QString commandsHint);

    // Shows the panel with the keyboard in it.
    void showFocused();
    // The estimate has changed: the panel, if it shows, shows the new one.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(bool hovered);
    void paintBars();
    void hideUnlessHovered();

    QList<QLabel*> figures_;
    Source makeUp_;
    QString commandsHint_;
    // What the panel shows now, for its bars.
    EstimateMakeUp shown_;
    std::vector<MakeUpLine> lines_;
    int barsEnd_ = 0;
    QTimer leaving_;
};

}  // namespace kolva::ui
