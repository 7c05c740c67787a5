#include "UI/controles/OurComboBox.h"

#include "UI/ConstantesControles.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/OurComboBoxItem.h"
#include "UI/estilo/ArteUI.h"
#include "platform/Tween.h"

#include <QPainter>

namespace C = ConstantesControles;
namespace E = platform::ViewEvents;
using platform::Tween;

namespace {
constexpr double ANCHO_FLECHA = 16;
constexpr double ALTO_ITEM = 22;
} // namespace

OurComboBox::OurComboBox(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    mascara_ = new platform::View(QStringLiteral("mascara"), this);
    ventana_ = new platform::View(QStringLiteral("items"), this);
    ventana_->setMouseEnabled(false);
    const QSizeF slot(ANCHO, ALTO_ITEM);
    item1_ = new OurComboBoxItem(QStringLiteral("item1"), slot, ventana_);
    item2_ = new OurComboBoxItem(QStringLiteral("item2"), slot, ventana_);
    item1_->setPos(C::COMBO_X_SELECCION, C::COMBO_Y_ITEM);
    item1_->setVisible(false);
    item2_->setPos(margen() + item2_->ancho(), C::COMBO_Y_ITEM);
    item2_->setVisible(false);
    // Each arrow is drawn a little to the inside of its place, so both sit 4 pixels off the box.
    botonIzq_ = BotonSimple::conIcono(QStringLiteral("botonIzq"), QRectF(-5, 0, ANCHO_FLECHA, ALTO),
                                      Icono::FlechaIzquierda, FormaBoton::Ninguna, this);
    botonDer_ = BotonSimple::conIcono(QStringLiteral("botonDer"), QRectF(-6, 0, ANCHO_FLECHA, ALTO),
                                      Icono::FlechaDerecha, FormaBoton::Ninguna, this);
    dibujar();
    colocarFlechas();
}

double OurComboBox::margen() const
{
    return item2_->ancho() / C::COMBO_DIVISOR_MARGEN;
}

void OurComboBox::dibujar()
{
    const QRectF caja(QPointF(0, 0), tam_);
    ArteUI::pintar(fondo_, caja, QStringLiteral("combo/fondo"),
                   [caja](QPainter& p) { DibujoUI::campo(p, caja, std::min(9.0, caja.height() / 3)); });
    mascara_->setPainter(caja, [caja](QPainter& p) { p.fillRect(caja, Qt::black); });
    ventana_->setMask(mascara_);
}

void OurComboBox::colocarFlechas()
{
    botonDer_->setX(tam_.width() + C::COMBO_SEPARACION_FLECHA_DER);
    botonIzq_->setX(C::COMBO_X_FLECHA_IZQ);
}

void OurComboBox::addItemData(const QString& label, const QVariant& value)
{
    listaDatosItems_.append({label, value});
}

void OurComboBox::setUp()
{
    if (!enlazado_) {
        enlazado_ = true;
        botonIzq_->addEventListener(E::MOUSE_UP, this, [this](const platform::Event&) { mover(-1); });
        botonDer_->addEventListener(E::MOUSE_UP, this, [this](const platform::Event&) { mover(1); });
    }
    setSelectedIndex(0);
}

void OurComboBox::setSelectedIndex(int index)
{
    if (index < 0 || index >= listaDatosItems_.size())
        return;
    terminarDeslizamiento();
    const DatosItem& d = listaDatosItems_[index];
    item1_->setLabel(d.label);
    item1_->setValue(d.value);
    item1_->setX(C::COMBO_X_SELECCION);
    item1_->setVisible(true);
    item2_->setVisible(false);
    selectedIndex_ = index;
}

QVariant OurComboBox::getSelectedValue() const
{
    return getValueAt(selectedIndex_);
}

QString OurComboBox::getSelectedLabel() const
{
    if (selectedIndex_ < 0 || selectedIndex_ >= listaDatosItems_.size())
        return {};
    return listaDatosItems_[selectedIndex_].label;
}

QVariant OurComboBox::getValueAt(int index) const
{
    if (index < 0 || index >= listaDatosItems_.size())
        return {};
    return listaDatosItems_[index].value;
}

void OurComboBox::removeAll()
{
    listaDatosItems_.clear();
}

void OurComboBox::mover(int sentido)
{
    const int n = int(listaDatosItems_.size());
    if (n == 0)
        return;
    terminarDeslizamiento();
    selectedIndex_ = ((selectedIndex_ + sentido) % n + n) % n;
    const DatosItem& d = listaDatosItems_[selectedIndex_];
    const double w = item2_->ancho();
    const double m = w / C::COMBO_DIVISOR_MARGEN;
    item2_->setX(sentido > 0 ? m + w : m - w);
    item2_->setLabel(d.label);
    item2_->setValue(d.value);
    item2_->setVisible(true);
    platform::ViewTween entra;
    entra.x = m;
    Tween::to(item2_, C::DURACION_DESLIZAMIENTO_MS, entra);
    platform::ViewTween sale;
    sale.x = sentido > 0 ? m - w : m + w;
    platform::TweenOptions fin;
    OurComboBoxItem* saliente = item1_;
    fin.onComplete = [this, saliente] {
        saliente->setVisible(false);
        cambiarRoles();
    };
    Tween::to(item1_, C::DURACION_DESLIZAMIENTO_MS, sale, fin);
    dispatchEvent(platform::Event(QString::fromLatin1(EVENT_CHANGED)));
}

void OurComboBox::terminarDeslizamiento()
{
    // A slide under way ends at its place first, its roles swapped, so that what follows starts
    // from a still box (both slots are taken before the first one's end swaps them).
    for (OurComboBoxItem* item : {item1_, item2_})
        Tween::killTweensOf(item);
}

void OurComboBox::cambiarRoles()
{
    // The slot that slid out is not shown again; it waits hidden as the next incoming slot.
    std::swap(item1_, item2_);
    item2_->setVisible(false);
    item2_->setWidth(item1_->ancho());
    item2_->setHeight(item1_->alto());
    item2_->setPos(margen() + item2_->ancho(), C::COMBO_Y_ITEM);
    ventana_->setChildIndex(item2_, ventana_->childIndex(item1_) + 1);
    item1_->setName(QStringLiteral("item1"));
    item2_->setName(QStringLiteral("item2"));
}

void OurComboBox::setWidth(double w)
{
    w = std::max(0.0, w);
    const double f = tam_.width() > 0 ? w / tam_.width() : 1;
    for (OurComboBoxItem* item : {item1_, item2_})
        item->setWidth(item->ancho() * f);
    tam_.setWidth(w);
    dibujar();
    terminarDeslizamiento();
    item1_->setX(item1_->ancho() / C::COMBO_DIVISOR_MARGEN);
    item2_->setX(item1_->x() + item1_->ancho());
    colocarFlechas();
    item1_->setVisible(false);
    cambiarRoles();
}

void OurComboBox::setHeight(double h)
{
    h = std::max(0.0, h);
    const double f = tam_.height() > 0 ? h / tam_.height() : 1;
    for (OurComboBoxItem* item : {item1_, item2_})
        item->setHeight(item->alto() * f);
    tam_.setHeight(h);
    dibujar();
    for (BotonSimple* flecha : {botonIzq_, botonDer_})
        flecha->setScaleY(tam_.height() / ALTO);
}
