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
// the sound, table-chat, profile-link and double-click switches and, in the app, the logout
// button. Every click sends its choice again, changed or not.
class PanelElegirCartaJuego : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 330;
    static constexpr double ALTO = 330;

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
    SwitchOnOff* switchChat() const { return switchChat_; }
    SwitchOnOff* switchUrlPerfil() const { return switchUrlPerfil_; }
    BotonSimple* botonCerrar() const { return botonCerrar_; }
    platform::View* botonFacebook() const { return botonFacebook_; }

    // What the shell does with a chosen colour, and when the panel closes itself.
    std::function<void(const QString& color)> alElegirColor;
    std::function<void()> alCerrar;
    // The app's logout.
    std::function<void()> alSalir;

    void etiquetar();

private:
    SwitchOnOff* fila(const QString& etiqueta, const QString& nombre, double y);
    void seguirJugador();

    platform::TextField* titulo_ = nullptr;
    SwitchOnOff* switchAudio_ = nullptr;
    SwitchOnOff* switchChat_ = nullptr;
    SwitchOnOff* switchUrlPerfil_ = nullptr;
    SwitchOnOff* switchDobleClick_ = nullptr;
    platform::View* botonFacebook_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
    QMap<QString, platform::View*> swatches_;
    QString marcado_;
    bool registrado_ = false;
};
