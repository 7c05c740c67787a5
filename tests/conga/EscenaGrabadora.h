/*
 * Replaces the scene's handlers with ones that write text, so a test can compare what a dealer
 * did, and in which order, with a list of strings. Calls from the dealer pass through anotar into
 * llamadas, while requests that views send toward the dealer go into pedidos, so the two
 * directions stay apart. The handlers that record do not run the scene's own behaviour, except for
 * errors, which are passed on to CongaScene. TextoLlamadas supplies the text forms of cards and
 * players.
 */
#pragma once

#include "TextoLlamadas.h"
#include "conga/CongaScene.h"
#include "model/Jugador.h"

#include <QStringList>

// A conga scene that writes every call from the dealer as one line: "name:arg,arg".
class EscenaGrabadora : public CongaScene, public testkit::TextoLlamadas {
public:
    using CongaScene::CongaScene;
    QStringList llamadas;

    // The colon depends on the number of arguments, not on their content. A call without arguments
    // is just its name, as "hTirar", but one with a single empty text still gets the colon: no
    // ordered winners gives "ordenados:".
    void anotar(const char* op, const QStringList& args = {})
    {
        llamadas << QLatin1StringView(op) + (args.isEmpty() ? QString() : u':' + args.join(u','));
    }
    // Hands over the lines recorded since the last call and empties the record, so a test can
    // check one step at a time. The requests in pedidos are not touched and keep adding up.
    QStringList tomar()
    {
        QStringList r = llamadas;
        llamadas.clear();
        return r;
    }

    // No call to CongaScene here or in the other netConga_ overrides: a deal is written down but
    // puts no cards on a table.
    void netConga_repartirCartas(const QList<Carta>& c) override { anotar("repartir", {cartas(c)}); }
    void netConga_setMuestra(const Carta& c, Jugador* j) override
    {
        anotar("muestra", {c.toString(), id(j)});
    }
    void netConga_limpiarPozo() override { anotar("limpiarPozo"); }
    void netConga_habilitarTirarCarta() override { anotar("hTirar"); }
    void netConga_habilitarRobarMazo() override { anotar("hMazo"); }
    void netConga_habilitarRobarMuestra() override { anotar("hPozo"); }
    void netConga_habilitarCortar() override { anotar("hCortar"); }
    void netConga_habilitarBajarJuegos() override { anotar("hBajar"); }
    void netConga_habilitarColocar() override { anotar("hColocar"); }
    void netConga_habilitarPasar() override { anotar("hPasar"); }
    void netConga_avisoRobaCarta(const Carta& c, Jugador* j) override
    {
        anotar("robaPozo", {c.toString(), id(j)});
    }
    void netConga_avisoCartaMazoUsuario(const Carta& c) override { anotar("mazoUsuario", {c.toString()}); }
    void netConga_avisoCartaMazoJugador(Jugador* j) override { anotar("mazoJugador", {id(j)}); }
    void netConga_avisoTiraCartaUsuario(const Carta& c) override { anotar("tiraUsuario", {c.toString()}); }
    void netConga_avisoTiraCartaJugador(const Carta& c, Jugador* j) override
    {
        anotar("tiraJugador", {c.toString(), id(j)});
    }
    void netConga_avisoCortaUsuario() override { anotar("cortaUsuario"); }
    void netConga_avisoCortaJugador(Jugador* j) override { anotar("cortaJugador", {id(j)}); }
    void netConga_avisoExponerJuego(Jugador* j, int n, const QList<Carta>& c) override
    {
        anotar("exponer", {id(j), QString::number(n), cartas(c)});
    }
    void netConga_avisoColocar(Jugador* a, Jugador* b, int n, const QList<Carta>& c,
                               const QList<bool>& f) override
    {
        // One digit per flag, in the order of the flags, so {true, false, true} is written as
        // "101". This keeps the flags together as the last argument of the line.
        QString nuevas;
        for (bool x : f)
            nuevas += x ? u'1' : u'0';
        anotar("colocar", {id(a), id(b), QString::number(n), cartas(c), nuevas});
    }
    void netConga_avisoValidarJuego(int n, bool v, const QList<Carta>& c) override
    {
        // QString::number turns the bool into "1" or "0", so a valid meld number 2 starts as
        // "validar:2,1,".
        anotar("validar", {QString::number(n), QString::number(v), cartas(c)});
    }
    void netConga_cantCartasMazo(int n) override { anotar("cantMazo", {QString::number(n)}); }
    void netConga_numeroCartasJugador(Jugador* j, int n) override
    {
        anotar("cartasJugador", {id(j), QString::number(n)});
    }
    void netConga_setPuntaje(Jugador* j, int n) override { anotar("puntaje", {id(j), QString::number(n)}); }
    void netConga_avisoPerdedor(Jugador* j) override { anotar("perdedor", {id(j)}); }
    void netConga_avisoBonus(Jugador* j, int n) override { anotar("bonus", {id(j), QString::number(n)}); }
    void netConga_avisoConga(Jugador* j) override { anotar("conga", {id(j)}); }
    void netConga_avisoMazoAgotadoUltimaVez() override { anotar("ultimaVez"); }
    void netConga_avisoVueltaMazo() override { anotar("vuelta"); }
    // The default format for a double keeps six significant digits: 2.5 gives "2.5", but 1234567
    // gives "1.23457e+06". Expected texts for large stakes have to follow that.
    void netConga_avisoPozoApuesta(double v) override { anotar("apuesta", {QString::number(v)}); }
    void netConga_avisoReenganche(int p, int r) override
    {
        anotar("reenganche", {QString::number(p), QString::number(r)});
    }
    void netConga_avisoRespuestaReenganche(Jugador* j, bool a) override
    {
        anotar("respuesta", {id(j), QString::number(a)});
    }
    void netConga_avisoEsperandoReenganche() override { anotar("esperando"); }
    void netConga_avisoCantidadReenganches(int n) override
    {
        anotar("cantReenganches", {QString::number(n)});
    }
    // The entries are joined with spaces into one argument, because the comma already separates
    // arguments.
    void netConga_ganadoresOrdenados(const QStringList& a) override { anotar("ordenados", {a.join(u' ')}); }
    void netConga_ganadores(const QList<Jugador*>& js, bool g) override
    {
        anotar("ganadores", {ids(js), QString::number(g)});
    }
    void netConga_ganadoresAbandono(const QList<Jugador*>& js, bool g) override
    {
        anotar("abandono", {ids(js), QString::number(g)});
    }
    // The requests of the views, as the dealer would send them.
    QStringList pedidos;
    // The request is only written down here and not forwarded, so a test has to play the dealer's
    // answer itself.
    void mesaConga_enviarPeticion(const QString& p, const std::optional<Carta>& c) override
    {
        // The value comes before the suit: a request "X" with value 1 and suit O gives "X:1O".
        // Without a card there is no colon either.
        pedidos << p + (c ? u':' + c->valor + c->palo : QString());
    }
    void mesaConga_enviarCortar(const QString& t) override { pedidos << "C:" + t; }
    // Written as "validar:2:" and then the cards, with the meld's number first although it is the
    // second parameter. The anotar line for the dealer's answer begins with the same word but goes
    // into llamadas.
    void mesaConga_validarJuego(const QList<Carta>& c, int n) override
    {
        pedidos << QStringLiteral("validar:%1:").arg(n) + cartas(c);
    }
    void mesa_responderReenganche(const QString& r) override { pedidos << "reenganche:" + r; }
    void mesa_responderRobarPozo(const QString& r) override { pedidos << "robarPozo:" + r; }

    void error_accionError(const QString& e) override
    {
        // Recorded before the scene handles the error, so this line stands ahead of any calls that
        // the handling itself may record.
        anotar("error", {e});
        CongaScene::error_accionError(e);
    }
};
