#pragma once

#include "truco/UI/LayoutParticularTruco.h"

class TablaPuntosChica;

// The table area of Truco of Paraguay: the numeric counter in place of the tally board, and the
// mano de once notices.
class LayoutTrucoPA : public LayoutParticularTruco {
    Q_OBJECT
public:
    explicit LayoutTrucoPA(platform::View* parent = nullptr);

    TablaPuntosChica* tablaPuntosSimple() const { return tablaPuntosSimple_; }

    void limpiarMesa() override;
    // Message 1026: no field or seven ask the user; seven also show three cards at seat 2.
    void avisoManoDeOnce(const QStringList& campos);
    // Another player's answer of message 1027.
    void avisoRespuestaManoDeOnce(const QString& respuesta);

private:
    TablaPuntosChica* tablaPuntosSimple_ = nullptr;
};
