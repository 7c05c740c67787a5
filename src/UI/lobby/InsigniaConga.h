#pragma once

// The Conga options badge as the base tile fills it: the Conga family's badge view implements it
// and its tile puts it in the layouts that name "datosConga".
class InsigniaConga {
public:
    virtual ~InsigniaConga() = default;
    virtual void cargarDatos(bool comodines, int reenganches) = 0;
};
