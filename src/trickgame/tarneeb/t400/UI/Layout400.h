#pragma once

#include "trickgame/tarneeb/syrian/UI/SyrianLayout.h"

// The 400 table area: the Syrian bid window from the server's lowest bid up, each bid with the
// score it is worth.
class Layout400 : public SyrianLayout {
    Q_OBJECT
public:
    explicit Layout400(platform::View* parent = nullptr);

protected:
    QString descripcion(int bid) const override;
    int minimo(int n) const override { return n; }
};
