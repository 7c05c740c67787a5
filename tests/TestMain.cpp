#include "MainModalidades.h"
#include "UI/Main.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs inside one QApplication, offscreen, like the headless client.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The executable's game-mode table, so that a started client plays each mode's family.
    Main::setModalidades({MainModalidades::crearFactory, MainModalidades::nombreFactory});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
