#pragma once

#include "ReinicioCliente.h"
#include "FakeServices.h"
#include "JsonPrinters.h"
#include "QtPrinters.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "config/air/AdsManager.h"
#include "config/air/Facebook.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/View.h"

#include <QLoggingCategory>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// Fakes of every platform facility, the installed app's flag, and fresh settings, social network
// and advert state for every test.
class MobileFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        limpiar();
        Opciones::setIsApp(true);
    }
    void TearDown() override { limpiar(); }

    static void limpiar()
    {
        Facebook::reiniciar();
        AdsManager::reiniciar();
        testkit::reiniciarCliente();
        Opciones::setIsApp(false);
    }

    testkit::FakeServices fx;
};

// The login view's elements the mobile handler drives, as plain views.
inline std::unique_ptr<platform::View> vistaLogin()
{
    auto login = std::make_unique<platform::View>(QStringLiteral("login"));
    for (const char* nombre : {"reloj", "botonFacebook", "fondoBotonFacebook", "campoMensaje"}) {
        auto* v = new platform::View(QLatin1String(nombre), login.get());
        v->setHitArea(QRectF(0, 0, 100, 30));
        v->setVisible(false);
    }
    login->child(QStringLiteral("botonFacebook"))->setPos(0, 100);
    return login;
}

// Collects the debug lines of the installed-app category while it lives.
class RegistroMovil {
public:
    RegistroMovil();
    ~RegistroMovil();
    QStringList lineas;
    bool contiene(const QString& texto) const;

private:
    QtMessageHandler anterior_ = nullptr;
};
