#pragma once

#include "UI/foto/FotoCargada.h"
#include "platform/View.h"

#include <QPointer>

class Jugador;
namespace platform {
class TextField;
}

// The frame of a player's photo: loads the photo from an address, shows it at 50 x 50, keeps the
// loaded picture on the player (Jugador::cachedImage) so that later thumbnails show it without
// loading it again, and opens or closes the player's profile card next to it.
//
// Frames "comun" (plain) and "anonimo" (incognito); part "etiqueta", a text over the photo.
class PortaThumb : public platform::View {
public:
    static constexpr auto COMUN = "comun";
    static constexpr auto ANONIMO = "anonimo";

    explicit PortaThumb(const QString& name = {}, platform::View* parent = nullptr);

    QString urlFoto() const { return urlFoto_; }
    // Shows the photo at an address; the address already on show does nothing.
    void setUrlFoto(const QString& direccion);
    // Shows the player's photo: from the player's cache, else loading it and caching it there.
    void fotoJugador(Jugador* jugador);
    Jugador* datosJugador() const { return datosJugador_; }
    void setDatosJugador(Jugador* jugador) { datosJugador_ = jugador; }
    QString urlPerfil() const { return urlPerfil_; }
    void setUrlPerfil(const QString& direccion) { urlPerfil_ = direccion; }

    // Opens the player's profile card three levels up (or closes the one open: a toggle). It
    // needs a player.
    void mostrarDatosJugador();
    void ocultarDatosJugador();

    platform::TextField* etiqueta() const { return etiqueta_; }
    FotoCargada* lastFoto() const { return lastFoto_; }
    // The card this thumbnail opened, while it is on show.
    platform::View* foto() const;

protected:
    void paintOwn(QPainter& painter) override;

private:
    void quitarFoto();
    void vaciar();

    platform::TextField* etiqueta_ = nullptr;
    QPointer<FotoCargada> lastFoto_;
    QPointer<platform::View> tarjeta_;
    QPointer<Jugador> datosJugador_;
    QList<QPointer<Jugador>> porCachear_; // players waiting for the picture on its way
    QString urlFoto_;
    QString urlPerfil_;
    bool vaciado_ = false;
};
