#pragma once

#include "platform/View.h"
#include "trickgame/tute/UI/TuteCantoControl.h"

#include <functional>

class BotonPresionable;

// The announcement buttons of Tute: "TUTE" and the four suits, a child of the own hand. A button
// is on while the server lists its announcement open; a click asks for the announcement when its
// count is above 0 and changes nothing here (the next request list closes it).
class ControlesTute : public platform::View {
    Q_OBJECT
public:
    using Cantar = std::function<void(const QString& tipo)>;

    ControlesTute(platform::View* parent = nullptr);

    void limpiar();
    // No label of the controls depends on the language.
    void etiquetar() {}
    void enable(const QString& tipo, int cantidad);
    void disable(const QString& tipo);
    // Binds each button's click to `cantar`; the hand gives where a chosen announcement goes.
    void registerHandlers(Cantar enviar);
    void cantar(const QString& tipo);

    const TuteCantoControl& control() const { return control_; }
    // The button of a kind ("T", "O", "C", "E", "B"); none for another kind.
    BotonPresionable* boton(const QString& tipo) const;

private:
    TuteCantoControl control_;
    Cantar enviar_;
};
