#pragma once

#include "conga/CongaDealer.h"

class CongaVintageScene;

// The dealer of the vintage forms: the Conga set with its own action and group-reply handlers,
// plus the arrangement verdict (1046) and the lay-down proposal (1050). Texts that hold bars (the
// hand, the arrangement, a cut by drop) go out as their checked fields.
class CongaVintageDealer : public CongaDealer {
public:
    using CongaDealer::CongaDealer;

    // The table delegate as a vintage scene; none otherwise.
    CongaVintageScene* congaVintageGameDelegate() const;

    // The Conga set (whose 1011 and 1016 handlers are this dealer's, being virtual) and 1046, 1050.
    void setUpConga() override;
    void tearDownCongaGame() override;

    // ---- requests, each text as its fields; fields that are not what they must be send nothing ----
    void enviarValidarCorte(const QStringList& arreglo);
    void enviarValidarBajada(const QStringList& cadenaMano);
    void enviarCartasValidarCampos(const QStringList& cadenaMano);
    void enviarCortarArreglo(const QStringList& arreglo);
    void enviarBajarArreglo(const QStringList& arreglo);
    // A cut by drop: "auto", then a cut text.
    void enviarCortarAuto(const QStringList& campos);

protected:
    void cbAvisoAccion(const ComunicacionEvent& e) override;
    void cbValidate(const ComunicacionEvent& e) override;
    virtual void cbValidateKnock(const ComunicacionEvent& e);
    virtual void cbValidateBajada(const ComunicacionEvent& e);
};
