/*
 * Routes chat lines both ways by channel number: outgoing ones reach one of three send calls of
 * the dealer, incoming ones become events on a single dispatcher shared by the whole process. Both
 * directions first ask the same channel-to-event mapping, so an unknown channel is logged and goes
 * no further. The listener calls pass straight to that dispatcher.
 */
#include "core/ChatManager.h"

#include "core/net/NetDealer.h"
#include "event/JugadorChatEvent.h"
#include "platform/Log.h"

namespace {

// Doubles as the validity test for a channel: null means unknown, so 3 is refused. A new channel
// needs a case here and a branch in sendChatMsg, whose last else would otherwise send it as a
// private line.
const char* eventoDelCanal(int channel)
{
    switch (channel) {
    case ChatManager::CHANNEL_LOBBY:
        return ChatManager::EVENT_CHAT_LOBBY;
    case ChatManager::CHANNEL_MESA:
        return ChatManager::EVENT_CHAT_MESA;
    case ChatManager::CHANNEL_PRIV:
        return ChatManager::EVENT_CHAT_PRIV;
    default:
        return nullptr;
    }
}

} // namespace

void ChatManager::sendChatMsg(const Jugador* target, const QString& text, int channel)
{
    if (!eventoDelCanal(channel)) {
        qCDebug(lcDealer) << "chat line for an unknown channel not sent:" << channel;
        return;
    }
    // Asked before instance() is used, so a line sent while no dealer is registered is only
    // logged.
    if (!NetDealer::hayInstancia()) {
        qCDebug(lcDealer) << "chat line not sent: no dealer registered";
        return;
    }
    NetDealer& dealer = NetDealer::instance();
    if (channel == CHANNEL_LOBBY)
        dealer.sendLobbyChat(text);
    else if (channel == CHANNEL_MESA)
        dealer.sendMesaChat(text);
    else
        dealer.sendPrivChat(target, text);
}

void ChatManager::recvChatMsg(Jugador* sender, const QString& text, int channel)
{
    if (const char* tipo = eventoDelCanal(channel))
        dispatcher().dispatchEvent(JugadorChatEvent(QString::fromLatin1(tipo), sender, text));
    else
        qCDebug(lcDealer) << "chat line for an unknown channel dropped:" << channel;
}

bool ChatManager::addEventListener(const QString& type, const QObject* owner,
                                   platform::EventDispatcher::Handler fn, const QByteArray& key)
{
    return dispatcher().addEventListener(type, owner, std::move(fn), platform::Hold::Weak, key);
}

void ChatManager::removeEventListener(const QString& type, const QObject* owner, const QByteArray& key)
{
    dispatcher().removeEventListener(type, owner, key);
}

void ChatManager::removeListenersOf(const QObject* owner)
{
    dispatcher().removeListenersOf(owner);
}

bool ChatManager::dispatchEvent(const platform::Event& e)
{
    return dispatcher().dispatchEvent(e);
}

void ChatManager::reiniciar()
{
    dispatcher().removeAllListeners();
}

platform::EventDispatcher& ChatManager::dispatcher()
{
    // Built on first use, so listeners may register at any point of start-up. reiniciar() empties
    // it, but the object itself stays.
    static platform::EventDispatcher d;
    return d;
}
