#pragma once

#include "trickgame/tarneeb/UI/TarneebLayout.h"

class EgyptMesaScene;
class VentanaSeleccionTriunfoTarneebEgypt;

// The Egyptian Tarneeb table area: the bid window of suit, bid, Accept, Pass and Double in the
// place of Tarneeb's bid window; the four-suit trump window stays.
class EgyptLayout : public TarneebLayout {
    Q_OBJECT
public:
    explicit EgyptLayout(platform::View* parent = nullptr);

    void limpiarMesa() override;
    void egypt_PedirContrato(int numero, const QString& palo, bool doblar);
    EgyptMesaScene* egyptDelegate() const;
    VentanaSeleccionTriunfoTarneebEgypt* contratoEgypt() const { return contratoEgypt_; }

protected:
    void crearSeleccionContrato() override;
    void etiquetarSeleccionMano() override {}

private:
    void cbPickContrato(const TrickContratoEvent& e);

    VentanaSeleccionTriunfoTarneebEgypt* contratoEgypt_ = nullptr;
};
