#pragma once

#include "conga/CongaScene.h"
#include "conga/vintage/CongaVintageMesaDelegate.h"
#include "conga/vintage/GruposVintage.h"

class CongaVintageBaza;
class CongaVintageDealer;
class CongaVintageLayout;

// The table scene of the vintage forms: the Conga scene, linked also as the table area's vintage
// delegate, with the arrangement requests of the vintage hand and window and the server's group
// replies passed to the hand.
class CongaVintageScene : public CongaScene, public CongaVintageMesaDelegate {
    Q_OBJECT
public:
    using CongaScene::CongaScene;

    static CongaVintageDealer* congaVintageGameDealer();
    CongaVintageLayout* congaVintageLayout() const;
    CongaVintageBaza* congaVintageBaza() const;

    void setUp(Juego* owner) override;
    void tearDown() override;

    // ---- from the dealer ----
    virtual void netCongaVintage_avisoSolicitudCortar(const GruposVintage::Grupo& juego1,
                                                      const GruposVintage::Grupo& juego2,
                                                      const GruposVintage::Grupo& sueltas,
                                                      const std::optional<Carta>& corte);
    virtual void netCongaVintage_avisoSolicitudBajada(const GruposVintage::Grupo& juego1,
                                                      const GruposVintage::Grupo& juego2,
                                                      const GruposVintage::Grupo& sueltas);
    virtual void netCongaVintage_avisoValidoCortar(bool ok1, bool ok2, bool ok3, bool ok4);
    virtual void netCongaVintage_avisoCortaUsuario(const Carta& carta);

    // ---- from the hand and the window ----
    void mesaCongaVintage_enviarValidarBajada(const QStringList& cadenaMano) override;
    void mesaCongaVintage_enviarValidarCorte(const QStringList& arreglo) override;
    void mesaCongaVintage_enviarCortar(const QStringList& arreglo) override;
    void mesaCongaVintage_enviarBajar(const QStringList& arreglo) override;
    void mesaCongaVintage_enviarPasar() override;
    // The hand text of the cut button and the "auto" cut by drop hold bars: they go out as fields.
    void mesaConga_enviarValidarCartas(const QString& texto) override;
    void mesaConga_enviarCortar(const QString& texto) override;
};
