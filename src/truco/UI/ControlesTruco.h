#pragma once

#include "platform/Scheduler.h"
#include "platform/Tween.h"
#include "platform/View.h"

#include <QHash>
#include <memory>
#include <utility>

class BotonComun;
class BotonPresionable;
namespace platform {
class TextField;
}

// The strip of call controls beside the user's own hand: truco and its raises, the envido and
// flor sub-panels, the answer prompt, fold, dogs, covered card, the points request and four team
// chat shortcuts. It decides nothing: the server's offers light controls (habilitarPeticion) and
// a press sends exactly one request through the table scene. Controls act on the mouse press;
// the chat shortcuts on a full click.
class ControlesTruco : public platform::View {
    Q_OBJECT
public:
    // Vertical places of the sub-panels, closed and open, and their slide times.
    static constexpr double CANTOS_CERRADO = 0;
    static constexpr double CANTOS_ABIERTO = -86.5;
    static constexpr double TOQUES_CERRADO = 20;
    static constexpr double TOQUES_ABIERTO = -68;
    static constexpr int SUBPANEL_MS = 500;
    static constexpr double PROMPT_CERRADO = 0;
    static constexpr double PROMPT_ABIERTO = -60;
    static constexpr int PROMPT_MS = 600;
    // The points display: fade in, shown, fade out.
    static constexpr int PUNTOS_FUNDIDO_MS = 400;
    static constexpr int PUNTOS_VISIBLES_MS = 5000;

    // Where the presses go and where the prompt reads the last call. By default the table scene
    // (the table area's trucoDelegate, two levels up) and the own hand that holds the panel; a
    // test or a sample sheet may give its own.
    class Destino {
    public:
        virtual ~Destino() = default;
        virtual void enviarPeticion(const QString& codigo) = 0;
        virtual void enviarRespuestaManoDeOnce(const QString& respuesta) = 0;
        virtual void echarPerros() = 0;
        virtual void cancelarPerros() = 0;
        virtual void calcularPuntos() = 0;
        // The nickname of the player of the last call to answer and its code; empty when none.
        virtual std::pair<QString, QString> ultimaAccion() const = 0;
    };

    explicit ControlesTruco(platform::View* parent = nullptr);
    ~ControlesTruco() override;

    // An empty destination restores the default one.
    void setDestino(std::unique_ptr<Destino> destino);
    // The action text that shows for a call code in the current mode (truco_pa voices "RT" as
    // "V6" and "V4" as "V9").
    static QString textoAccion(const QString& codigo);

    // Lights the control of an offered call code (every code also lights the points button).
    void habilitarPeticion(const QString& codigo);
    // Closes the sub-panels and the prompt and deactivates the call controls (points button,
    // prompt buttons, chat shortcuts and labels are left as they are).
    void deshabilitarControles();
    // A new hand: truco label back to "T", panels shut, dogs label back; activation kept.
    void reset();
    // Shows the reply to the points request for a few seconds.
    void mostrarPuntos(const QString& texto);
    void habilitarBotonesDialogo();
    void deshabilitarBotonesDialogo();
    bool getPromptActivo() const { return promptQuieroActivo_; }
    // Opens (titled, or composed from the last call when empty) or closes the answer prompt.
    void togglePromptQuiero(const QString& titulo = {});
    bool isCartaTapada() const;
    // The scene's dogs notice: true when thrown, false when cancelled.
    void setPerrosEchados(bool echados);

    bool cantosActivo() const { return cantosActivo_; }
    bool toquesActivo() const { return toquesActivo_; }
    bool promptQuieroActivo() const { return promptQuieroActivo_; }
    QString peticionTruco() const { return peticionTruco_; }
    bool perrosEchados() const { return perrosEchados_; }
    bool manoDeOnce() const { return manoDeOnce_; }

    BotonPresionable* botonTruco() const { return botonTruco_; }
    BotonPresionable* botonToques() const { return botonToques_; }
    BotonPresionable* botonCantos() const { return botonCantos_; }
    BotonPresionable* botonCartaTapada() const { return botonCartaTapada_; }
    BotonComun* botonEcharPerros() const { return botonEcharPerros_; }
    BotonComun* botonIrseMazo() const { return botonIrseMazo_; }
    BotonComun* botonCalcularPuntos() const { return botonCalcularPuntos_; }
    platform::View* toques() const { return toques_; }
    platform::View* cantos() const { return cantos_; }
    platform::View* promptConsulta() const { return promptConsulta_; }
    platform::View* puntosCartas() const { return puntosCartas_; }
    platform::TextField* titulo() const { return titulo_; }
    BotonComun* botonQuiero() const { return botonQuiero_; }
    BotonComun* botonNoQuiero() const { return botonNoQuiero_; }
    BotonComun* botonEnvido() const { return botonEnvido_; }
    BotonComun* botonRealEnvido() const { return botonRealEnvido_; }
    BotonComun* botonFaltaEnvido() const { return botonFaltaEnvido_; }
    BotonComun* botonFlor() const { return botonFlor_; }
    BotonComun* botonContraFlor() const { return botonContraFlor_; }
    BotonComun* botonFlorEnvido() const { return botonFlorEnvido_; }
    BotonComun* botonMiaFlor() const { return botonMiaFlor_; }
    BotonComun* botonVoy() const { return botonVoy_; }
    BotonComun* botonVeni() const { return botonVeni_; }
    BotonComun* botonGrita() const { return botonGrita_; }
    BotonComun* botonToca() const { return botonToca_; }

private:
    void construir();
    void construirSubpaneles();
    void etiquetar();
    Destino* destino() const;
    // Activates a control and attaches its press handler (replacing an earlier one).
    void habilitar(platform::View* control, std::function<void()> alPresionar);
    void deshabilitar(platform::View* control, bool quitarHandler);
    void toggleSubpanel(platform::View* panel, bool& activo, double cerrado, double abierto);
    void deslizar(platform::View* panel, double y, int ms, bool abierto);
    void responder(bool quiero);
    void abrirPrompt(const QString& titulo, bool componer);
    void cerrarPrompt();
    void ocultarPuntos();

    BotonPresionable* botonTruco_ = nullptr;
    BotonPresionable* botonToques_ = nullptr;
    BotonPresionable* botonCantos_ = nullptr;
    BotonPresionable* botonCartaTapada_ = nullptr;
    BotonComun* botonEcharPerros_ = nullptr;
    BotonComun* botonIrseMazo_ = nullptr;
    BotonComun* botonCalcularPuntos_ = nullptr;
    platform::View* toques_ = nullptr;
    platform::View* cantos_ = nullptr;
    platform::View* promptConsulta_ = nullptr;
    platform::View* puntosCartas_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* puntos_ = nullptr;
    BotonComun* botonQuiero_ = nullptr;
    BotonComun* botonNoQuiero_ = nullptr;
    BotonComun* botonEnvido_ = nullptr;
    BotonComun* botonRealEnvido_ = nullptr;
    BotonComun* botonFaltaEnvido_ = nullptr;
    BotonComun* botonFlor_ = nullptr;
    BotonComun* botonContraFlor_ = nullptr;
    BotonComun* botonFlorEnvido_ = nullptr;
    BotonComun* botonMiaFlor_ = nullptr;
    BotonComun* botonVoy_ = nullptr;
    BotonComun* botonVeni_ = nullptr;
    BotonComun* botonGrita_ = nullptr;
    BotonComun* botonToca_ = nullptr;

    bool cantosActivo_ = false;
    bool toquesActivo_ = false;
    bool promptQuieroActivo_ = false;
    QString peticionTruco_;
    bool perrosEchados_ = false;
    bool manoDeOnce_ = false;
    bool puntosHabilitado_ = false;
    std::unique_ptr<Destino> destino_;
    platform::TimerId finPuntos_ = 0;
};
