#pragma once

#include "trickgame/tarneeb/TarneebMesaScene.h"

class EgyptDealer;
class EgyptLayout;

// The table scene of Egyptian Tarneeb: the bid window of suit and bid, and each player's bid on
// his seat marker with its suit.
class EgyptMesaScene : public TarneebMesaScene {
    Q_OBJECT
public:
    using TarneebMesaScene::TarneebMesaScene;

    void netTarneeb_askContrato(int n, const QString& palo = {}, bool doblar = false) override;
    void mesaEgypt_pickContrato(int n, const QString& palo);
    // A bid notice: the marker of a seated player, and the bid window hides whoever bid.
    void netEgypt_AvisoBazas(Jugador* jugador, const QString& palo, const QString& bid);

    EgyptLayout* egyptLayout() const;
    static EgyptDealer* egyptDealer();
};
