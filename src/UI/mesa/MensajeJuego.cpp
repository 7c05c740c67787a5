/*
 * Shows a two-line message and hides both lines with one timer. The fields are held by guarded
 * pointers, so a field destroyed earlier is skipped. mostrar replaces the pending hide, and
 * ocultar serves both as the timer's action and as a direct call.
 */
#include "UI/mesa/MensajeJuego.h"

#include "UI/mesa/LimitesMesa.h"
#include "UI/mesa/VistaInformativa.h"
#include "platform/Services.h"
#include "platform/TextField.h"

MensajeJuego::MensajeJuego(platform::TextField* texto, platform::TextField* detalles, QObject* parent)
    : QObject(parent), texto_(texto), detalles_(detalles)
{
    for (platform::TextField* t : {texto, detalles})
        if (t) {
            VistaInformativa::soloInforma(t);
            t->setVisible(false);
        }
}

void MensajeJuego::mostrar(const QString& texto, const QString& detalles, int segundos)
{
    auto& reloj = platform::Services::scheduler();
    // Without this cancel, the hide of the previous message would cut the new one short.
    if (hide_)
        reloj.cancel(hide_);
    hide_ = 0;
    const std::pair<platform::TextField*, const QString*> lineas[] = {{texto_, &texto},
                                                                      {detalles_, &detalles}};
    for (const auto& [campo, valor] : lineas) {
        if (!campo)
            continue;
        campo->setText(*valor);
        campo->setVisible(!valor->isEmpty());
        campo->bringToFront();
    }
    // Negative seconds become 0. The upper bound also keeps the product in range: 86400 * 1000 is
    // 86,400,000, which fits an int.
    const int s = std::clamp(segundos, 0, LimitesMesa::MAX_SEGUNDOS_RELOJ);
    hide_ = reloj.callLater(
        s * 1000, [this] { ocultar(); }, this);
}

void MensajeJuego::ocultar()
{
    if (hide_)
        platform::Services::scheduler().cancel(hide_);
    hide_ = 0;
    for (platform::TextField* t : {texto_.data(), detalles_.data()})
        if (t)
            t->setVisible(false);
}

bool MensajeJuego::hidePendiente() const
{
    return hide_ && platform::Services::scheduler().isPending(hide_);
}
