/*
 * Shows the lives as hearts and counts down to the next one. setCantidadVidas is the entry point:
 * it sets the hearts and either starts the countdown or stops it. programar and tick then call
 * each other once a second until the time runs out and the lives are requested. tick_ holds the
 * one pending call, 0 when there is none, and tiempo_ is -1 while nothing is being counted.
 */
#include "UI/lobby/MarcadorVidas.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ArtePropio.h"
#include "core/net/NetDealer.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double LADO_CORAZON = 20;
constexpr double PASO_CORAZON = 24;
} // namespace

MarcadorVidas::MarcadorVidas(platform::View* parent) : platform::View(QStringLiteral("marcadorVidas"), parent)
{
    for (int i = 0; i < 3; ++i) {
        const QRectF caja(0, 0, LADO_CORAZON, LADO_CORAZON);
        auto* hueco = add(new View(QStringLiteral("hueco%1").arg(i + 1)));
        ArteUI::pintar(hueco, caja, QStringLiteral("MarcadorVidas.hueco"),
                       [caja](QPainter& p) { ArtePropio::corazon(p, caja, false); });
        hueco->setPos(22 + i * PASO_CORAZON, 0);
        corazones_[i] = add(new View(QStringLiteral("corazon%1").arg(i + 1)));
        ArteUI::pintar(corazones_[i], caja, QStringLiteral("MarcadorVidas.corazon"),
                       [caja](QPainter& p) { ArtePropio::corazon(p, caja, true); });
        // The full heart lies exactly over its hollow one, so hiding it reveals a lost life.
        corazones_[i]->setPos(hueco->pos());
        corazones_[i]->setVisible(false);
    }
    const QRectF cajaTiempo(0, 0, ANCHO, 17);
    fondoTiempo_ = add(new View(QStringLiteral("fondoTiempo")));
    ArteUI::pintar(fondoTiempo_, cajaTiempo, QStringLiteral("MarcadorVidas.fondoTiempo"),
                   [cajaTiempo](QPainter& p) { DibujoUI::campo(p, cajaTiempo, 8); });
    // Starts at 23 and is 17 high, which ends at 40, the height of the marker.
    fondoTiempo_->setPos(0, LADO_CORAZON + 3);
    fondoTiempo_->setVisible(false);
    TextoUI::Formato f;
    f.tamanio = 11;
    f.alineacion = Qt::AlignHCenter;
    campoTiempo_ =
        TextoUI::crear(QStringLiteral("campoTiempo"), this, cajaTiempo.translated(0, LADO_CORAZON + 3), f);
    campoTiempo_->setVisible(false);
}

platform::View* MarcadorVidas::corazon(int n) const
{
    // Hearts are numbered from 1; any other number gives null.
    return n >= 1 && n <= 3 ? corazones_[n - 1] : nullptr;
}

QString MarcadorVidas::formatoTiempo(int segundos)
{
    // Pads to two digits without cutting longer values: 75 seconds give 01:15 and 6000 give
    // 100:00.
    const auto dos = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return dos(segundos / 60) + QLatin1Char(':') + dos(segundos % 60);
}

void MarcadorVidas::setCantidadVidas(int vidas, double msProxVida)
{
    etiquetaMasEn_ = Idioma::getEtiqueta("masEn") + QLatin1Char(' ');
    // NaN differs from -1 too, so it enters this branch.
    if (msProxVida != -1) {
        // Not a number (or a negative) reads as no time left: ask again soon, but each answer
        // that still brings no next life waits twice as long, up to a minute.
        const double s = std::isfinite(msProxVida) ? std::trunc(msProxVida / 1000) : 0;
        // Clamped while still a double, because converting an out-of-range value to int is
        // undefined. 2500 ms become 2 seconds.
        tiempo_ = int(std::clamp(s, 0.0, double(INT_MAX / 2)));
        escribir();
        campoTiempo_->setVisible(true);
        fondoTiempo_->setVisible(true);
        int espera = TICK_MS;
        // The text already reads 00:00. Setting the time to 1 makes the next tick reach zero and
        // ask again. The waits run 1, 2, 4, 8, 16, 32 and then 60 seconds; capping the shift at 6
        // keeps it valid however high the counter goes.
        if (tiempo_ < 1) {
            tiempo_ = 1;
            espera = std::min(ESPERA_MAXIMA_S, 1 << std::min(esperasSinVida_, 6)) * TICK_MS;
            ++esperasSinVida_;
        } else {
            esperasSinVida_ = 0;
        }
        programar(espera);
    } else {
        campoTiempo_->setText({});
        fondoTiempo_->setVisible(false);
        tiempo_ = -1;
        esperasSinVida_ = 0;
        // Without this, a countdown already running would still go on to ask for the lives.
        platform::Services::scheduler().cancel(tick_);
        tick_ = 0;
    }
    // Two lives light the first two hearts; more than three light all three, and zero or less
    // none.
    for (int i = 0; i < 3; ++i)
        corazones_[i]->setVisible(vidas > i);
}

void MarcadorVidas::programar(int ms)
{
    auto& s = platform::Services::scheduler();
    // Dropping the earlier call keeps a single chain, so a new count during a countdown does not
    // make it run twice as fast.
    s.cancel(tick_);
    tick_ = s.callLater(
        ms, [this] { tick(); }, this);
}

void MarcadorVidas::tick()
{
    tick_ = 0;
    --tiempo_;
    if (tiempo_ > 0) {
        escribir();
        programar(TICK_MS);
        return;
    }
    // The text is not rewritten here, so the last one stays on show. Without a NetDealer instance
    // the countdown simply ends, with nothing scheduled.
    tiempo_ = -1;
    if (NetDealer::hayInstancia())
        NetDealer::instance().consultarVidas();
}

void MarcadorVidas::escribir()
{
    campoTiempo_->setText(etiquetaMasEn_ + formatoTiempo(std::max(tiempo_, 0)));
}
