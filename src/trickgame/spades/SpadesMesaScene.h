#pragma once

#include "trickgame/TrickGameMesaScene.h"

class SpadesDealer;
class SpadesLayout;
class TablaResultadosSpades;

// The table scene of Spades: the ace of spades as trump at every deal, the bid window and the
// seat markers, and the score sheet.
class SpadesMesaScene : public TrickGameMesaScene {
    Q_OBJECT
public:
    static constexpr auto PEDIR_CONTRATO = "CON";

    using TrickGameMesaScene::TrickGameMesaScene;

    // The registered dealer as a Spades dealer; none when it is not one.
    static SpadesDealer* spadesDealer();

    void netSpades_pedirContrato();
    void mesaSpades_pickContrato(int n);
    void netTrick_repartirCartas(const QList<Carta>& cartas) override;
    void netSpades_setContrato(Jugador* jugador, int segundo, int primero);
    void netSpades_resultadosMano(int segundos, const QStringList& primeros, const QStringList& segundos_);
    void netSpades_puntosTotales(const QStringList& primeros, const QStringList& segundos);

protected:
    SpadesLayout* spadesLayout() const;
    TablaResultadosSpades* tablaResultados() const;
};
