#include "UI/controles/OurComboBoxItem.h"

#include "UI/ConstantesControles.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

OurComboBoxItem::OurComboBoxItem(const QString& name, const QSizeF& tamanio, platform::View* parent)
    : platform::View(name, parent)
{
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    etiqueta_ = TextoUI::crear(QStringLiteral("etiqueta"), this, QRectF(QPointF(0, 0), tamanio), f);
    etiqueta_->setSize(tamanio.width(), tamanio.height());
    centrarEtiqueta();
    setMouseEnabled(false);
}

void OurComboBoxItem::setLabel(const QString& texto)
{
    etiqueta_->setText(texto);
}

QString OurComboBoxItem::label() const
{
    return etiqueta_->text();
}

void OurComboBoxItem::setWidth(double w)
{
    etiqueta_->setSize(std::max(0.0, w), etiqueta_->size().height());
    centrarEtiqueta();
}

void OurComboBoxItem::centrarEtiqueta()
{
    // The slot rests a 25th of its width to the right of the carousel's edge; the label is drawn
    // that much to the left, so the text sits centred in the carousel.
    etiqueta_->setPos(-etiqueta_->size().width() / ConstantesControles::COMBO_DIVISOR_MARGEN, 0);
}

void OurComboBoxItem::setHeight(double h)
{
    etiqueta_->setSize(etiqueta_->size().width(), std::max(0.0, h));
}

double OurComboBoxItem::ancho() const
{
    return etiqueta_->size().width();
}

double OurComboBoxItem::alto() const
{
    return etiqueta_->size().height();
}
