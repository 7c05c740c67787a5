#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// A wrapper of one multi-line text field ("campoTexto") that the chats fill with their lines and
// scroll by pixels or to the end.
class ContenedorTextArea : public platform::View {
public:
    explicit ContenedorTextArea(const QString& name = {}, const QSizeF& tamanio = {300, 150},
                                platform::View* parent = nullptr);

    QString text() const;
    void setText(const QString& plain);
    QString htmlText() const;
    void setHtmlText(const QString& markup);
    int length() const;
    double textHeight() const;
    int getLineLength(int linea) const;
    void setWidth(double w);
    void setHeight(double h);
    // Shows line 1 + ceil(px / s) at the top, s being the size of the field's text format (12
    // when it names none).
    void scrollY(int px);
    void scrollToBottom();

    platform::TextField* campoTexto() const { return campo_; }

private:
    platform::TextField* campo_ = nullptr;
};
