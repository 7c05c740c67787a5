#pragma once

#include "../mesa/vistas/MesaVistasFixture.h"
#include "conga/vintage/CongaVintageMesaDelegate.h"

// The requests of the vintage views as lines "word:text".
struct DelegadoVintage : CongaVintageMesaDelegate {
    QStringList enviados;
    void mesaCongaVintage_enviarValidarBajada(const QStringList& c) override { anotar("1050", c); }
    void mesaCongaVintage_enviarValidarCorte(const QStringList& c) override { anotar("1046", c); }
    void mesaCongaVintage_enviarCortar(const QStringList& c) override { anotar("C", c); }
    void mesaCongaVintage_enviarBajar(const QStringList& c) override { anotar("BJ", c); }
    void mesaCongaVintage_enviarPasar() override { enviados << QStringLiteral("P"); }
    void anotar(const char* que, const QStringList& campos)
    {
        enviados << QString::fromLatin1(que) + QLatin1Char(':') + campos.join(QLatin1Char('|'));
    }
};

// The scheduler, the assets and a stage, the web build's options and the packaged Spanish texts.
using VintageVistasTest = MesaVistasTest;
