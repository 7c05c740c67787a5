/*
 * Animates a seat's score by moving the shown number one unit per timer step toward a stored
 * target. The text field itself holds the current count: each step reads the number back from it,
 * so there is no second counter to keep in agreement. cargarValor sets the target and arms the
 * timer, and paso re-arms it until text and target agree.
 */
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"

#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/DibujoMesa.h"
#include "config/Configuracion.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <optional>

namespace {
// The shown text as a number; nullopt when it is none.
std::optional<qint64> leer(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}
} // namespace

MarcadorPuntajeSimpleTrick::MarcadorPuntajeSimpleTrick(const QString& name, platform::View* parent)
    : platform::View(name, parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    DibujoMesa::pintarPlaca(this, caja, QStringLiteral("marcadorPuntajeSimple/fondo"));
    TextoUI::Formato f;
    f.tamanio = 14;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.color = PaletaUI::ambarClaro();
    valor_ = TextoUI::crear(QStringLiteral("valor"), this, caja, f);
    valor_->setText(QStringLiteral("0"));
    setMouseEnabled(false);
    setVisible(false);
}

void MarcadorPuntajeSimpleTrick::limpiar()
{
    // A waiting step is not cancelled here. It finds 0 shown and 0 wanted, writes "0" again and
    // does not re-arm.
    objetivo_ = 0;
    valor_->setText(QStringLiteral("0"));
}

void MarcadorPuntajeSimpleTrick::cargarValor(int n)
{
    objetivo_ = n;
    if (leer(valor_->text()) == std::optional<qint64>(n))
        return;
    auto& reloj = platform::Services::scheduler();
    // Only one count runs per marker: a step already waiting is replaced.
    if (paso_)
        reloj.cancel(paso_);
    paso_ = reloj.callLater(
        Configuracion::INTERVALO_CAMBIAR_PUNTAJE, [this] { paso(); }, this);
}

// From "3" with target 5 the steps show 4, then 5; a further step finds them equal and ends the
// count. Text that is no number jumps straight to the target.
void MarcadorPuntajeSimpleTrick::paso()
{
    paso_ = 0;
    const std::optional<qint64> mostrado = leer(valor_->text());
    if (mostrado && *mostrado != objetivo_) {
        valor_->setText(QString::number(*mostrado + (*mostrado < objetivo_ ? 1 : -1)));
        paso_ = platform::Services::scheduler().callLater(
            Configuracion::INTERVALO_CAMBIAR_PUNTAJE, [this] { paso(); }, this);
        return;
    }
    valor_->setText(QString::number(objetivo_));
}

bool MarcadorPuntajeSimpleTrick::contando() const
{
    return paso_ && platform::Services::scheduler().isPending(paso_);
}
