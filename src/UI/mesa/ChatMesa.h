#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <QString>
#include <deque>

class BotonComun;
class BotonGrafico1;
class BotonPresionable;
class ContenedorTextArea;
class Jugador;
class JugadorChatEvent;
class Mesa;
class OurScrollBar;
class OurTextInput;

// What the table chat asks of the table frame that holds it. The frame sets itself with
// ChatMesa::setMarco; without one the box shows and sends table lines but no balloons and finds
// no teammates.
class ChatMesaMarco {
public:
    virtual ~ChatMesaMarco() = default;
    // The table shown (for its seat count), or null.
    virtual Mesa* mesaChat() const = 0;
    // The player seated now in seat view n (1 to 6), or null when the seat is empty.
    virtual Jugador* jugadorEnPuesto(int puesto) const = 0;
    // A balloon over the sender's seat; the frame applies the balloon rule. The text is plain:
    // the balloon cuts and escapes it.
    virtual void mostrarGloboDialogo(Jugador* jugador, const QString& textoPlano, bool chat,
                                     bool privado) = 0;
};

// The table chat box of the table frame (its child "chatMesa"). It shows the table's chat lines,
// the private lines the user receives (in the lobby too, while the frame is on the display), the
// game-action lines the families write and the frame's own lines, and sends what the user types
// through the chat hub: to the table, or privately to the teammates where the rules allow team
// chat. It moves between two stop positions, open (1) and lowered (9), through 17 positions.
class ChatMesa : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 232;
    static constexpr double ALTO = 190;
    static constexpr double ANCHO_PANEL = 205;
    static constexpr double ALTO_PANEL = 128;
    static constexpr int POSICIONES = 17;
    static constexpr int POSICION_ABIERTA = 1;
    static constexpr int POSICION_BAJA = 9;
    // How far the box goes down at the lowered stop: from 4 px over the stage's bottom edge to
    // where only its tab row shows, no part of a line of text.
    static constexpr double DESCENSO = 170;

    explicit ChatMesa(platform::View* parent = nullptr);
    ~ChatMesa() override;

    void setMarco(ChatMesaMarco* marco) { marco_ = marco; }

    // Empties the panel (the frame, on leaving a table).
    virtual void clear();
    // Sets up the channel buttons for the shown table; the anonymous flag changes nothing else.
    virtual void setIncognito(bool anonimo);
    // Appends a line of our own markup in the table text style.
    virtual void addToMainChat(const QString& linea);
    // Appends a line of our own markup as it is.
    virtual void addGameActionToChat(const QString& linea);
    // Plays the box to its other stop position and brings it to the front.
    virtual void ocultarMostrar();
    virtual void etiquetar();

    // The markup of a received line, before the table style: the name label in the style of its
    // kind and the text, both escaped.
    static QString lineaRecibida(const QString& nick, const QString& texto, bool privado, bool delUsuario);
    // Sends what the input holds (the send button and Enter).
    void enviar();
    int posicion() const { return posicion_; }
    bool moviendose() const { return animacion_ != 0; }
    int cantidadLineas() const { return int(lineas_.size()); }
    // Characters of plain text the panel holds, a line break counted per line.
    int largoTexto() const { return largoTotal_; }
    // The most plain text the panel keeps.
    static int maxLargoTexto();
    void scrollAlFinal();

    ContenedorTextArea* panel() const { return panel_; }
    OurTextInput* textoMandar() const { return textoMandar_; }
    BotonComun* botonEnviar() const { return botonEnviar_; }
    BotonPresionable* botonMesa() const { return botonMesa_; }
    BotonPresionable* botonEquipo() const { return botonEquipo_; }
    BotonGrafico1* botonFlechaAbajo() const { return botonFlechaAbajo_; }
    BotonGrafico1* botonFlechaArriba() const { return botonFlechaArriba_; }
    OurScrollBar* barra() const { return barra_; }

private:
    void agregarLinea(const QString& markup);
    void alRecibir(const JugadorChatEvent& e, bool privado);
    QList<Jugador*> companeros() const;
    bool chatEquiposPermitido() const;
    void elegirCanal(BotonPresionable* elegido);
    void alPonerse();
    void alQuitarse();
    void pasoAnimacion();
    void llegarA(int posicion);
    void alFrente();

    ChatMesaMarco* marco_ = nullptr;
    ContenedorTextArea* panel_ = nullptr;
    OurTextInput* textoMandar_ = nullptr;
    BotonComun* botonEnviar_ = nullptr;
    BotonPresionable* botonMesa_ = nullptr;
    BotonPresionable* botonEquipo_ = nullptr;
    BotonGrafico1* botonFlechaAbajo_ = nullptr;
    BotonGrafico1* botonFlechaArriba_ = nullptr;
    OurScrollBar* barra_ = nullptr;

    // Plain characters of each line shown, a line break included, oldest first.
    std::deque<int> lineas_;
    int largoTotal_ = 0;
    bool escuchando_ = false;

    int posicion_ = POSICION_ABIERTA;
    int destino_ = POSICION_ABIERTA;
    double yAbierta_ = 0;
    platform::TimerId animacion_ = 0;
};
