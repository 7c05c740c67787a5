#include "UI/lobby/VentanaIdioma.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/lobby/BanderaIdioma.h"

#include <QPainter>
#include <cmath>

VentanaIdioma::VentanaIdioma(platform::View* parent) : platform::View(QStringLiteral("comboIdiomas"), parent)
{
}

void VentanaIdioma::agregarBandera(BanderaIdioma* bandera)
{
    if (!bandera)
        return;
    addChild(bandera);
    banderas_ << bandera;
    bandera->addEventListener(platform::ViewEvents::CLICK, this, [this, bandera](const platform::Event&) {
        elegida_ = bandera;
        dispatchEvent(platform::Event(QString::fromLatin1(EVENT_CAMBIO)));
    });
}

BanderaIdioma* VentanaIdioma::bandera(const QString& codigo) const
{
    for (BanderaIdioma* b : banderas_)
        if (b->data() == codigo)
            return b;
    return nullptr;
}

void VentanaIdioma::squareLayout()
{
    const int n = int(banderas_.size());
    if (n == 0)
        return;
    const int columnas = int(std::ceil(std::sqrt(double(n))));
    const int filas = (n + columnas - 1) / columnas;
    for (int i = 0; i < n; ++i)
        banderas_[i]->setPos(MARGEN + (i % columnas) * (BanderaIdioma::ANCHO + SEPARACION),
                             MARGEN + (i / columnas) * (BanderaIdioma::ALTO + SEPARACION));
    const QRectF caja(0, 0, 2 * MARGEN + columnas * BanderaIdioma::ANCHO + (columnas - 1) * SEPARACION,
                      2 * MARGEN + filas * BanderaIdioma::ALTO + (filas - 1) * SEPARACION);
    ArteUI::pintar(this, caja, QStringLiteral("VentanaIdioma.fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 8); });
}
