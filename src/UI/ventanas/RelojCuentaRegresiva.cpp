/*
 * Runs a countdown on two separate timers: one moves the ring through its drawings, the other
 * takes a second off the count, recolours, ticks and rewrites the labels. setearTimer starts both,
 * and they end together, either in cuentaAtras when the count runs out or in detenerReloj. A timer
 * id of 0 means not running, which corriendo() relies on.
 */
#include "UI/ventanas/RelojCuentaRegresiva.h"

#include "JuegoParticular/UI/Configuracion.h"
#include "UI/ConstantesControles.h"
#include "UI/estilo/ArteUI.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QPainter>

namespace C = ConstantesControles;

namespace {
constexpr quint32 VERDE = 0x5EFD28;
constexpr quint32 AMARILLO = 0xF2F240;
constexpr quint32 ROJO = 0xFF0019;
constexpr int DURACION_TINTE_MS = 250;

// Drawing n of the sweep: the ring that is left, from full (1) to empty (61).
void dibujarAnillo(QPainter& p, int n)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(4, 4, RelojCuentaRegresiva::LADO - 8, RelojCuentaRegresiva::LADO - 8);
    p.setPen(QPen(QColor(255, 255, 255, 60), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    // Share of the ring still to draw: with 61 drawings, n = 1 gives 1, n = 31 gives 1 - 30/60 =
    // 0.5 and n = 61 gives 0.
    const double queda = 1.0 - double(n - 1) / (C::PASOS_RELOJ - 1);
    p.setPen(QPen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so 90 * 16 starts at twelve o'clock. An
    // empty arc is skipped, as the round cap could still leave a dot.
    if (queda > 0)
        p.drawArc(r, 90 * 16, int(queda * 360 * 16));
}
} // namespace

RelojCuentaRegresiva::RelojCuentaRegresiva(const QString& name, platform::View* parent)
    : platform::View(name, parent)
{
    for (int i = 1; i <= C::PASOS_RELOJ; ++i)
        ArteUI::estado(this, QString::number(i), QRectF(0, 0, LADO, LADO), QStringLiteral("reloj/%1").arg(i),
                       [i](QPainter& p) { dibujarAnillo(p, i); });
    setMouseEnabled(false);
}

void RelojCuentaRegresiva::setearTimer(int segundos)
{
    gotoState(1);
    const int s = std::clamp(segundos, 0, C::MAX_SEGUNDOS_AVISO);
    contador_ = tiempoTotal_ = s;
    escribir();
    auto& reloj = platform::Services::scheduler();
    if (intervalo_)
        reloj.cancel(intervalo_);
    // With no time at all the sweep has nothing to spread over; a step per frame is enough.
    const int periodo = std::max(platform::Scheduler::FRAME_MS, s * 1000 / (C::PASOS_RELOJ - 1));
    // The period depends on the time given, so this timer is replaced on each start: 30 s over 60
    // steps is 500 ms a step. The one-second timer has a fixed period and is kept if it is already
    // running.
    intervalo_ = reloj.every(
        periodo, [this] { paso(); }, this);
    if (!intervaloContador_)
        intervaloContador_ = reloj.every(
            1000, [this] { cuentaAtras(); }, this);
    colorear(VERDE, true);
}

void RelojCuentaRegresiva::detenerReloj()
{
    auto& reloj = platform::Services::scheduler();
    if (intervalo_)
        reloj.cancel(intervalo_);
    if (intervaloContador_)
        reloj.cancel(intervaloContador_);
    intervalo_ = intervaloContador_ = 0;
    if (canal_)
        canal_->stop();
    canal_.reset();
}

void RelojCuentaRegresiva::paso()
{
    // Wraps from the last drawing to the first: 60 gives 61, and 61 gives 61 % 61 + 1 = 1.
    const int siguiente = currentStateNumber() % C::PASOS_RELOJ + 1;
    gotoState(siguiente);
}

void RelojCuentaRegresiva::cuentaAtras()
{
    --contador_;
    // Percentage of the time left after this second. Of 20 s, 10 left is 50 and changes nothing, 9
    // is 45 and turns yellow, 5 is 25 and turns red.
    const double parte = tiempoTotal_ > 0 ? contador_ * 100.0 / tiempoTotal_ : 0.0;
    if (parte < 30)
        colorear(ROJO, false);
    else if (parte < 50)
        colorear(AMARILLO, false);
    if (contador_ < C::SEGUNDOS_TIC) {
        if (Configuracion::SONIDO_ON())
            canal_ = platform::Services::sound().play(QString::fromLatin1(SONIDO_TIC));
        if (contador_ < 1) {
            auto& reloj = platform::Services::scheduler();
            reloj.cancel(intervalo_);
            reloj.cancel(intervaloContador_);
            intervalo_ = intervaloContador_ = 0;
            // The sweep's own timer may not have reached the last drawing by now, so the ring is
            // put on empty by hand.
            gotoState(C::PASOS_RELOJ);
        }
    }
    escribir();
}

void RelojCuentaRegresiva::escribir()
{
    // The labels belong to the parent and are looked up by name on each write, so a clock without
    // a parent, or a parent without one of them, is simply skipped.
    platform::View* duenio = parentView();
    if (!duenio)
        return;
    for (const char* nombre : {"contadorEtiqueta", "contadorEtiqueta2"})
        if (auto* t = duenio->child<platform::TextField>(QString::fromLatin1(nombre)))
            t->setText(QString::number(contador_));
}

void RelojCuentaRegresiva::colorear(quint32 rgb, bool deInmediato)
{
    QList<platform::View*> tenidos{this};
    if (platform::View* duenio = parentView())
        if (platform::View* etiqueta = duenio->child(QStringLiteral("contadorEtiqueta")))
            tenidos.append(etiqueta);
    const QColor color = QColor::fromRgb(rgb);
    for (platform::View* v : tenidos) {
        if (deInmediato) {
            // A fade still running from an earlier count would go on to paint over the new colour.
            platform::Tween::killTweensOf(v);
            v->setTint(color, 1.0);
            continue;
        }
        platform::ViewTween t;
        t.tintColor = color;
        t.tintStrength = 1.0;
        platform::Tween::to(v, DURACION_TINTE_MS, t);
    }
}
