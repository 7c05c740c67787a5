#pragma once

#include "FakeLink.h"
#include "FakeServices.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/FondoFijo.h"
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
#include "platform/QtAssets.h"

#include <QCoreApplication>
#include <QPointer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testkit {

// The user's id at every real table.
inline const QString USUARIO_MESA = QStringLiteral("100");

// Fresh registries and the settings every real table starts from: the deployment, the start
// parameters of the user in this game mode, language and nickname, and that language loaded.
inline void ajustesDeMesa(testkit::FakeServices& fx, const QString& modo, const QString& idioma,
                          const QString& nick, const QVariantMap& masParametros = {})
{
    testkit::reiniciarCliente();
    Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
    QVariantMap vars{{"idJugadorWeb", USUARIO_MESA}, {"nickWeb", nick},   {"passwordWeb", "pw"},
                     {"salas", "1|Norte"},           {"puertos", "8185"}, {"modalidadWeb", modo},
                     {"idiomaWeb", idioma}};
    for (auto it = masParametros.cbegin(); it != masParametros.cend(); ++it)
        vars.insert(it.key(), it.value());
    ParametrosInicio::validateStartVars(vars);
    Opciones::fromStartVars(vars);
    Servidor::fromStartVars(vars);
    Usuario::fromStartVars(vars);
    Idioma::getInstance().cambiarIdioma(idioma);
    fx.scheduler.advance(0);
}

// The main view with the real lobby shell, which holds the table frame.
class RaizConFondo : public RaizJuego {
public:
    RaizConFondo() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

// A running game of the given factory (one whose dealer talks over a fake link, kept in its
// `link`) in a game mode, language and nickname, with the lobby shell's real table frame laid
// out. The families' table fixtures build on it and add their seating and accessors.
template <class FabricaDe> class MesaReal : public ::testing::Test {
protected:
    using Fabrica = FabricaDe;

    explicit MesaReal(QString modo, QString idioma = QStringLiteral("es"),
                      QString nick = QStringLiteral("Ana Maria"))
        : modo_(std::move(modo)), idioma_(std::move(idioma)), nick_(std::move(nick))
    {
    }

    void SetUp() override
    {
        ajustesDeMesa(fx, modo_, idioma_, nick_, masParametros);
        auto f = std::make_unique<Fabrica>();
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<RaizConFondo>();
        juego = std::make_unique<Juego>(*raiz);
        link = factory->link;
        frame()->setupLayout();
    }
    void TearDown() override
    {
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }
    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }

    // One of the user's own marks of the table area (flower, crown) shows over the user's name,
    // as a seat's marks over its photo, and on the stage.
    void sobreElNombreDelUsuario(const QString& marca)
    {
        platform::View* area = frame()->layoutParticular();
        platform::View* v = area->child(marca);
        ASSERT_TRUE(v->isVisible());
        const QRectF caja = v->stageBounds();
        EXPECT_TRUE(QRectF(0, 0, 750, 610).contains(caja));
        const QRectF nombre = area->child(QStringLiteral("nombre"))->stageBounds();
        EXPECT_LT(caja.bottom(), nombre.top() + 4);
        EXPECT_LT(std::abs(caja.center().x() - nombre.center().x()), nombre.width() / 2);
    }
    // The lobby shell rendered at device pixel ratio 2 (saved as `nombre`.png under
    // CARDCLIENT_SHOT_DIR when that is set), and the share of the pixels of a view's box on the
    // stage for which `pred` holds.
    double fraccionDibujada(const platform::View* v, const std::function<bool(QRgb)>& pred,
                            const QString& nombre)
    {
        const QImage img = testkit::render(raiz->shell, 1.0, 2.0);
        if (!qEnvironmentVariableIsEmpty("CARDCLIENT_SHOT_DIR"))
            img.save(qEnvironmentVariable("CARDCLIENT_SHOT_DIR") + QLatin1Char('/') + nombre +
                     QStringLiteral(".png"));
        const QRectF r = v->stageBounds().translated(-raiz->shell->stageBounds().topLeft());
        return testkit::fractionOf(img, pred, QRectF(r.topLeft() * 2, r.bottomRight() * 2).toAlignedRect());
    }
    // The player's record as the server answers a data request (no photo of a picture service).
    void llegaRegistro(const QString& id, const QString& apellido)
    {
        llega("37", {id, "-", apellido, "1990-01-01", "M", "2500", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
    }
    // A press on the seat's data button where it is drawn opens the player's card on top of the
    // lobby shell at its place, nothing covers the card, and its close button and a second press
    // on the data button each close it.
    void laTarjetaDelPuestoAbreEncimaYCierra(PuestoJugador* puesto, const QString& nombre)
    {
        ASSERT_NE(puesto, nullptr);
        FondoFijo* shell = raiz->shell;
        ASSERT_TRUE(testkit::press(puesto->botonDatos()));
        platform::View* tarjeta = puesto->portaFoto()->foto();
        ASSERT_NE(tarjeta, nullptr);
        EXPECT_EQ(tarjeta->parentView(), shell);
        EXPECT_EQ(shell->childAt(shell->numChildren() - 1), tarjeta);
        EXPECT_EQ(tarjeta->pos(), QPointF(175, 170));
        EXPECT_EQ(testkit::textOf(tarjeta, QStringLiteral("txtNombre")), nombre);
        ASSERT_TRUE(testkit::click(tarjeta->child(QStringLiteral("botonCerrar"))));
        EXPECT_EQ(puesto->portaFoto()->foto(), nullptr);
        ASSERT_TRUE(testkit::press(puesto->botonDatos()));
        ASSERT_NE(puesto->portaFoto()->foto(), nullptr);
        testkit::press(puesto->botonDatos());
        EXPECT_EQ(puesto->portaFoto()->foto(), nullptr);
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    // Start parameters a fixture adds before its set-up.
    QVariantMap masParametros;
    Fabrica* factory = nullptr;
    QString modo_;
    QString idioma_;
    QString nick_;
    std::unique_ptr<RaizConFondo> raiz;
    std::unique_ptr<Juego> juego;
    QPointer<testkit::FakeLink> link;
};

} // namespace testkit
