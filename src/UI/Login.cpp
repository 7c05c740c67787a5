/*
 * Builds the start-up view, registers it for relabelling and tells its parent once that it is on
 * the stage. The announcement goes out from the constructor when the view is already there,
 * otherwise on the added-to-stage event. Messages are held as language keys and turned into text
 * in etiquetar, so a new status and a new language take the same path. The child views must be
 * built before anything else, as the other methods use them unchecked.
 */
#include "UI/Login.h"

#include "UI/Idioma.h"
#include "UI/LoginArte.h"
#include "UI/Main.h"
#include "UI/Medallon.h"
#include "UI/botones/BotonComun.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QPainter>

using platform::View;

namespace {
// The design's places: the medal's centre, the busy clock, the status line and the social login
// button.
constexpr QPointF CENTRO_MEDALLON(375, 230);
constexpr QPointF CENTRO_RELOJ(375, 372);
constexpr QRectF CAJA_MENSAJE(125, 400, 500, 60);
constexpr QPointF LUGAR_BOTON(310, 470);
} // namespace

Login::Login(View* parent) : View(QStringLiteral("login"), parent)
{
    construir();
    botonFacebook_->setVisible(false);
    fondoBotonFacebook_->setVisible(false);
    campoMensaje_->setVisible(false);
    medallon_->setVisible(true);
    status_.clear();
    // This may call etiquetar at once, so the text field and the button have to exist by now.
    Idioma::registrar(this, &Login::etiquetar);
    if (onStage()) {
        anunciar();
    } else {
        addEventListener(platform::ViewEvents::ADDED_TO_STAGE, this, [this](const platform::Event&) {
            removeEventListener(platform::ViewEvents::ADDED_TO_STAGE, this);
            anunciar();
        });
    }
}

Login::~Login() = default;

void Login::construir()
{
    auto* fondo = new View(QStringLiteral("fondo"), this);
    fondo->setPainter(LoginArte::escenario(),
                      [](QPainter& p) { LoginArte::dibujarFondo(p, LoginArte::escenario()); });
    LoginArte::crearAbanico(this, CENTRO_MEDALLON);
    LoginArte::crearMarcoMedallon(this, CENTRO_MEDALLON);
    medallon_ = add(new Medallon());
    // The medal is placed by its corner, half a side up and left of the centre, while the fan and
    // the frame draw around their own origin and take the centre as it is.
    medallon_->setPos(CENTRO_MEDALLON - QPointF(Medallon::LADO / 2, Medallon::LADO / 2));
    reloj_ = LoginArte::crearReloj(this, CENTRO_RELOJ, QStringLiteral("reloj"));

    campoMensaje_ = add(new platform::TextField(QStringLiteral("campoMensaje")));
    campoMensaje_->setPos(CAJA_MENSAJE.topLeft());
    campoMensaje_->setSize(CAJA_MENSAJE.width(), CAJA_MENSAJE.height());
    campoMensaje_->setWordWrap(true);
    campoMensaje_->setMultiline(true);
    campoMensaje_->setAlign(Qt::AlignHCenter);
    campoMensaje_->setFontSize(15);
    campoMensaje_->setTextColor(QColor(0xF4, 0xEE, 0xDC));

    fondoBotonFacebook_ = new View(QStringLiteral("fondoBotonFacebook"), this);
    // A margin of 14 at the sides and 10 above and below, so the size grows by twice each: the box
    // starts at (296, 460) for a button at (310, 470).
    const QRectF caja(LUGAR_BOTON - QPointF(14, 10), QSizeF(BotonComun::ANCHO + 28, BotonComun::ALTO + 20));
    fondoBotonFacebook_->setPainter(caja, [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(caja, 14, 14);
    });
    botonFacebook_ = add(new BotonComun(QStringLiteral("botonFacebook")));
    botonFacebook_->setPos(LUGAR_BOTON);
}

void Login::anunciar()
{
    if (anunciado_)
        return;
    // Set before the dispatch, so a listener that leads back here cannot cause a second
    // announcement. A view without a parent uses up its one chance as well.
    anunciado_ = true;
    View* padre = parentView();
    if (!padre)
        return;
    // The main view is handed this login before its UI_READY listeners run.
    if (auto* main = dynamic_cast<Main*>(padre))
        main->setLogin(this);
    padre->dispatchEvent(platform::Event(QString::fromLatin1(Main::UI_READY)));
}

void Login::setStatus(const QString& clave)
{
    status_ = clave;
    etiquetar();
}

void Login::mostrarError(const QString& clave, const QList<Linea>& detalle)
{
    // Stored before setStatus, which rebuilds the text from it. The lines stay for later status
    // changes until the next mostrarError replaces them.
    detalle_ = detalle;
    reloj_->setVisible(false);
    campoMensaje_->setVisible(true);
    setStatus(clave);
}

void Login::etiquetar()
{
    QStringList lineas;
    if (!status_.isEmpty())
        lineas << Idioma::getEtiqueta(status_);
    for (const Linea& linea : detalle_) {
        QString texto = Idioma::getEtiqueta(linea.clave);
        // Each pass fills the first "%" still left: "% de %" with the values 3 and 10 becomes "3
        // de %" and then "3 de 10".
        for (const QString& valor : linea.valores)
            texto = Idioma::reemplazar(texto, QStringLiteral("%"), valor);
        lineas << texto;
    }
    campoMensaje_->setText(lineas.join(u'\n'));
    botonFacebook_->etiquetar(Idioma::getEtiqueta("ingresar"));
}
