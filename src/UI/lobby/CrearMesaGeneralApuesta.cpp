// The stake of the create-table form: its minimum and maximum, the slider's drag and track click,
// and the typed stake with its delayed reset.
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurSlider.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <cmath>

namespace E = platform::ViewEvents;

namespace {
// The head's x runs from 0 to this value; moverCabeza and clicEnPista both clamp to it.
constexpr double RECORRIDO = 200;
const QByteArray CLAVE_APUESTA("apuesta");

bool esTrucoVe()
{
    return Opciones::configurado() &&
           Opciones::modalidad() == QLatin1String(CrearMesaGeneral::MODALIDAD_TRUCO_VE);
}

// Without a configured user the balance is 0, so tipearApuesta turns a typed amount above 0 into
// the minimum.
double saldoUsuario()
{
    return Usuario::configurado() ? Usuario::saldo() : 0;
}

std::optional<qint64> enteroTipeado(const QString& texto)
{
    if (texto.isEmpty() || texto.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::abs(v) > 1e15)
        return std::nullopt;
    return qint64(std::floor(v));
}
} // namespace

// The base stake times the multiplier of the selected points type, rounded down: base 10 with
// multiplier 2.5 gives 25. No selection counts as index 0, and an index past the end of the
// multipliers takes the last one.
int CrearMesaGeneral::apuestaMinima() const
{
    const double base = MesaRules::registradas() ? std::floor(MesaRules::instance().getApuestaBase())
                                                 : (Opciones::configurado() ? Opciones::apuestaBase() : 1);
    const QStringList mult = Opciones::configurado() ? Opciones::multiplicadorPuntos() : QStringList();
    const int i = std::max(0, boxPuntos_->getSelectedIndex());
    const double f = mult.isEmpty() ? 1 : mult.value(std::min<int>(i, int(mult.size()) - 1)).toDouble();
    const double m = std::floor(base * f);
    // The upper bound of 2e9 keeps the product within an int.
    return std::isfinite(m) ? int(std::clamp(m, 0.0, 2e9)) : 0;
}

// The truco_ve limit goes before the table rules and the balance. The result can lie below the
// minimum, so tipearApuesta raises it to m itself.
double CrearMesaGeneral::apuestaMaxima() const
{
    if (esTrucoVe())
        return MAXIMO_TRUCO_VE;
    const double max = MesaRules::registradas() ? MesaRules::instance().getApuestaMaxima() : saldoUsuario();
    return std::isfinite(max) ? std::floor(max) : 0;
}

void CrearMesaGeneral::fijarApuesta(int apuesta)
{
    valorApuesta_ = apuesta;
    campoApuesta_->setText(QString::number(apuesta));
}

// Places the head in proportion to the balance, not to the slider's maximum: a stake of 50 with a
// balance of 1000 gives x = 50 * 200 / 1000 = 10. In truco_ve the scale is 100, so 50 gives 100.
void CrearMesaGeneral::moverCabeza()
{
    const double escala = esTrucoVe() ? MAXIMO_TRUCO_VE : saldoUsuario();
    // A zero balance has no scale: the head rests at the start.
    const double x = escala > 0 ? std::floor(valorApuesta_ * RECORRIDO / escala) : 0;
    // The stake can exceed the scale, as when the minimum is above the balance, so the head is
    // held at the end of the track.
    slider_->head()->setX(std::clamp(x, 0.0, RECORRIDO));
}

void CrearMesaGeneral::enlazarApuesta(bool on)
{
    platform::View* head = slider_->head();
    platform::View* bg = slider_->bg();
    if (!on) {
        for (platform::View* v : {static_cast<platform::View*>(campoApuesta_), head, bg})
            v->removeListenersOf(this);
        // A drag still running when the form closes is ended here, with a last reading of the
        // head.
        terminarArrastre();
        return;
    }
    campoApuesta_->addEventListener(E::FOCUS_IN, this, [this](const platform::Event&) { alEntrarApuesta(); });
    campoApuesta_->addEventListener(E::FOCUS_OUT, this, [this](const platform::Event&) { alSalirApuesta(); });
    campoApuesta_->addEventListener(E::CHANGE, this,
                                    [this](const platform::Event&) { alCambiarTextoApuesta(); });
    head->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { empezarArrastre(); });
    bg->addEventListener(E::MOUSE_UP, this, [this](const platform::Event& e) { clicEnPista(e); });
}

// Only the text is emptied; valorApuesta_ keeps the old stake. Leaving the field without typing
// therefore schedules a reset to the minimum and does not bring the old stake back.
void CrearMesaGeneral::alEntrarApuesta()
{
    fondoApuesta_->gotoState(QStringLiteral("input"));
    campoApuesta_->setTextColor(PaletaUI::tinta());
    campoApuesta_->setText({});
}

void CrearMesaGeneral::alCambiarTextoApuesta()
{
    // An empty field is let through because alEntrarApuesta blanks it on entry, before anything
    // has been typed.
    const QString t = campoApuesta_->text();
    if (!t.isEmpty() && !enteroTipeado(t))
        programarReset();
}

void CrearMesaGeneral::alSalirApuesta()
{
    fondoApuesta_->gotoState(QStringLiteral("comun"));
    campoApuesta_->setTextColor(PaletaUI::textoClaro());
    tipearApuesta(campoApuesta_->text());
}

void CrearMesaGeneral::tipearApuesta(const QString& texto)
{
    const std::optional<qint64> v = enteroTipeado(texto);
    if (!v) {
        programarReset();
        return;
    }
    const int m = apuestaMinima();
    const double saldo = saldoUsuario();
    qint64 apuesta = *v;
    // Both a stake below the minimum and one above the balance become the minimum. With m = 10,
    // balance 500 and maximum 200, typing 5 or 600 gives 10, while 300 passes here and is cut to
    // 200 below.
    if (apuesta < m || apuesta > saldo)
        apuesta = m;
    // Within the balance but above the slider's maximum: the maximum (never below m).
    apuesta = std::min<qint64>(apuesta, qint64(std::max<double>(m, apuestaMaxima())));
    if (esTrucoVe() && *v >= m)
        apuesta = std::min<qint64>(apuesta, MAXIMO_TRUCO_VE);
    // Text that already reads as the accepted stake is left alone and only the number is stored;
    // "12.7" differs from "12", so the field is rewritten.
    if (QString::number(apuesta) == texto.trimmed())
        valorApuesta_ = int(apuesta);
    else
        fijarApuesta(int(apuesta));
    moverCabeza();
}

void CrearMesaGeneral::programarReset()
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    // Cancelling the earlier timer leaves one pending reset at most, counted from the latest bad
    // input.
    reloj.cancel(reset_);
    reset_ = reloj.callLater(
        MS_RESET_APUESTA, [this] { resetearApuesta(); }, this);
}

void CrearMesaGeneral::resetearApuesta()
{
    platform::Services::scheduler().cancel(reset_);
    reset_ = 0;
    fijarApuesta(apuestaMinima());
    moverCabeza();
}

// Keeps the current stake when it still fits the new points type: if m goes from 10 to 50, a stake
// of 20 becomes 50 and one of 80 stays. A balance equal to m still leaves the slider enabled.
void CrearMesaGeneral::alCambiarPuntos()
{
    const int m = apuestaMinima();
    const bool habilitado = saldoUsuario() >= m;
    slider_->setMouseEnabled(habilitado);
    slider_->setAlpha(habilitado ? 1.0 : 0.5);
    slider_->setMin(m);
    int apuesta = valorApuesta_;
    if (esTrucoVe() && apuesta > MAXIMO_TRUCO_VE)
        apuesta = MAXIMO_TRUCO_VE;
    // Comes after the truco_ve cap, so the minimum wins if it is above 100.
    if (!habilitado || apuesta < m)
        apuesta = m;
    fijarApuesta(apuesta);
}

void CrearMesaGeneral::empezarArrastre()
{
    if (!platform::Stage::of(this))
        return;
    // Set before the slider gets its callbacks, since seguirArrastre ignores calls while it is
    // false.
    arrastrando_ = true;
    slider_->arrastrarCabeza(
        this, [this] { seguirArrastre(); }, [this] { terminarArrastre(); });
}

void CrearMesaGeneral::seguirArrastre()
{
    if (!arrastrando_)
        return;
    fijarApuesta(int(slider_->montoDeCabeza(apuestaMinima())));
}

void CrearMesaGeneral::terminarArrastre()
{
    if (!arrastrando_)
        return;
    // The last reading must come before the flag is cleared, or seguirArrastre would return
    // without taking it.
    seguirArrastre();
    arrastrando_ = false;
    slider_->soltarCabeza(this);
}

void CrearMesaGeneral::clicEnPista(const platform::Event& e)
{
    const auto* p = e.as<platform::PointerEvent>();
    if (!p || arrastrando_ || !slider_->mouseEnabled())
        return;
    // The click is scaled before it becomes a head position: 100 gives 82, and 250 gives 205, held
    // to 200.
    const double x = p->localPos(slider_).x() * TRAMO_CLIC_PISTA;
    slider_->head()->setX(std::clamp(x, 0.0, RECORRIDO));
    // Raised just for this one call, so that a click takes its stake from the head in the same way
    // as a drag.
    arrastrando_ = true;
    seguirArrastre();
    arrastrando_ = false;
}
