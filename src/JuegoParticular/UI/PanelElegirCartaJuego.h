#pragma once

#include "platform/View.h"

#include <QMap>
#include <functional>

class BotonSimple;
class SwitchOnOff;
namespace platform {
class TextField;
}

// The options panel the lobby shell opens from its options button: the table colour swatches,
// the sound switch and the double-click discard switch. The shell applies what is chosen.
class PanelElegirCartaJuego : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 330;
    static constexpr double ALTO = 230;

    explicit PanelElegirCartaJuego(platform::View* parent = nullptr);

    // The panel follows the user (the lobby scene's set-up).
    void registrarUsuario();
    bool usuarioRegistrado() const { return registrado_; }
    // Marks the swatch of that colour as the chosen one.
    void marcarBotonElegido(const QString& color);
    QString colorMarcado() const { return marcado_; }
    void marcarSwitchDobleClick(bool on);
    SwitchOnOff* switchAudio() const { return switchAudio_; }
    SwitchOnOff* switchDobleClick() const { return switchDobleClick_; }
    platform::View* swatch(const QString& color) const { return swatches_.value(color); }
    BotonSimple* botonCerrar() const { return botonCerrar_; }

    // What the shell does with a chosen colour, and when the panel closes itself.
    std::function<void(const QString& color)> alElegirColor;
    std::function<void()> alCerrar;

    void etiquetar();

private:
    platform::TextField* titulo_ = nullptr;
    platform::TextField* textoColor_ = nullptr;
    platform::TextField* textoAudio_ = nullptr;
    platform::TextField* textoDobleClick_ = nullptr;
    SwitchOnOff* switchAudio_ = nullptr;
    SwitchOnOff* switchDobleClick_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
    QMap<QString, platform::View*> swatches_;
    QString marcado_;
    bool registrado_ = false;
};
