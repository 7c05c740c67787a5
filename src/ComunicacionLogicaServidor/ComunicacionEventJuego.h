/*
 * Lists the in-game message codes and defines the event type in which
 * ManejoComunicacion::disparador sends out server messages. The type adds no fields: code and data
 * live in ComunicacionEvent, so a listener that takes the base class receives it too. Since the
 * constants are plain texts, two names with one number are the same type to the dispatcher. Adding
 * or removing a listener under one name acts on the other as well, and a chain of comparisons
 * stops at the first of them.
 */
#pragma once

#include "ComunicacionLogicaServidor/ComunicacionEvent.h"

// Every server message, lobby or in-game, is dispatched as one of these, so a listener for a lobby
// code and one for a game code receive the same kind of event. Holds the catalogue of in-game codes:
// the server reuses one number for different messages in different game families, so several
// constants share a code, and only the active family's dealer listens to them.
class ComunicacionEventJuego : public ComunicacionEvent {
public:
    // disparador uses it for lobby codes as well, so an event of this class does not prove that
    // its code comes from the list below.
    explicit ComunicacionEventJuego(QString type, ArgumentosRecibidos data = {});

    // The lobby codes end at "910" and these start at "1000", so the two catalogues do not
    // overlap. ErrorCode::ERROR_VIDAS_INSUFICIENTES is also "1000", but it is found inside an
    // error text and not as an event type.
    static constexpr QLatin1StringView EVENT_SELECCIONAR_CONSULTAR_OPCIONES_DE_LA_MESA{"1000"};
    static constexpr QLatin1StringView EVENT_JUGADORES_RESTANTES_PARA_COMENZAR{"1001"};
    static constexpr QLatin1StringView EVENT_AVISO_COMENZAR_PARTIDO{"1002"};
    static constexpr QLatin1StringView EVENT_SORTEO_CARTAS_REPARTIDOR{"1003"};
    static constexpr QLatin1StringView EVENT_REPARTIDOR{"1004"};
    static constexpr QLatin1StringView EVENT_TURNO{"1005"};
    static constexpr QLatin1StringView EVENT_REPARTO_CARTAS{"1006"};
    static constexpr QLatin1StringView EVENT_POZO_MUERTO{"1007"};
    // Equal to EVENT_POZO_MUERTO. A listener under either name gets every "1007", so only the game
    // being played tells how the arguments are to be read.
    static constexpr QLatin1StringView EVENT_MUESTRA{"1007"};
    static constexpr QLatin1StringView EVENT_HABILITAR_PETICIONES{"1008"};
    static constexpr QLatin1StringView EVENT_JUGADORES_ORDENADOS{"1009"};
    static constexpr QLatin1StringView EVENT_TIRAR_CARTA{"1010"};
    static constexpr QLatin1StringView EVENT_AVISO_ACCION{"1011"};
    static constexpr QLatin1StringView EVENT_AVISO_CARTAS_SOBRANTES{"1012"};
    // Equal to EVENT_AVISO_CARTAS_SOBRANTES. If one owner adds a listener for each of the two
    // names with the same key, the second call changes nothing and its function is not called.
    static constexpr QLatin1StringView EVENT_PUNTOS_RONDA{"1012"};
    static constexpr QLatin1StringView EVENT_CANTIDAD_CARTAS_MAZO{"1013"};
    static constexpr QLatin1StringView EVENT_CALCULAR_PUNTOS_TRUCO{"1013"};
    static constexpr QLatin1StringView EVENT_EXPONER_JUEGO{"1014"};
    static constexpr QLatin1StringView EVENT_COLOCAR_CARTAS_JUEGO{"1015"};
    static constexpr QLatin1StringView EVENT_CARTAS_FLOR_ENVIDO{"1015"};
    static constexpr QLatin1StringView EVENT_JUGADOR_LLEVA_MUERTO{"1016"};
    static constexpr QLatin1StringView EVENT_MOSTRAR_PUNTOS_TRUCO{"1016"};
    static constexpr QLatin1StringView EVENT_CANTIDAD_CARTAS_JUGADOR{"1017"};
    static constexpr QLatin1StringView EVENT_NUEVA_RONDA{"1017"};
    static constexpr QLatin1StringView EVENT_GANADOR{"1018"};
    static constexpr QLatin1StringView EVENT_GANADOR_POR_ABANDONO{"1019"};
    static constexpr QLatin1StringView EVENT_AVISO_ABANDONO{"1020"};
    static constexpr QLatin1StringView EVENT_AVISO_CONTRATO{"1021"};
    static constexpr QLatin1StringView EVENT_PERDEDORES{"1021"};
    // Five names stand for "1022", more than for any other number here. The event carries only
    // texts and no mark of the game, so reading them in the layout of another game is not
    // detected.
    static constexpr QLatin1StringView EVENT_AVISO_CANTIDAD_BAZAS{"1022"};
    static constexpr QLatin1StringView EVENT_AVISO_FLOR_NO_CANTADA{"1022"};
    static constexpr QLatin1StringView EVENT_AVISO_CANTIDAD_ESCOBAS{"1022"};
    static constexpr QLatin1StringView EVENT_AVISO_CARTAS_EN_MESA{"1022"};
    static constexpr QLatin1StringView EVENT_AVISO_CONGA{"1022"};
    static constexpr QLatin1StringView EVENT_INTEGRAR_MESA_DISPONIBLE{"1023"};
    static constexpr QLatin1StringView EVENT_AVISO_PICO_A_PICO{"1024"};
    static constexpr QLatin1StringView EVENT_TIRAR_PIEZA_PICO_A_PICO{"1025"};
    // The four names about the reenganche use "1025" to "1028", and each of these numbers has at
    // least one other name. A dealer that listens to them must not also treat those other names as
    // separate messages.
    static constexpr QLatin1StringView EVENT_RESPUESTA_REENGANCHE{"1025"};
    static constexpr QLatin1StringView EVENT_MANO_DE_ONCE{"1026"};
    static constexpr QLatin1StringView EVENT_RESULTADOS_MANO{"1026"};
    static constexpr QLatin1StringView EVENT_ESPERANDO_REENGANCHE{"1026"};
    static constexpr QLatin1StringView EVENT_CANTIDAD_MUERTOS{"1027"};
    static constexpr QLatin1StringView EVENT_RESPUESTA_MANO_DE_ONCE{"1027"};
    static constexpr QLatin1StringView EVENT_REENGANCHE{"1027"};
    static constexpr QLatin1StringView EVENT_PUNTAJE_ACTUAL_MANO{"1028"};
    static constexpr QLatin1StringView EVENT_GANADOR_MANO{"1028"};
    static constexpr QLatin1StringView EVENT_CANTIDAD_REENGANCHES{"1028"};
    static constexpr QLatin1StringView EVENT_PUNTAJE_TOTAL_MANO{"1029"};
    static constexpr QLatin1StringView EVENT_ROLLBACK_JUEGOS{"1030"};
    // Equal to EVENT_ROLLBACK_JUEGOS, so a handler for one must not stay registered where "1030"
    // has the other meaning.
    static constexpr QLatin1StringView EVENT_JUGADOR_PERDIO_PARTIDO{"1030"};
    static constexpr QLatin1StringView EVENT_DIO_VUELTA_MAZO{"1031"};
    static constexpr QLatin1StringView EVENT_AVISO_DIFERENCIA_RANKING_PARTIDO{"1032"};
    static constexpr QLatin1StringView EVENT_AVISO_DIFERENCIA_SALDO_PARTIDO{"1033"};
    // "1033" has two meanings while its neighbour "1032" has one, so code common to several games
    // can listen to "1032" without this clash, but not to "1033".
    static constexpr QLatin1StringView EVENT_NIVEL_MAZO{"1033"};
    static constexpr QLatin1StringView EVENT_PUNTOS_CONTRATO{"1034"};
    static constexpr QLatin1StringView EVENT_AVISO_ECHAR_PERROS{"1034"};
    // The last of three names for "1034"; removing the listener of one of them, with the same
    // owner and key, removes it for all three.
    static constexpr QLatin1StringView EVENT_AVISO_MAZO_AGOTADO_ULTIMA_VEZ{"1034"};
    static constexpr QLatin1StringView EVENT_AVISO_CANTO{"1035"};
    static constexpr QLatin1StringView EVENT_AVISO_OPCIONES_PERROS_ECHADOS{"1035"};
    static constexpr QLatin1StringView EVENT_AVISO_RESPUESTA_PERROS_ECHADOS{"1036"};
    static constexpr QLatin1StringView EVENT_CARTAS_HAKEM{"1037"};
    static constexpr QLatin1StringView EVENT_AVISO_MOON{"1038"};
    static constexpr QLatin1StringView EVENT_AVISO_BONUS_CONGA{"1038"};
    static constexpr QLatin1StringView EVENT_GANADORES_ORDENADOS{"1039"};
    static constexpr QLatin1StringView EVENT_AVISO_BAJADA_MINIMA{"1040"};
    // Equal to EVENT_AVISO_BAJADA_MINIMA: in a chain of comparisons with both names, the second
    // branch is never reached.
    static constexpr QLatin1StringView EVENT_AVISO_CARTAS_PASADAS_JUGADOR{"1040"};
    static constexpr QLatin1StringView EVENT_POZO_APUESTA{"1041"};
    static constexpr QLatin1StringView EVENT_PUNTOS_DEADWOOD{"1042"};
    static constexpr QLatin1StringView EVENT_ANIMACION_BAZA{"1050"};
    static constexpr QLatin1StringView EVENT_USUARIO_LEVANTA_PIE{"1060"};
    static constexpr QLatin1StringView EVENT_JUGADOR_LEVANTA_PIE{"1061"};
    // "1061" is shared with EVENT_JUGADOR_LEVANTA_PIE, whereas "1060" has a single name.
    static constexpr QLatin1StringView EVENT_JUGADOR_PIERDE_RONDA{"1061"};
    static constexpr QLatin1StringView EVENT_LEILAO{"1120"};
    static constexpr QLatin1StringView EVENT_ANIMACION_ROMPE_CORAZONES{"1201"};
    static constexpr QLatin1StringView EVENT_ANIMACION_DAMA_DE_PICA{"1202"};
};
