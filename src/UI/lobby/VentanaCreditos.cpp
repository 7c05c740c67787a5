/*
 * Shows the user's balance and runs the requests for the free recharge. The owner calls setup once
 * the window is built: it subscribes to the player's updates, writes the balance and sends the
 * first question. Both the question and the button go through pedir, which builds the address and
 * lets one request run at a time, and their replies end in leer, which shows either the button or
 * a line of text. On closing, the subscription to the player is dropped.
 */
#include "UI/lobby/VentanaCreditos.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/UrlPolicy.h"
#include "platform/ViewEvents.h"

#include <cmath>

VentanaCreditos::VentanaCreditos(platform::View* parent)
    : VentanaPequenia(QStringLiteral("ventanaCreditos"), {ANCHO, ALTO}, parent)
{
    titulo()->setName(QStringLiteral("etiquetaTitulo"));
    texto(QStringLiteral("campoSaldo"), QRectF(20, 56, ANCHO - 40, 40), 28, true);
    campo(QStringLiteral("campoSaldo"))->setTextColor(PaletaUI::ambarClaro());
    texto(QStringLiteral("campoRecargaGratuita"), QRectF(24, 110, ANCHO - 48, 50), 13);
    boton_ = add(new BotonComun(QStringLiteral("botonCompraItem6"), {160, BotonComun::ALTO}));
    boton_->setPos(ANCHO / 2 - 80, 160);
    boton_->setVisible(false);
    boton_->addEventListener(platform::ViewEvents::CLICK, this,
                             [this](const platform::Event&) { pedir(GRATIS); });
}

void VentanaCreditos::setup()
{
    // A second call would attach the listeners twice and ask the service again.
    if (preparada_)
        return;
    preparada_ = true;
    // The base class also closes on this click; this handler adds the release of the player, and
    // cerrar ignores whichever call comes second.
    botonCerrar()->addEventListener(platform::ViewEvents::CLICK, this,
                                    [this](const platform::Event&) { close(); });
    jugador_ = Usuario::configurado() ? Usuario::jugador() : nullptr;
    if (jugador_)
        jugador_->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                                   [this](const platform::Event&) { escribirSaldo(); });
    escribirSaldo();
    pedir(ASK_GRATIS);
    titulo()->setText(Idioma::getEtiqueta("Creditos"));
}

void VentanaCreditos::close()
{
    // The QPointer turns null if the player is destroyed first, so the listeners are removed only
    // from a live object.
    if (jugador_)
        jugador_->removeListenersOf(this);
    cerrar();
}

void VentanaCreditos::escribirSaldo()
{
    const double saldo = Usuario::configurado() ? Usuario::saldo() : 0;
    // Every digit: no short form here.
    campo(QStringLiteral("campoSaldo"))->setText(QString::number(std::isfinite(saldo) ? saldo : 0, 'f', 0));
}

// Slashes at the end of the base are stripped before one is added. The id is encoded so that it
// stays one query value: "a b&c" becomes "a%20b%26c", and its "&" cannot begin another parameter.
QUrl VentanaCreditos::direccion(const QString& base, const char* ruta, const QString& jugador)
{
    QString b = base;
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    const QUrl url(b + QLatin1Char('/') + QLatin1String(ruta) + QStringLiteral("?jugador=") +
                       QString::fromLatin1(QUrl::toPercentEncoding(jugador)),
                   QUrl::StrictMode);
    const bool seguro = url.scheme() == QLatin1String("https") || platform::url::isLoopback(url);
    return url.isValid() && seguro && platform::url::allowedForFetch(url) ? url : QUrl();
}

bool VentanaCreditos::ofrece(const platform::HttpReply& reply)
{
    if (!reply.ok || reply.status >= 400)
        return false;
    const QByteArray texto = reply.body.trimmed();
    // A page (an error or a portal) in place of the plain answer offers nothing.
    if (texto.startsWith('<'))
        return false;
    if (texto.isEmpty())
        return false;
    bool numero = false;
    // The flag tells a real zero from text that merely fails to parse, which also yields 0: "0"
    // and "0.0" offer nothing, while "1" and "abc" both count as an offer.
    const double v = texto.toDouble(&numero);
    return !(numero && v == 0);
}

void VentanaCreditos::pedir(const char* ruta)
{
    if (pidiendo_)
        return;
    const QUrl url = direccion(Opciones::configurado() ? Opciones::SERVER_URL() : QString(), ruta,
                               Usuario::configurado() ? Usuario::ID() : QString());
    if (url.isEmpty()) {
        qCDebug(lcLobby) << "free credit: no safe service address";
        // Goes the same way as a reply; its empty body offers nothing, so the text line appears
        // and the button stays hidden.
        leer(platform::HttpReply{});
        return;
    }
    pidiendo_ = true;
    platform::Services::http().get(
        url, [this](const platform::HttpReply& r) { leer(r); }, this);
}

// idioma: etiquetas yaTienesCreditos yaUtilizasteRecargaGratuita
void VentanaCreditos::leer(const platform::HttpReply& reply)
{
    pidiendo_ = false;
    auto* estado = campo(QStringLiteral("campoRecargaGratuita"));
    if (ofrece(reply)) {
        estado->setVisible(false);
        boton_->setVisible(true);
        boton_->etiquetar(Idioma::getEtiqueta("Gratis"));
        return;
    }
    // The balance picks the explanation: 50 says the user already has credits, 0 says the recharge
    // has been used.
    const double saldo = Usuario::configurado() ? Usuario::saldo() : 0;
    estado->setVisible(true);
    estado->setText(Idioma::getEtiqueta(saldo > 0 ? "yaTienesCreditos" : "yaUtilizasteRecargaGratuita"));
    boton_->setVisible(false);
}
