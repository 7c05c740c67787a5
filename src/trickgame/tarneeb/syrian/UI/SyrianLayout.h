#pragma once

#include "trickgame/tarneeb/UI/TarneebLayout.h"

// The Syrian Tarneeb table area: its bid window offers every bid from 2 to 13 whatever the
// server's minimum. The 400 area extends it with the server's minimum and the bids' scores.
class SyrianLayout : public TarneebLayout {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_MANOS{181, 170};

    explicit SyrianLayout(platform::View* parent = nullptr);

    void pedirContrato(int n, int prohibido = -1) override;
    void ocultarSeleccionMano() override;

protected:
    void crearSeleccionContrato() override;
    void etiquetarSeleccionMano() override;
    // The description under a bid's number; none in the Syrian form.
    virtual QString descripcion(int bid) const;
    // The lowest bid of a request for n.
    virtual int minimo(int n) const;
};
