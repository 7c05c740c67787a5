#pragma once

#include "FactoryEnlaceFalso.h"
#include "MesaReal.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/TablaPuntaje.h"
#include "model/registry/JugadoresOnline.h"
#include "trickgame/TrickGameDealer.h"
#include "trickgame/TrickGameFactory.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

inline const QString& USUARIO = testkit::USUARIO_MESA;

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

// A trick table of the given factory with the real frame, table area and own hand, its dealer on
// a fake link: the user and three players (201 to 203) at four seats, or Beto (201) at two.
template <class Familia, class Dealer>
class MesaTrick : public testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>> {
protected:
    using Base = testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>;
    using Base::frame;
    using Base::fx;
    using Base::link;
    using Base::llega;
    using typename Base::Fabrica;

    explicit MesaTrick(QString modo) : Base(std::move(modo)) {}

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
