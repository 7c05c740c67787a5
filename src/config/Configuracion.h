#pragma once

#include <QString>
#include <QtGlobal>

// The look-and-feel values that several views share: chat line styles and how much chat a pane
// keeps, the graphic buttons' glow, the message windows' shadow, the pace of dealing and of score
// counters, the deck kind of tiles, the global sound switch and the payload scrambler's key.
// Everything is class-level; only the sound switch and the key change at run time.
//
// It depends on nothing above the platform, so the transport, the start-up and the views can all
// read it.
class Configuracion {
public:
    // Chat line styles: an opening tag text, the content, a closing tag text. Exact texts (three
    // of them have two blanks before "size"). Only content we compose goes between them as it
    // is; what a player typed is escaped first.
    static constexpr const char* FUENTE_TEXTO_CHAT_LOBBY = "<font color='#CCCCCC' size = '11'><b>";
    static constexpr const char* FIN_FUENTE_COMUN = "</font>";
    static constexpr const char* FUENTE_NICK_USUARIO = "<font color='#FFFFFF'  size = '11'><b>";
    static constexpr const char* FUENTE_NICK_OTRO_JUGADOR = "<font color='#FFEE33' size = '11'><b>";
    static constexpr const char* FUENTE_NICK_USUARIO_PRIVADO = "<font color='#FFFFFF' size = '11'><b>";
    static constexpr const char* FUENTE_NICK_OTRO_JUGADOR_PRIVADO = "<font color='#FF2200' size = '11'><b>";
    static constexpr const char* FIN_FUENTE_NICK = "</b></font>";
    static constexpr const char* FUENTE_MENSAJE_BIENVENIDA = "<font color='#FF8400'  size = '13'><b>";
    static constexpr const char* FUENTE_TEXTO_CHAT_MESA = "<font color='#CCCCCC' size = '11'><b>";
    static constexpr const char* FIN_FUENTE_COMUN_MESA = "</font>";
    static constexpr const char* FUENTE_NICK_USUARIO_MESA = "<font color='#FFFFFF' size = '10'><b>";
    static constexpr const char* FUENTE_NICK_OTRO_JUGADOR_MESA = "<font color='#CC9900' size = '10'><b>";
    static constexpr const char* FUENTE_MENSAJE_BIENVENIDA_MESA = "<font color='#00CCFF'  size = '11'><b>";

    // A lobby pane keeps at most 80 x 60 characters of plain text, the table chat 80 x 40; a new
    // line that makes it longer drops the oldest.
    static constexpr int MAX_LINEAS_DESPLEGADAS_CHAT = 80;
    static constexpr int MAX_LINEAS_DESPLEGADAS_CHAT_MESA = 80;

    // The pulsing inner glow of a hovered graphic button.
    static constexpr quint32 COLOR_BRILLO_BOTONES = 0xFFFFAA;
    static constexpr double ALPHA_BRILLO_BOTONES = 0.5;
    static constexpr int PASO_BRILLO_BOTONES = 4;     // blur change per step
    static constexpr int GLOW_MIN_BRILLO_BOTONES = 2; // below it the glow grows again
    static constexpr int GLOW_MAX_BRILLO_BOTONES = 5; // above it the glow shrinks again

    // The drop shadow of every message window.
    static constexpr double DISTANCE_POPUP = 5; // pixels
    static constexpr double ANGLE_POPUP = 215;  // degrees
    static constexpr quint32 COLOR_POPUP = 0x000000;
    static constexpr double ALPHA_POPUP = 1;
    static constexpr double BLURX_POPUP = 10;
    static constexpr double BLURY_POPUP = 10;
    static constexpr double STRENGTH_POPUP = 1;
    static constexpr int QUALITY_POPUP = 3; // the highest of three levels
    static constexpr bool INNER_POPUP = false;
    static constexpr bool KNOCKOUT_POPUP = false;

    // Pace, in milliseconds: between two cards dealt into a hand, and per point of an animated
    // score counter.
    static constexpr int INTERVALO_REPARTO_CARTAS = 300;
    static constexpr int INTERVALO_CAMBIAR_PUNTAJE = 50;

    // The deck kind of tiles, the mode a tile sprite passes to the card sprite.
    static constexpr const char* FICHAS = "ficha";

    // The global sound switch, on at start. A sound starts only while it is on; switching it off
    // stops nothing already playing.
    static bool SONIDO_ON();
    static void setSONIDO_ON(bool on);

    // The payload scrambler's key, shared with the game server: seven lower-case letters. It is
    // a deployment setting with no built-in value; empty until the deployment sets it.
    static QString SEMILLA();
    static bool haySEMILLA();
    // Takes the key when it has the right form; otherwise keeps the current one and returns
    // false. The key is never logged.
    static bool setSEMILLA(const QString& semilla);
    static bool esSemillaValida(const QString& semilla);

    // Back to the start values (tests): sound on, no key.
    static void reiniciar();
};
