/*
 * Checks how a King match's form, 10, 7 or 5 contracts, decides the row labels, and how the score
 * sheet stores and totals each seat's results. The free functions that map forms, remarks and bids
 * to text keys and points are tested first, without a view. The sheet tests then build a fresh
 * sheet each and read it back by seat and row, both counted from 1.
 */
#include "trickgame/king/UI/TablaPuntajeKing.h"

#include "../VistasInglesFixture.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "platform/TextField.h"
#include "trickgame/king/ContratosKing.h"

#include <memory>

namespace {

using ContratosKing::etiquetaContrato;

TEST(ContratosKing, ContractLabelsByFormIncludingSwappedRowsAndEnds)
{
    struct Caso {
        int forma, contrato;
        std::optional<QString> clave;
    };
    // Contracts count from 0. In the form of 10, numbers 2 and 3 give contrato4 and contrato3, in
    // that swapped order, and 6 to 9 share one label. A contract outside a known form gives an
    // empty key, while an unknown form gives no value, so callers can tell the two apart.
    const Caso casos[] = {
        {10, 0, "contrato1Corto"},
        {10, 2, "contrato4Corto"},
        {10, 3, "contrato3Corto"},
        {10, 6, "laMuestra"},
        {10, 9, "laMuestra"},
        {10, 10, ""},
        {10, -1, ""},
        {7, 2, "sint3"},
        {7, 6, "laMuestra"},
        {7, 7, ""},
        {5, 0, "sint"},
        {5, 4, "laMuestra"},
        {5, 5, ""},
        {5, 1 << 30, ""},
        {0, 1, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(etiquetaContrato(c.forma, c.contrato), c.clave) << c.forma << " " << c.contrato;
}

TEST(ContratosKing, TableTypeTextsAndRemarksAndOfferPoints)
{
    EXPECT_EQ(ContratosKing::formaDeTipo(u"Full"), 10);
    EXPECT_EQ(ContratosKing::formaDeTipo(u"7"), 7);
    // Zero stands for no known form, and "1" falls there too although it is a number.
    EXPECT_EQ(ContratosKing::formaDeTipo(u""), 0);
    EXPECT_EQ(ContratosKing::formaDeTipo(u"1"), 0);
    EXPECT_EQ(ContratosKing::etiquetaLeilao(u"OFRECE"), "leiOfrece");
    EXPECT_EQ(ContratosKing::etiquetaLeilao(u"8NULOS"), "lei8nulos");
    EXPECT_EQ(ContratosKing::etiquetaLeilao(u"ofrece"), "");
    // A positive bid is worth 25 points a unit and a negative one 75, so 3 gives 75 and -3 gives
    // 225.
    EXPECT_EQ(ContratosKing::puntosOferta(3), 75);
    EXPECT_EQ(ContratosKing::puntosOferta(-3), 225);
    EXPECT_EQ(ContratosKing::puntosOferta(0), 0);
    // A hostile bid far out of range still gives a sound figure.
    EXPECT_EQ(ContratosKing::puntosOferta(INT_MIN), 75LL * 2147483648LL);
    EXPECT_EQ(ContratosKing::textoPuntos(-2), "(150p)");
}

class TablaPuntajeKingTest : public Trick3Test {
protected:
    void SetUp() override
    {
        // The base set-up comes first because a new sheet already has its row labels, written in
        // the current language.
        Trick3Test::SetUp();
        hoja = std::make_unique<TablaPuntajeKing>();
    }
    QString celda(int s, int r) const { return hoja->celda(s, r)->text(); }
    QString fila(int r) const { return hoja->etiquetaFila(r)->text(); }
    std::unique_ptr<TablaPuntajeKing> hoja;
};

TEST_F(TablaPuntajeKingTest, RowLabelsFollowTheFormOfTheMatch)
{
    // A new sheet starts in the form of 10. Row 3 is contract 2, so the swap of contrato4 and
    // contrato3 shows here one row further down than in the table above.
    EXPECT_EQ(fila(3), et("contrato4"));
    EXPECT_EQ(fila(4), et("contrato3"));
    EXPECT_EQ(fila(10), et("laMuestra") + " 4");
    // The form of 5 has one row for all the negatives and four numbered ones after it; the rows
    // from 6 on must lose their old labels.
    hoja->setupFor(5);
    EXPECT_EQ(fila(1), et("sintetico"));
    EXPECT_EQ(fila(2), et("laMuestra") + " 1");
    for (int r = 6; r <= 10; ++r)
        EXPECT_EQ(fila(r), "") << r;
    hoja->setupFor(7);
    EXPECT_EQ(fila(3), et("sintetico3"));
    EXPECT_EQ(fila(7), et("laMuestra") + " 4");
    EXPECT_EQ(fila(8), "");
    // An unknown form leaves the rows as they are.
    hoja->setupFor(3);
    EXPECT_EQ(fila(3), et("sintetico3"));
}

TEST_F(TablaPuntajeKingTest, ALoadWritesItsCellsAndTotalsThemAlone)
{
    // The arguments are seconds, seat and values from row 1 on. The total is worked out here from
    // the values: -75 + 0 + 50 = -25.
    hoja->cargarDatos(7, 1, {"-75", "0", "50"});
    EXPECT_EQ(celda(1, 1), "-75");
    EXPECT_EQ(celda(1, 3), "50");
    EXPECT_EQ(hoja->total(1)->text(), "-25");
    EXPECT_TRUE(hoja->SiguienteMano()->isVisibleTo(hoja.get()));
    EXPECT_EQ(hoja->SiguienteMano()->displayReloj()->text(), "7");

    hoja->cargarDatos(0, 1, {"10", "20", "30", "40", "-5"});
    EXPECT_EQ(celda(1, 5), "-5");
    EXPECT_EQ(hoja->total(1)->text(), "95");
    EXPECT_FALSE(hoja->SiguienteMano()->isVisibleTo(hoja.get()));
    // A shorter load keeps the later cells and totals only what it carries.
    hoja->cargarDatos(0, 1, {"1"});
    EXPECT_EQ(celda(1, 2), "20");
    EXPECT_EQ(hoja->total(1)->text(), "1");

    QVariantList once;
    for (int i = 0; i < 11; ++i)
        once << "1";
    // Eleven values for ten rows: the last is neither shown nor added, so the total is 10 and not
    // 11.
    hoja->cargarDatos(0, 2, once);
    EXPECT_EQ(hoja->total(2)->text(), "10");
    // No column for seats 0 or 5: nothing but the countdown changes.
    hoja->cargarDatos(4, 5, {"99"});
    hoja->cargarDatos(4, 0, {"99"});
    for (int s = 1; s <= 4; ++s)
        EXPECT_NE(celda(s, 1), "99");
    EXPECT_EQ(hoja->SiguienteMano()->displayReloj()->text(), "4");

    hoja->limpiar();
    EXPECT_EQ(celda(1, 1), "");
    EXPECT_EQ(hoja->total(2)->text(), "");
    EXPECT_FALSE(hoja->isVisible());
}

TEST_F(TablaPuntajeKingTest, WinnersPlaceAndSizeUntilTheNextShow)
{
    hoja->mostrarGanadores();
    // Under the winners' panel, on the stage and clear of the header and the seats.
    EXPECT_EQ(hoja->pos(), TablaPuntajeKing::SITIO);
    // The scale is derived from the sheet's own size, so the product is compared with a small
    // tolerance instead of exactly.
    EXPECT_NEAR(hoja->scaleX() * TablaPuntajeKing::TAMANIO.width(), 403, 1e-9);
    EXPECT_NEAR(hoja->scaleY() * TablaPuntajeKing::TAMANIO.height(), 390, 1e-9);
    EXPECT_TRUE(hoja->isVisible());
    hoja->mostrar();
    // In play, clear of the seats and the header: in the table's middle, at the same size.
    EXPECT_EQ(hoja->pos(), TablaPuntajeKing::SITIO);
    EXPECT_NEAR(hoja->scaleX() * TablaPuntajeKing::TAMANIO.width(), 403, 1e-9);
}

TEST_F(TablaPuntajeKingTest, ALanguageChangeRelabelsRowsAndKeepsValues)
{
    hoja->setupFor(5);
    hoja->cargarDatos(0, 3, {"25"});
    Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
    // The labels are read only after the scheduler has run its pending work, since the new
    // language need not reach the sheet at once.
    scheduler().flush();
    EXPECT_EQ(fila(1), et("sintetico"));
    // et() and the label would also agree if both had stayed in English, so the English text is
    // ruled out by itself.
    EXPECT_NE(fila(1), "All negatives");
    EXPECT_EQ(celda(3, 1), "25");
}

} // namespace
