/*
 * Puts the conga badge on a lobby tile: after the base builds the current state, the layout's
 * placeholder is replaced in place and the new badge filled from the table's parameters.
 */
#include "conga/UI/CongaClipMesa.h"

#include "conga/CongaNetMsg.h"
#include "conga/UI/DatosMesaConga.h"
#include "model/Mesa.h"

// Also null while the child is still the plain placeholder, since the cast fails.
DatosMesaConga* CongaClipMesa::badge() const
{
    return dynamic_cast<DatosMesaConga*>(child(QStringLiteral("datosConga")));
}

void CongaClipMesa::setupInterface()
{
    clipMesa::setupInterface();
    platform::View* lugar = child(QStringLiteral("datosConga"));
    if (!lugar)
        return; // a state without a badge
    auto* d = dynamic_cast<DatosMesaConga*>(lugar);
    if (!d) {
        // The layout's placeholder gives way to the badge, once per state.
        platform::View* capa = lugar->parentView();
        d = new DatosMesaConga();
        d->setPos(lugar->pos());
        capa->addChildAt(d, capa->childIndex(lugar));
        delete lugar;
        if (Mesa* m = mesa())
            d->cargarDatos(CongaNetMsg::comodines(m->params()), CongaNetMsg::reenganches(m->params()));
    }
    d->setVisible(true);
}
