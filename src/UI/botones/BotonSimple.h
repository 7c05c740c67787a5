#pragma once

#include "UI/estilo/DibujoUI.h"
#include "platform/View.h"

#include <functional>

// A plain button with the states "up", "over" and "down" and a hit area: it follows the pointer
// itself and shows the hand cursor; owners listen to its click or mouse-down. The close buttons,
// arrows and graphic buttons of the toolkit are made of it.
class BotonSimple : public platform::View {
public:
    using Dibujo = std::function<void(QPainter&, const QRectF&, VisualBoton)>;

    static constexpr auto ARRIBA = "up";
    static constexpr auto ENCIMA = "over";
    static constexpr auto ABAJO = "down";

    // `clave` names the drawing (the same key always means the same drawing).
    BotonSimple(const QString& name, const QRectF& caja, const QString& clave, Dibujo dibujo,
                platform::View* parent = nullptr);
    // An icon on a face of the given shape.
    static BotonSimple* conIcono(const QString& name, const QRectF& caja, Icono icono, FormaBoton forma,
                                 platform::View* parent = nullptr);

    // Off: takes no mouse input, shows no hand cursor and rests on "up".
    bool enabled() const { return habilitado_; }
    void setEnabled(bool on);

private:
    void seguir(const QString& tipo, const char* estado);

    bool habilitado_ = true;
};
