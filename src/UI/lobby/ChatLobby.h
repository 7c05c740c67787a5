#pragma once

#include "UI/scroll/HistorialChat.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QPointer>
#include <QStringList>

class BotonComun;
class BotonPresionable;
class BotonSimple;
class ContenedorTextArea;
class Jugador;
class JugadorChatEvent;
class OurScrollBar;
class OurTextInput;
namespace platform {
class TextField;
}

// The lobby chat: the room's public conversation and one private conversation at a time, each in
// its own scrolling area under a tab. It sends what the user types through the chat hub, grows
// upwards over its neighbours and back by a 30-frame timeline, and carries the maintenance notice.
//
// The areas' bottom edge stays at ABAJO_AREAS in the chat's own coordinates; the panel behind
// them follows their top.
class ChatLobby : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 470;
    static constexpr double Y_PANEL = 250; // the panel's top at the small size
    static constexpr double ALTO = 186;    // the panel's height at the small size
    static constexpr int FRAMES = 30;
    static constexpr int FRAME_GRANDE = 10;
    static constexpr int FRAME_AGRANDADO = 20;
    static constexpr int BIENVENIDA_MS = 1500;

    explicit ChatLobby(platform::View* parent = nullptr);
    ~ChatLobby() override;

    // A line of our own markup in the public area.
    void addToMainChat(const QString& linea);
    void setCartelMantenimiento(bool visible);
    bool cartelMantenimiento() const;
    void etiquetar();

    void enviar();
    void alternarTamanio();
    void mostrarPublico();
    // The private tab: shows the private area, or closes the conversation while it shows.
    void alClicPrivado();
    bool agrandado() const { return agrandado_; }
    bool privadoActivado() const { return privadoActivado_; }
    Jugador* destinatario() const;
    int frame() const { return frame_; }
    double altoAreas() const { return altoArea_; }
    // The most plain text an area keeps.
    static int maxLargoTexto();

    ContenedorTextArea* textoChat() const { return publico_; }
    ContenedorTextArea* textoChatPrivado() const { return privado_; }
    OurTextInput* textoMandar() const { return textoMandar_; }
    BotonComun* botonEnviar() const { return botonEnviar_; }
    BotonSimple* botonAgrandar() const { return botonAgrandar_; }
    BotonPresionable* indicadorPublico() const { return indicadorPublico_; }
    BotonPresionable* indicadorPrivado() const { return indicadorPrivado_; }
    OurScrollBar* scrollBar() const { return barra_; }
    const HistorialChat& historialPublico() const { return historialPublico_; }
    const HistorialChat& historialPrivado() const { return historialPrivado_; }

private:
    void agregar(ContenedorTextArea* area, HistorialChat& historial, const QString& linea, const char* fin);
    ContenedorTextArea* visible() const;
    void useScrollBarFor(ContenedorTextArea* area);
    void alRecibir(const JugadorChatEvent& e, bool privado);
    void nuevoDestinatario(Jugador* j);
    void cerrarPrivado();
    void mostrarPrivado();
    void tick();
    void irAFrame(int f);
    void ponerTamanio(double alto, double y);
    void seguirArea();
    void scrollAlFinal(bool ambas);
    void dibujarFondo();

    ContenedorTextArea* publico_ = nullptr;
    ContenedorTextArea* privado_ = nullptr;
    OurTextInput* textoMandar_ = nullptr;
    BotonComun* botonEnviar_ = nullptr;
    BotonSimple* botonAgrandar_ = nullptr;
    BotonPresionable* indicadorPublico_ = nullptr;
    BotonPresionable* indicadorPrivado_ = nullptr;
    platform::View* fondo_ = nullptr;
    platform::View* mantenimiento_ = nullptr;
    platform::TextField* etiquetaAviso_ = nullptr;
    OurScrollBar* barra_ = nullptr;
    HistorialChat historialPublico_{maxLargoTexto()};
    HistorialChat historialPrivado_{maxLargoTexto()};
    QPointer<Jugador> destinatario_;
    bool privadoActivado_ = false;
    bool agrandado_ = false;
    bool reproduciendo_ = false;
    int frame_ = 1;
    double altoArea_ = 0;
    platform::TimerId cuadro_ = 0;
};
