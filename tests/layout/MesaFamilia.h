#pragma once

// A table of one family at a moment of play, for the layout check: the user seated at position 0
// with Beto, Carla, Dani, Eva and Fede (ids 201 to 205) after, the family's messages sent as the
// server sends them and the scheduler moved on, the whole stage checked as the player sees it.
#include "ClienteFixture.h"
#include "LayoutCheck.h"

class MesaFamilia : public ClienteFixture {
protected:
    // The user seated at a table of `asientos` seats of that mode, with those options; false when
    // the table did not fill.
    bool sentarse(const QString& modo, const QString& opciones, int asientos)
    {
        iniciarEnModo(modo);
        sentarseEnMesa(QStringLiteral("Norte 1"), NICKS.mid(0, asientos - 1), opciones);
        if (::testing::Test::HasFatalFailure())
            return false;
        return spin([&] {
                   return frame() && frame()->mesa() && frame()->mesa()->cantJugadores() == asientos;
               }) &&
               alDia();
    }
    // Server messages, one a line ("1014|100|1|6|C|4|0|C|5|0|C|6|0"), handled before it returns.
    bool enviar(const QStringList& mensajes)
    {
        for (const QString& m : mensajes) {
            const QStringList partes = m.split('|');
            peer->send(partes[0], partes.mid(1));
        }
        return alDia();
    }
    bool enviar(const QString& mensaje) { return enviar(QStringList{mensaje}); }
    // The findings that name a view matching the pattern.
    QStringList hallazgos(const QString& patron) const
    {
        return testkit::LayoutCheck(*stage).findingsAbout(patron);
    }
    // With CARDCLIENT_LAYOUT_SHOTS naming a folder, the stage goes there as NAME.png and NAME@2x.png,
    // for a person to look at.
    void captura(const QString& nombre) const
    {
        const QString carpeta = qEnvironmentVariable("CARDCLIENT_LAYOUT_SHOTS");
        if (carpeta.isEmpty())
            return;
        stage->savePng(carpeta + "/" + nombre + ".png");
        stage->savePng(carpeta + "/" + nombre + "@2x.png", 1.0, 2.0);
    }

    inline static const QStringList NICKS{"Beto", "Carla", "Dani", "Eva", "Fede"};
};
