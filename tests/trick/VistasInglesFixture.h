/*
 * Puts the client's shared state into a known condition around each test. SetUp resets the client
 * first, then validates one map of start variables, and Opciones and Usuario are both filled from
 * that validated map. TearDown resets the client again, so the user and options set here don't
 * carry over into the next test.
 */
#pragma once

#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Usuario.h"

#include <QCoreApplication>
#include <QEvent>

// A fresh client with the user "1" configured and the English texts loaded: the base of the
// trick-game views' tests.
class Trick3Test : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        Opciones::setIsApp(false);
        QVariantMap vars{
            {"idJugadorWeb", "1"}, {"nickWeb", "Ana Maria"}, {"passwordWeb", "pw"}, {"idiomaWeb", "en"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("en"));
        scheduler().flush();
    }
    void TearDown() override
    {
        // Objects given to deleteLater may still be waiting, so their deletion is forced here,
        // before the reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testkit::reiniciarCliente();
    }
    static QString et(const char* clave) { return Idioma::getEtiqueta(QLatin1String(clave)); }
};
