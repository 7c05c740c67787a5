#pragma once

#include "platform/View.h"

#include <QPointF>

// Our gift module, packaged with the client (nothing is downloaded): the root view of every
// gift animation, one clip per gift and slot, named by the gift id followed by the sender's
// slot ("pato0"), by "perro" followed by the recipient's slot, or by the gift id followed by
// both slots ("regalarFlor03"). Slots 0 to 5 are places around the 750 x 610 table.
class ModuloAnimaciones : public platform::View {
    Q_OBJECT
public:
    // `origen`: where the host stands the module on the stage.
    explicit ModuloAnimaciones(const QPointF& origen = {}, platform::View* parent = nullptr);

    // A slot's place on the stage (the middle of the table for none).
    static QPointF lugarSlot(int slot);
};
