#pragma once

#include "event/EmisorEventos.h"

// The listener calls of a class whose events come from one static source (the registries, the
// ranking store). `Clase` supplies `static EmisorEventos& emisor()` and befriends this template.
template <class Clase> class EmisorEstatico {
public:
    static bool addEventListener(const QString& type, const QObject* owner, EmisorEventos::Handler fn,
                                 const QByteArray& key = {})
    {
        return Clase::emisor().addEventListener(type, owner, std::move(fn), key);
    }
    template <class T, class E>
    static bool addEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        return Clase::emisor().addEventListener(type, obj, method);
    }
    static void removeEventListener(const QString& type, const QObject* owner, const QByteArray& key = {})
    {
        Clase::emisor().removeEventListener(type, owner, key);
    }
    template <class T, class E>
    static void removeEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        Clase::emisor().removeEventListener(type, obj, method);
    }
    static void removeListenersOf(const QObject* owner) { Clase::emisor().removeListenersOf(owner); }
    static bool dispatchEvent(const platform::Event& e) { return Clase::emisor().dispatchEvent(e); }
};
