#pragma once

#include <QList>
#include <QString>

class Jugador;

// What the network dealer tells the lobby scene, which sets itself as this delegate in its set-up
// and clears it in its tear-down (it stays set while a table scene is on top). Error texts are
// the whole error text: channel, "E" and code.
class LobbyNetDelegate {
public:
    virtual ~LobbyNetDelegate() = default;

    // A refused join or play-now (error channels 17 and 1023).
    virtual void error_IntegrarMesa(const QString& errorText) = 0;
    // A refused table creation (channel 10).
    virtual void error_CrearMesa(const QString& errorText) = 0;
    // A refused nickname change (channel 400).
    virtual void error_cambiarNick(const QString& errorText) = 0;
    // Message 400: the nickname was changed.
    virtual void exitoCambioNick() = 0;
    // Message 401, after the price was stored in the options.
    virtual void habilitarCambioNick() = 0;
    // Message 42: the online players the search found, in message order.
    virtual void net_BusquedaReady(const QList<Jugador*>& jugadores) = 0;
};
