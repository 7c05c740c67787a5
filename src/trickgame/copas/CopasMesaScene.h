#pragma once

#include "trickgame/TrickGameMesaScene.h"

class CopasDealer;
class CopasLayout;

// The table scene of Hearts: passing cards, the players' running scores on the simple markers,
// the moon and the event clips, the ordered winners and the end panel with a rematch button.
class CopasMesaScene : public TrickGameMesaScene {
    Q_OBJECT
public:
    using TrickGameMesaScene::TrickGameMesaScene;

    void setUp(Juego* owner) override;
    void netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano) override;
    void mesa_respuestaConfirmacionPartido(const QStringList& argumentos) override;

    void mesaCopas_pasarCartas(const QList<Carta>& cartas);
    void netCopas_habilitarPasarCartas(int n);
    void netCopas_avisoCartasPasadas(Jugador* jugador, const QList<Carta>& cartas);
    void netCopas_avisoCartasRecibidas(Jugador* jugador, const QList<Carta>& cartas);
    void netCopas_ganadoresOrdenados(const QStringList& campos);
    // The simple score markers for the table's seat count.
    void netCopas_setupMarcadores();
    void netCopas_setPuntaje(Jugador* jugador, int puntos);
    void netCopas_avisoMoon(Jugador* jugador);
    void netCopas_avisoRompeCorazon();
    void netCopas_avisoDamaPica();

    static CopasDealer* copasDealer();
    CopasLayout* copasLayout() const;
};
