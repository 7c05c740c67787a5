#pragma once

#include <QList>
#include <QStringList>

// The readers of Cabrero's own messages (arguments without the code).
class LecturaCabrero {
public:
    struct Marca {
        QString jugador;
        int parcial = 0;
        int total = 0;
    };
    // 1012: triples (player id, partial, total); an incomplete last triple and empty ids are
    // dropped.
    static QList<Marca> leerPuntajeRonda(const QStringList& campos);

    struct Puntos {
        QString jugador;
        int puntos = 0;
    };
    struct PuntajeMano {
        int ms = 0;
        QList<Puntos> puntos;
        bool reconexion = false;
    };
    // 1034: the pause, then pairs (player id, points) up to a last "RECO".
    static PuntajeMano leerPuntajeMano(const QStringList& campos);
};
