/*
 * Shows and hides a sliding notice about the connection, with one frame animation for trouble and
 * another for recovery. problemasConexion and restablecidaConexion are the two entry points, and
 * either may be called repeatedly. Each first undoes what the other has pending, through three
 * timer ids: the cable loop, the tick animation and the delayed exit.
 */
#include "UI/lobby/AvisoProblemasConexion.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ArteLobby.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QPainter>

namespace {
const QRectF CAJA_ANIM(0, 0, 40, 40);

// A clip of n drawn frames named "1".."n".
platform::View* clip(const QString& nombre, platform::View* padre, int cuadros, const QString& clave,
                     void (*dibujo)(QPainter&, const QRectF&, int, int))
{
    auto* v = new platform::View(nombre, padre);
    // Frames are numbered from 1 to match the state numbers that the step functions pass to
    // gotoState.
    for (int i = 1; i <= cuadros; ++i)
        ArteUI::estado(v, QString::number(i), CAJA_ANIM, clave + QString::number(i),
                       [i, cuadros, dibujo](QPainter& p) { dibujo(p, CAJA_ANIM, i, cuadros); });
    v->setPos(10, 10);
    return v;
}

void dibujarCables(QPainter& p, const QRectF& r, int i, int n)
{
    // Out and back in: the plugs part and meet again over the frames.
    const double t = double(i - 1) / (n - 1);
    ArteLobby::cables(p, r, t < 0.5 ? t * 2 : (1 - t) * 2);
}

void dibujarTic(QPainter& p, const QRectF& r, int i, int n)
{
    // The first frame is blank, so going to state 1 clears the tick before it grows.
    if (i == 1)
        return;
    const double s = double(i - 1) / (n - 1);
    // Opacity runs ahead of size: with 10 frames the tick is opaque from frame 7, while it reaches
    // full size at frame 10.
    p.setOpacity(std::min(1.0, s * 1.5));
    const QRectF c(r.center().x() - r.width() * s / 2, r.center().y() - r.height() * s / 2, r.width() * s,
                   r.height() * s);
    ArteLobby::tic(p, c);
}
} // namespace

AvisoProblemasConexion::AvisoProblemasConexion(platform::View* parent)
    : platform::View(QStringLiteral("avisoProblemaConexion"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("avisoConexion/fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 10); });
    cables_ = clip(QStringLiteral("animacionCables"), this, CUADROS_CABLES,
                   QStringLiteral("avisoConexion/cables"), &dibujarCables);
    tic_ = clip(QStringLiteral("animacionTic"), this, CUADROS_TIC, QStringLiteral("avisoConexion/tic"),
                &dibujarTic);
    TextoUI::Formato f;
    f.tamanio = 13;
    f.negrita = true;
    f.multilinea = true;
    texto_ = TextoUI::crear(QStringLiteral("texto"), this, QRectF(58, 6, ANCHO - 64, ALTO - 12), f);
    tic_->gotoState(1);
    setVisible(false);
    setPos(X, Y_OCULTO);
}

void AvisoProblemasConexion::problemasConexion()
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    // A pending exit would otherwise slide the notice away in the middle of the new trouble.
    reloj.cancel(salida_);
    reloj.cancel(animTic_);
    texto_->setText(Idioma::getEtiqueta("teniendoProblemasConexion"));
    tic_->gotoState(1);
    tic_->setVisible(false);
    cables_->setVisible(true);
    // A repeated report leaves a running loop alone, so the cables neither jump nor get a second
    // timer.
    if (!reloj.isPending(animCables_))
        animCables_ = reloj.every(
            platform::Scheduler::FRAME_MS * 2, [this] { pasoCables(); }, this);
    setVisible(true);
    deslizar(Y_VISIBLE, false);
}

void AvisoProblemasConexion::restablecidaConexion()
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    texto_->setHtmlText(QStringLiteral("<br>") + Idioma::getEtiqueta("conexionReestablecida"));
    reloj.cancel(animCables_);
    // The last frame has the plugs joined, and from it the next step wraps round to frame 1.
    cables_->gotoState(CUADROS_CABLES);
    cables_->setVisible(false);
    tic_->setVisible(true);
    tic_->gotoState(1);
    reloj.cancel(animTic_);
    animTic_ = reloj.every(
        platform::Scheduler::FRAME_MS, [this] { pasoTic(); }, this);
    // Cancelling before rescheduling means a second restore starts the wait again instead of
    // leaving two exits pending.
    reloj.cancel(salida_);
    salida_ = reloj.callLater(
        MS_ESPERA, [this] { deslizar(Y_OCULTO, true); }, this);
}

void AvisoProblemasConexion::deslizar(double y, bool ocultarAlLlegar)
{
    platform::ViewTween destino;
    destino.x = X;
    destino.y = y;
    platform::TweenOptions o;
    // Hiding waits for the end of the tween; done earlier, the slide-out would not be seen.
    if (ocultarAlLlegar)
        o.onComplete = [this] { setVisible(false); };
    platform::Tween::to(this, MS_DESLIZAR, destino, o);
}

void AvisoProblemasConexion::pasoCables()
{
    // States count from 1, so the remainder is taken before adding: 14 gives 15, and 15 gives 1.
    cables_->gotoState(cables_->currentStateNumber() % CUADROS_CABLES + 1);
}

void AvisoProblemasConexion::pasoTic()
{
    // The timer stops itself here, and the finished tick stays on view.
    if (tic_->currentStateNumber() >= CUADROS_TIC) {
        platform::Services::scheduler().cancel(animTic_);
        return;
    }
    tic_->gotoState(tic_->currentStateNumber() + 1);
}
