#include "lanzador/OfertaVideo.h"

#include "UI/Idioma.h"
#include "platform/DisplayConstants.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QPainter>

namespace {

constexpr double ANCHO_BOTON = 120;
constexpr double ALTO_BOTON = 30;

void cerrar(platform::View* v)
{
    v->removeFromParent();
    v->deleteLater();
}

platform::View* boton(const QString& nombre, const QString& texto, platform::View* padre, double x, double y)
{
    auto* b = new platform::View(nombre, padre);
    const QRectF caja(0, 0, ANCHO_BOTON, ALTO_BOTON);
    b->setPainter(caja, [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(46, 140, 70));
        p.drawRoundedRect(caja, 6, 6);
    });
    b->setPos(x, y);
    b->setHandCursor(true);
    auto* etiqueta = new platform::TextField(QStringLiteral("etiqueta"), b);
    etiqueta->setSize(ANCHO_BOTON, ALTO_BOTON);
    etiqueta->setAlign(Qt::AlignCenter);
    etiqueta->setTextColor(Qt::white);
    etiqueta->setText(texto);
    etiqueta->setMouseEnabled(false);
    return b;
}

} // namespace

platform::View* OfertaVideo::abrir(platform::View* donde, std::function<void()> alAceptar)
{
    auto* ventana = new platform::View(QStringLiteral("ofertaVideo"));
    const QRectF caja(0, 0, ANCHO, ALTO);
    ventana->setPainter(caja, [caja](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 200, 200), 2));
        p.setBrush(QColor(24, 40, 30, 240));
        p.drawRoundedRect(caja.adjusted(1, 1, -1, -1), 10, 10);
    });
    ventana->setPos((platform::display::STAGE_WIDTH - ANCHO) / 2,
                    (platform::display::STAGE_HEIGHT - ALTO) / 2);

    auto* texto = new platform::TextField(QStringLiteral("texto"), ventana);
    texto->setPos(20, 18);
    texto->setSize(ANCHO - 40, 80);
    texto->setWordWrap(true);
    texto->setMultiline(true);
    texto->setAlign(Qt::AlignCenter);
    texto->setTextColor(Qt::white);
    texto->setText(Idioma::getEtiqueta("rewardads"));

    const double y = ALTO - ALTO_BOTON - 20;
    platform::View* ok =
        boton(QStringLiteral("botonAceptar"), Idioma::getEtiqueta("Aceptar"), ventana, 50, y);
    platform::View* cancelar = boton(QStringLiteral("botonCancelar"), Idioma::getEtiqueta("cancelar"),
                                     ventana, ANCHO - 50 - ANCHO_BOTON, y);
    ok->addEventListener(platform::ViewEvents::CLICK, ventana,
                         [alAceptar = std::move(alAceptar)](const platform::Event&) {
                             if (alAceptar)
                                 alAceptar();
                         });
    cancelar->addEventListener(platform::ViewEvents::CLICK, ventana,
                               [ventana](const platform::Event&) { cerrar(ventana); });
    donde->addChild(ventana);
    return ventana;
}
