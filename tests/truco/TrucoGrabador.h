/*
 * Turns the Truco delegate calls into text, so that a test can compare what a dealer reported, and
 * in what order, with a list of strings. Each override formats its arguments with the inherited
 * helpers or QString::number and passes them to anotar, which appends one line to llamadas.
 * Nothing is drawn and no answer goes back to the dealer.
 */
#pragma once

#include "RecordingDelegates.h"
#include "TextoLlamadas.h"
#include "model/Jugador.h"
#include "truco/TrucoDelegate.h"

// A Truco scene that writes every call it gets as one line: "name:arg,arg".
class TrucoGrabador : public testkit::RecordingDelegates,
                      public TrucoDelegate,
                      public TrucoPADelegate,
                      public testkit::TextoLlamadas {
public:
    // Lines stay in call order and pile up; nothing in this class clears them, so a test that
    // checks step by step has to do it.
    QStringList llamadas;

    // An absent card becomes "-" instead of being left out, so the fields after it keep their
    // positions.
    static QString carta(const std::optional<Carta>& c) { return c ? c->toString() : QStringLiteral("-"); }
    // The colon is written even without arguments, so a new hand gives "nuevaMano:". Commas inside
    // an argument are not escaped: one argument "a,b" reads the same as two, "a" and "b".
    void anotar(const char* op, const QStringList& args = {})
    {
        llamadas << QLatin1StringView(op) + u':' + args.join(u',');
    }

    // The recorded name is shorter than the method's, here "repartidor"; expected lines must use
    // the short form.
    void netTruco_setRepartidor(Jugador* j) override { anotar("repartidor", {id(j)}); }
    void netTruco_nuevaMano() override { anotar("nuevaMano"); }
    void netTruco_repartirCartas(const QList<Carta>& c) override { anotar("repartir", {cartas(c)}); }
    void netTruco_repartirCartasJugadorEquipo(Jugador* j, const QList<Carta>& c) override
    {
        anotar("repartirEquipo", {id(j), cartas(c)});
    }
    void netTruco_habilitarPeticion(const QString& c) override { anotar("habilitar", {c}); }
    void netTruco_tirarCarta(Jugador* j, const std::optional<Carta>& c, bool tapada) override
    {
        // The flag is written as a number: 1 for face down, 0 otherwise.
        anotar("tirar", {id(j), carta(c), QString::number(tapada)});
    }
    void netTruco_avisoAccion(Jugador* j, const QString& c) override { anotar("accion", {id(j), c}); }
    void netTruco_ganadorMano(Jugador* j, int n) override
    {
        anotar("ganadorMano", {id(j), QString::number(n)});
    }
    void netTruco_setMuestra(const Carta& c) override { anotar("muestra", {c.toString()}); }
    void netTruco_ganadores(const QList<Jugador*>& js, bool gano) override
    {
        // The win flag is the last field, after the players, however many there are.
        anotar("ganadores", {ids(js), QString::number(gano)});
    }
    void netTruco_ganadoresAbandono(const QList<Jugador*>& js, bool gano) override
    {
        anotar("abandono", {ids(js), QString::number(gano)});
    }
    void netTruco_puntajeRonda(int a, int b, int c, int d) override
    {
        // The four numbers keep the parameter order: 2, 0, 1, 0 gives "puntaje:2,0,1,0".
        anotar("puntaje", {QString::number(a), QString::number(b), QString::number(c), QString::number(d)});
    }
    void netTruco_nuevaRonda(int n) override { anotar("ronda", {QString::number(n)}); }
    void netTruco_cartasFlorEnvido(Jugador* j, const std::optional<Carta>& a, const std::optional<Carta>& b,
                                   const std::optional<Carta>& c) override
    {
        // With all three cards absent the line ends in "-,-,-".
        anotar("florEnvido", {id(j), carta(a), carta(b), carta(c)});
    }
    void netTruco_mostrarPuntosJugador(Jugador* j, const QString& v) override
    {
        anotar("puntosJugador", {id(j), v});
    }
    void netTruco_avisoFlorNoCantada(Jugador* j) override { anotar("florNoCantada", {id(j)}); }
    void netTruco_avisoPicoAPico(Jugador* a, Jugador* b) override { anotar("pico", {id(a), id(b)}); }
    void netTruco_avisoPerrosEchados(Jugador* j) override { anotar("perros", {id(j)}); }
    void netTruco_avisoPerrosCancelados(Jugador* j) override { anotar("perrosCancelados", {id(j)}); }
    void netTruco_avisoOpcionPerros(const QString& o) override { anotar("opcionPerros", {o}); }
    void netTruco_mostrarPuntos(const QString& t) override { anotar("puntos", {t}); }
    // The list is passed on as it is, one field per element, so the number of fields follows the
    // message; an empty list gives "manoDeOnce:".
    void netTruco_avisoManoDeOnce(const QStringList& campos) override { anotar("manoDeOnce", campos); }
    void netTruco_avisoRespuestaManoDeOnce(const QString& r) override { anotar("respuestaManoDeOnce", {r}); }
};
