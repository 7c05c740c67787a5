#pragma once

#include "UI/lobby/InsigniaConga.h"
#include "conga/UI/DatosCongaLayout.h"

// The conga badge of a lobby tile: the table badge whose label never takes the colon.
class DatosMesaConga : public DatosCongaLayout, public InsigniaConga {
    Q_OBJECT
public:
    explicit DatosMesaConga(platform::View* parent = nullptr);

    // Then registers its labelling with the language service (once).
    void cargarDatos(bool comodines, int reenganches) override;
    void etiquetar() override;

private:
    bool registrado_ = false;
};
