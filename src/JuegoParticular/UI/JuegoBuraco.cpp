/*
 * Draws a meld's label and keeps the meld's card sprites in order, with their selection tint and
 * press relay. The sprites are held by QPointer, so an entry turns null when its sprite is
 * destroyed and the loops skip it. agregarCarta listens to a sprite on the meld's behalf, and
 * limpiar, also run by the destructor, takes those listeners off again.
 */
#include "JuegoParticular/UI/JuegoBuraco.h"

#include "UI/mesa/CartaJuego.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QPainter>

using platform::View;

namespace {
const QColor COLOR_SELECCION(0xFF, 0xA2, 0x1A);
constexpr int TINTE_SELECCION_MS = 100;
} // namespace

MembreteBuraco::MembreteBuraco(const QString& texto, View* parent) : View(QStringLiteral("membrete"), parent)
{
    fondo_ = new View(QStringLiteral("fondo"), this);
    // Needs fondo_ to exist already: this first call gives the background its painter and the
    // label its mask at the default width.
    setAnchoFondo(ancho_);
    auto* campo = new platform::TextField(QStringLiteral("etiqueta"), this);
    // Size and colour in one go: each change of format lays the text out again.
    platform::TextFormat formato = campo->defaultFormat();
    formato.size = 9;
    formato.color = Qt::white;
    campo->setDefaultFormat(formato);
    campo->setSize(160, ALTO);
    campo->setY(-1);
    etiqueta_ = campo;
    setTexto(texto);
    setMouseEnabled(false);
}

void MembreteBuraco::setTexto(const QString& texto)
{
    static_cast<platform::TextField*>(etiqueta_)->setHtmlText(QStringLiteral("<b>") + texto +
                                                              QStringLiteral("</b>"));
}

QString MembreteBuraco::texto() const
{
    return static_cast<platform::TextField*>(etiqueta_)->text();
}

void MembreteBuraco::setAnchoFondo(double ancho)
{
    ancho_ = ancho;
    // The painter keeps its own copy of the width, so a new width needs a new painter, not just a
    // new ancho_.
    fondo_->setPainter(QRectF(0, 0, ancho, ALTO), [ancho](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF4, 0xF4, 0xF4));
        p.drawRoundedRect(QRectF(0, 0, ancho, ALTO), 4, 4);
    });
    // A long label stays within its background.
    setMask(QRectF(0, 0, ancho, ALTO));
}

JuegoBuraco::JuegoBuraco(int numero, int tipo, QObject* parent)
    : QObject(parent), numero_(numero), tipo_(tipo)
{
}

JuegoBuraco::~JuegoBuraco()
{
    limpiar();
}

void JuegoBuraco::setSeleccionado(bool s)
{
    seleccionado_ = s;
    for (const QPointer<CartaJuego>& c : cartas_)
        if (c)
            platform::Tween::to(
                c, TINTE_SELECCION_MS,
                platform::ViewTween{.tintColor = COLOR_SELECCION, .tintStrength = s ? 0.5 : 0.0});
}

void JuegoBuraco::reordenarCartas(const QList<Carta>& orden)
{
    // Sprites 7 5 6 with order 5 6 7: i = 0 swaps the 5 forward (5 7 6), i = 1 swaps the 6 (5 6
    // 7). A card with no matching sprite leaves its position as it was.
    const int n = std::min<int>(orden.size(), cartas_.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < cartas_.size(); ++j)
            if (cartas_[j] && cartas_[j]->equalsModel(&orden[i])) {
                cartas_.swapItemsAt(i, j);
                break;
            }
}

void JuegoBuraco::setMembrete(const QString& texto, View* contenedor)
{
    // The old label goes first, so an empty text or a null container simply removes it.
    if (membrete_)
        delete membrete_.data();
    if (texto.isEmpty() || !contenedor)
        return;
    membrete_ = new MembreteBuraco(texto);
    // It starts fully transparent; whoever places the label has to raise its alpha.
    membrete_->setAlpha(0);
    contenedor->addChild(membrete_);
}

void JuegoBuraco::setMembreteColor(const QColor& color)
{
    if (membrete_)
        membrete_->fondo()->setTint(color, 1.0);
}

void JuegoBuraco::agregarCarta(CartaJuego* carta)
{
    if (!carta)
        return;
    carta->setJuego(nullptr);
    cartas_.append(carta);
    carta->addEventListener(platform::ViewEvents::MOUSE_DOWN, this, [this](const platform::Event&) {
        platform::Event e(QString::fromLatin1(CLICK));
        dispatchEvent(e);
    });
}

void JuegoBuraco::limpiar()
{
    // The sprites stay in the list; only the listeners registered under this meld are removed.
    for (const QPointer<CartaJuego>& c : cartas_)
        if (c)
            c->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this);
}

bool JuegoBuraco::contiene(const CartaJuego* carta) const
{
    for (const QPointer<CartaJuego>& c : cartas_)
        if (c && c->equalsCarta(carta))
            return true;
    return false;
}
