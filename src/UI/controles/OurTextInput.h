#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// A single-line text input over a background ("fondo"); the input field is "etiqueta". The
// character "|" is never accepted: it separates the arguments of a server message. ENTER is
// raised on the input (not bubbling) when Enter is pressed in it.
class OurTextInput : public platform::View {
public:
    static constexpr double ANCHO = 180;
    static constexpr double ALTO = 30;

    explicit OurTextInput(const QString& name = {}, platform::View* parent = nullptr);

    QString text() const;
    void setText(const QString& plain);
    void setHtmlText(const QString& markup);

    // Whether the field takes the mouse (and so the typing focus by a click). The background is
    // drawn at alpha 0.5 while enabled and fully opaque while disabled.
    bool enabled() const;
    void setEnabled(bool on);
    void setDisplayAsPassword(bool on);
    // Allowed characters ("0-9", "^<>", see TextField); "|" stays refused whatever the list.
    void setRestrict(const QString& permitidos);
    void setMaxChars(int n);
    void focus();

    // The background takes the new size; the field keeps its share of it.
    void setWidth(double w);
    void setHeight(double h);

    platform::TextField* etiqueta() const { return campo_; }
    platform::View* fondo() const { return fondo_; }

    // The list with "|" excluded as well.
    static QString sinSeparador(const QString& permitidos);

private:
    void dibujarFondo();

    platform::View* fondo_ = nullptr;
    platform::TextField* campo_ = nullptr;
    QSizeF tamFondo_{ANCHO, ALTO};
};
