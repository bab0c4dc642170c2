#pragma once

#include <optional>

#include "note_panel.hpp"

class QLineEdit;

namespace kolva::ui {

// Asks for the rating of the user's own power supply, in a panel of the
// window's look with a field that has the keyboard. The field shows the
// rating named so far, selected, so that typing replaces it. Return or Tab
// names the rating typed, or removes the supply where the field is empty;
// anything else that is no rating changes nothing, and the panel says why and
// what would do. A click elsewhere names a rating typed, as a file manager
// takes a new name; Escape and the close button cancel.
class SupplyPanel final : public NotePanel {
    Q_OBJECT

public:
    // `area` is the part of `window` the panel may use.
    SupplyPanel(QWidget& window, QRect area);

    // Shows the panel with `rating` in its field.
    void ask(std::optional<int> rating);
    void dismiss() override;

Q_SIGNALS:
    // The user named a rating, or removed the supply (nullopt).
    void named(std::optional<int> rating);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeField();
    void showAsking(const QString& why);
    void take();

    QLineEdit* field_ = nullptr;
    // The rating the field showed when asked, while the user is answering.
    std::optional<int> asked_;
    bool answering_ = false;
};

}  // namespace kolva::ui
