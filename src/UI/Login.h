#pragma once

#include "platform/View.h"

#include <QStringList>

class BotonComun;
class Medallon;

namespace platform {
class TextField;
}

// The login view: what the user sees from the start until the lobby shows. The game's medal, a
// busy clock and, on the installed app, the social login button and a status line (the mobile
// handler shows and hides those). Its arrival on the screen is the start-up's signal: as soon as
// it is on the stage it dispatches Main.UI_READY on its parent, the main view, once.
class Login : public platform::View {
    Q_OBJECT
public:
    explicit Login(platform::View* parent = nullptr);
    ~Login() override;

    // A language key of the etiquetas section ("" shows nothing); the view relabels itself.
    void setStatus(const QString& clave);
    const QString& status() const { return status_; }
    void etiquetar();
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // One line of the status: a language key of the etiquetas section and the values that take
    // the places of its "%" marks, in order.
    struct Linea {
        QString clave;
        QStringList valores;
        bool operator==(const Linea&) const = default;
    };
    // A start that cannot go on: the busy clock stops and the status line shows the key's text,
    // then each line of `detalle` on a line of its own, all in the current language.
    void mostrarError(const QString& clave, const QList<Linea>& detalle = {});

    platform::View* reloj() const { return reloj_; }
    Medallon* medallon() const { return medallon_; }
    BotonComun* botonFacebook() const { return botonFacebook_; }
    platform::View* fondoBotonFacebook() const { return fondoBotonFacebook_; }
    platform::TextField* campoMensaje() const { return campoMensaje_; }

private:
    void construir();
    void anunciar();

    platform::View* reloj_ = nullptr;
    Medallon* medallon_ = nullptr;
    BotonComun* botonFacebook_ = nullptr;
    platform::View* fondoBotonFacebook_ = nullptr;
    platform::TextField* campoMensaje_ = nullptr;
    QString status_;
    QList<Linea> detalle_;
    bool anunciado_ = false;
};
