#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The options badge of a conga table: the joker icon and the table's re-entries. The table area's
// badge writes its label with a colon after each language load; the lobby tile's (DatosMesaConga)
// keeps it plain.
class DatosCongaLayout : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 132;
    static constexpr double ALTO = 40;

    explicit DatosCongaLayout(platform::View* parent = nullptr);

    virtual void cargarDatos(bool comodines, int reenganches);
    // Message 1028: the count alone.
    void setReenganches(int reenganches);
    virtual void etiquetar();

    platform::View* comodin() const { return comodin_; }
    platform::TextField* etiquetaReenganches() const { return etiqueta_; }
    platform::TextField* campoReenganches() const { return campo_; }

protected:
    // Builds the parts without registering the labelling.
    struct SinEtiquetar {};
    DatosCongaLayout(SinEtiquetar, platform::View* parent);

private:
    void construir();

    platform::View* comodin_ = nullptr;
    platform::TextField* etiqueta_ = nullptr;
    platform::TextField* campo_ = nullptr;
};
