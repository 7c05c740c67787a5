#pragma once

#include "trickgame/TrickGameMesaScene.h"

class KingDealer;
class KingLayout;

// The table scene of King: announces each hand's contract under the trump card (again after
// every language load), runs the auction's windows and markers, shows the remarks in the seats'
// balloons, and marks tricks and hand sums on the trick markers.
class KingMesaScene : public TrickGameMesaScene {
    Q_OBJECT
public:
    using TrickGameMesaScene::TrickGameMesaScene;

    void setUp(Juego* owner) override;
    void tearDown() override;

    void netTrick_setRepartidor(Jugador* repartidor, int n) override;
    void netKing_pickMuestra(bool nulos = false);
    void netKing_showSubasta(int m, bool flag);
    void netKing_showPocaBaza();
    void netKing_showAceptarSubasta(int n, bool flag);
    void netKing_showUltimatum();
    // The player's offer on his score marker (n and its points), every other marker hidden, and
    // the user's auction window, questions and trump window closed.
    void netKing_showOferta(Jugador* jugador, int n);
    void netKing_setBeneficiario(Jugador* jugador);
    void netTrick_ganadorMano(Jugador* jugador, int n) override;
    void netTrick_puntosContrato(int segundos, const QList<Jugador*>& jugadores,
                                 const QList<QStringList>& valores, bool reconexion) override;
    void netKing_showLeilaoMsg(Jugador* jugador, const QString& tipo, int n = 0);

    void kingMesa_jugarPocaBaza();
    void kingMesa_cancelarPocaBaza();
    void kingMesa_enviarOferta(int n);
    void kingMesa_responderSubasta(bool si);
    void kingMesa_ultimatum();

    KingLayout* kingLayout() const;
    static KingDealer* kingDealer();

private:
    void anunciarContrato();
    // Every seated player's trick marker gets "-" on top (and shows, when asked).
    void guionesEnMarcadores(bool mostrar);
};
