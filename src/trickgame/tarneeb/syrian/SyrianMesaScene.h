#pragma once

#include "trickgame/tarneeb/TarneebMesaScene.h"
#include "trickgame/tarneeb/syrian/UI/TablaResultados400.h"

// The table scene of Syrian Tarneeb and 400: hands the per-player results and totals to the
// four-column sheet.
class SyrianMesaScene : public TarneebMesaScene {
    Q_OBJECT
public:
    using TarneebMesaScene::TarneebMesaScene;

    void netSyrian_resultadosMano(int segundos, const QList<TablaResultados400::Fila>& filas);
    void netSyrian_puntosTotales(const QList<TablaResultados400::Fila>& filas);

private:
    TablaResultados400* hoja() const;
};
