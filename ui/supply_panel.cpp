/*
 * Asks for the rating of the user's own supply in a NotePanel with a one-line field as its footer,
 * and reports the answer through `named`. ask fills and focuses the field and sets answering_.
 * take, on Return or Tab, either shows the panel again with readRating's reason or dismisses it
 * and emits. The focus leaving the panel emits only a valid rating that differs from asked_.
 * Clearing answering_ in dismiss, before the focus moves back, keeps Escape, the close button and
 * take from naming a rating again on the focus-out that follows.
 */
#include "supply_panel.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "look.hpp"
#include "supply.hpp"

namespace kolva::ui {

namespace {

constexpr int kFieldWidth = 64;

}  // namespace

SupplyPanel::SupplyPanel(QWidget& window, QRect area)
    : NotePanel(window, area, tr("Your power supply")) {
    setObjectName(QStringLiteral("supply"));
}

void SupplyPanel::ask(std::optional<int> rating) {
    makeField();
    asked_ = rating;
    answering_ = true;
    // asked_ is what a later focus-out compares against, so that clicking away without a change
    // emits nothing.
    field_->setText(rating ? QString::number(*rating) : QString());
    showAsking({});
    field_->selectAll();
    // Remembers where the focus was, so that dismissing returns it there.
    takeFocus(*field_);
}

// The field and its unit, made the first time the panel shows.
void SupplyPanel::makeField() {
    if (field_ != nullptr) {
        return;
    }
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    field_ = new QLineEdit(footer);
    field_->setObjectName(QStringLiteral("rating"));
    field_->setAccessibleName(tr("Rating of your power supply, in watts"));
    field_->setFixedWidth(kFieldWidth);
    field_->setFont(defaultFont());
    field_->setPalette(navyPalette(field_->palette()));
    auto* unit = new QLabel(tr("W"), footer);
    unit->setFont(defaultFont());
    row->addWidget(field_);
    row->addWidget(unit);
    row->addStretch();
    // setFooter installs this panel's filter on the field, which is how Tab and focus-out reach
    // eventFilter.
    setFooter(*footer, *field_);
    connect(field_, &QLineEdit::returnPressed, this, &SupplyPanel::take);
}

void SupplyPanel::dismiss() {
    // Cleared first, because NotePanel::dismiss gives the focus back and the field's FocusOut
    // would otherwise name the typed rating.
    answering_ = false;
    NotePanel::dismiss();
}

bool SupplyPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && answering_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                // Consumed here, so the base filter's Tab handling, which only dismisses, never
                // sees it.
                take();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !hasFocusInside()) {
            const TypedRating typed = readRating(field_->text().toStdString());
            answering_ = false;
            // Only a valid number counts on a click away. An empty field or unreadable text leaves
            // the rating as it was, and the base filter then hides the panel.
            if (const int* rating = std::get_if<int>(&typed); rating && *rating != asked_) {
                Q_EMIT named(*rating);
            }
        }
    }
    return NotePanel::eventFilter(watched, event);
}

void SupplyPanel::showAsking(const QString& why) {
    QStringList rows{tr("Type its rating in watts, as its label gives it, from %1 to %2, and "
                        "press Return; leave the field empty to remove it.")
                         .arg(kLeastRating)
                         .arg(kMostRating)};
    if (!why.isEmpty()) {
        rows.append(why);
    }
    showText(tr("Your power supply:"), rows);
    // Screen readers get the reason with the field; an empty reason clears the one given before.
    field_->setAccessibleDescription(why);
}

void SupplyPanel::take() {
    const TypedRating typed = readRating(field_->text().toStdString());
    if (const auto* why = std::get_if<std::string>(&typed)) {
        const QString reason = QString::fromStdString(*why);
        showAsking(reason);
        field_->selectAll();
        return;
    }
    // Dismissing before emitting clears answering_, so the focus-out caused by dismissing does not
    // emit a second time.
    dismiss();
    const int* rating = std::get_if<int>(&typed);
    Q_EMIT named(rating != nullptr ? std::optional(*rating) : std::nullopt);
}

}  // namespace kolva::ui
