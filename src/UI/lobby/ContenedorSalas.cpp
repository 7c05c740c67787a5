/*
 * Builds a label and a column of item fields, and keeps texts and values in two parallel lists
 * joined by position. A click on an item closes the list and goes through setSelectedIndex, the
 * one place where the index, the label and the change event are brought together. Adding items
 * selects nothing, so the index stays at -1 until a choice is made.
 */
#include "UI/lobby/ContenedorSalas.h"

#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "platform/DropDowns.h"
#include "platform/TextField.h"

#include <QPainter>

namespace {
platform::TextField* campo(const QString& nombre, platform::View* padre, const QSizeF& tam)
{
    auto* t = new platform::TextField(nombre, padre);
    t->setSize(tam.width(), tam.height());
    platform::TextFormat f;
    f.font = QString::fromLatin1(ContenedorSalas::FONT);
    f.size = 12;
    f.bold = true;
    f.color = PaletaUI::textoClaro();
    t->setDefaultFormat(f);
    t->setAlign(Qt::AlignCenter);
    t->setSelectable(false);
    t->setHandCursor(true);
    return t;
}
} // namespace

ContenedorSalas::ContenedorSalas(const QSizeF& tamanio, platform::View* parent)
    : platform::View(QStringLiteral("contenedorSalas"), parent), tamanio_(tamanio)
{
    const QRectF caja(QPointF(0, 0), tamanio);
    setPainter(caja, [caja](QPainter& p) { DibujoUI::campo(p, caja, 6); });
    output_ = campo(QStringLiteral("LBL_Output"), this, tamanio);
    output_->addEventListener(platform::ViewEvents::CLICK, this,
                              [this](const platform::Event&) { toggleWindow(); });
    window_ = new platform::View(QStringLiteral("window"), this);
    window_->setY(tamanio.height());
    window_->setVisible(false);
}

// The item's place is the count before it is added: with a height of 20, the third item stands at
// 40. The background is then painted again for the new count, here 60 high.
void ContenedorSalas::addItem(const QString& texto, const QString& valor)
{
    values_ << valor;
    auto* t = campo(QStringLiteral("item%1").arg(buttons_.size()), window_,
                    QSizeF(tamanio_.width() - 2, tamanio_.height()));
    // One pixel in, with a width 2 smaller, so that the field leaves the border line free on both
    // sides.
    t->setX(1);
    t->setY(tamanio_.height() * buttons_.size());
    t->setText(texto);
    t->addEventListener(platform::ViewEvents::CLICK, this,
                        [this, t](const platform::Event&) { btnPicked(t); });
    buttons_ << t;
    const QRectF fondo(0, 0, tamanio_.width(), tamanio_.height() * buttons_.size());
    window_->setPainter(fondo, [fondo](QPainter& p) {
        p.fillRect(fondo, PaletaUI::tinta());
        p.setPen(PaletaUI::ambar());
        // The half pixel puts the one pixel pen on pixel centres, inside the background.
        p.drawRect(fondo.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

void ContenedorSalas::btnPicked(platform::TextField* t)
{
    const int i = int(buttons_.indexOf(t));
    if (i < 0)
        return;
    // Closed first: the choice may change the room, which takes the whole lobby down.
    hideWindow();
    setSelectedIndex(i);
}

// Choosing the current index again still raises the event. The dispatch stays last, because a
// listener may tear down the lobby and this object with it.
void ContenedorSalas::setSelectedIndex(int i)
{
    if (i >= numItems())
        i = -1;
    selectedIndex_ = i;
    output_->setText(i >= 0 ? buttons_.at(i)->text() : QString());
    dispatchEvent(platform::Event(QString::fromLatin1(EVENT_CHANGE)));
}

QString ContenedorSalas::selectedValue() const
{
    return selectedIndex_ >= 0 && selectedIndex_ < numItems() ? values_.at(selectedIndex_) : QString();
}

void ContenedorSalas::toggleWindow()
{
    // With one item or none there is nothing to choose between.
    if (numItems() < 2)
        return;
    // Open, the list stands above everything on the stage: the panels beside and below the
    // player list must not cover the rooms.
    if (platform::dropDownOpen(window_))
        platform::closeDropDown(window_);
    else
        platform::openDropDown(window_);
}

void ContenedorSalas::hideWindow()
{
    platform::closeDropDown(window_);
}
