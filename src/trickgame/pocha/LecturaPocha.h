#pragma once

#include <QList>
#include <QStringList>
#include <optional>

// The readers of Pocha's and Podrida's own messages (arguments without the code).
class LecturaPocha {
public:
    struct PedidoContrato {
        int maximo = 0;
        int prohibido = 0;
    };
    // 1008 "CON": the largest bid and the forbidden one (a missing or non-numeric one reads 0);
    // none for another request.
    static std::optional<PedidoContrato> leerPedidoContrato(const QStringList& campos);

    struct Contrato {
        QString jugador;
        QString contrato;
        QString bazas;
    };
    // 1022: triples (player id, bid, tricks taken), as texts.
    static QList<Contrato> leerContratos(const QStringList& campos);

    struct Resultado {
        QString jugador;
        QString texto;
    };
    struct Resultados {
        int segundos = 0;
        QList<Resultado> resultados;
        bool reconexion = false;
    };
    // 1034: the countdown (ms / 1000 - 2), then pairs (player id, result text); a pair that
    // starts with "RECO" sets the reconnection flag.
    static Resultados leerResultados(const QStringList& campos);

    // The table position after the dealer's among `sentados` players; none at an empty table or
    // for a dealer who is not seated (position -1).
    static std::optional<int> posicionSiguiente(int posRepartidor, int sentados);
};
