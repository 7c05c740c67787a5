#pragma once

#include "conga/CongaScene.h"

class GinRummyDealer;

// The table scene of Gin Rummy: the Conga scene without the table badge, and the upcard offer.
// An offer takes one answer: the stock's buttons stay shown until the answers arrive, but a
// second click sends nothing.
class GinRummyScene : public CongaScene {
    Q_OBJECT
public:
    using CongaScene::CongaScene;

    static GinRummyDealer* ginRummyGameDealer();

    void setUp(Juego* owner) override;

    virtual void netGin_avisoRobarPozo();
    virtual void netGin_avisoRespuestaRobarPozo(Jugador* jugador, bool tomo);
    // The stock's "robar" ("1") and "pasar" ("0").
    void mesa_responderRobarPozo(const QString& respuesta) override;
    bool ofertaAbierta() const { return ofertaAbierta_; }

private:
    bool ofertaAbierta_ = false;
};
