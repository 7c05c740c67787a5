#pragma once

#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/LayoutJuegoGral.h"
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
#include <gtest/gtest.h>
#include <memory>

namespace testkit {

// The user's id at every real table.
inline const QString USUARIO_MESA = QStringLiteral("100");

// Fresh registries and the settings every real table starts from: the deployment, the start
// parameters of the user in this game mode, language and nickname, and that language loaded.
inline void ajustesDeMesa(testkit::FakeServices& fx, const QString& modo, const QString& idioma,
                          const QString& nick)
{
    testkit::reiniciarCliente();
    Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
    QVariantMap vars{{"idJugadorWeb", USUARIO_MESA}, {"nickWeb", nick},   {"passwordWeb", "pw"},
                     {"salas", "1|Norte"},           {"puertos", "8185"}, {"modalidadWeb", modo},
                     {"idiomaWeb", idioma}};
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
        ajustesDeMesa(fx, modo_, idioma_, nick_);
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

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    QString modo_;
    QString idioma_;
    QString nick_;
    std::unique_ptr<RaizConFondo> raiz;
    std::unique_ptr<Juego> juego;
    QPointer<testkit::FakeLink> link;
};

} // namespace testkit
