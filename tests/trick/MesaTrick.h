#pragma once

#include "FactoryEnlaceFalso.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "MesaReal.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/TablaPuntaje.h"
#include "ViewHelpers.h"
#include "model/registry/JugadoresOnline.h"
#include "trickgame/TrickGameDealer.h"
#include "trickgame/TrickGameFactory.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

inline const QString& USUARIO = testkit::USUARIO_MESA;
inline const QString& YO = testkit::USUARIO_MESA;

// A score table that writes every row it is given: "seconds:seat:v v v".
class TablaGrabadora : public TablaPuntaje {
public:
    QStringList filas;
    void cargarDatos(int ms, int columna, const QVariantList& valores) override
    {
        QStringList v;
        for (const QVariant& x : valores)
            v << x.toString();
        filas << QStringLiteral("%1:%2:%3").arg(ms).arg(columna).arg(v.join(u' '));
    }
};

// The common trick factory with the recording score table.
class FactoryTrickGrabadora : public TrickGameFactory {
protected:
    TablaPuntaje* nuevaTablaPuntaje() override { return new TablaGrabadora(); }
};

// The trick table of the family: a game's factory with the real frame, table area and own hand,
// its dealer on a fake link, in Spanish unless told: the user and three players (201 to 203) at
// four seats, or Beto (201) at two.
template <class Familia, class Dealer>
class MesaTrick : public testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>> {
protected:
    using Base = testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>;
    using Base::frame;
    using Base::fx;
    using Base::link;
    using Base::llega;
    using typename Base::Fabrica;

    explicit MesaTrick(QString modo, QString idioma = QStringLiteral("es"))
        : Base(std::move(modo), std::move(idioma))
    {
    }

    void avanzar(int ms) { fx.scheduler.advance(ms); }

    void sentados(int asientos = 4)
    {
        llega("0", {"OK"});
        llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500",
                     "30", "4", "1", "1"});
        for (int i = 1; i < asientos; ++i)
            llega("4", {QString::number(200 + i), QStringLiteral("Jugador %1").arg(i), "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", QString::number(asientos), "0", "1", "2", "0;1"});
        llega("23", {"m1", USUARIO, "", "0", ""});
        for (int i = 1; i < asientos; ++i)
            llega("23", {"m1", QString::number(200 + i), "", QString::number(i), ""});
        link->clearSent();
    }
    Jugador* jugador(int i) const
    {
        return JugadoresOnline::getById(i == 0 ? USUARIO : QString::number(200 + i));
    }

    LayoutParticularTrickGame* area() const
    {
        return qobject_cast<LayoutParticularTrickGame*>(frame()->layoutParticular());
    }
    TrickBaza* baza() const { return area()->trickBaza(); }
    TrickGameMesaScene* escena() const { return area()->trickGameDelegate; }
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : baza()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->palo + c->carta()->valor;
        return r;
    }
    CartaJuego* cartaDeMano(const QString& palo, const QString& valor) const
    {
        return baza()->getCarta(Carta(valor, palo));
    }
    // A deal of these cards, played to its end (steps, sort).
    void repartidas(const QStringList& pares)
    {
        llega("1006", QStringList{USUARIO} + pares);
        avanzar(300 * int(pares.size() / 2 + 1) + 1000);
    }
};

class MesaTrickComun : public MesaTrick<FactoryTrickGrabadora, TrickGameDealer> {
protected:
    MesaTrickComun() : MesaTrick(QStringLiteral("tute")) {}
    TablaGrabadora* tabla() const { return dynamic_cast<TablaGrabadora*>(area()->tablaPuntaje()); }
};

// The trick table of the Tute family, Hokm, King, Tarneeb and Hearts: seats with the table's
// options or for a spectator (the user at position 0, "201" Beto to the right, "202" opposite,
// "203" to the left), short texts for the hand's cards and the playable ones, what was sent.
template <class Familia, class Dealer> class MesaTrickReal : public MesaTrick<Familia, Dealer> {
protected:
    using MesaTrick<Familia, Dealer>::MesaTrick;
    using MesaTrick<Familia, Dealer>::jugador;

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
    // The four players at table "m1" with the option texts given; `conUsuario` false has the user
    // watch the table, with "204" in the user's place.
    void sentados(const QString& params, bool conUsuario = true)
    {
        llega("0", {"OK"});
        llega("37", {YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Carla", "2", "2", "203", "Dani", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "4", "0", "1", "2", params});
        if (conUsuario) {
            llega("23", {"m1", YO, "", "0", ""});
        } else {
            llega("27", {"m1"});
            llega("23", {"m1", "204", "", "0", ""});
        }
        for (int s = 1; s <= 3; ++s)
            llega("23", {"m1", QString::number(200 + s), "", QString::number(s), ""});
        // The lobby page slides away.
        this->fx.scheduler.advance(2000);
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
    // Sends and clears what went out since the last call.
    QStringList enviados()
    {
        QStringList r = this->link->sent();
        this->link->clearSent();
        return r;
    }
    static Jugador* jugador(const char* id) { return JugadoresOnline::getById(QLatin1String(id)); }
    static QString et(const char* clave) { return Idioma::getEtiqueta(QLatin1String(clave)); }
    // Visible on screen: the view and every ancestor.
    static bool visible(const platform::View* v) { return v && v->isVisible(); }
};
