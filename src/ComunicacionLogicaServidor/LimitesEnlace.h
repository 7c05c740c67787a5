#pragma once

#include <QtGlobal>

// Every number of the server link in one place.
struct LimitesEnlace {
    // Interval of the ping tick.
    static constexpr int TIMER_PING = 2000;
    // Connection attempts allowed between two sessions the server answered (a new session identified
    // or a resume accepted); a connection the server never answers is a failed attempt, and so is
    // every frame beyond MAX_TRAMA_BYTES, for the link's whole life.
    static constexpr int CANT_MAX_INTENTOS = 20;
    // Between two connection attempts.
    static constexpr int ESPERA_REINTENTO_MS = 2000;
    // Bound of the resend buffer: a new entry is appended after the oldest was dropped only when the
    // buffer already held more than this, so it holds at most largo_buffer_mensajes + 1 entries.
    static constexpr int largo_buffer_mensajes = 150;
    // Resumes after a numbering gap allowed in a link's whole life; never refilled.
    static constexpr int INTENTOS_PERDIDAS = 5;
    // How long a resume waits for the server's "R" or "I" before the link reconnects again.
    static constexpr int ESPERA_REANUDACION_MS = 10000;
    // Longest frame accepted, terminated or not. The largest lists are those of a room of 100,000
    // players and 20,000 tables: its player list (4) scrambles to about 8 to 11 MB, its table list
    // (12), five seated players a table with their photo addresses, to about 27 to 30 MB. Twice
    // that leaves room for nicknames beyond ASCII; anything longer is a broken or hostile stream.
    static constexpr qsizetype MAX_TRAMA_BYTES = 64 * 1024 * 1024;
    // A frame from this size on gives the memory it passed through back to the system.
    static constexpr qsizetype TRAMA_GRANDE_BYTES = 1024 * 1024;
    // The socket is read in pieces of this size, so one burst never sits in memory twice.
    static constexpr qint64 TROZO_LECTURA_BYTES = 64 * 1024;
    // Diagnostic lines are cut to this many characters.
    static constexpr qsizetype MAX_LINEA_DIAGNOSTICO = 400;
};
