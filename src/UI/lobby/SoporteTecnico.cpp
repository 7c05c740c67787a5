/*
 * Lays out the support form and carries what was typed to the mail endpoint. The constructor
 * builds labels, inputs and buttons and attaches the listeners last. A press on send goes through
 * validar, the lookup of the mailer address and a post of four fields; alResponder takes the reply
 * and either closes the form or shows an error. The flag enviando_ spans the post, so one is on
 * its way at a time, and regresar is the way out for both the close button and a successful send.
 */
#include "UI/lobby/SoporteTecnico.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/EnvioMailer.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "platform/DeviceFacts.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QRegularExpression>

using platform::TextField;
namespace E = platform::ViewEvents;

namespace {
// Left edge of the input column. The labels start at x 20 and are 120 - 26 = 94 wide, so they end
// at 114, 6 short of it; the inputs are 460 - 120 - 24 = 316 wide, which leaves 24 free at the
// right.
constexpr double X_CAMPO = 120;
constexpr int MAX_MENSAJE = 2000;

TextField* etiqueta(const QString& nombre, platform::View* padre, double y)
{
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = true;
    f.color = PaletaUI::textoTenue();
    return TextoUI::crear(nombre, padre, QRectF(20, y, X_CAMPO - 26, 30), f);
}

} // namespace

SoporteTecnico::SoporteTecnico(platform::View* parent)
    : platform::View(QStringLiteral("soporteTecnico"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("soporte/panel"), [caja](QPainter& p) {
        DibujoUI::panel(p, caja, PaletaUI::tonosMesa(QStringLiteral("verde")));
    });
    etiqueta(QStringLiteral("etiquetaEmail"), this, 28)
        ->setText(Idioma::getEtiqueta("email") + QStringLiteral(":"));
    email_ = new OurTextInput(QStringLiteral("inputEmail"), this);
    email_->setPos(X_CAMPO, 28);
    email_->setWidth(ANCHO - X_CAMPO - 24);
    email_->setMaxChars(80);
    etiqueta(QStringLiteral("etiquetaAsunto"), this, 72)
        ->setText(Idioma::getEtiqueta("asunto") + QStringLiteral(":"));
    asunto_ = new OurTextInput(QStringLiteral("inputAsunto"), this);
    asunto_->setPos(X_CAMPO, 72);
    asunto_->setWidth(ANCHO - X_CAMPO - 24);
    asunto_->setMaxChars(120);
    etiqueta(QStringLiteral("etiquetaConsulta"), this, 116)->setText(QStringLiteral("Message:"));
    auto* fondo = new platform::View(QStringLiteral("fondoComentario"), this);
    // One line: the platform's text input does not wrap.
    const QRectF area(0, 0, ANCHO - X_CAMPO - 24, 30);
    ArteUI::pintar(fondo, area, QStringLiteral("soporte/comentario"),
                   [area](QPainter& p) { DibujoUI::campo(p, area); });
    fondo->setPos(X_CAMPO, 116);
    fondo->setMouseEnabled(false);
    // The text sits inside the plate with 6 free at each side and 5 above and below: 316 - 12 =
    // 304 wide, 30 - 10 = 20 high, from y 116 + 5 = 121.
    comentario_ = new TextField(QStringLiteral("inputComentario"), this);
    platform::TextFormat fc;
    fc.size = TextoUI::TAMANIO_CONTROL;
    fc.color = PaletaUI::textoClaro();
    comentario_->setDefaultFormat(fc);
    comentario_->setInput(true);
    comentario_->setMaxChars(MAX_MENSAJE);
    comentario_->setPos(X_CAMPO + 6, 121);
    comentario_->setSize(area.width() - 12, area.height() - 10);
    TextoUI::Formato fe;
    fe.tamanio = TextoUI::TAMANIO_CONTROL;
    fe.negrita = true;
    fe.color = PaletaUI::peligro().lighter(130);
    fe.alineacion = Qt::AlignHCenter;
    error_ = TextoUI::crear(QStringLiteral("campoError"), this, QRectF(20, 162, ANCHO - 40, 22), fe);
    enviar_ = new BotonComun(QStringLiteral("botonEnviar"), {BotonComun::ANCHO, BotonComun::ALTO},
                             EstiloBoton::Principal, true, this);
    enviar_->setPos((ANCHO - BotonComun::ANCHO) / 2, ALTO - BotonComun::ALTO - 22);
    enviar_->etiquetar(Idioma::getEtiqueta("enviar"));
    regreso_ = BotonSimple::conIcono(QStringLiteral("botonRegreso"), QRectF(0, 0, 26, 26), Icono::Cerrar,
                                     FormaBoton::Circulo, this);
    regreso_->setPos(ANCHO - 34, 8);
    // Comes last, because it uses both buttons and the error field without a null check.
    agregarListeners();
}

void SoporteTecnico::agregarListeners()
{
    enviar_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { enviar(); });
    regreso_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { regresar(); });
    error_->setText({});
}

void SoporteTecnico::sacarListeners()
{
    enviar_->removeListenersOf(this);
    regreso_->removeListenersOf(this);
}

void SoporteTecnico::regresar()
{
    // The object lives on until the event loop deletes it, so the button handlers go first;
    // otherwise a late press could still start a send or a second close.
    sacarListeners();
    if (platform::Stage* s = platform::Stage::of(this))
        s->setFocusedView(nullptr);
    removeFromParent();
    // Deferred, since this runs inside a handler of the form's own button or inside the reply
    // callback; deleting at once would destroy the object under running code.
    deleteLater();
}

// The first failure wins: "a@b" has 3 characters and counts as no address at all, while "abcde" is
// long enough but fails the pattern. Subject and message only have to be non-empty, so a single
// space passes.
QString SoporteTecnico::validar(const QString& email, const QString& asunto, const QString& mensaje)
{
    // Found anywhere in the text; letters compare exactly, so only lower case matches.
    static const QRegularExpression patron(QStringLiteral("[a-z0-9._-]+@[a-z0-9.-]+\\.[a-z]{2,4}"));
    if (email.size() < MINIMO_EMAIL)
        return QStringLiteral("debeIntroducirMail");
    if (!patron.match(email).hasMatch())
        return QStringLiteral("email_incorrecto");
    if (asunto.isEmpty())
        return QStringLiteral("debeIntroducirAsunto");
    if (mensaje.isEmpty())
        return QStringLiteral("debeIntroducirMensaje");
    return {};
}

QString SoporteTecnico::subject(const QString& asuntoTipeado)
{
    QString asunto = asuntoTipeado;
    // A run of breaks becomes one space, so "a", CR, LF, "b" turns into "a b".
    asunto.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    const QString os = platform::Services::device().osName();
    return QStringLiteral("Han comentado en ") + Opciones::modalidad() + QStringLiteral(" v") +
           Opciones::version() + QStringLiteral(" para ") + os + QStringLiteral(" --- Asunto: ") + asunto;
}

void SoporteTecnico::enviar()
{
    if (enviando_)
        return;
    const QString email = email_->text();
    const QString asunto = asunto_->text();
    const QString mensaje = comentario_->text();
    // idioma: errores debeIntroducirMail email_incorrecto debeIntroducirAsunto debeIntroducirMensaje
    const QString falla = validar(email, asunto, mensaje);
    if (!falla.isEmpty()) {
        error_->setText(Idioma::buscar(Idioma::Seccion::Errores, falla));
        return;
    }
    // Looked up before enviando_ is set, so a missing address leaves the form ready for another
    // press.
    const std::optional<QUrl> mailer = EnvioMailer::direccion();
    if (!mailer) {
        qCDebug(lcLobby) << "feedback not sent: no https mailer configured";
        error_->setText(Idioma::getError("envioNoDisponible"));
        return;
    }
    const platform::FormFields campos{
        {QStringLiteral("email"), email},
        {QStringLiteral("mensaje"), mensaje},
        {QStringLiteral("subject"), subject(asunto)},
        {QStringLiteral("sender"), Usuario::nickname() + QStringLiteral(" -- idJugador: ") + Usuario::ID()},
    };
    // Set before the post and cleared only in alResponder; in the other order, a reply that came
    // at once would be overwritten and the form would stay blocked.
    enviando_ = true;
    platform::Services::http().post(
        *mailer, campos, [this](const platform::HttpReply& r) { alResponder(r.status, r.ok); }, this);
}

void SoporteTecnico::alResponder(int status, bool ok)
{
    // Cleared for success and failure alike, or a failed send could not be tried again.
    enviando_ = false;
    if (EnvioMailer::exito(ok, status)) {
        error_->setText({});
        regresar();
        return;
    }
    qCDebug(lcLobby) << "feedback post failed, status" << status;
    error_->setText(Idioma::getError("errorEnviar"));
}
