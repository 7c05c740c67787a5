/*
 * Stands in for the server link in both directions. Outgoing messages are recorded until
 * closeConnection sets closed_, and after that only counted. Incoming ones enter through the base
 * class at three depths: parsed code and arguments, message text, or raw bytes that are first cut
 * into frames.
 */
#include "FakeLink.h"

#include "ComunicacionLogicaServidor/ComunicacionEvent.h"
#include "ComunicacionLogicaServidor/Trama.h"

namespace testkit {

QString FakeLink::Message::text() const
{
    return (QStringList{code} + args).join(QLatin1Char('|'));
}

void FakeLink::EnviarMensaje(const QString& codigo, const QStringList& argumentos)
{
    if (closed_) {
        ++dropped_;
        return;
    }
    messages_.append({codigo, argumentos});
}

void FakeLink::closeConnection(bool cambioSala)
{
    if (closed_)
        return;
    // Must precede closed_ = true, or the farewell would be counted as dropped instead of
    // recorded.
    EnviarMensaje(QStringLiteral("3"), {QStringLiteral("fin")});
    // Set before the notice below, so a listener that closes again in response returns early and
    // raises no second notice.
    closed_ = true;
    if (cambioSala) {
        ++roomChanges_;
        return;
    }
    ++voluntaryCloses_;
    avisar(ComunicacionEvent::EVENT_TAPA_FINAL);
}

void FakeLink::cambiarSala()
{
    closeConnection(true);
}

void FakeLink::inject(const QString& code, const QStringList& args)
{
    disparador(code, args);
}

void FakeLink::injectText(const QString& text)
{
    textoRecibido(text);
}

void FakeLink::receiveBytes(QByteArrayView bytes)
{
    frames_.agregar(bytes);
    // Drains every complete frame, as one call may bring several or none.
    while (std::optional<QByteArray> f = frames_.siguiente()) {
        const Trama t(*f);
        if ((t.tipo() == u"M" || t.tipo() == u"B") && t.tieneCampo(3))
            mensajeRecibido(t.bytes(3));
    }
}

void FakeLink::notify(QLatin1StringView notice)
{
    avisar(notice);
}

QStringList FakeLink::sent() const
{
    QStringList r;
    for (const Message& m : messages_)
        r << m.text();
    return r;
}

QStringList FakeLink::sent(const QString& code) const
{
    QStringList r;
    for (const Message& m : messages_)
        if (m.code == code)
            r << m.text();
    return r;
}

} // namespace testkit
