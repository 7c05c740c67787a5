/*
 * Builds the goodbye screen once, in the constructor, and leads its button to a full restart of
 * the client. The constructor creates the child views first and only then writes texts into them.
 * The farewell is fetched a single time, while the button's label goes through etiquetar(), which
 * is registered with Idioma.
 */
#include "UI/Logout.h"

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
// Places relative to the view's origin, the stage point (375, 275).
constexpr QPointF ORIGEN(375, 275);
// Spans -230..230 by -175..145 around the origin, which is (145, 100) to (605, 420) on the stage.
constexpr QRectF PANEL(-230, -175, 460, 320);
constexpr QPointF CENTRO_MEDALLON(0, -85);
// Ends at y = 69, so the button at 75 starts 6 units below the text.
constexpr QRectF CAJA_TEXTO(-200, 5, 400, 64);
constexpr double Y_BOTON = 75;
} // namespace

Logout::Logout(View* parent) : View(QStringLiteral("logout"), parent)
{
    // Must come first: the lines below dereference the label and the button, which are null until
    // then.
    construir();
    etiquetaLogout_->setText(Idioma::getEtiqueta("despedida"));
    botonReconectar_->addEventListener(platform::ViewEvents::CLICK, this,
                                       [this](const platform::Event&) { reconnect(); });
    Idioma::registrar(this, &Logout::etiquetar);
}

Logout::~Logout() = default;

void Logout::construir()
{
    // The whole stage, so that nothing of the visit shows around the goodbye.
    const QRectF todo = LoginArte::escenario().translated(-ORIGEN);
    auto* fondo = new View(QStringLiteral("fondo"), this);
    // The rectangle is captured by value because the painter runs after construir() has returned.
    fondo->setPainter(todo, [todo](QPainter& p) {
        LoginArte::dibujarFondo(p, todo);
        LoginArte::dibujarPanel(p, PANEL);
    });
    LoginArte::crearMarcoMedallon(this, CENTRO_MEDALLON);
    medallon_ = add(new Medallon());
    // A position is the view's top left corner, so half a side is taken off: a side of 100 puts it
    // at (-50, -135).
    medallon_->setPos(CENTRO_MEDALLON - QPointF(Medallon::LADO / 2, Medallon::LADO / 2));

    etiquetaLogout_ = add(new platform::TextField(QStringLiteral("etiquetaLogout")));
    etiquetaLogout_->setPos(CAJA_TEXTO.topLeft());
    etiquetaLogout_->setSize(CAJA_TEXTO.width(), CAJA_TEXTO.height());
    etiquetaLogout_->setWordWrap(true);
    etiquetaLogout_->setMultiline(true);
    etiquetaLogout_->setAlign(Qt::AlignHCenter);
    etiquetaLogout_->setFontSize(18);
    etiquetaLogout_->setTextColor(QColor(0xF4, 0xEE, 0xDC));

    botonReconectar_ = add(new BotonComun(QStringLiteral("botonReconectar")));
    botonReconectar_->setPos(-BotonComun::ANCHO / 2, Y_BOTON);
}

void Logout::etiquetar()
{
    botonReconectar_->etiquetar(Idioma::getEtiqueta("reconectar"));
}

void Logout::reconnect()
{
    // Without a main view the click does nothing.
    if (Main* main = Main::getInstance())
        main->reload();
}
