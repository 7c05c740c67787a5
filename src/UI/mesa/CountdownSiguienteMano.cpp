/*
 * Shows a caption and a number of seconds, counting with one-shot calls instead of a repeating
 * timer: setTimer shows the first number and schedules paso, which shows one less and schedules
 * itself again. Both cancel the call held in pendiente_ before they store a new one, so a restart
 * replaces the running count.
 */
#include "UI/mesa/CountdownSiguienteMano.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>

namespace C = ConstantesPaneles;

CountdownSiguienteMano::CountdownSiguienteMano(platform::View* parent)
    : platform::View(QStringLiteral("countdownSiguienteMano"), parent)
{
    const QRectF r = caja();
    auto* fondo = new platform::View(QStringLiteral("fondo"), this);
    ArteUI::pintar(fondo, r, QStringLiteral("paneles/siguienteMano"), [r](QPainter& p) {
        DibujoUI::panelOscuro(p, r, r.height() / 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PaletaUI::ambar(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(r.right() - 54, r.top() + 7, 46, 46));
    });
    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this,
                                 QRectF(r.left() + 14, r.top(), r.width() - 76, r.height()), 14, true,
                                 Qt::AlignHCenter, true);
    titulo_->setPos(r.left() + 14, r.top() + 10);
    displayReloj_ = ArtePaneles::texto(QStringLiteral("displayReloj"), this,
                                       QRectF(r.right() - 60, r.top(), 58, r.height()), 20, true);
    displayReloj_->setTextColor(PaletaUI::ambarClaro());
    // Comes last because etiquetar writes to titulo_, which has to exist by then.
    Idioma::registrar(this, &CountdownSiguienteMano::etiquetar);
}

void CountdownSiguienteMano::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("laSiguienteManoComenzaraEn"));
}

void CountdownSiguienteMano::setTimer(int segundos)
{
    platform::Services::scheduler().cancel(pendiente_);
    pendiente_ = 0;
    if (segundos <= 0) {
        setVisible(false);
        return;
    }
    segundos = std::min(segundos, C::MAX_SEGUNDOS);
    setVisible(true);
    displayReloj_->setText(QString::number(segundos));
    pendiente_ = platform::Services::scheduler().callLater(
        C::PASO_CUENTA_MS, [this, segundos] { paso(segundos); }, this);
}

void CountdownSiguienteMano::paso(int n)
{
    platform::Services::scheduler().cancel(pendiente_);
    pendiente_ = 0;
    // After setTimer(3) the display reads 3, 2, 1 and 0, a second apart. The 0 stays for its own
    // second, since only a negative rest hides the view.
    const int resto = n - 1;
    if (resto < 0) {
        setVisible(false);
        return;
    }
    displayReloj_->setText(QString::number(resto));
    // A view hidden from outside during the count shows again at the next step; to stop the count,
    // call setTimer with 0 or less.
    setVisible(true);
    pendiente_ = platform::Services::scheduler().callLater(
        C::PASO_CUENTA_MS, [this, resto] { paso(resto); }, this);
}
