#pragma once

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "MesaTrick.h"
#include "ViewHelpers.h"

// The trick table of the trick core's tests, for the Tute family and Hokm: seats with the
// table's options or for a spectator, short texts for the hand's cards and the playable ones.
template <class Familia, class Dealer> class MesaTrickReal : public MesaTrick<Familia, Dealer> {
protected:
    using MesaTrick<Familia, Dealer>::MesaTrick;

    void llega(const QString& code, const QStringList& args = {}) { this->link->inject(code, args); }
    void llega(const char* texto)
    {
        QStringList campos = QString::fromUtf8(texto).split('|');
        const QString code = campos.takeFirst();
        this->link->inject(code, campos);
    }

    // The user at seat 0 of the table "m1" with `asientos` seats; the others are 201, 202, ...
    // (201 "Beto Ruiz"). With `sentado` false the user only watches.
    void sentados(int asientos = 2, const QString& params = QStringLiteral("0;1"), bool sentado = true)
    {
        llega("0", {"OK"});
        llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500",
                     "30", "4", "1", "1"});
        for (int s = 1; s < asientos; ++s)
            llega("4",
                  {QString::number(200 + s),
                   s == 1 ? QStringLiteral("Beto Ruiz") : QStringLiteral("Jugador %1").arg(s), "2", "2"});
        llega("12",
              {"m1", "1", "0", "-", "-", "2000", "-", QString::number(asientos), "0", "1", "2", params});
        if (sentado)
            llega("23", {"m1", USUARIO, "", "0", ""});
        else
            llega("27", {"m1"});
        for (int s = 1; s < asientos; ++s)
            llega("23", {"m1", QString::number(200 + s), "", QString::number(s), ""});
        // The shell slides from the lobby page to the table.
        this->avanzar(3000);
        this->link->clearSent();
    }
    TablaPuntaje* hoja() const { return this->area()->tablaPuntaje(); }
    // The hand's cards as "valuesuit", in display order.
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : this->baza()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->valor + c->carta()->palo;
        return r;
    }
    // The user's deal ("suit|value|..."), run to its end.
    void repartidas(const char* pares)
    {
        const QStringList campos = QString::fromLatin1(pares).split('|');
        llega("1006", QStringList{USUARIO} + campos);
        this->avanzar(300 * int(campos.size() / 2 + 1) + 1000);
    }
    CartaJuego* cartaDeMano(const char* valorPalo) const
    {
        for (const auto& c : this->baza()->listaCartasMano)
            if (c && c->carta() && c->carta()->valor + c->carta()->palo == QLatin1String(valorPalo))
                return c;
        return nullptr;
    }
    // The cards that a press would play now (the others are shaded).
    QStringList jugables()
    {
        this->avanzar(300);
        QStringList r;
        for (const auto& c : this->baza()->listaCartasMano)
            if (c && c->carta() && c->tintStrength() == 0.0)
                r << c->carta()->valor + c->carta()->palo;
        return r;
    }
};
