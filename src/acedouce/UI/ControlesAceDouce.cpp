/*
 * Lets the user choose a bet with a slider, a text field or the doubling button, within limits
 * worked out from stake, pot and balance. show calls setupBet, which sets the range and decides
 * through puedeApostar_ whether betting is possible at all. The slider and the field are written
 * together in fijarValor, but the amount sent is the one in the field, read by montoCampo. A drag
 * runs from empezarArrastre through seguirArrastre to terminarArrastre.
 */
#include "acedouce/UI/ControlesAceDouce.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/OurSlider.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "config/Usuario.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace E = platform::ViewEvents;

namespace {
constexpr double RECORRIDO = 200;
constexpr QSizeF TAMANIO_BOTON{88, 30};

double saldoUsuario()
{
    // With no user configured the balance is 0, which makes a bet impossible.
    return Usuario::configurado() ? Usuario::saldo() : 0;
}
} // namespace

ControlesAceDouce::ControlesAceDouce(platform::View* parent)
    : platform::View(QStringLiteral("controles"), parent)
{
    auto* fondo = new platform::View(QStringLiteral("fondo"), this);
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(fondo, caja, QStringLiteral("acedouce/controles"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 12); });

    sliderApuesta_ = new OurSlider(QStringLiteral("sliderApuesta"), this);
    sliderApuesta_->setPos(20, 26);
    auto* marco = new platform::View(QStringLiteral("marcoCampo"), this);
    const QRectF campo(236, 12, 52, 28);
    ArteUI::pintar(marco, campo, QStringLiteral("acedouce/campo"),
                   [campo](QPainter& p) { DibujoUI::campo(p, campo); });
    campoApuesta_ = new platform::TextField(QStringLiteral("campoApuesta"), this);
    platform::TextFormat f;
    f.size = 13;
    f.bold = true;
    f.color = PaletaUI::textoClaro();
    campoApuesta_->setDefaultFormat(f);
    campoApuesta_->setAlign(Qt::AlignHCenter);
    campoApuesta_->setInput(true);
    // Digits only, so a sign or a decimal point cannot be typed.
    campoApuesta_->setRestrict(QStringLiteral("0-9"));
    campoApuesta_->setMaxChars(9);
    campoApuesta_->setPos(campo.left() + 2, campo.top() + 3);
    campoApuesta_->setSize(campo.width() - 4, campo.height() - 6);

    // Three buttons leave four equal gaps, so button i starts at paso + i * (88 + paso).
    const double paso = (ANCHO - 3 * TAMANIO_BOTON.width()) / 4;
    auto boton = [this, paso](const char* nombre, int i) {
        auto* b = new BotonPresionable(QString::fromLatin1(nombre), TAMANIO_BOTON, true, false, this);
        b->setPos(paso + i * (TAMANIO_BOTON.width() + paso), ALTO - TAMANIO_BOTON.height() - 10);
        return b;
    };
    botonApostar_ = boton("botonApostar", 0);
    botonDoblar_ = boton("botonDoblar", 1);
    botonPasar_ = boton("botonPasar", 2);

    sliderApuesta_->head()->addEventListener(E::MOUSE_DOWN, this,
                                             [this](const platform::Event&) { empezarArrastre(); });
    sliderApuesta_->bg()->addEventListener(E::MOUSE_UP, this, [this](const platform::Event& e) {
        if (const auto* p = e.as<platform::PointerEvent>())
            soltarEnPista(p->localPos(sliderApuesta_->bg()).x());
    });
    // Registered once the buttons exist, since etiquetar uses them without a test. The call that
    // follows writes the first labels.
    Idioma::registrar(this, &ControlesAceDouce::etiquetar);
    etiquetar();
}

ControlesAceDouce::~ControlesAceDouce()
{
    // Without this a later language change would call into a destroyed object.
    Idioma::desregistrar(this, &ControlesAceDouce::etiquetar);
}

void ControlesAceDouce::etiquetar()
{
    // The labels follow what each button does in AceDouceBaza::clickBoton, not its name:
    // botonApostar_ doubles and botonDoblar_ sends the bet. Change the two places together.
    botonApostar_->etiquetar(Idioma::getEtiqueta("doblar"));
    botonDoblar_->etiquetar(Idioma::getEtiqueta("apostar"));
    botonPasar_->etiquetar(Idioma::getEtiqueta("pasar"));
}

void ControlesAceDouce::show(double pozo, double apuesta)
{
    setVisible(true);
    // The order turns round here: show takes the pot first, setupBet the stake. Both are doubles,
    // so the compiler would not notice a mix-up.
    setupBet(apuesta, pozo);
}

void ControlesAceDouce::setupBet(double apuesta, double pozo)
{
    setupBet(apuesta, pozo, saldoUsuario());
}

void ControlesAceDouce::setupBet(double apuesta, double pozo, double saldo)
{
    // A drag left running would go on writing amounts, now against the new range.
    terminarArrastre();
    double max = 0;
    // A stake of nothing has no scale: no division by it, and only the pass is offered.
    if (std::isfinite(apuesta) && apuesta > 0 && std::isfinite(pozo) && std::isfinite(saldo)) {
        // k is how many whole stakes fit in half of what the balance leaves after one stake. With
        // stake 100, balance 1000 and pot 500, k is floor(4.5) = 4 and max is the lesser of 400
        // and 500 - 200, so 300. A bet needs max to reach the stake, which takes a balance and a
        // pot of at least three stakes each.
        const double k = std::floor((saldo - apuesta) / 2 / apuesta);
        max = std::min(apuesta * k, pozo - 2 * apuesta);
    }
    puedeApostar_ = std::isfinite(apuesta) && apuesta > 0 && max >= apuesta;
    sliderApuesta_->setMin(std::isfinite(apuesta) ? apuesta : 0);
    sliderApuesta_->setMax(puedeApostar_ ? max : 0);
    botonApostar_->activar(puedeApostar_);
    botonDoblar_->activar(puedeApostar_);
    botonPasar_->activar(true);
    sliderApuesta_->setMouseEnabled(puedeApostar_);
    sliderApuesta_->setAlpha(puedeApostar_ ? 1.0 : 0.5);
    campoApuesta_->setMouseEnabled(puedeApostar_);
    fijarValor(std::isfinite(apuesta) ? apuesta : 0);
    // With no bet possible max is 0 and may lie below min, so the head is put at the start by
    // hand, after fijarValor has set the value.
    if (!puedeApostar_)
        sliderApuesta_->head()->setX(0);
}

void ControlesAceDouce::fijarValor(double v)
{
    sliderApuesta_->setValue(v);
    campoApuesta_->setText(QString::number(v, 'f', 0));
}

void ControlesAceDouce::doubleBet()
{
    if (!puedeApostar_)
        return;
    const double v = sliderApuesta_->value();
    const double max = sliderApuesta_->max();
    // Doubling stops at the maximum: with a range of 100 to 300, presses give 200, then 300, and
    // then no change. It starts from the slider's value, not from text typed in the field.
    fijarValor(2 * v <= max ? 2 * v : max);
}

std::optional<double> ControlesAceDouce::montoCampo() const
{
    bool ok = false;
    const double v = campoApuesta_->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

void ControlesAceDouce::empezarArrastre()
{
    if (!puedeApostar_)
        return;
    arrastrando_ = true;
    sliderApuesta_->arrastrarCabeza(
        this, [this] { seguirArrastre(); }, [this] { terminarArrastre(); });
}

void ControlesAceDouce::seguirArrastre()
{
    if (!puedeApostar_)
        return;
    const double monto = sliderApuesta_->montoDeCabeza(sliderApuesta_->min());
    // The head stays where the pointer put it; only the value and the field follow.
    const double x = sliderApuesta_->head()->x();
    // Setting the value can move the head, which is why its x is saved before and put back after.
    fijarValor(monto);
    sliderApuesta_->head()->setX(x);
}

void ControlesAceDouce::terminarArrastre()
{
    if (!arrastrando_)
        return;
    // The last position is taken over before the drag ends. The flag then drops ahead of
    // soltarCabeza, so a repeated call of this method returns at once.
    seguirArrastre();
    arrastrando_ = false;
    sliderApuesta_->soltarCabeza(this);
}

void ControlesAceDouce::soltarEnPista(double xPista)
{
    // A release during a drag belongs to that drag and must not count as a click on the track as
    // well.
    if (!puedeApostar_ || arrastrando_)
        return;
    // The head is held between 0 and 200, and the amount is then derived from its place just as in
    // a drag.
    sliderApuesta_->head()->setX(std::clamp(xPista * TRAMO_CLIC_PISTA, 0.0, RECORRIDO));
    seguirArrastre();
}
