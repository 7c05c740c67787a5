#pragma once

#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "platform/EventDispatcher.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

// The server link as the network dealers see it: listeners by message code, sending a code with
// its arguments, closing and changing room. Every server message is dispatched on it as a
// ComunicacionEventJuego named by its code; the link's own notices under their local names.
// The socket transport (BajoNivel) is the one implementation; the base's send and close operations
// fail with "Must Override".
class ManejoComunicacion : public QObject {
    Q_OBJECT
public:
    using Listener = std::function<void(const ComunicacionEvent&)>;

    explicit ManejoComunicacion(QObject* parent = nullptr);
    ~ManejoComunicacion() override;

    // Listeners are always held weakly: they never keep their owner alive and are no longer called
    // once it is gone. The same (type, owner, key) a second time changes nothing; the listeners of
    // a type are called in the order they were added.
    bool addEventListener(const QString& tipo, const QObject* owner, Listener fn, const QByteArray& key = {});
    template <class T, class E>
    bool addEventListener(const QString& tipo, T* obj, void (T::*metodo)(const E&))
    {
        return oyentes_.addEventListener(tipo, obj, metodo, platform::Hold::Weak);
    }
    void removeEventListener(const QString& tipo, const QObject* owner, const QByteArray& key = {});
    template <class T, class E>
    void removeEventListener(const QString& tipo, T* obj, void (T::*metodo)(const E&))
    {
        oyentes_.removeEventListener(tipo, obj, metodo);
    }
    void removeListenersOf(const QObject* owner);
    bool hasEventListener(const QString& tipo) const;

    // Without an argument list the message carries one empty argument: its text is the code and "|".
    void EnviarMensaje(const QString& codigo);
    virtual void EnviarMensaje(const QString& codigo, const QStringList& argumentos);
    // Voluntary close, or with true the quiet close of a room change.
    virtual void closeConnection(bool cambioSala = false);
    virtual void cambiarSala();

    QString getSemilla() const { return semilla; }

protected:
    QString encriptar(QStringView texto) const;
    // Always valid UTF-16, odd pieces repaired (see Cifrador).
    QString desencriptar(QStringView cifrado) const;
    QString desencriptar(QByteArrayView cifrado) const;
    // The login message's arguments, with the runtime facts of this device and the time now.
    QStringList datosLogin() const;
    QString getUserAgent() const;
    // Dispatches one server message on the link.
    void disparador(const QString& codigo, const ArgumentosRecibidos& argumentos);
    // Raises one of the link's local notices.
    void avisar(QLatin1StringView nombre);

    // A delivered payload, as the frame's bytes or as a text: unscrambled, then handed to
    // textoRecibido.
    void mensajeRecibido(QByteArrayView payload);
    void mensajeRecibido(QStringView payload);
    // A server message text: split into code and arguments; "98" is consumed, "1" is answered with
    // "1|timer", everything else is dispatched.
    void textoRecibido(const QString& texto);

    QString urlHost;
    quint16 puerto = 0;
    QString idJug;
    QString pass;
    QString semilla;

private:
    platform::EventDispatcher oyentes_;
};
