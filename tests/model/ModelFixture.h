#pragma once

#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

// Every model test starts from empty registries and leaves no removed object undeleted.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override { reiniciar(); }
    void TearDown() override
    {
        reiniciar();
        borrarPendientes();
    }
    static void borrarPendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    static void reiniciar()
    {
        MesasOnline::reiniciar();
        JugadoresOnline::reiniciar();
        Ranking::reiniciar();
    }
};
