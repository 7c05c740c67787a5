#pragma once

#include <QString>

// What a link reads once, when it is created: the game host, the current room's port, the
// scrambler key and the user's id and password. The network dealer fills it from the server
// settings and the logged-in user.
struct DatosEnlace {
    QString host;
    quint16 puerto = 0;
    QString semilla;
    QString idJug;
    QString pass;
};
