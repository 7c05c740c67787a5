#pragma once

#include "conga/CongaScene.h"

#include <optional>

class IndianRummyBaza;
class IndianRummyDealer;
class CongaLayout;

// The table scene of Indian Rummy: no simple score markers, the indicator card, the leave
// controls and the hand scores shown 3 s after they arrive with a countdown to the next hand.
class IndianRummyScene : public CongaScene {
    Q_OBJECT
public:
    static constexpr int DEMORA_PUNTAJE_MS = 3000;
    static constexpr int SEGUNDOS_DEMORA = 3;

    using CongaScene::CongaScene;

    static IndianRummyDealer* indianRummyDealer();
    IndianRummyBaza* indianBaza() const;

    void setUp(Juego* owner) override;
    void tearDown() override;
    void mesa_respuestaConfirmacionPartido(const QStringList& argumentos) override;

    // ---- from the dealer ----
    virtual void netConga_setIndianMuestra(const std::optional<Carta>& carta);
    virtual void netIndian_avisoPuntaje(int segundos, const QList<Jugador*>& jugadores,
                                        const QStringList& puntos, const QStringList& difSaldos);
    virtual void netIndian_jugadorAbandonoMano(Jugador* jugador);
    void netConga_setPuntaje(Jugador* jugador, int puntos) override;
    void netConga_habilitarRobarMazo() override;
    void netConga_avisoCantidadReenganches(int) override {}
    void netConga_abandonarSiguienteMano(bool leaving) override;
    void netConga_abandonarMano() override;

    // The scores panel; every other pending call of it goes.
    void delayedMostrarPuntaje(int segundos, const QList<Jugador*>& jugadores, const QStringList& puntos,
                               const QStringList& difSaldos);

    // The declaration ("C" and its fields) goes out as its checked fields.
    void mesaConga_enviarCortar(const QString& texto) override;

private:
    void sinMarcadores();
    void subirPuntaje(CongaLayout* area);
};
