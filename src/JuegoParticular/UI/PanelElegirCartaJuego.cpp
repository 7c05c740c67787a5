/*
 * Builds the options panel: a row of colour swatches, two switches with captions and a close
 * button. A click on a swatch moves the ring through marcarBotonElegido and then hands the colour
 * to alElegirColor; closing hides the panel and then calls alCerrar. The panel applies no option
 * itself: its owner sets both callbacks and reaches the switches through their accessors.
 */
#include "JuegoParticular/UI/PanelElegirCartaJuego.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/SwitchOnOff.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::View;

namespace {
constexpr double LADO_SWATCH = 40;
constexpr double Y_SWATCHES = 66;

// A colour swatch: the felt of that table colour, with a ring when it is the chosen one.
View* crearSwatch(View* padre, const QString& color, int i)
{
    auto* v = new View(QStringLiteral("swatch_") + color, padre);
    const QRectF caja(0, 0, LADO_SWATCH, LADO_SWATCH);
    const TonosMesa tonos = PaletaUI::tonosMesa(color);
    // Both looks are drawn in the same box, so marking a swatch is just a change of state.
    for (bool elegido : {false, true})
        ArteUI::estado(v, elegido ? QStringLiteral("elegido") : QStringLiteral("normal"), caja,
                       QStringLiteral("PanelElegirCartaJuego.swatch.%1.%2").arg(color).arg(elegido),
                       [caja, tonos, elegido](QPainter& p) {
                           p.setRenderHint(QPainter::Antialiasing);
                           const QRectF c = caja.adjusted(4, 4, -4, -4);
                           QRadialGradient g(c.center(), c.width() / 2);
                           g.setColorAt(0, tonos.arriba);
                           g.setColorAt(1, tonos.abajo);
                           p.setBrush(g);
                           p.setPen(QPen(tonos.borde, 1.5));
                           p.drawEllipse(c);
                           // The ring is 3 wide and inset 1.5, so its outer edge meets the box
                           // exactly; the felt, inset 4, stays inside it.
                           if (elegido) {
                               p.setBrush(Qt::NoBrush);
                               p.setPen(QPen(PaletaUI::ambarClaro(), 3));
                               p.drawEllipse(caja.adjusted(1.5, 1.5, -1.5, -1.5));
                           }
                       });
    v->setHandCursor(true);
    // Swatches step by 58: the first is at 24 and the fifth at 256, ending at 296. A sixth would
    // start at 314 and cross the panel's right edge at 330.
    v->setPos(24 + i * (LADO_SWATCH + 18), Y_SWATCHES);
    return v;
}

platform::TextField* rotulo(View* padre, const QString& nombre, const QRectF& caja)
{
    TextoUI::Formato f;
    f.color = PaletaUI::textoTenue();
    return TextoUI::crear(nombre, padre, caja, f);
}
} // namespace

PanelElegirCartaJuego::PanelElegirCartaJuego(View* parent) : View(QStringLiteral("panelOpciones"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("PanelElegirCartaJuego.fondo"), [caja](QPainter& p) {
        DibujoUI::panel(p, caja, PaletaUI::tonosMesa(QStringLiteral("azul")), 14);
    });
    TextoUI::Formato f;
    f.tamanio = 18;
    f.negrita = true;
    f.sombra = true;
    f.alineacion = Qt::AlignHCenter;
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this, QRectF(20, 8, ANCHO - 40, 28), f);
    textoColor_ = rotulo(this, QStringLiteral("textoColor"), QRectF(24, 40, ANCHO - 48, 22));
    const QStringList colores = PaletaUI::coloresMesa();
    for (int i = 0; i < colores.size(); ++i) {
        View* s = crearSwatch(this, colores[i], i);
        swatches_.insert(colores[i], s);
        const QString color = colores[i];
        // The mark moves first, so the callback already finds the new colour in colorMarcado. The
        // callback is optional, and calling an empty std::function would throw.
        s->addEventListener(platform::ViewEvents::CLICK, this, [this, color](const platform::Event&) {
            marcarBotonElegido(color);
            if (alElegirColor)
                alElegirColor(color);
        });
    }
    textoAudio_ = rotulo(this, QStringLiteral("textoAudio"), QRectF(24, 124, 180, 32));
    switchAudio_ = add(new SwitchOnOff(QStringLiteral("switchAudio")));
    switchAudio_->setPos(ANCHO - 24 - SwitchOnOff::ANCHO, 124);
    textoDobleClick_ = rotulo(this, QStringLiteral("textoDobleClick"), QRectF(24, 170, 180, 32));
    switchDobleClick_ = add(new SwitchOnOff(QStringLiteral("switchDobleClick")));
    switchDobleClick_->setPos(ANCHO - 24 - SwitchOnOff::ANCHO, 170);
    botonCerrar_ = BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(0, 0, 26, 26), Icono::Cerrar,
                                         FormaBoton::Circulo, this);
    botonCerrar_->setPos(ANCHO - 34, 8);
    botonCerrar_->addEventListener(platform::ViewEvents::CLICK, this, [this](const platform::Event&) {
        // Hidden before the callback, which therefore finds the panel closed; the panel is not
        // deleted here and can be shown again.
        setVisible(false);
        if (alCerrar)
            alCerrar();
    });
    // The first colour starts marked without a call to alElegirColor. With an empty list value(0)
    // gives an empty string, which has no swatch and is ignored.
    marcarBotonElegido(colores.value(0));
    // Last, because etiquetar writes through the four caption pointers without testing them.
    Idioma::registrar(this, &PanelElegirCartaJuego::etiquetar);
}

void PanelElegirCartaJuego::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("opciones"));
    textoColor_->setText(Idioma::getEtiqueta("colorMesa"));
    textoAudio_->setText(Idioma::getEtiqueta("sonido"));
    textoDobleClick_->setText(Idioma::getEtiqueta("dobleClick"));
}

void PanelElegirCartaJuego::registrarUsuario()
{
    registrado_ = true;
}

void PanelElegirCartaJuego::marcarBotonElegido(const QString& color)
{
    // An unknown colour keeps the present mark, instead of taking the ring off all the swatches.
    if (!swatches_.contains(color))
        return;
    marcado_ = color;
    for (auto it = swatches_.cbegin(); it != swatches_.cend(); ++it)
        it.value()->gotoState(it.key() == color ? QStringLiteral("elegido") : QStringLiteral("normal"));
}

void PanelElegirCartaJuego::marcarSwitchDobleClick(bool on)
{
    switchDobleClick_->setIsON(on);
}
