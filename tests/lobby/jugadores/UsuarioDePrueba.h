#pragma once

#include "ClienteConfigurado.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"

#include <QVariantMap>

// The client (reset before) configured for the user Ana (id 100) in Spanish; `extra` adds or replaces start
// parameters.
inline void configurarAna(const QVariantMap& extra = {})
{
    QVariantMap vars{{"idJugadorWeb", "100"}, {"nickWeb", "Ana"}, {"passwordWeb", "pw"},
                     {"salas", "1|Norte"},    {"puertos", "1"},   {"idiomaWeb", "es"}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        vars.insert(it.key(), it.value());
    testkit::configurarCliente(vars);
}
