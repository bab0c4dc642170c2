#include "list_popup.hpp"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>

#include <utility>

namespace kolva::ui {

ListPopup::ListPopup(QComboBox& list) : QObject(&list), list_(list) {
    // Some Qt versions make the popup early, for screen readers.
    for (QWidget* child : list.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->installEventFilter(this);
    }
    list.installEventFilter(this);
}

bool ListPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &list_) {
        if (event->type() == QEvent::ChildAdded) {
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
                child->installEventFilter(this);
            }
        }
    } else if (event->type() == QEvent::Show) {
        open_ = true;
    } else if (event->type() == QEvent::Hide) {
        // Queued: a pick made with Return or a click hides the popup before
        // the list reads the picked entry from it and tells of the pick.
        // Closed without a pick, the popup has taken none.
        QMetaObject::invokeMethod(this, &ListPopup::closed, Qt::QueuedConnection);
    }
    return false;
}

bool ListPopup::tookPick() {
    return std::exchange(open_, false);
}

void ListPopup::closed() {
    open_ = false;
    list_.view()->setCurrentIndex(list_.model()->index(list_.currentIndex(), list_.modelColumn()));
}

}  // namespace kolva::ui
