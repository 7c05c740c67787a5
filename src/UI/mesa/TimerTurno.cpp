#include "UI/mesa/TimerTurno.h"

#include "UI/estilo/ArteUI.h"
#include "UI/mesa/LimitesMesa.h"
#include "UI/mesa/TurnoJugador.h"
#include "config/Configuracion.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QPainter>
#include <QPointer>

namespace L = LimitesMesa;

namespace {
// Drawing n of the sweep: the ring that is left, from full (1) to empty (61).
void dibujarAnillo(QPainter& p, int n)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(4, 4, TimerTurno::LADO - 8, TimerTurno::LADO - 8);
    p.setPen(QPen(QColor(255, 255, 255, 60), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    const double queda = 1.0 - double(n - 1) / (L::PASOS_RELOJ - 1);
    p.setPen(QPen(QColor(255, 255, 255), 5, Qt::SolidLine, Qt::RoundCap));
    if (queda > 0)
        p.drawArc(r, 90 * 16, int(queda * 360 * 16));
}
} // namespace

TimerTurno::TimerTurno(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    for (int i = 1; i <= L::PASOS_RELOJ; ++i)
        ArteUI::estado(this, QString::number(i), QRectF(0, 0, LADO, LADO), QStringLiteral("reloj/%1").arg(i),
                       [i](QPainter& p) { dibujarAnillo(p, i); });
    setMouseEnabled(false);
}

void TimerTurno::setearTimer(int segundos)
{
    gotoState(1);
    const int s = std::clamp(segundos, 0, L::MAX_SEGUNDOS_RELOJ);
    contador_ = tiempoTotal_ = s;
    escribir();
    auto& reloj = platform::Services::scheduler();
    if (intervalo_)
        reloj.cancel(intervalo_);
    intervalo_ = 0;
    if (s > 0) {
        // The sweep's 60 steps spread over the whole time.
        const int periodo = std::max(1, s * 1000 / (L::PASOS_RELOJ - 1));
        intervalo_ = reloj.every(
            periodo, [this] { paso(); }, this);
    } else {
        // No time to spread the sweep over: the clock shows its end at once.
        gotoState(L::PASOS_RELOJ);
    }
    if (!intervaloContador_)
        intervaloContador_ = reloj.every(
            L::PERIODO_CUENTA_MS, [this] { cuentaAtras(); }, this);
    colorear(VERDE, true);
}

void TimerTurno::detenerReloj()
{
    pararTimers();
    if (canal_)
        canal_->stop();
    canal_.reset();
}

void TimerTurno::pararTimers()
{
    auto& reloj = platform::Services::scheduler();
    if (intervalo_)
        reloj.cancel(intervalo_);
    if (intervaloContador_)
        reloj.cancel(intervaloContador_);
    intervalo_ = intervaloContador_ = 0;
}

void TimerTurno::paso()
{
    gotoState(currentStateNumber() % L::PASOS_RELOJ + 1);
}

void TimerTurno::cuentaAtras()
{
    --contador_;
    const double parte = tiempoTotal_ > 0 ? contador_ * 100.0 / tiempoTotal_ : 0.0;
    if (parte < 30)
        colorear(ROJO, false);
    else if (parte < 50)
        colorear(AMARILLO, false);
    bool agotado = false;
    if (contador_ < L::SEGUNDOS_TIC) {
        if (Configuracion::SONIDO_ON())
            canal_ = platform::Services::sound().play(QString::fromLatin1(SONIDO_TIC));
        if (contador_ < 1) {
            pararTimers();
            gotoState(L::PASOS_RELOJ);
            agotado = true;
        }
    }
    escribir();
    if (!agotado)
        return;
    // The seat that holds the indicator ends its turn (which stops the clock again and cuts the
    // last tick); held by the notice window, nobody's turn ends.
    platform::View* indicador = parentView();
    auto* puesto = indicador ? dynamic_cast<PuestoConTurno*>(indicador->parentView()) : nullptr;
    if (puesto)
        puesto->terminoTurnoJugador();
}

void TimerTurno::escribir()
{
    platform::View* duenio = parentView();
    if (!duenio)
        return;
    const QString texto = QString::number(contador_);
    for (const char* nombre : {"contadorEtiqueta", "contadorEtiqueta2"})
        if (auto* t = duenio->child<platform::TextField>(QString::fromLatin1(nombre)))
            t->setText(texto);
}

void TimerTurno::colorear(quint32 rgb, bool deInmediato)
{
    const QColor color = QColor::fromRgb(rgb);
    // A tint already under way toward this colour goes on; the count ticks every second.
    if (!deInmediato && color == color_)
        return;
    color_ = color;
    QList<platform::View*> tenidos{this};
    if (platform::View* duenio = parentView())
        if (platform::View* etiqueta = duenio->child(QStringLiteral("contadorEtiqueta")))
            tenidos.append(etiqueta);
    for (platform::View* v : tenidos) {
        platform::ViewTween t;
        t.tintColor = color;
        t.tintStrength = 1.0;
        // At once, the tint alone is taken over from a fade under way.
        if (deInmediato)
            platform::Tween::set(v, t);
        else
            platform::Tween::to(v, L::DURACION_TINTE_RELOJ_MS, t);
    }
}
