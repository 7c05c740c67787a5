/*
 * Runs the area's side of a Conga game: it loads the options badge, turns game events into
 * short-lived badges or frame messages, and puts up the re-entry question and the hand results
 * with their countdown. The answer to the question goes back through congaGameDelegate_. Windows
 * and countdown are held by QPointer, so one destroyed elsewhere reads as null. limpiarMesa clears
 * the hand and the results, while tearDown closes a pending question.
 */
#include "conga/UI/CongaLayout.h"

#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/PiezasArea.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/ventanas/Ventana.h"
#include "config/Usuario.h"
#include "conga/CongaNetMsg.h"
#include "conga/CongaScene.h"
#include "conga/UI/AvisoConga.h"
#include "conga/UI/AvisoCorteConga.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/DatosCongaLayout.h"
#include "model/Jugador.h"
#include "platform/DisplayConstants.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "platform/ViewEvents.h"

using platform::ViewEvents::CLICK;

namespace {

struct Bonus {
    int cantidad;
    const char* estado;
};
constexpr Bonus BONUS[] = {{10, "mas10"}, {25, "mas25"}, {-10, "menos10"}, {-50, "menos50"}};

const QByteArray CLAVE_DESCRIPCION = QByteArrayLiteral("congaReenganche");

QString texto(const char* clave)
{
    return Idioma::getEtiqueta(QLatin1StringView(clave));
}

} // namespace

CongaLayout::CongaLayout(platform::View* parent) : LayoutParticularJuego(parent)
{
    ocultarPiezasRummy();
    datosConga_ = new DatosCongaLayout();
    // The badge takes over the position of the base's datosBuraco piece; without that piece it
    // keeps its default position.
    if (datosBuraco())
        datosConga_->setPos(datosBuraco()->pos());
    addChild(datosConga_);
}

CongaLayout::~CongaLayout() = default;

// Null when the base's own hand is missing or of another type, so callers must test it.
CongaBaza* CongaLayout::congaBaza() const
{
    return dynamic_cast<CongaBaza*>(bazaPropia());
}

void CongaLayout::setUp(Mesa* mesa)
{
    LayoutParticularJuego::setUp(mesa);
    // The hand runs under the chat's place: the chat starts lowered.
    bajarChat();
    // Repeated from the constructor so that these pieces end hidden whatever the base set-up did
    // to them.
    ocultarPiezasRummy();
    // A null table yields an empty list, and the badge is still loaded from it.
    const QStringList params = mesa ? mesa->params() : QStringList();
    datosConga_->cargarDatos(CongaNetMsg::comodines(params), CongaNetMsg::reenganches(params));
}

void CongaLayout::limpiarMesa()
{
    LayoutParticularJuego::limpiarMesa();
    if (CongaBaza* b = congaBaza()) {
        b->limpiar();
        if (b->muestra())
            b->muestra()->setVisible(false);
    }
    ocultarResultadosMano();
}

void CongaLayout::tearDown()
{
    // Closed directly instead of through responderReenganche, so leaving the table sends no answer
    // from here.
    if (ventanaReenganche_) {
        ventanaReenganche_->cerrarVentana();
        ventanaReenganche_ = nullptr;
    }
    LayoutParticularJuego::tearDown();
}

QList<QRectF> CongaLayout::estorbosFranjas(const platform::View* espacio) const
{
    QList<QRectF> r = LayoutParticularJuego::estorbosFranjas(espacio);
    if (datosConga_ && datosConga_->isVisible())
        r << datosConga_->mapRectToItem(espacio, datosConga_->bounds());
    return r;
}

void CongaLayout::ocultarResultadosMano()
{
    // True takes the countdown down with the panel; the panel's own close button passes false.
    ocultarPuntaje(true);
}

// ---- notices ----

void CongaLayout::avisoConga(Jugador* jugador)
{
    auto* aviso = new AvisoConga();
    addChild(aviso);
    aviso->setPos(SITIO_AVISO_CONGA);
    aviso->setWidth(TAMANO_AVISO_CONGA.width());
    aviso->setHeight(TAMANO_AVISO_CONGA.height());
    aviso->animar(ESTRELLAS_MS, AVISO_CONGA_MS);
    if (LayoutJuegoGral* marco = layoutGral(); marco && jugador)
        marco->nuevoMensajeJuego(jugador->nickname() + QLatin1Char(' ') + texto("hizoConga"));
}

// Matches the exact amount: -50 gives "menos50", while 20 gives an empty string, which avisoBonus
// takes as nothing to show.
QString CongaLayout::estadoBonus(int cantidad)
{
    for (const Bonus& b : BONUS)
        if (b.cantidad == cantidad)
            return QString::fromLatin1(b.estado);
    return {};
}

std::optional<QPointF> CongaLayout::sitioPuesto(Jugador* jugador) const
{
    LayoutJuegoGral* marco = layoutGral();
    PuestoJugador* p = marco ? marco->getPuestoJugador(jugador) : nullptr;
    if (!p)
        return std::nullopt;
    // Maps the seat's origin into this area, because the seat belongs to the frame's coordinates.
    return mapFromItem(p, QPointF());
}

void CongaLayout::avisoBonus(Jugador* jugador, int cantidad)
{
    const QString estado = estadoBonus(cantidad);
    if (estado.isEmpty() || !jugador)
        return;
    QPointF desde, hasta;
    // The user's own badge starts at the name label, other players' badges at their seat. With a
    // seat at (200, 100) it travels from (200, 150) to (125, 70).
    if (Usuario::soyYo(jugador)) {
        platform::View* nombre = child(QStringLiteral("nombre"));
        if (!nombre)
            return;
        desde = nombre->pos();
        hasta = desde + QPointF(-20, -60);
    } else {
        const std::optional<QPointF> puesto = sitioPuesto(jugador);
        if (!puesto)
            return; // no seat on screen
        desde = *puesto + QPointF(0, 50);
        hasta = *puesto + QPointF(-75, -30);
    }
    auto* aviso = new AvisoCorteConga();
    aviso->gotoState(estado);
    aviso->setScaleXY(0.1);
    aviso->setPos(desde);
    addChild(aviso);
    platform::ViewTween t;
    t.x = hasta.x();
    t.y = hasta.y();
    t.scale(1);
    platform::Tween::to(aviso, BONUS_SUBIDA_MS, t);
    // Counted from the start of the rise, so the badge stands still for 4500 - 800 = 3700 ms
    // before it goes.
    platform::Tween::delayedCall(aviso, BONUS_MS, [aviso] {
        aviso->removeFromParent();
        aviso->deleteLater();
    });
}

void CongaLayout::avisoReenganche(int puntos, int restantes)
{
    auto* v = new Ventana(QStringLiteral("ventanaReenganche"));
    v->setearTipoVentana(PREGUNTAR_REENGANCHE);
    v->botonAceptar()->setVisible(true);
    v->botonCancelar()->setVisible(true);
    v->botonGrande()->setVisible(false);
    v->botonSalir()->setVisible(false);
    // The callbacks below hold this guarded pointer by value, since a language load can come after
    // the window is gone.
    QPointer<Ventana> ventana = v;
    // Written after the window's own labelling, at once and after each language load.
    Idioma::registrar(
        v,
        [ventana, puntos, restantes] {
            if (!ventana)
                return;
            // Labels are looked up inside the callback, so each run uses the language loaded at
            // that moment.
            ventana->mensaje()->setText(texto("deseaReengancharse"));
            ventana->descripcion()->setHtmlText(
                texto("puedeReengancharCon") + QString::number(puntos) + QLatin1Char(' ') + texto("puntos") +
                QStringLiteral(".<br>") + texto("quedan") + QLatin1Char(' ') + QString::number(restantes) +
                QLatin1Char(' ') + texto("reenganchesRestantes"));
        },
        CLAVE_DESCRIPCION);
    ventanaReenganche_ = v;
    // Where the area puts it, but above the whole frame: the seats must not cover a question the
    // player has to answer.
    if (LayoutJuegoGral* marco = layoutGral()) {
        marco->agregarVentana(v, this, QPointF(0, -50));
    } else {
        v->setY(-50);
        addChild(v);
    }
    v->fondoNegro()->setVisible(false);
    v->botonAceptar()->addEventListener(CLICK, this, [this, ventana](const platform::Event&) {
        responderReenganche(ventana, QStringLiteral("1"));
    });
    v->botonCancelar()->addEventListener(CLICK, this, [this, ventana](const platform::Event&) {
        responderReenganche(ventana, QStringLiteral("0"));
    });
}

void CongaLayout::responderReenganche(Ventana* ventana, const QString& respuesta)
{
    // A window already gone or closed is ignored, so a late second click sends no second answer.
    if (!ventana || ventana->cerrada())
        return;
    // Without a scene the answer is dropped, but the window still closes.
    if (congaGameDelegate_)
        congaGameDelegate_->mesa_responderReenganche(respuesta);
    ventana->cerrarVentana();
    // Cleared only if the member still points to this window, so a newer question keeps its
    // reference.
    if (ventanaReenganche_ == ventana)
        ventanaReenganche_ = nullptr;
}

void CongaLayout::avisoEsperandoReenganche()
{
    // The constant is in milliseconds and the message gets whole seconds: 8000 / 1000 = 8.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevoMensajeJuego({}, texto("esperandoJugadoresReenganche"), ESPERANDO_REENGANCHE_MS / 1000);
}

void CongaLayout::avisoRespuestaReenganche(Jugador* jugador, bool acepto)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco || !jugador)
        return;
    marco->nuevoMensajeJuego(jugador->nickname() + QLatin1Char(' ') +
                                 texto(acepto ? "aceptoReenganche" : "rechazoReenganche"),
                             {}, RESPUESTA_REENGANCHE_MS / 1000);
}

void CongaLayout::mostrarPuntaje(int segundos, const QList<Jugador*>& jugadores, const QStringList& puntos,
                                 const QList<double>& cambios)
{
    ocultarResultadosMano();
    auto* panel = new PanelGanadoresOrdenados();
    // The call above returns early when no panel is up, for instance after the close button was
    // used, so a countdown can still be left here.
    if (timerMano_)
        delete timerMano_.data();
    auto* cuenta = new CountdownSiguienteMano();
    cuenta->setPos(SITIO_COUNTDOWN);
    // Only the first entries decide: a first change that is missing, zero or negative gives 0; a
    // positive one gives 1 if the first player is the user, otherwise it stays -1. So changes of
    // {30, -30} with the user second give -1.
    int resultado = -1;
    if (cambios.isEmpty() || cambios.first() <= 0)
        resultado = 0;
    else if (!jugadores.isEmpty() && Usuario::soyYo(jugadores.first()))
        resultado = 1;
    panel->setIRData(resultado, jugadores, puntos, cambios);
    // Closing the panel by hand leaves the countdown running.
    if (BotonSimple* cerrar = panel->botonCerrar())
        cerrar->addEventListener(CLICK, this, [this](const platform::Event&) { ocultarPuntaje(false); });
    ventanaPuntos_ = panel;
    timerMano_ = cuenta;
    addChild(panel);
    addChild(cuenta);
    // Comes after both are added, because placing the countdown measures the panel in this area's
    // coordinates.
    ubicarCountdown(cuenta, panel);
    cuenta->setTimer(segundos);
}

void CongaLayout::ubicarCountdown(CountdownSiguienteMano* cuenta, const platform::View* panel) const
{
    // At the place's height, beside the panel rather than over its corner: right of it while the
    // stage has room, under it otherwise.
    const QRectF caja = CountdownSiguienteMano::caja();
    const QRectF r = panel->bounds(this);
    // The stage's right edge less the margin, brought into area coordinates to compare with the
    // box.
    const double derecha =
        mapFromScene(QPointF(platform::display::STAGE_WIDTH - SEPARACION_COUNTDOWN, 0)).x();
    // Subtracting the box's left offset makes the gap run edge to edge: with the panel ending at
    // 400 and the box starting at -10, x is 418 and the visible edge falls at 408.
    QPointF sitio(r.right() + SEPARACION_COUNTDOWN - caja.left(), SITIO_COUNTDOWN.y());
    if (sitio.x() + caja.right() > derecha) {
        // Underneath, the countdown's origin is centred on the panel and the box's top edge sits 8
        // below it.
        sitio = QPointF(r.center().x(), r.bottom() + SEPARACION_COUNTDOWN - caja.top());
    } else if (const LayoutJuegoGral* marco = layoutGral()) {
        // Beside the panel it may stand over the user's own place (the name and clock row): it
        // goes up, clear of it.
        const QRectF propia = marco->placaDe(1);
        // An empty place gives an empty rectangle, which skips the overlap test.
        const QRectF n = propia.isEmpty() ? QRectF() : mapRectFromItem(marco, propia);
        // Lifts the box until its bottom is 8 above the row: with the row's top at 350 and a box
        // bottom of 20, y becomes 322.
        if (!n.isEmpty() && caja.translated(sitio).intersects(n))
            sitio.setY(n.top() - SEPARACION_COUNTDOWN - caja.bottom());
    }
    cuenta->setPos(sitio);
}

void CongaLayout::ocultarPuntaje(bool conCountdown)
{
    // With no panel up the countdown is left alone too, even when conCountdown is true.
    if (!ventanaPuntos_)
        return;
    ventanaPuntos_->removeFromParent();
    // Deletion is deferred because this can run inside the click of the panel's own close button.
    ventanaPuntos_->deleteLater();
    ventanaPuntos_ = nullptr;
    if (conCountdown && timerMano_ && timerMano_->isVisible()) {
        timerMano_->removeFromParent();
        timerMano_->deleteLater();
        timerMano_ = nullptr;
    }
}
