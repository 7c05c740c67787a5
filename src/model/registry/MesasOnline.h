#pragma once

#include "event/EmisorEstatico.h"

#include <QString>
#include <functional>

class Mesa;

// The one Mesa per table name that every part of the client shares; a lookup of a name not yet
// held creates the table. The registry owns its tables; a removed table is deleted on the next
// turn of the event loop, so the removal event can still carry it. Listeners are held weakly.
class MesasOnline : public EmisorEstatico<MesasOnline> {
public:
    static constexpr const char* EVENT_READY = "MesasOnline.EVENT_READY";
    static constexpr const char* EVENT_MESA_CREATED = "MesasOnline.EVENT_MESA_CREATED";
    static constexpr const char* EVENT_MESA_REMOVED = "MesasOnline.EVENT_MESA_REMOVED";

    // The table held under the name, created first when none is held. An empty name is no
    // table: the result is none and nothing is created.
    static Mesa* getById(const QString& nombre);
    // Takes the table out (none when not held). It stays valid until the event loop runs again.
    static Mesa* removeMesa(const QString& nombre);
    static bool contains(const QString& nombre);
    static int count();
    // Every held table; order not defined. f may add or remove tables.
    static void forEach(const std::function<void(Mesa*)>& f);

    // The restart's clear: every table removed, each followed by EVENT_MESA_REMOVED with it;
    // then the hook below runs (the tables are still valid while it runs).
    static void clear();
    // Installed by the user object: announces that the user left his current table, if he has
    // one, and then clears it.
    static void setAlLimpiar(std::function<void()> fn);

    // Back to a fresh start (tests): every table deleted at once, no events, listeners or hook.
    static void reiniciar();

private:
    friend class EmisorEstatico<MesasOnline>;
    static EmisorEventos& emisor();
};
