/*
 * Keeps the tables in one state shared by the static methods: lookups fill the map, and removals
 * empty it but put off the deletion. clear() builds on removeMesa(), sending one event per table
 * before it runs the installed hook.
 */
#include "model/registry/MesasOnline.h"

#include "event/MesaEvent.h"
#include "model/Mesa.h"
#include "platform/Log.h"

#include <QMap>

namespace {
struct Estado {
    QMap<QString, Mesa*> mesas;
    std::function<void()> alLimpiar;
    EmisorEventos emisor{platform::Hold::Weak};

    // Tables already removed are no longer in the map, so this does not delete them a second time.
    ~Estado() { qDeleteAll(mesas); }
};

Estado& estado()
{
    static Estado e;
    return e;
}
} // namespace

Mesa* MesasOnline::getById(const QString& nombre)
{
    if (nombre.isEmpty()) {
        qCDebug(lcModel) << "table lookup with an empty name";
        return nullptr;
    }
    auto& mapa = estado().mesas;
    if (auto it = mapa.constFind(nombre); it != mapa.constEnd())
        return it.value();
    auto* m = new Mesa(nombre);
    mapa.insert(nombre, m);
    return m;
}

Mesa* MesasOnline::removeMesa(const QString& nombre)
{
    // The name is free from here on: a lookup during the removal event creates a new table instead
    // of finding this one.
    Mesa* m = estado().mesas.take(nombre);
    if (m)
        m->deleteLater();
    return m;
}

bool MesasOnline::contains(const QString& nombre)
{
    return estado().mesas.contains(nombre);
}

int MesasOnline::count()
{
    return int(estado().mesas.size());
}

void MesasOnline::forEach(const std::function<void(Mesa*)>& f)
{
    // Guarded copies let f remove or delete tables while the loop runs; deleted ones are skipped.
    const QList<QPointer<Mesa>> todas(estado().mesas.cbegin(), estado().mesas.cend());
    for (const auto& m : todas)
        if (m)
            f(m);
}

void MesasOnline::clear()
{
    // Names are fixed before the first event, so a table that a listener creates under a new name
    // survives the clear.
    const QStringList nombres = estado().mesas.keys();
    for (const QString& nombre : nombres)
        if (Mesa* m = removeMesa(nombre))
            dispatchEvent(MesaEvent(EVENT_MESA_REMOVED, m));
    if (const auto fn = estado().alLimpiar) // a copy: the hook may replace itself
        fn();
}

void MesasOnline::setAlLimpiar(std::function<void()> fn)
{
    estado().alLimpiar = std::move(fn);
}

void MesasOnline::reiniciar()
{
    auto& e = estado();
    // Detached first, so the map never holds deleted tables.
    const auto mesas = std::exchange(e.mesas, {});
    qDeleteAll(mesas);
    e.alLimpiar = nullptr;
    e.emisor.removeAllListeners();
}

EmisorEventos& MesasOnline::emisor()
{
    return estado().emisor;
}
