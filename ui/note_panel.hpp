#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QTextOption>

class QTextEdit;
class QToolButton;

namespace kolva::ui {

// A panel of the window's own look, navy with lavender text, that rises from
// the bottom of its area as tall as its text: a heading in bold over rows of
// text, and a button at its top right that closes it and says that Escape
// does too. Shown by a command, it has the keyboard: Escape, Tab, the close
// button or a click on a control outside close it (the click reaches the
// control), and the focus goes back where it came from; a click in the text
// selects it, and Ctrl+C copies what is selected. Shown without the keyboard,
// as hovering shows the make-up, it closes with Escape or with a click on it,
// which goes no further, so that it never stands between the pointer and the
// control beneath it for more than one click. Its text is made the first time
// it shows: many sessions never show it.
class NotePanel : public QFrame {
    Q_OBJECT

public:
    // `area` is the part of `window` the panel may use; screen readers call
    // its text `name`.
    NotePanel(QWidget& window, QRect area, QString name);

    // Shows `heading` over `rows`, whose columns part at tab characters and
    // line up at `columns`.
    void showText(const QString& heading, const QStringList& rows,
                  const QList<QTextOption::Tab>& columns = {});
    // Closes the panel, giving the focus back to where it was if it had it.
    virtual void dismiss();

    // Moves the keyboard focus into the text, to be read line by line.
    void takeFocus();

    // What the panel shows, a line for each row.
    QString text() const;

protected:
    bool hasFocusInside() const;
    const QTextEdit* body() const { return body_; }
    // Puts `footer` beneath the text, where it stays as the text changes;
    // `field`, in it, takes the keyboard when takeFocus(field) is asked for.
    void setFooter(QWidget& footer, QWidget& field);
    void takeFocus(QWidget& into);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void makeBody();
    void riseToFit();
    int columnsWidth() const;

    QRect area_;
    QString name_;
    QTextEdit* body_ = nullptr;
    QToolButton* close_ = nullptr;
    QWidget* footer_ = nullptr;
    QWidget* field_ = nullptr;
    QPointer<QWidget> returnFocusTo_;
};

}  // namespace kolva::ui
