/*
 * Prepares the client state the panel tests share and turns each request sent through enlace into
 * a list entry or a counter step. SetUp resets the client, lets the widget fixture build on that
 * and then configures the user; TearDown goes back in reverse order. A test hands enlace to a
 * panel, acts on it and compares the recorders.
 */
#pragma once

#include "../../widgets/WidgetsFixture.h"
#include "ReinicioCliente.h"
#include "UI/mesa/EnlacePaneles.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/View.h"

#include <QList>
#include <QStringList>

// The widgets' services and texts, a configured user (id YO, "Ana") and a recording link to the
// table scene: the answers, stories and gifts the panels ask for.
class PanelesFixture : public WidgetsFixture {
protected:
    static constexpr auto YO = "77";

    void SetUp() override
    {
        testkit::reiniciarCliente();
        WidgetsFixture::SetUp();
        QVariantMap vars{
            {"idJugadorWeb", YO}, {"nickWeb", "Ana"}, {"passwordWeb", "pw"}, {"apuestaBase", "100"}};
        configurar(vars);
        // Has to run before yo() is used, since that returns the player held by Usuario.
        Usuario::fromStartVars(vars);
        enlace.confirmarPartido = [this](bool si) { respuestas << (si ? "SI" : "NO"); };
        enlace.publicar = [this](const QString& imagen, const QString& descripcion, const QString& caption,
                                 int tipo) {
            publicaciones << QStringList{imagen, descripcion, caption, QString::number(tipo)};
        };
        enlace.enviarAnimacion = [this](const QString& id, Jugador* destino) {
            // A gift for the whole table is stored as its bare id, one with a recipient as id and
            // player, such as "perro:5".
            regalos << id + (destino ? QLatin1Char(':') + destino->ID() : QString());
        };
        enlace.activarAnimaciones = [this](bool on) { switches << on; };
        enlace.reiniciarMarcadorPuntos = [this] { ++marcadorReiniciado; };
        enlace.ocultarTablaPuntaje = [this] { ++tablaOculta; };
    }
    void TearDown() override
    {
        WidgetsFixture::TearDown();
        testkit::reiniciarCliente();
    }

    static Jugador* jugador(const QString& id, const QString& nick)
    {
        // The name is set on the registry's player, so a test can name players first and then pass
        // a panel bare ids.
        Jugador* j = JugadoresOnline::getById(id);
        j->setNickname(nick);
        return j;
    }
    static Jugador* yo() { return Usuario::jugador(); }
    // Shown by its own flag, whatever its ancestors are.
    static bool propio(const platform::View* v)
    {
        // Asking relative to the parent leaves out hidden ancestors. A view without a parent has
        // none to leave out, so its plain visibility serves.
        return v->parentItem() ? v->isVisibleTo(v->parentItem()) : v->isVisible();
    }

    EnlacePaneles enlace;
    QStringList respuestas;
    QList<QStringList> publicaciones;
    QStringList regalos;
    QList<bool> switches;
    int marcadorReiniciado = 0;
    int tablaOculta = 0;
};
