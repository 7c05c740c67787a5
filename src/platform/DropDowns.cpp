#include "platform/DropDowns.h"

#include "platform/Stage.h"
#include "platform/View.h"
#include "platform/ViewEvents.h"

#include <QPointer>

namespace platform {

namespace {

// What an open list keeps of its owner and of its own place there, as a child object of the
// list: it goes when the list closes or is deleted.
class Vinculo : public QObject {
public:
    Vinculo(View* lista, View* owner)
        : QObject(lista), lista_(lista), owner_(owner), pos_(lista->pos()), escalaX_(lista->scaleX()),
          escalaY_(lista->scaleY())
    {
        setObjectName(QString::fromLatin1(NOMBRE));
    }
    static constexpr auto NOMBRE = "platform.dropDown";

    View* owner() const { return owner_; }
    // Back in the owner at the place it had, hidden.
    void devolver()
    {
        lista_->setVisible(false);
        if (owner_) {
            owner_->addChild(lista_);
            lista_->setPos(pos_);
            lista_->setScaleX(escalaX_);
            lista_->setScaleY(escalaY_);
        }
    }

private:
    QPointer<View> lista_;
    QPointer<View> owner_;
    QPointF pos_;
    double escalaX_;
    double escalaY_;
};

Vinculo* vinculoDe(const View* lista)
{
    return lista
               ? lista->findChild<Vinculo*>(QString::fromLatin1(Vinculo::NOMBRE), Qt::FindDirectChildrenOnly)
               : nullptr;
}

} // namespace

void openDropDown(View* list)
{
    if (!list || vinculoDe(list))
        return;
    View* owner = list->parentView();
    Stage* stage = owner ? Stage::of(owner) : nullptr;
    if (!stage) {
        list->setVisible(true);
        list->bringToFront();
        return;
    }
    // Where the list shows now, in stage coordinates and at the owner's scale.
    const QTransform t = owner->sceneTransform();
    const QPointF sitio = owner->mapToScene(list->pos());
    auto* vinculo = new Vinculo(list, owner);
    stage->add(list, Layer::DropDowns);
    list->setPos(sitio);
    list->setScaleX(list->scaleX() * t.m11());
    list->setScaleY(list->scaleY() * t.m22());
    list->setVisible(true);

    const QPointer<View> lista(list);
    const auto cerrar = [lista] {
        if (lista)
            closeDropDown(lista);
    };
    QObject::connect(owner, &QGraphicsObject::visibleChanged, vinculo, [owner, cerrar] {
        if (!owner->isVisible())
            cerrar();
    });
    owner->addEventListener(
        ViewEvents::REMOVED_FROM_STAGE, vinculo, [cerrar](const Event&) { cerrar(); }, Hold::Weak,
        Vinculo::NOMBRE);
    // The list is the owner's: it goes with it.
    QObject::connect(owner, &QObject::destroyed, list, [lista] {
        if (lista) {
            lista->setVisible(false);
            lista->deleteLater();
        }
    });
}

void closeDropDown(View* list)
{
    if (!list)
        return;
    Vinculo* vinculo = vinculoDe(list);
    if (!vinculo) {
        list->setVisible(false);
        return;
    }
    if (View* owner = vinculo->owner()) {
        owner->removeEventListener(ViewEvents::REMOVED_FROM_STAGE, vinculo, Vinculo::NOMBRE);
        QObject::disconnect(owner, &QObject::destroyed, list, nullptr);
    }
    vinculo->devolver();
    delete vinculo;
}

bool dropDownOpen(const View* list)
{
    return list && list->isVisible();
}

} // namespace platform
