/*
 * Turns received payloads into events and keeps the listeners for them. A payload goes from
 * mensajeRecibido through desencriptar to textoRecibido, which answers or drops two codes itself
 * and gives the others to disparador. Local notices skip that path and enter the same dispatcher
 * through avisar. Sending and closing are left to a subclass, which must also have set semilla
 * before a payload is read, and idJug and pass before datosLogin is called.
 */
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"

#include "ComunicacionLogicaServidor/Cifrador.h"
#include "ComunicacionLogicaServidor/MensajeTexto.h"
#include "ComunicacionLogicaServidor/RegistroLogin.h"
#include "platform/DeviceFacts.h"
#include "platform/HostPage.h"
#include "platform/Log.h"
#include "platform/Services.h"

#include <QDateTime>
#include <stdexcept>

namespace {
constexpr QLatin1StringView CODIGO_CONSUMIDO{"98"};
constexpr QLatin1StringView CODIGO_TIMER{"1"};
constexpr QLatin1StringView RESPUESTA_TIMER{"timer"};
constexpr const char* MUST_OVERRIDE = "Must Override";
} // namespace

ManejoComunicacion::ManejoComunicacion(QObject* parent) : QObject(parent) {}

ManejoComunicacion::~ManejoComunicacion() = default;

bool ManejoComunicacion::addEventListener(const QString& tipo, const QObject* owner, Listener fn,
                                          const QByteArray& key)
{
    // An empty function is refused here, because calling it later, during a dispatch, would throw
    // std::bad_function_call.
    if (!fn)
        return false;
    return oyentes_.addEventListener(
        tipo, owner,
        [fn = std::move(fn)](const platform::Event& e) {
            // The dispatcher hands over the general event type, so an event that is not a
            // ComunicacionEvent is passed over.
            if (const auto* ev = e.as<ComunicacionEvent>())
                fn(*ev);
        },
        platform::Hold::Weak, key);
}

void ManejoComunicacion::removeEventListener(const QString& tipo, const QObject* owner, const QByteArray& key)
{
    oyentes_.removeEventListener(tipo, owner, key);
}

void ManejoComunicacion::removeListenersOf(const QObject* owner)
{
    oyentes_.removeListenersOf(owner);
}

bool ManejoComunicacion::hasEventListener(const QString& tipo) const
{
    return oyentes_.hasEventListener(tipo);
}

void ManejoComunicacion::EnviarMensaje(const QString& codigo)
{
    EnviarMensaje(codigo, QStringList{QString()});
}

void ManejoComunicacion::EnviarMensaje(const QString&, const QStringList&)
{
    // Throwing instead of being pure virtual lets the base class be created, but a subclass that
    // forgets the override fails only when it sends.
    throw std::logic_error(MUST_OVERRIDE);
}

void ManejoComunicacion::closeConnection(bool)
{
    throw std::logic_error(MUST_OVERRIDE);
}

void ManejoComunicacion::cambiarSala()
{
    throw std::logic_error(MUST_OVERRIDE);
}

QString ManejoComunicacion::encriptar(QStringView texto) const
{
    return Cifrador::encriptar(texto, semilla);
}

QString ManejoComunicacion::desencriptar(QStringView cifrado) const
{
    return Cifrador::desencriptar(cifrado, semilla);
}

QString ManejoComunicacion::desencriptar(QByteArrayView cifrado) const
{
    return Cifrador::desencriptar(cifrado, semilla);
}

QStringList ManejoComunicacion::datosLogin() const
{
    const platform::DeviceFacts& device = platform::Services::device();
    // The clock is read on each call, so build the arguments anew for every login.
    return RegistroLogin::armar(idJug, pass, device.runtimeVersion(), device.osName(), getUserAgent(),
                                QDateTime::currentDateTime());
}

QString ManejoComunicacion::getUserAgent() const
{
    platform::HostPage& pagina = platform::Services::hostPage();
    const QString userAgent = pagina.available() ? pagina.userAgent() : QString();
    // Covers two cases, no host page and a page that reports no agent; both fall back to the
    // player type.
    if (userAgent.isEmpty())
        return platform::Services::device().playerType();
    return RegistroLogin::palabraNavegador(userAgent);
}

void ManejoComunicacion::disparador(const QString& codigo, const ArgumentosRecibidos& argumentos)
{
    // The event is a temporary, so a listener that needs the arguments later must copy them and
    // not keep the reference.
    oyentes_.dispatchEvent(ComunicacionEventJuego(codigo, argumentos));
}

void ManejoComunicacion::avisar(QLatin1StringView nombre)
{
    oyentes_.dispatchEvent(ComunicacionEvent(nombre));
}

void ManejoComunicacion::mensajeRecibido(QByteArrayView payload)
{
    textoRecibido(desencriptar(payload));
}

void ManejoComunicacion::mensajeRecibido(QStringView payload)
{
    textoRecibido(desencriptar(payload));
}

void ManejoComunicacion::textoRecibido(const QString& texto)
{
    qCDebug(lcNet).noquote() << "<<<<<" << MensajeTexto::recortar(texto);
    std::optional<MensajeTexto::Mensaje> mensaje = MensajeTexto::leer(texto);
    if (!mensaje) {
        qCDebug(lcNet) << "message skipped: no code";
        return;
    }
    if (mensaje->codigo == CODIGO_CONSUMIDO)
        return;
    if (mensaje->codigo == CODIGO_TIMER) {
        // The call is virtual and the base version throws, so a subclass must override it before
        // it takes in messages.
        EnviarMensaje(CODIGO_TIMER, {RESPUESTA_TIMER});
        return;
    }
    disparador(mensaje->codigo, mensaje->argumentos);
}
