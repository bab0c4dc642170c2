#pragma once

#include <QObject>

class QComboBox;

namespace kolva::ui {

// Watches the popup of a list: tells whether the list's change now being
// handled was picked from it, and once it hides, marks the entry the list
// shows. Closed with Escape, the popup would keep the mark of the entry walked
// to, which screen readers take as the list's value. The popup is made when
// first opened, not before, so it is watched for from then on.
class ListPopup final : public QObject {
public:
    explicit ListPopup(QComboBox& list);

    // Whether the change of the list now being told of was picked from the
    // popup; asked once for each change. A pick hides the popup before the
    // list tells of it.
    bool tookPick();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closed();

    QComboBox& list_;
    bool open_ = false;
};

}  // namespace kolva::ui
