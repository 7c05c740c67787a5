/*
 * Builds the report form in code and runs its single round trip to the mail endpoint. A press on
 * the accept button reaches enviar(), which checks the texts, posts four fields and raises
 * enviando_; the reply comes to alResponder(), which lowers it again. A failure enables the button
 * for another try, a success starts the timer that ends in cancelar(), the same exit the cancel
 * button takes. What the user is told at each step goes through the one line in error_.
 */
#include "UI/lobby/VentanaReportar.h"

#include "UI/botones/BotonComun.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/EnvioMailer.h"
#include "config/Usuario.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>

namespace {
// Left edge of the inputs. The labels start at 16 and are X_CAMPO - 20 = 80 wide, so they end at
// 96, just short of it.
constexpr double X_CAMPO = 100;
constexpr unsigned BLANCO = 0xFFFFFF;
constexpr unsigned ROJO = 0xFF0000;
const char* const RAZONES[] = {"Verbal abuse", "Cheating", "Fake account", "Other"};
} // namespace

VentanaReportar::VentanaReportar(platform::View* parent)
    : platform::View(QStringLiteral("ventanaReportar"), parent)
{
    auto* fondo = new platform::View(QStringLiteral("fondo"), this);
    const QRectF caja(0, 0, ANCHO, ALTO);
    fondo->setPainter(caja, [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 12); });
    fondo->setHitArea(caja);

    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = true;
    f.color = PaletaUI::textoTenue();
    const auto etiqueta = [&](const char* nombre, const char* texto, double y) {
        TextoUI::crear(QString::fromLatin1(nombre), this, QRectF(16, y, X_CAMPO - 20, 24), f)
            ->setText(QString::fromLatin1(texto));
    };
    etiqueta("etiquetaRazon", "Reason: ", 22);
    etiqueta("etiquetaMensaje", "Details: ", 62);
    etiqueta("etiquetaMail", "E-mail:", 136);

    razon_ = new OurComboBox(QStringLiteral("comboRazon"), this);
    razon_->setPos(X_CAMPO, 18);
    // Both arguments are the same text, so the selected value that subject() reads is the reason
    // as the user saw it.
    for (const char* r : RAZONES)
        razon_->addItemData(QString::fromLatin1(r), QString::fromLatin1(r));
    razon_->setWidth(180);
    razon_->setUp();

    mensaje_ = new OurTextInput(QStringLiteral("campoMensaje"), this);
    mensaje_->setWidth(300);
    mensaje_->setHeight(60);
    mensaje_->setMaxChars(MAX_DETALLES);
    mensaje_->setPos(X_CAMPO, 58);
    mail_ = new OurTextInput(QStringLiteral("campoMail"), this);
    mail_->setWidth(300);
    mail_->setHeight(22);
    mail_->setMaxChars(120);
    mail_->setPos(X_CAMPO, 134);

    TextoUI::Formato fe;
    fe.tamanio = 12;
    fe.negrita = true;
    fe.multilinea = true;
    error_ = TextoUI::crear(QStringLiteral("campoError"), this, QRectF(16, 164, ANCHO - 32, 34), fe);

    aceptar_ = new BotonComun(QStringLiteral("botonAceptar"), {120, 32}, EstiloBoton::Alerta, false, this);
    aceptar_->etiquetar(QStringLiteral("Send"));
    // The two buttons, each 120 wide, stand around the middle at 210: this one covers 84 to 204,
    // the other 216 to 336, with a gap of 12.
    aceptar_->setPos(ANCHO / 2 - 126, ALTO - 46);
    cancelar_ =
        new BotonComun(QStringLiteral("botonCancelar"), {120, 32}, EstiloBoton::Secundario, false, this);
    cancelar_->etiquetar(QStringLiteral("Cancel"));
    cancelar_->setPos(ANCHO / 2 + 6, ALTO - 46);
    aceptar_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                               [this](const platform::Event&) { enviar(); });
    cancelar_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                [this](const platform::Event&) { cancelar(); });
}

void VentanaReportar::estado(const QString& texto, unsigned color)
{
    error_->setTextColor(QColor::fromRgb(color));
    error_->setText(texto);
}

QString VentanaReportar::subject() const
{
    // The id and the name are escaped because the subject is markup; the reason comes from RAZONES
    // and goes in as it is. For id 42, name Ana and the second reason, the variable parts read
    // 42(Ana) and Cheating.
    return QStringLiteral("<b>Han reportado al usuario: </b>") + platform::TextField::escapeMarkup(id_) +
           QLatin1Char('(') + platform::TextField::escapeMarkup(nombre_) +
           QStringLiteral(")<br>&nbsp;Motivo: ") + razon_->getSelectedValue().toString();
}

void VentanaReportar::enviar()
{
    // The disabled button stops a second press, but enviar() is public: this guard also stops a
    // direct call while a post is on its way.
    if (enviando_)
        return;
    const QString mail = mail_->text();
    const QString mensaje = mensaje_->text();
    if (mail.isEmpty() || mensaje.isEmpty()) {
        error_->setText(QStringLiteral("Please fill all blanks."));
        return;
    }
    // Only the presence of both characters is tested, in any order: ana@host is refused, a.b@host
    // passes.
    if (!mail.contains(QLatin1Char('@')) || !mail.contains(QLatin1Char('.'))) {
        error_->setText(QStringLiteral("Invalid e-mail address."));
        return;
    }
    // Looked up before any state changes, so that a missing mailer leaves the form editable with
    // its button enabled.
    const std::optional<QUrl> mailer = EnvioMailer::direccion();
    if (!mailer) {
        qCDebug(lcLobby) << "report not sent: no https mailer configured";
        estado(QStringLiteral("Reports cannot be sent from this installation."), ROJO);
        return;
    }
    // The sender is the user who reports. The reported player travels only inside the subject.
    const platform::FormFields campos{
        {QStringLiteral("mensaje"), mensaje},
        {QStringLiteral("sender"), Usuario::ID()},
        {QStringLiteral("email"), mail},
        {QStringLiteral("subject"), subject()},
    };
    // Raised before the post, so that even a reply delivered at once would find the flag set and
    // alResponder() would have the last word on it.
    enviando_ = true;
    aceptar_->setEnabled(false);
    estado(QStringLiteral("Sending..."), BLANCO);
    platform::Services::http().post(
        *mailer, campos, [this](const platform::HttpReply& r) { alResponder(r.ok, r.status); }, this);
}

void VentanaReportar::alResponder(bool ok, int status)
{
    // Lowered on both outcomes, while the button is enabled again only after a failure: once a
    // report is sent, the mouse cannot send it twice while the window waits to close.
    enviando_ = false;
    if (!EnvioMailer::exito(ok, status)) {
        qCDebug(lcLobby) << "report post failed, status" << status;
        estado(QStringLiteral("Something went wrong. Please try again later."), ROJO);
        aceptar_->setEnabled(true);
        return;
    }
    estado(QStringLiteral("Sent! We'll be looking at your report shortly."), BLANCO);
    // If the user presses Cancel during the wait, cancelar() runs early and drops this timer.
    platform::Services::scheduler().callLater(
        CIERRE_MS, [this] { cancelar(); }, this);
}

void VentanaReportar::cancelar()
{
    // The pending close goes first, so that it cannot fire for a window already taken down. The
    // deletion is deferred because this may run inside a listener of the cancel button, which is a
    // child of this window.
    platform::Services::scheduler().cancelOwner(this);
    removeFromParent();
    deleteLater();
}
