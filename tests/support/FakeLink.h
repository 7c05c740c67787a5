#pragma once

#include "ComunicacionLogicaServidor/DivisorTramas.h"
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"

#include <QStringList>

namespace testkit {

// A server link without a socket: it records every message the client sends and lets a test
// inject server messages and the link's own notices. Closing behaves as the socket transport's
// does: a voluntary close raises EVENT_TAPA_FINAL once, a room change raises nothing, and a closed
// link sends nothing more.
//
//     testkit::FakeLink link;
//     link.inject("23", {"mesa1", "77", "", "2", ""});
//     EXPECT_EQ(link.sent(), QStringList{"17|mesa1||2"});
class FakeLink : public ManejoComunicacion {
    Q_OBJECT
public:
    struct Message {
        QString code;
        QStringList args;
        QString text() const; // "code|arg|arg"
    };

    using ManejoComunicacion::EnviarMensaje;
    void EnviarMensaje(const QString& codigo, const QStringList& argumentos) override;
    void closeConnection(bool cambioSala = false) override;
    void cambiarSala() override;

    // A server message as the link dispatches it: code and arguments.
    void inject(const QString& code, const QStringList& args = {});
    // A server message text as it arrives, prefix character included ("x12|...").
    void injectText(const QString& text);
    // Bytes as the socket hands them over: cut into frames, each data frame's payload unscrambled
    // with `key` and dispatched, as the socket transport does (without its numbering).
    void receiveBytes(QByteArrayView bytes);
    void setKey(const QString& key) { semilla = key; }
    // One of the link's notices (ComunicacionEvent::EVENT_TAPA_FINAL, ...).
    void notify(QLatin1StringView notice);

    const QList<Message>& messages() const { return messages_; }
    // The texts sent, "code|arg|arg", in order.
    QStringList sent() const;
    // The texts sent with this code.
    QStringList sent(const QString& code) const;
    void clearSent() { messages_.clear(); }

    int voluntaryCloses() const { return voluntaryCloses_; }
    int roomChanges() const { return roomChanges_; }
    bool closed() const { return closed_; }
    int droppedAfterClose() const { return dropped_; }

private:
    QList<Message> messages_;
    DivisorTramas frames_;
    int voluntaryCloses_ = 0;
    int roomChanges_ = 0;
    int dropped_ = 0;
    bool closed_ = false;
};

} // namespace testkit
