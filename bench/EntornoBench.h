#pragma once

// What a benchmark of views needs around it: the test kit's services (scheduler, assets, stage)
// with a sound that records, and, for a game family's table, its factory and rules.
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "config/Configuracion.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"

#include <memory>

namespace bench {

struct EntornoSonido {
    EntornoSonido()
    {
        auto s = std::make_unique<testkit::RecordingSound>();
        sonido = s.get();
        platform::Services::setSound(std::move(s));
    }
    ~EntornoSonido() { platform::Services::setSound(nullptr); }
    EntornoSonido(const EntornoSonido&) = delete;
    EntornoSonido& operator=(const EntornoSonido&) = delete;

    testkit::ServicesScope servicios;
    testkit::RecordingSound* sonido = nullptr;
};

enum class Sonido { Callado, Activo };

// The family's factory and rules are registered after the sound and dropped before it. With
// Sonido::Activo the game's sound option is switched on, so the plays sound as they would.
template <class Fabrica, class Reglas> struct EntornoFamilia : EntornoSonido {
    explicit EntornoFamilia(Sonido s = Sonido::Callado)
    {
        Factory::registerFactory(std::make_unique<Fabrica>());
        MesaRules::registerRules(std::make_unique<Reglas>());
        if (s == Sonido::Activo)
            Configuracion::setSONIDO_ON(true);
    }
    ~EntornoFamilia()
    {
        MesaRules::reiniciar();
        Factory::reiniciar();
    }
};

} // namespace bench
