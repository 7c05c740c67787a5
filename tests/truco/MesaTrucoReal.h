#pragma once

#include "FactoryEnlaceFalso.h"
#include "MesaReal.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "ViewHelpers.h"
#include "model/registry/JugadoresOnline.h"
#include "truco/TrucoScene.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TrucoBaza.h"

inline const QString& USUARIO = testkit::USUARIO_MESA;

// A Truco table of the given family factory and dealer with the real frame, table area, own hand
// and call panel, the dealer on a fake link, for the game mode and the user's nickname given. The
// user (100) sits at position 0; Beto (201), Carla (202), Dani (203), Eva (204) and Fede (205) follow.
template <class Familia, class Dealer>
class MesaTrucoReal : public testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>> {
protected:
    using Base = testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>;
    using Base::frame;
    using Base::fx;
    using Base::juego;
    using Base::link;
    using Base::llega;
    using typename Base::Fabrica;

    explicit MesaTrucoReal(QString modo, QString nick = QStringLiteral("Ana Maria"))
        : Base(std::move(modo), QStringLiteral("es"), std::move(nick))
    {
    }

    void avanzar(qint64 ms) { fx.scheduler.advance(ms); }

    static QString id(int posicion) { return posicion == 0 ? USUARIO : QString::number(200 + posicion); }
    Jugador* jugador(int posicion) const { return JugadoresOnline::getById(id(posicion)); }

    // The table "m1" of `asientos` seats with its options; the user at position 0 (or watching
    // with `espectador`), the others after him.
    void sentados(int asientos = 4, const QString& params = QStringLiteral("0;30;1;1"),
                  bool espectador = false)
    {
        llega("0", {"OK"});
        llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500",
                     "30", "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Carla Paz", "2", "2", "203", "Dani Gil", "2", "2",
                    "204", "Eva Sol",   "2", "2", "205", "Fede Rey",  "2", "2"});
        llega("12",
              {"m1", "1", "0", "-", "-", "2000", "-", QString::number(asientos), "0", "1", "2", params});
        if (espectador) {
            for (int p = 1; p < asientos; ++p)
                llega("23", {"m1", id(p), "", QString::number(p), ""});
            llega("27", {"m1"});
        } else {
            for (int p = 0; p < asientos; ++p)
                llega("23", {"m1", id(p), "", QString::number(p), ""});
        }
        link->clearSent();
    }
    LayoutParticularTruco* area() const
    {
        return qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular());
    }
    TrucoBaza* baza() const { return area()->trucoBaza(); }
    ControlesTruco* controles() const { return baza()->controles(); }
    TrucoScene* escena() const { return dynamic_cast<TrucoScene*>(juego->scene()); }
    QString chat() const { return frame()->chatMesa()->panel()->campoTexto()->text(); }
    // The texts of that code sent since the last call.
    QStringList enviados(const QString& code)
    {
        QStringList r = link->sent(code);
        link->clearSent();
        return r;
    }
};
