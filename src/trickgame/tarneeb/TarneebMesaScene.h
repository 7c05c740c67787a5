#pragma once

#include "trickgame/TrickGameMesaScene.h"

class TarneebDealer;
class TarneebLayout;

// The table scene of Tarneeb and the base of its three forms: the bid and trump windows, the bid
// markers (hidden at each deal) and the partnerships' score sheet.
class TarneebMesaScene : public TrickGameMesaScene {
    Q_OBJECT
public:
    using TrickGameMesaScene::TrickGameMesaScene;

    TarneebLayout* tarneebLayout() const;
    static TarneebDealer* tarneebDealer();

    // The suit and the doubling flag serve the Egyptian form.
    virtual void netTarneeb_askContrato(int n, const QString& palo = {}, bool doblar = false);
    void mesaTarneeb_pickContrato(int n);
    void mesaTarneeb_pickMuestra(const Carta& carta);
    void netTarneeb_askMuestra();
    void netTarneeb_setTotalPuntos(int a, int b);
    void netTarneeb_setPuntosMano(int segundos, int a, int b);
    void netTrick_repartirCartas(const QList<Carta>& cartas) override;
};
