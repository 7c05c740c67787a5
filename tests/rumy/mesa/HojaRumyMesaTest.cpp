// The rummy score sheet and the running marker at a real two-seat table: rows the server writes
// at the edge of a score add up wide, and what is shown stays within the range of a score.
#include "../MesaRumyReal.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "platform/TextField.h"
#include "rumy/RumyFactory.h"

namespace {

class HojaRumyMesa : public MesaRumyReal<RumyFactory> {
protected:
    HojaRumyMesa() : MesaRumyReal(QStringLiteral("buraco")) {}
    QString hoja(const char* campo) const
    {
        auto* t = dynamic_cast<TablaResultadosBuraco*>(area()->tablaPuntaje());
        return t && t->campo(QLatin1String(campo)) ? t->campo(QLatin1String(campo))->text()
                                                   : QStringLiteral("?");
    }
};

TEST_F(HojaRumyMesa, rowsAtTheEdgeOfAScoreNeverOverflowTheTotalsShown)
{
    sentados();
    struct Caso {
        QStringList filas;
        const char* mano;
        const char* partido;
        const char* marcador;
    };
    const QList<Caso> casos{
        {{"1000000000", "1000000000", "1000000000"}, "1000000000", "1000000000", "1000000000"},
        {{"1000000000", "1000000000", "1000000000"}, "1000000000", "1000000000", "1000000000"},
        {{"-1000000000", "-1000000000", "-1000000000"}, "-1000000000", "0", "0"},
        {{"-1000000000", "-1000000000", "-1000000000"}, "-1000000000", "-1000000000", "-1000000000"},
    };
    for (const Caso& c : casos) {
        llega("1026", QStringList{"0", USUARIO} + c.filas);
        EXPECT_EQ(hoja("totalRonda2"), c.mano) << c.filas.first().toStdString();
        EXPECT_EQ(hoja("totalPartido2"), c.partido) << c.filas.first().toStdString();
        EXPECT_EQ(area()->marcadorPuntos()->campo(2)->text(), c.marcador) << c.filas.first().toStdString();
    }
}

} // namespace
