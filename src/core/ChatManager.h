#pragma once

#include "platform/Event.h"
#include "platform/EventDispatcher.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class Jugador;

// The meeting point of every chat line: views send lines through it without knowing the network
// dealer, and every line from the server (or one a view wants shown as if it came from there) is
// dispatched to the chat views as an event of its channel. Class operations over one shared
// dispatcher that holds its listeners weakly; no lines are kept.
class ChatManager {
public:
    static constexpr int CHANNEL_LOBBY = 0;
    static constexpr int CHANNEL_MESA = 1;
    static constexpr int CHANNEL_PRIV = 2;

    // JugadorChatEvent: the sender and the line.
    static constexpr const char* EVENT_CHAT_LOBBY = "ChatManager.EVENT_CHAT_LOBBY";
    static constexpr const char* EVENT_CHAT_MESA = "ChatManager.EVENT_CHAT_MESA";
    static constexpr const char* EVENT_CHAT_PRIV = "ChatManager.EVENT_CHAT_PRIV";
    // JugadorEvent: the player chosen as private-chat partner.
    static constexpr const char* EVENT_NEW_PRIV_TARGET = "ChatManager.EVENT_NEW_PRIV_TARGET";
    // Plain event: the private-chat partner was dropped.
    static constexpr const char* EVENT_CLEAN_PRIV_TARGET = "ChatManager.EVENT_CLEAN_PRIV_TARGET";

    // Through the dealer: lobby and table lines, private lines to the target. The dealer sends
    // nothing without a target or without a current table; an unknown channel sends nothing.
    static void sendChatMsg(const Jugador* target, const QString& text, int channel);
    // Dispatches the line on its channel's event; an unknown channel dispatches nothing.
    static void recvChatMsg(Jugador* sender, const QString& text, int channel);

    static bool addEventListener(const QString& type, const QObject* owner,
                                 platform::EventDispatcher::Handler fn, const QByteArray& key = {});
    template <class T, class E>
    static bool addEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        return dispatcher().addEventListener(type, obj, method, platform::Hold::Weak);
    }
    static void removeEventListener(const QString& type, const QObject* owner, const QByteArray& key = {});
    template <class T, class E>
    static void removeEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        dispatcher().removeEventListener(type, obj, method);
    }
    static void removeListenersOf(const QObject* owner);
    static bool dispatchEvent(const platform::Event& e);

    // Every listener removed (tests).
    static void reiniciar();

private:
    static platform::EventDispatcher& dispatcher();
};
