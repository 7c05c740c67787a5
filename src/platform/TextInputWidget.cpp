/*
 * Filters what the user enters into a line edit and passes edits, keys and focus moves on through
 * three optional callbacks. Each event handler runs the QLineEdit behaviour first, so a callback
 * meets the editor with the event already applied.
 */
#include "platform/TextInputWidget.h"

#include "platform/TextField.h"

#include <QKeyEvent>

namespace platform {

TextInputWidget::TextInputWidget(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QLineEdit::textEdited, this, &TextInputWidget::filterEdit);
}

void TextInputWidget::filterEdit(const QString& text)
{
    if (filtering_)
        return;
    QString kept;
    // Each character dropped before the cursor moves it one place left: with only digits allowed,
    // "1a2" and the cursor at 3 become "12" and 2. It is set after setText, which would leave it
    // at the end.
    int cursor = cursorPosition();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (TextField::allowedByRestrict(restrict_, text[i]))
            kept += text[i];
        else if (i < cursorPosition())
            --cursor;
    }
    if (kept != text) {
        filtering_ = true;
        setText(kept);
        setCursorPosition(std::max(0, cursor));
        filtering_ = false;
    }
    if (onUserEdit)
        onUserEdit(kept);
}

void TextInputWidget::keyPressEvent(QKeyEvent* e)
{
    QLineEdit::keyPressEvent(e);
    if (onKey)
        onKey(e, true);
    e->accept(); // reported once, by the field
}

void TextInputWidget::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    if (onKey)
        onKey(e, false);
    e->accept();
}

void TextInputWidget::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (onFocus)
        onFocus(true, e->reason());
}

void TextInputWidget::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (onFocus)
        onFocus(false, e->reason());
}

} // namespace platform
