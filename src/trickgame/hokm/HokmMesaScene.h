#pragma once

#include "trickgame/TrickGameMesaScene.h"

class HokmLayout;
class TablaPuntosHokm;

// The table scene of Hokm: the hakem's crown and face-up cards, the trump request, the two-side
// sheet, the hand built over several deals and the rematch panel at the end of the match.
class HokmMesaScene : public TrickGameMesaScene {
    Q_OBJECT
public:
    using TrickGameMesaScene::TrickGameMesaScene;

    void netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano) override;
    void hokm_confirmarPartido();
    // Both points back to 0, the hands to the values.
    void netTrick_puntosContrato(int segundos, const QList<Jugador*>& jugadores,
                                 const QList<QStringList>& valores, bool reconexion) override;
    void netHokm_puntosRonda(const QList<int>& puntos, const QList<int>& valores);
    void netHokm_nivelMazo(int nivel);
    void netTrick_setRepartidor(Jugador* repartidor, int n) override;
    void netHokm_setHakem(Jugador* hakem, const QList<Carta>& cartas);
    void netTrick_repartirCartas(const QList<Carta>& cartas) override;
    void netHokm_pedirMuestra();
    void mesaHokm_pickMuestra(const Carta& carta);

    HokmLayout* hokmLayout() const;

protected:
    TablaPuntosHokm* hoja() const;
};
