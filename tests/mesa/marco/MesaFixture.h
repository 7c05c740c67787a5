/*
 * Runs a real client game against scripted dealer messages and records what reaches the edges of
 * the table frame. SetUp() loads the start values, registers a factory that gives the game a fake
 * link and a recording area, and starts the game on a real lobby shell. A test then injects
 * messages with llega(), the scenes react, and the result is read from the seats, the texts or the
 * recorders' lists. enElLobby(), mesaEnLista() and entra() build on one another in that order.
 * Time moves only through advance().
 */
#pragma once

#include "FakeLink.h"
#include "FakeServices.h"
#include "JuegoParticular/FactoryComun.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString YO = QStringLiteral("100");

// The fields of message "37", id first. Only the id varies, so players filled from it look the
// same apart from that.
inline QStringList perfil(const QString& id)
{
    return {id, "-", "Perez", "1990-01-01", "F",  "2500", "10", "5", "1",
            "", "",  "2",     "1500",       "30", "4",    "1",  "1"};
}

// The own hand as the frame tells it the seated count.
class BazaGrabadora : public BazaPropiaParticularJuego {
public:
    QList<int> avisos;
    void avisoListaJugadores(int n) override { avisos << n; }
};

// A table area that writes the frame's calls into `llamadas`.
class AreaGrabadora : public LayoutParticularJuego {
public:
    AreaGrabadora() { add(new BazaGrabadora()); }
    QStringList llamadas;
    BazaGrabadora* baza() const { return child<BazaGrabadora>(QStringLiteral("bazaPropia")); }
    void setUp(Mesa* m) override
    {
        // The one override that runs the base class, and it does so first: anything the base calls
        // on this area is logged before "setUp".
        LayoutParticularJuego::setUp(m);
        llamadas << "setUp";
    }
    void tearDown() override { llamadas << "tearDown"; }
    void limpiarMesa() override { llamadas << "limpiarMesa"; }
    void limpiarPuntos() override { llamadas << "limpiarPuntos"; }
    void nuevaRonda(const QList<Carta>* c) override { llamadas << (c ? "nuevaRonda" : "nuevaRonda:null"); }
    void turnoJugador(int s) override { llamadas << QStringLiteral("turnoJugador:%1").arg(s); }
    void terminoTurnoJugador() override { llamadas << "terminoTurnoJugador"; }
    void mostrarRevancha(int ms) override { llamadas << QStringLiteral("mostrarRevancha:%1").arg(ms); }
};

// The table chat lines the frame writes.
class ChatGrabador : public ChatMesa {
public:
    QStringList lineas;
    QList<bool> incognito;
    int borrados = 0;
    void addToMainChat(const QString& l) override { lineas << l; }
    void setIncognito(bool a) override { incognito << a; }
    void clear() override { ++borrados; }
};

// The common factory on a fake link with the recording area.
class FactoriaMesa : public FactoryComun {
public:
    QPointer<testkit::FakeLink> link;

protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override
    {
        auto l = std::make_unique<testkit::FakeLink>();
        // Taken before the move, which leaves l empty. The dealer owns the link afterwards, and
        // the QPointer turns null when the link is destroyed.
        link = l.get();
        return std::make_unique<NetDealer>(std::move(l));
    }
    platform::View* nuevoLayoutParticular() override { return new AreaGrabadora(); }
};

// The main view with the real lobby shell, which holds the table frame.
class RaizConShell : public RaizJuego {
public:
    RaizConShell()
    {
        shell = new FondoFijo();
        root.addChild(shell);
    }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = nullptr;
};

// Settings, registries and a running game whose dealer talks over a fake link; the lobby shell's
// table frame with a recording area and chat.
class MesaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        // rozamientoGrande is the percentage behind the header's fee: 5 % of a stake of 1234567 is
        // 61728.35.
        QVariantMap vars{{"idJugadorWeb", YO},      {"nickWeb", "Ana Maria"}, {"passwordWeb", "pw"},
                         {"salas", "1|Norte"},      {"puertos", "8185"},      {"rozamiento", "10"},
                         {"rozamientoGrande", "5"}, {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        fx.scheduler.advance(0);
        auto f = std::make_unique<FactoriaMesa>();
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<RaizConShell>();
        juego = std::make_unique<Juego>(*raiz);
        // Read only now, because nuevoNetDealer() fills it while the game is being made.
        link = factory->link;
        frame()->setupLayout();
        chat = new ChatGrabador();
        frame()->setChatMesa(chat);
    }

    void TearDown() override
    {
        // The game was built on *raiz, so it goes before the view does.
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        // No event loop runs here, so objects waiting after deleteLater() would live on into the
        // next test unless their events are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    AreaGrabadora* area() const { return dynamic_cast<AreaGrabadora*>(frame()->layoutParticular()); }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }
    void advance(qint64 ms) { fx.scheduler.advance(ms); }

    void enElLobby()
    {
        llega("0", {"OK"});
        llega("37", perfil(YO));
        // A failed ASSERT returns from enElLobby() only; the calling test goes on.
        ASSERT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene"}));
    }
    // The lobby's table list with one table of `asientos` seats and no one seated.
    void mesaEnLista(const QString& nombre, int asientos, double apuesta = 1000,
                     const QString& params = "0;1", int nivel = 2)
    {
        // The stake is written with 'f' because the default format keeps six digits: 1050000 would
        // go out as 1.05e+06. Decimals are rounded away.
        llega("12", {nombre, "1", "0", "-", "-", QString::number(apuesta, 'f', 0), "-",
                     QString::number(asientos), "0", "1", QString::number(nivel), params});
    }
    void entra(const QString& mesa, const QString& id, int asiento)
    {
        // asiento counts from 0, while getPuestoAt() and puesto() count views from 1, turned so
        // that the user is at view 1. With the user at position 2 of 4, position 3 is view 3 and
        // position 0 is view 2.
        llega("23", {mesa, id, "", QString::number(asiento), ""});
    }
    // Seat view n's shown short name, or "-" when hidden.
    QString puesto(int n) const
    {
        PuestoJugador* p = frame()->getPuestoAt(n);
        return p->isVisible() ? p->nombreCorto() : QStringLiteral("-");
    }
    QStringList puestos() const
    {
        QStringList r;
        // Six views whatever the table's size, so a four-seat table ends in two "-". The user's
        // own view is hidden too and gives "-".
        for (int n = 1; n <= 6; ++n)
            r << puesto(n);
        return r;
    }
    QString texto(const QString& nombre) const { return testkit::textOf(frame(), nombre); }

    // First of the data members and so destroyed last, after the game and the views that use the
    // services.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    FactoriaMesa* factory = nullptr;
    std::unique_ptr<RaizConShell> raiz;
    std::unique_ptr<Juego> juego;
    QPointer<testkit::FakeLink> link;
    ChatGrabador* chat = nullptr;
};
