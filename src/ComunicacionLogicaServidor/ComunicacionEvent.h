/*
 * Defines the event that carries a server message or a local notice to its listeners, and the
 * texts they listen for. For a server message, MensajeTexto::leer splits the text and
 * ManejoComunicacion::disparador dispatches the result as a ComunicacionEventJuego, which derives
 * from this class; for a notice, avisar dispatches this class itself. Both go through one
 * dispatcher. A constant therefore has to equal the code as leer returns it, without the leading
 * character of the wire text: "x17|5" arrives here as "17". No two constants of this class have
 * the same text.
 */
#pragma once

#include "ComunicacionLogicaServidor/ArgumentosRecibidos.h"
#include "platform/Event.h"

#include <QLatin1StringView>
#include <QStringList>

// One message of the server link as an event: its type is the message code (or a local notice of
// the link), its data the argument texts in wire order, without the code. Holds the catalogue of
// lobby and connection codes and the link's local notices. Codes are texts and compare as texts.
class ComunicacionEvent : public platform::Event {
public:
    // With the type alone, as avisar calls it, the data stays empty. Being explicit, the
    // constructor keeps a plain text from turning into an event unnoticed.
    explicit ComunicacionEvent(QString type, ArgumentosRecibidos data = {});

    // Empty both for a notice and for a message without any "|". A message that ends in a bare "|"
    // is different: "x5|" carries one argument, and that argument is empty.
    ArgumentosRecibidos data;

    // Lobby and connection codes the client sends or handles.
    static constexpr QLatin1StringView EVENT_LOGIN{"0"};
    // textoRecibido answers an incoming "1" itself and returns before disparador, so a listener
    // for this code is not called on that path.
    static constexpr QLatin1StringView EVENT_TIMER{"1"};
    static constexpr QLatin1StringView EVENT_CHAT_GENERAL{"2"};
    static constexpr QLatin1StringView EVENT_LOGOUT{"3"};
    // The size of this list and of the table list "12" is the basis of
    // LimitesEnlace::MAX_TRAMA_BYTES. More data per player or table uses up the room left there,
    // and a frame over the limit stops DivisorTramas.
    static constexpr QLatin1StringView EVENT_LISTA_DE_JUGADORES_CONECTADOS{"4"};
    static constexpr QLatin1StringView EVENT_INGRESO_DE_NUEVO_JUGADOR{"5"};
    static constexpr QLatin1StringView EVENT_SALIDA_DE_UN_JUGADOR{"6"};
    static constexpr QLatin1StringView EVENT_MENSAJE_PRIVADO{"7"};
    static constexpr QLatin1StringView EVENT_BLOQUEAR_DESBLOQUEAR_JUGADOR{"8"};
    static constexpr QLatin1StringView EVENT_LISTA_DE_JUGADORES_BLOQUEADOS_CONECTADOS{"9"};
    // Argument 7 of this request, counted from 0, is the table password, which paraDiagnostico
    // masks. A change in the argument order also needs a change in posicionPassword.
    static constexpr QLatin1StringView EVENT_CREAR_MESA{"10"};
    static constexpr QLatin1StringView EVENT_LISTA_DE_MESAS{"12"};
    static constexpr QLatin1StringView EVENT_AVISO_NUEVA_MESA_CREADA{"13"};
    static constexpr QLatin1StringView EVENT_AVISO_MESA_CERRADA{"14"};
    static constexpr QLatin1StringView EVENT_DATOS_DE_MESA{"15"};
    // Here the password is argument 1. The same number is the channel of an error about a join:
    // "17E102" is "17" with ERROR_PASSWORD_INVALIDO.
    static constexpr QLatin1StringView EVENT_INTEGRAR_MESA{"17"};
    static constexpr QLatin1StringView EVENT_ABANDONAR_MESA{"18"};
    static constexpr QLatin1StringView EVENT_LISTA_DE_JUGADORES_DE_MESA{"19"};
    static constexpr QLatin1StringView EVENT_CHAT_DE_MESA{"20"};
    static constexpr QLatin1StringView EVENT_JUGADOR_ENTRA_A_UNA_MESA{"23"};
    static constexpr QLatin1StringView EVENT_JUGADOR_SALE_DE_UNA_MESA{"24"};
    static constexpr QLatin1StringView EVENT_SALDO_ACTUAL_DE_JUGADOR{"25"};
    // Not to be mixed up with EVENT_TIMER: "26" gets no automatic answer and goes on to the
    // listeners.
    static constexpr QLatin1StringView EVENT_MANEJO_DE_TIMERS{"26"};
    // Handled together with "17" in posicionPassword, so both requests must keep the password at
    // argument 1.
    static constexpr QLatin1StringView EVENT_INTEGRAR_MESA_COMO_ESPECTADOR{"27"};
    static constexpr QLatin1StringView EVENT_ABANDONAR_MESA_COMO_ESPECTADOR{"28"};
    static constexpr QLatin1StringView EVENT_CAMBIO_DE_ESTADO_DE_JUGADOR{"35"};
    static constexpr QLatin1StringView EVENT_DATOS_DE_JUGADOR{"37"};
    static constexpr QLatin1StringView EVENT_CATEGORIA_Y_PUNTOS_DE_JUGADOR{"38"};
    static constexpr QLatin1StringView EVENT_ESTADO_DE_MESA{"39"};
    static constexpr QLatin1StringView EVENT_BUSQUEDA_JUGADORES{"42"};
    static constexpr QLatin1StringView EVENT_COMPRAR_ANIMACION{"45"};
    static constexpr QLatin1StringView EVENT_AGREGAR_RELACION_JUGADOR{"48"};
    static constexpr QLatin1StringView EVENT_QUITAR_RELACION_JUGADOR{"49"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_JUGADORES_MARCADOS_COMO_RELACION{"56"};
    static constexpr QLatin1StringView EVENT_COUNTDOWN_RANKING_SEMANAL{"57"};
    static constexpr QLatin1StringView EVENT_RANKING_SEMANAL_ACTUAL{"58"};
    static constexpr QLatin1StringView EVENT_RANKING_SEMANAL_ANTERIOR{"59"};
    static constexpr QLatin1StringView EVENT_RANKING_SEMANAL_PUNTAJE_JUGADOR{"60"};
    static constexpr QLatin1StringView EVENT_HABILITACION_CHAT_MESA_JUGADOR{"62"};
    static constexpr QLatin1StringView EVENT_MOSTRAR_CONFIRMACION_PARTIDO{"70"};
    static constexpr QLatin1StringView EVENT_RESPUESTA_CONFIRMACION_PARTIDO{"71"};
    static constexpr QLatin1StringView EVENT_AVISO_CHAT_SUSPENDIDO{"80"};
    static constexpr QLatin1StringView EVENT_AGREGAR_CODIGO{"300"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_CODIGO{"301"};
    // ErrorCode::ERROR_NICK_YA_EXISTE is also "400". This one is compared with an event's type,
    // that one with the result of ErrorCode::getCode.
    static constexpr QLatin1StringView EVENT_AVISO_CAMBIO_NICK{"400"};
    static constexpr QLatin1StringView EVENT_COSTO_CAMBIO_NICK{"401"};
    static constexpr QLatin1StringView EVENT_TIPO_CAMBIO_VIDAS{"496"};
    static constexpr QLatin1StringView EVENT_VIDA_COMPRADA{"497"};
    static constexpr QLatin1StringView EVENT_VIP{"498"};
    static constexpr QLatin1StringView EVENT_CANTIDAD_VIDAS{"499"};
    static constexpr QLatin1StringView EVENT_SERVIDOR_EN_MANTENIMIENTO{"514"};
    static constexpr QLatin1StringView EVENT_SERVIDOR_SALE_DE_MANTENIMIENTO{"515"};
    // The event type is the same for every failed request, so a listener has to split the first
    // argument: for "17E102", getChannel gives "17" and getCode gives "102".
    static constexpr QLatin1StringView EVENT_RECV_ERROR{"666"};
    static constexpr QLatin1StringView EVENT_ACTUALIZAR_CLIENTE{"910"};

    // Codes the server knows that no part of the client sends or handles.
    static constexpr QLatin1StringView EVENT_CERRAR_MESA{"11"};
    // These numbers lie in the gaps of the group above, so check both groups before giving a
    // number to a new constant. Do not use "98" either: textoRecibido drops that code before it is
    // dispatched.
    static constexpr QLatin1StringView EVENT_INVITACION_A_MESA{"16"};
    static constexpr QLatin1StringView EVENT_MENSAJE_PRIVADO_EN_CHAT_DE_MESA{"21"};
    static constexpr QLatin1StringView EVENT_JUGADORES_DISPONIBLES_PARA_INVITAR{"22"};
    static constexpr QLatin1StringView EVENT_CONFIRMAR_CLAVE_DE_ACCESO_A_MESA{"29"};
    static constexpr QLatin1StringView EVENT_INGRESO_JUGADOR_BLOQUEADO_DESBLOQUEADO_A_LA_MESA{"30"};
    static constexpr QLatin1StringView EVENT_LISTA_JUGADORES_BLOQUEADOS_EN_UNA_MESA{"31"};
    static constexpr QLatin1StringView EVENT_CAMBIAR_DE_ESPECTADOR_A_JUGADOR_EN_UNA_MESA{"32"};
    static constexpr QLatin1StringView EVENT_CAMBIAR_DE_JUGADOR_A_ESPECTADOR_EN_UNA_MESA{"33"};
    static constexpr QLatin1StringView EVENT_ENVIAR_INVITACIONES_A_MESA{"34"};
    static constexpr QLatin1StringView EVENT_ECHAR_JUGADOR_DE_MESA{"36"};
    static constexpr QLatin1StringView EVENT_AGREGAR_QUITAR_AMIGO{"40"};
    static constexpr QLatin1StringView EVENT_LISTADO_DE_AMIGOS{"41"};
    static constexpr QLatin1StringView EVENT_BUSQUEDA_MESAS{"43"};
    static constexpr QLatin1StringView EVENT_ASOCIAR_FILTRO_A_MESA{"44"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_RELACIONES_CON_JUGADOR{"50"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_TODAS_RELACIONES{"51"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_EXISTE_RELACION{"52"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_JUGADORES_MARCARON_RELACION{"53"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_RELACIONES_MARCADAS_OTROS_JUGADORES{"54"};
    static constexpr QLatin1StringView EVENT_CONSULTAR_JUGADOR_MARCO_RELACION{"55"};
    // "100" and "101" are also error codes in ErrorCode, where they mean too low a level and too
    // few credits.
    static constexpr QLatin1StringView EVENT_CAMBIO_DE_SEMILLA{"100"};
    static constexpr QLatin1StringView EVENT_RECONEXION{"101"};
    static constexpr QLatin1StringView EVENT_LISTAR_CODIGOS{"302"};

    // The link's own notices; they carry no data.
    static constexpr QLatin1StringView EVENT_PROBLEMAS_CONEXION{"EVENT_PROBLEMAS_CONEXION"};
    // The notices are named by words, so they cannot equal one of the numeric codes above. avisar
    // raises them as a plain ComunicacionEvent, so a handler must accept the base class and not
    // expect a ComunicacionEventJuego.
    static constexpr QLatin1StringView EVENT_CONEXION_REESTABLECIDA{"EVENT_CONEXION_REESTABLECIDA"};
    static constexpr QLatin1StringView EVENT_RECONEXION_ALTO_NIVEL{"EVENT_RECONEXION_ALTO_NIVEL"};
    static constexpr QLatin1StringView EVENT_TAPA_FINAL{"EVENT_TAPA_FINAL"};
};
