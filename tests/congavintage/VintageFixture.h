/*
 * Gives the vintage view tests a delegate that turns each request into one line of text, and a
 * fixture that resets the client around each test. A test hands the delegate to a view and
 * compares the collected lines with the expected list. SetUp resets before it installs sound and
 * device, and TearDown resets again before it clears them, so the order of those steps matters
 * when one is added.
 */
#pragma once

#include "FakeDeviceFacts.h"
#include "JuegoParticular/UI/Configuracion.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "conga/vintage/CongaVintageMesaDelegate.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QEvent>

// The requests of the vintage views as lines "word:text".
struct DelegadoVintage : CongaVintageMesaDelegate {
    // Lines stay in call order and nothing here empties the list; a test that checks in stages has
    // to clear it itself.
    QStringList enviados;
    void mesaCongaVintage_enviarValidarBajada(const QStringList& c) override { anotar("1050", c); }
    void mesaCongaVintage_enviarValidarCorte(const QStringList& c) override { anotar("1046", c); }
    void mesaCongaVintage_enviarCortar(const QStringList& c) override { anotar("C", c); }
    void mesaCongaVintage_enviarBajar(const QStringList& c) override { anotar("BJ", c); }
    void mesaCongaVintage_enviarPasar() override { enviados << QStringLiteral("P"); }
    // The fields are joined with bars after the word: "BJ" with the fields 3 and 4 gives "BJ:3|4",
    // and an empty list gives "BJ:" with the colon kept, unlike the bare "P" of passing.
    void anotar(const char* que, const QStringList& campos)
    {
        enviados << QString::fromLatin1(que) + QLatin1Char(':') + campos.join(QLatin1Char('|'));
    }
};

// The scheduler, the assets and a stage, the web build's options and the packaged Spanish texts;
// every single instance of the client fresh before and after.
class VintageVistasTest : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        platform::Services::setSound(std::make_unique<testkit::RecordingSound>());
        platform::Services::setDevice(std::make_unique<testkit::FakeDeviceFacts>());
        Opciones::setIsApp(false);
        QVariantMap vars;
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        // Work that the steps above left queued is run now, so it does not surface in the middle
        // of a test.
        scheduler().flush();
    }
    void TearDown() override
    {
        // Objects given to deleteLater are destroyed first, while the client state, the sound and
        // the device are still there for their destructors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testkit::reiniciarCliente();
        Configuracion::reiniciar();
        platform::Services::setSound(nullptr);
        platform::Services::setDevice(nullptr);
    }
    // Hands back the pointer it was given, so a view can be created, staged and kept in one
    // expression.
    template <class T> T* enPantalla(T* v, platform::Layer capa = platform::Layer::Table)
    {
        stage().add(v, capa);
        return v;
    }
};
