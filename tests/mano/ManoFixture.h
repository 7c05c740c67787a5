/*
 * Puts a working hand of cards on a test stage and turns what happens to it into short texts and
 * counts that a test can compare. SetUp resets the client, loads the start variables, registers
 * factory and rules, and only then builds the table area that supplies the hand. A test fills the
 * hand with ponerEnMano or through the hand's own deal and draw calls, moves the test clock, and
 * reads back mano(), visibles(), sonidos() or the delegate's requests. TearDown deletes the area
 * before it resets the shared state.
 */
#pragma once

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/RumyMesaDelegate.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/CartaJuego.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "rumy/RumyFactory.h"
#include "rumy/RumyMesaRules.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>

// The requests the hand and the stock send, in order, as short texts.
class DelegadoGrabador : public RumyMesaDelegate {
public:
    QStringList pedidos;
    // Writes value then suit, joined by commas: 5C and 6C give "5C,6C". An empty list gives an
    // empty text, so the request is still recorded as its bare prefix, such as "exponer:".
    static QString texto(const QList<Carta>& cartas)
    {
        QStringList r;
        for (const Carta& c : cartas)
            r << c.valor + c.palo;
        return r.join(QLatin1Char(','));
    }
    void rumyMesa_exponerJuego(const QList<Carta>& c) override { pedidos << "exponer:" + texto(c); }
    void rumyMesa_colocarCartas(int n, const QList<Carta>& c) override
    {
        pedidos << QStringLiteral("colocar:%1:").arg(n) + texto(c);
    }
    void rumyMesa_robarPozo(int n, const QList<Carta>& c) override
    {
        pedidos << QStringLiteral("robarPozo:%1:").arg(n) + texto(c);
    }
    void rumyMesa_tirarCarta(const Carta* c) override
    {
        // A null card is recorded as "tirar:-", so a request without a card still shows in the
        // list.
        pedidos << (c ? "tirar:" + c->valor + c->palo : QStringLiteral("tirar:-"));
    }
    void rumyMesa_pasarTurno() override { pedidos << "pasar"; }
    void rumyMesa_robarCarta() override { pedidos << "robarCarta"; }
};

// Rules with the red-three rule and the pile switches of the Canasta forms, for the cases that
// need them.
class ReglasTresRojos : public RumyMesaRules {
public:
    bool aplicaRegla3Rojo(const Carta& c) const override { return c.valor == "3" && Carta::esRoja(c); }
    bool seleccinarJuegoPropio() const override { return true; }
    int distanciaEntreCartasPozo() const override { return 0; }
    bool forzarDesplegarPozoCompleto() const override { return true; }
    bool desplieguePozoEspecial(const Carta& c) const override
    {
        // A black three stays out of this set: it is neither suit J nor a 2, and the red-three
        // test needs both the value and the colour.
        return c.palo == "J" || c.valor == "2" || aplicaRegla3Rojo(c);
    }
};

inline Carta carta(const char* valor, const char* palo)
{
    return Carta(QLatin1String(valor), QLatin1String(palo));
}

// Runs through values 1 to 13 of C, then P, D and T: index 0 is 1C, index 14 is 2P. From index 52
// the same cards come again with "1" instead of "0" as third argument, which tells the two copies
// apart.
inline QList<Carta> cartasSeguidas(int n)
{
    static const char* palos[] = {"C", "P", "D", "T"};
    QList<Carta> r;
    for (int i = 0; i < n; ++i)
        r << Carta(QString::number(i % 13 + 1), QLatin1String(palos[(i / 13) % 4]), QString::number(i / 52));
    return r;
}

// A table area whose players sit at the seats the test gives (the frame's seat order aside).
class AreaConPuestos : public LayoutParticularJuego {
public:
    QHash<const Jugador*, int> puestos;
    // A player missing from the map gets 0, which SetUp gives to none of its four players.
    int puestoDe(Jugador* j) const override { return puestos.value(j, 0); }
};

// The rummy factory and rules, a recording sound with sound on, the Spanish texts, and a table
// area on the stage with its hand; the delegate records the requests.
class ManoTest : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        auto s = std::make_unique<testkit::RecordingSound>();
        // The raw pointer is taken before the move, because afterwards the service holds the only
        // owner.
        sonido = s.get();
        platform::Services::setSound(std::move(s));
        Opciones::setIsApp(false);
        QVariantMap vars{
            {"idJugadorWeb", "1"}, {"nickWeb", "Ana Maria"}, {"passwordWeb", "pw"}, {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        scheduler().flush();
        Factory::registerFactory(std::make_unique<RumyFactory>());
        usarReglas(std::make_unique<RumyMesaRules>());
        Configuracion::setSONIDO_ON(true);
        area = new AreaConPuestos();
        // Players 0 to 3 take seats 1 to 4.
        for (int i = 0; i < 4; ++i)
            area->puestos.insert(&jugadores[i], i + 1);
        stage().add(area, platform::Layer::Cards);
        area->setRumyDelegate(&delegado);
        baza = area->bazaPropia();
        baza->componenteCreado();
    }
    void TearDown() override
    {
        delete area;
        // No event loop runs here, so objects waiting in deleteLater are destroyed by hand before
        // the state they may use is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testkit::reiniciarCliente();
        Configuracion::reiniciar();
        platform::Services::setSound(nullptr);
    }
    // Can be called again in a test to replace the rules; reglas then follows the newest set,
    // whose ownership passes to the registry.
    void usarReglas(std::unique_ptr<RumyMesaRules> r)
    {
        reglas = r.get();
        MesaRules::registerRules(std::move(r));
    }
    // Appends sprites straight to the hand's list, with no deal or draw steps to wait for. Cards
    // already there stay, and the whole hand is laid out again at the end.
    void ponerEnMano(const QList<Carta>& cartas)
    {
        for (const Carta& c : cartas) {
            CartaJuego* s = Factory::crearCartaJuego();
            baza->addChild(s);
            s->valorCarta(&c);
            baza->listaCartasMano.append(s);
        }
        baza->desplegarCartas();
    }
    QStringList mano() const
    {
        QStringList r;
        for (const QPointer<CartaJuego>& c : baza->listaCartasMano)
            r << (c ? c->valor() + c->palo() : QStringLiteral("-"));
        // A sprite that was deleted shows as "-", so the other cards keep their positions in the
        // list.
        return r;
    }
    int visibles() const
    {
        int n = 0;
        for (const QPointer<CartaJuego>& c : baza->listaCartasMano)
            n += c && c->isVisible();
        return n;
    }
    // Counts each recorded sound whatever its name; a test that cares about one sound counts that
    // name itself.
    int sonidos() const { return int(sonido->names().size()); }

    testkit::RecordingSound* sonido = nullptr;
    RumyMesaRules* reglas = nullptr;
    AreaConPuestos* area = nullptr;
    Jugador jugadores[4] = {Jugador("1", "yo"), Jugador("2", "companero"), Jugador("3", "derecha"),
                            Jugador("4", "izquierda")};
    Mesa mesa;
    BazaPropiaParticularJuego* baza = nullptr;
    DelegadoGrabador delegado;
};
