/*
 * Checks the score sheets of Tute, Hokm and Pocha and the list of losers as bare views, without a
 * table or a link. Each test builds one sheet, loads it through calls such as cargarDatos() and
 * reads the fields back by name or by cell. The cases centre on what a load leaves alone: missing
 * columns, short or empty lists, and sheets that stay in view when told to hide. The time given to
 * cargarDatos() is in milliseconds for Tute and the losers' list but in seconds for Pocha.
 */
#include "../VistasFixture.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "platform/TextField.h"
#include "trickgame/cabrero/UI/VentanaListaPerdedores.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"
#include "trickgame/pocha/UI/TablaResultadosPocha.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"

#include <memory>

using platform::TextField;

class Hojas : public VistasFixture {};

namespace {
QString texto(const platform::View* v, const QString& nombre)
{
    const auto* t = v->child<TextField>(nombre);
    return t ? t->text() : QStringLiteral("<none>");
}
} // namespace

TEST_F(Hojas, LaHojaDelTuteNoSeOcultaYSuCuentaEmpiezaEnSegundosEnteros)
{
    auto hoja = std::make_unique<TablaPuntosCabrero>();
    EXPECT_FALSE(hoja->isVisible());
    EXPECT_EQ(hoja->SiguienteMano()->pos(), QPointF(373, 442));
    hoja->setMode(2);
    EXPECT_EQ(hoja->currentState(), "modo2jugadores");
    EXPECT_EQ(texto(hoja.get(), "etiquetaPuntos"), Idioma::getEtiqueta("puntos").toLower());
    EXPECT_EQ(texto(hoja.get(), "etiquetaRondas"), Idioma::getEtiqueta("manos").toLower());

    // 9500 ms shows as 9: the part of a second is dropped, not rounded up.
    hoja->cargarDatos(9500, 0, {"2", "1"});
    EXPECT_TRUE(hoja->SiguienteMano()->isVisibleTo(hoja.get()));
    EXPECT_EQ(hoja->SiguienteMano()->displayReloj()->text(), "9");
    EXPECT_EQ(texto(hoja.get(), "rondasEquipo1"), "2");
    EXPECT_EQ(texto(hoja.get(), "rondasEquipo2"), "1");

    // For this sheet ocultar() only takes the countdown away; the sheet itself stays in view.
    hoja->ocultar();
    EXPECT_TRUE(hoja->isVisible());
    EXPECT_FALSE(hoja->SiguienteMano()->isVisibleTo(hoja.get()));
}

TEST_F(Hojas, LaHojaDelTuteSaltaLasColumnasQueSuEstadoNoTiene)
{
    auto hoja = std::make_unique<TablaPuntosCabrero>();
    hoja->setMode(2);
    hoja->etiquetarHeader("S", "N", "E", "W");
    // Four values go to a state with two columns. The surplus must be skipped without touching a
    // null field: campo() gives null for titulo3 and rondasEquipo4, while puntosEquipo3 is in the
    // tree but hidden.
    hoja->puntajeRonda({10, 20, 30, 40});
    hoja->cargarDatos(0, 0, {"1", "2", "3", "4"});
    EXPECT_EQ(hoja->campo("titulo3"), nullptr);
    EXPECT_EQ(hoja->campo("rondasEquipo4"), nullptr);
    EXPECT_FALSE(hoja->child("puntosEquipo3")->isVisible());
    EXPECT_EQ(texto(hoja.get(), "puntosEquipo2"), "20");

    hoja->setMode(4);
    EXPECT_EQ(hoja->currentState(), "modo4jugadores");
    EXPECT_EQ(texto(hoja.get(), "puntosEquipo2"), "") << "setMode clears";
    hoja->etiquetarHeader("NS", "EW");
    hoja->cargarDatos(0, 0, {"5", "6"});
    EXPECT_EQ(texto(hoja.get(), "titulo1"), "NS");
    EXPECT_EQ(texto(hoja.get(), "rondasEquipo2"), "6");
    EXPECT_EQ(texto(hoja.get(), "rondasEquipo3"), "") << "a list of two leaves columns 3 and 4";
    // A short list from the wire writes what it has.
    hoja->puntajeRonda({});
    // A negative time counts as no time, so the countdown stays hidden while the one value is
    // still written.
    hoja->cargarDatos(-5000, 0, {"7"});
    EXPECT_EQ(texto(hoja.get(), "rondasEquipo1"), "7");
    EXPECT_FALSE(hoja->SiguienteMano()->isVisibleTo(hoja.get()));
}

TEST_F(Hojas, LaHojaDeDosLadosSiempreQuedaALaVista)
{
    auto hoja = std::make_unique<TablaPuntosHokm>();
    hoja->setMode();
    hoja->puntajeRonda({25, 40});
    hoja->cargarDatos(0, 0, {2, 1});
    EXPECT_EQ(texto(hoja.get(), "puntosEquipo1"), "25");
    EXPECT_EQ(texto(hoja.get(), "rondasEquipo2"), "1");
    // Neither call may hide this sheet; limpiar() only empties its fields. It also has no
    // countdown, so callers must expect null from SiguienteMano().
    hoja->ocultar();
    hoja->limpiar();
    EXPECT_TRUE(hoja->isVisible());
    EXPECT_EQ(texto(hoja.get(), "puntosEquipo1"), "");
    EXPECT_EQ(texto(hoja.get(), "rondasEquipo2"), "");
    EXPECT_EQ(hoja->SiguienteMano(), nullptr);
}

TEST_F(Hojas, PochaCentraLasManosEnLasVeintidosFilas)
{
    auto hoja = std::make_unique<TablaResultadosPocha>();
    EXPECT_FALSE(hoja->SiguienteMano()->isVisibleTo(hoja.get()));
    // Columns run from 0 to 3 and rows from 0 to 21; one past either end gives null.
    EXPECT_EQ(hoja->getPuntos(4, 0), nullptr);
    EXPECT_EQ(hoja->getPuntos(0, 22), nullptr);
    const QString mano = Idioma::getEtiqueta("mano");
    const struct {
        int manos;
        int primera; // 1-based row of hand 1
    } casos[] = {{22, 1}, {20, 2}, {12, 6}};
    // The first row is (22 - hands) / 2 + 1, so 12 hands start at row 6 and end at row 17. One
    // sheet serves all three cases, which shows that labels of a longer match are wiped by a
    // shorter one.
    for (const auto& c : casos) {
        hoja->setManos(c.manos);
        for (int r = 1; r <= 22; ++r) {
            const int k = r - c.primera + 1;
            const QString esperado = k >= 1 && k <= c.manos ? mano + " " + QString::number(k) : QString();
            EXPECT_EQ(texto(hoja.get(), QStringLiteral("etiquetaPuntos%1").arg(r)), esperado)
                << c.manos << " hands, row " << r;
        }
    }
}

TEST_F(Hojas, PochaMuestraLosResultadosComoLlegan)
{
    auto hoja = std::make_unique<TablaResultadosPocha>();
    hoja->setManos(20);
    // Each text is the hands joined by "+", then "=" and the total. With 20 hands the block starts
    // one row down, so 5 lands in row 1 and row 0 stays empty. The null entry skips the second
    // column, and the third text goes to column 2.
    hoja->cargarDatos(8, 0, {"5+-3+0=2", QVariant(), "<b>x</b>=9"});
    EXPECT_EQ(hoja->getPuntos(0, 1)->text(), "5");
    EXPECT_EQ(hoja->getPuntos(0, 2)->text(), "-3");
    EXPECT_EQ(hoja->getPuntos(0, 3)->text(), "0");
    EXPECT_EQ(hoja->getPuntos(0, 0)->text(), "");
    EXPECT_EQ(hoja->getTotal(0)->text(), "2");
    EXPECT_EQ(hoja->getPuntos(2, 1)->text(), "<b>x</b>") << "shown literally, not as markup";
    EXPECT_EQ(hoja->SiguienteMano()->displayReloj()->text(), "8");
    advance(9000);
    EXPECT_FALSE(hoja->SiguienteMano()->isVisibleTo(hoja.get()));

    // Past the 22nd row nothing is written; a column without a text keeps its content.
    hoja->cargarDatos(0, 0, {QStringList(25, "1").join("+") + "=25"});
    EXPECT_EQ(hoja->getPuntos(0, 21)->text(), "1");
    EXPECT_EQ(hoja->getTotal(0)->text(), "25");
    EXPECT_EQ(hoja->getPuntos(2, 1)->text(), "<b>x</b>");

    hoja->mostrar();
    EXPECT_EQ(hoja->pos(), QPointF(352, 280));
    hoja->limpiar();
    EXPECT_FALSE(hoja->isVisible());
    EXPECT_EQ(hoja->getPuntos(0, 1)->text(), "");
    // An emptied total reads "0", while an emptied cell is blank.
    EXPECT_EQ(hoja->getTotal(3)->text(), "0");
}

TEST_F(Hojas, PochaMuestraElFondoDelColorDeMesa)
{
    auto hoja = std::make_unique<TablaResultadosPocha>();
    ColorMesa::setConsulta([] { return std::optional<QString>("azul"); });
    hoja->mostrar();
    EXPECT_EQ(hoja->child("fondo")->currentState(), "azul");
    // The colour changes between two shows of the same sheet, so mostrar() has to ask for it again
    // and not keep the first answer.
    ColorMesa::setConsulta([] { return std::optional<QString>("rojo"); });
    hoja->mostrar();
    EXPECT_EQ(hoja->child("fondo")->currentState(), "rojo");
}

TEST_F(Hojas, LaListaDePerdedoresSeLlenaYSeVacia)
{
    auto v = std::make_unique<VentanaListaPerdedores>();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->SiguienteMano()->pos(), QPointF(373, 442));
    // Lines count from 1, and the sixth name must not disturb the fifth line. A time of -1 loads
    // names without a countdown.
    v->cargarDatos(-1, 0, {"uno", "dos", "<i>tres</i>", "cuatro", "cinco", "seis"});
    EXPECT_EQ(v->linea(3)->text(), "<i>tres</i>");
    EXPECT_EQ(v->linea(5)->text(), "cinco");
    // A shorter list blanks the lines after its last name, so no loser of the hand before stays on
    // show; an empty list, below, is not taken as a list at all.
    v->cargarDatos(-1, 0, {"siete", "ocho"});
    EXPECT_EQ(v->linea(1)->text(), "siete");
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(v->linea(i)->text(), "") << i;
    v->cargarDatos(-1, 0, {});
    EXPECT_EQ(v->linea(1)->text(), "siete") << "no list changes nothing";

    // With no names this load only sets the countdown, 8000 ms shown as 8.
    v->cargarDatos(8000, 0, {});
    v->mostrar();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->SiguienteMano()->displayReloj()->text(), "8");
    v->ocultar();
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(texto(v.get(), "titulo"), Idioma::getEtiqueta("perdedoresMano"));
}
