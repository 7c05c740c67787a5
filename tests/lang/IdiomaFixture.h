/*
 * Puts a fake Http and a manual scheduler in place of the real services, so a test decides when
 * each reply arrives and when time passes. SetUp installs both before loading the options, and
 * TearDown clears the global state, which would otherwise carry over into the next test.
 */
#pragma once

#include "FakeHttpPedidos.h"
#include "ManualScheduler.h"
#include "UI/Idioma.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

// Options with an https language base and "en|es" offered, a fake Http and a manual scheduler.
class IdiomaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto h = std::make_unique<FakeHttp>();
        // The pointer is taken before the move; Services owns the object from then on.
        http = h.get();
        platform::Services::setHttp(std::move(h));
        auto s = std::make_unique<testkit::ManualScheduler>();
        scheduler = s.get();
        platform::Services::setScheduler(std::move(s));
        configurar({});
    }
    void TearDown() override
    {
        Idioma::reiniciar();
        Opciones::reiniciar();
        Despliegue::limpiar();
        platform::Services::reset();
    }
    static void configurar(QVariantMap vars)
    {
        // Cleared first so that a test can call this again with other variables after SetUp.
        Opciones::reiniciar();
        if (!vars.contains("xmlIdiomasWeb"))
            vars.insert("xmlIdiomasWeb", "https://cdn.example.org/lang/idioma");
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
    }
    // A language file holding one element per (code, label text of "saludo").
    static QByteArray archivo(const QList<std::pair<QString, QString>>& idiomas)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><idiomas>";
        // Both values go in unescaped, so they must already be valid XML text.
        for (const auto& [codigo, saludo] : idiomas)
            xml += "<idioma id=\"" + codigo.toUtf8() + "\"><etiquetas><etiqueta id=\"saludo\">" +
                   saludo.toUtf8() + "</etiqueta></etiquetas></idioma>";
        return xml + "</idiomas>";
    }
    static QByteArray archivo(const QString& codigo, const QString& saludo)
    {
        return archivo({{codigo, saludo}});
    }

    // Not owned: both pointers are valid only until TearDown resets the services.
    FakeHttp* http = nullptr;
    testkit::ManualScheduler* scheduler = nullptr;
};
