/*
 * Shows a covering image, loads the client one scheduler step later and puts the client's main
 * view in its place. From then on it reacts to the soft keyboard: opening leads, after timed
 * waits, to a lift of the whole client, and closing or losing the focus brings it back. The lift
 * is always measured from the home position recorded when loading ended. The timed keyboard steps
 * share one key, so closing can cancel whichever is pending.
 */
#include "lanzador/Splash.h"

#include "platform/DeviceFacts.h"
#include "platform/DisplayConstants.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/SoftKeyboard.h"
#include "platform/Stage.h"
#include "platform/SuitPaths.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
constexpr int ANCHO_IMAGEN = 1200;
constexpr int ALTO_IMAGEN = 800;
} // namespace

Splash::Splash(Cargador cargador, const QImage& imagen, platform::View* parent)
    : platform::View(QStringLiteral("lanzador"), parent), cargador_(std::move(cargador)),
      imagenOriginal_(imagen)
{
    imagen_ = new platform::View(QStringLiteral("Splash"), this);
    // Starting needs the stage for its size and events, hence the wait when there is none yet.
    if (onStage())
        iniciar();
    else
        addOnceListener(platform::ViewEvents::ADDED_TO_STAGE, this,
                        [this](const platform::Event&) { iniciar(); });
}

// The keyboard listener and the pending keyboard steps are owned by the launcher and go with it.
Splash::~Splash() = default;

QImage Splash::imagenSplash()
{
    // Painted on the first call only; later calls share the same image.
    static const QImage imagen = [] {
        QImage img(ANCHO_IMAGEN, ALTO_IMAGEN, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient fondo(QPointF(ANCHO_IMAGEN / 2.0, ALTO_IMAGEN / 2.0), ANCHO_IMAGEN * 0.7);
        fondo.setColorAt(0, QColor(28, 110, 58));
        fondo.setColorAt(1, QColor(6, 30, 16));
        p.fillRect(img.rect(), fondo);
        // The four French suits in a row, the red ones in red.
        const double lado = 150;
        const double y = (ALTO_IMAGEN - lado) / 2.0;
        const double paso = lado * 1.4;
        // Centres the row: the step is 210, so x0 is (1200 - 630 - 150) / 2 = 210. The suits start
        // at 210, 420, 630 and 840, and the last ends at 990, again 210 from the edge.
        const double x0 = (ANCHO_IMAGEN - 3 * paso - lado) / 2.0;
        const QPainterPath palos[] = {
            platform::SuitPaths::spade(QRectF(x0, y, lado, lado)),
            platform::SuitPaths::heart(QRectF(x0 + paso, y, lado, lado)),
            platform::SuitPaths::club(QRectF(x0 + 2 * paso, y, lado, lado)),
            platform::SuitPaths::diamond(QRectF(x0 + 3 * paso, y, lado, lado)),
        };
        // Red goes to the odd positions, so the array must keep heart and diamond at 1 and 3.
        for (int i = 0; i < 4; ++i)
            p.fillPath(palos[i], i % 2 ? QColor(214, 40, 40) : QColor(245, 245, 240));
        return img;
    }();
    return imagen;
}

QRectF Splash::encuadre(const QSizeF& escenario, const QSizeF& imagen)
{
    // Also keeps the divisions below away from zero.
    if (escenario.isEmpty() || imagen.isEmpty())
        return {};
    QSizeF tamano;
    // Compares height to width. A stage of 800 by 600 (0.75) is taller in shape than an image of
    // 1200 by 800 (0.67), so the height rules: the image becomes 900 by 600 and starts at x = -50.
    if (escenario.height() / escenario.width() < imagen.height() / imagen.width())
        tamano = QSizeF(escenario.width(), imagen.height() * escenario.width() / imagen.width());
    else
        tamano = QSizeF(imagen.width() * escenario.height() / imagen.height(), escenario.height());
    return QRectF(
        QPointF((escenario.width() - tamano.width()) / 2, (escenario.height() - tamano.height()) / 2),
        tamano);
}

platform::Stage* Splash::escenario() const
{
    return platform::Stage::of(this);
}

// Off the stage, the design size stands in for the real one.
QSizeF Splash::tamanoEscenario() const
{
    const platform::Stage* s = escenario();
    return s ? QSizeF(s->stageWidth(), s->stageHeight())
             : QSizeF(platform::display::STAGE_WIDTH, platform::display::STAGE_HEIGHT);
}

void Splash::iniciar()
{
    if (iniciado_)
        return;
    iniciado_ = true;
    auto& teclado = platform::Services::softKeyboard();
    platform::Services::device().keepAwake(true);
    // The client is moved by elevar(), so the platform is told not to pan by itself.
    teclado.setManualPanning(true);
    platform::Services::device().setFullScreen(true);
    if (platform::Stage* s = escenario()) {
        s->setStageColor(QColor(0, 0, 0));
        // An input that loses the focus puts the client back, as a closing keyboard does.
        s->addEventListener(platform::ViewEvents::SOFT_KEYBOARD_DEACTIVATE, this,
                            [this](const platform::Event&) { bajar(); });
    }
    teclado.addListener(this, [this](bool abierto) {
        if (abierto)
            alAbrirTeclado();
        else
            bajar();
    });
    // Deferred even with no delay, so that the image is placed by the lines below before loading
    // begins.
    platform::Services::scheduler().callLater(
        0, [this] { cargado(); }, this);
    const QRectF donde = encuadre(tamanoEscenario(), imagenOriginal_.size());
    // The picture is drawn from the view's own origin at its scaled size; the view itself takes
    // the offset, which is negative where the image overflows.
    imagen_->setPicture(imagenOriginal_, QRectF(QPointF(0, 0), donde.size()));
    imagen_->setPos(donde.topLeft());
}

void Splash::cargado()
{
    // An empty loader counts as a failed load, just like a null main view.
    Cliente cliente = cargador_ ? cargador_() : Cliente{};
    if (!cliente.main) {
        // Nothing can go on without the client: the splash stays.
        fallo_ = true;
        qCWarning(lcMobile) << "the client could not be loaded";
        return;
    }
    main_ = cliente.main;
    // Goes directly above the splash among its siblings, so views that were already on top of the
    // splash stay on top of the client.
    if (platform::View* padre = parentView())
        padre->addChildAt(cliente.main, padre->childIndex(this) + 1);
    else if (platform::Stage* s = escenario())
        s->add(cliente.main);
    setVisible(false);
    if (cliente.loadMobileGame)
        cliente.loadMobileGame();
    // Read after the mobile game has started, so a move made by that start counts as home. The
    // pointer is checked again because that call could have deleted the view.
    if (main_)
        baseY_ = main_->y();
}

void Splash::alAbrirTeclado()
{
    auto& scheduler = platform::Services::scheduler();
    if (platform::Services::softKeyboard().height() <= 0) {
        scheduler.callLater(
            ESPERA_TECLADO_MS, [this] { alAbrirTeclado(); }, this, QLatin1String(CLAVE_TECLADO));
        return;
    }
    // The height is known, but the lift still waits once more; elevar() reads the height again
    // when it runs.
    scheduler.callLater(
        ESPERA_TECLADO_MS, [this] { elevar(); }, this, QLatin1String(CLAVE_TECLADO));
}

void Splash::elevar()
{
    const double alto = platform::Services::softKeyboard().height();
    if (alto <= 0) {
        platform::Services::scheduler().callLater(
            ESPERA_TECLADO_MS, [this] { elevar(); }, this, QLatin1String(CLAVE_TECLADO));
        return;
    }
    platform::Stage* s = escenario();
    const int altoPantalla = platform::Services::device().screenSize().height();
    if (!main_ || altoPantalla <= 0)
        return;
    // An area set explicitly wins over the focused view's bounds; with neither, the client stays
    // where it is.
    std::optional<QRectF> zona = platform::Services::softKeyboard().areaOfInterest();
    if (!zona) {
        platform::View* foco = s ? s->focusedView() : nullptr;
        if (!foco)
            return;
        zona = foco->stageBounds();
    }
    // Turns the keyboard's share of the screen into stage units. With a keyboard of 400 on a
    // screen of 1000 and a stage 600 high, 360 stay visible; a field ending at 450 lifts the
    // client by 90. On a second notice the field ends at 360, the lift of -90 is taken out, and
    // 450 gives the same result.
    const double visible = (1.0 - alto / altoPantalla) * tamanoEscenario().height();
    // The field's bottom where it would be with the client at home: a field that is covered there
    // stays lifted even when a second notice finds it visible in its lifted place.
    const double abajoEnCasa = zona->bottom() - (main_->y() - baseY_);
    main_->setY(visible < abajoEnCasa ? baseY_ - (abajoEnCasa - visible) : baseY_);
}

void Splash::bajar()
{
    // Cancelled first, or a waiting step could lift the client after the keyboard has gone.
    // Repeated calls do no harm: they set the same home position again.
    platform::Services::scheduler().cancelKey(QLatin1String(CLAVE_TECLADO));
    if (main_)
        main_->setY(baseY_);
    platform::Services::softKeyboard().setAreaOfInterest(std::nullopt);
}
