#pragma once

#include "trickgame/TrickGameMesaScene.h"

class LayoutParticularTute;
class TablaPuntosCabrero;
class TuteBaza;
class TuteDealer;

// The table scene of Tute and the base of Sueca, Cabrero, Pocha and Podrida: announcements and
// their notices, the drawn and exchanged cards, the stock, the two-column sheet and the rematch
// panel at the end of the match.
class TuteMesaScene : public TrickGameMesaScene {
    Q_OBJECT
public:
    static constexpr int PUNTOS_CANTO = 20;
    static constexpr int PUNTOS_CANTO_TRIUNFO = 40;
    // The sheet's countdown starts a second short of the pause.
    static constexpr int MARGEN_CUENTA_MS = 1000;

    using TrickGameMesaScene::TrickGameMesaScene;

    // From the table area: the server's rematch countdown starts the end panel's clock.
    void mostrarRevancha(int ms);
    void netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano) override;
    void tute_confirmarPartido();
    virtual void netTute_puntajeRonda(int a1, int b1, int a2, int b2);
    void netTute_habilitarCanto(const QString& tipo, int cantidad);
    void netTrick_repartirCartas(const QList<Carta>& cartas) override;
    void netTute_procesarCanto(Jugador* jugador, const QString& tipo, const QList<Carta>& cartas);
    virtual void netTute_nivelMazo(int nivel);
    virtual void netTute_ManosGanadas(int ms, int manosA, int manosB);
    void mesaTute_Cantar(const QString& tipo);

    LayoutParticularTute* tuteLayout() const;
    static TuteDealer* tuteDealer();

protected:
    TuteBaza* tuteBaza() const;
    // The Tute sheet; none for the family's games with another score table.
    TablaPuntosCabrero* tuteTablaPuntos() const;
    bool usuarioSentado() const;
};
