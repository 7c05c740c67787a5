// Every text the games write into a seat's markers fits the marker's field: King's offers
// ("225p" the widest), bids, tricks and points of the other trick games, and the running scores
// of Hearts and the Conga family in the simple marker.
#include "FakeServices.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

namespace {

struct CampoYTextos {
    const char* campo;
    QStringList textos;
};

// Laid out with its 2 px gutter on each side, the text is as wide as its field at most.
void cabe(platform::TextField* campo, const QStringList& textos, const char* nombre)
{
    ASSERT_NE(campo, nullptr) << nombre;
    for (const QString& t : textos) {
        campo->setText(t);
        EXPECT_LE(campo->textWidth() + 4, campo->size().width())
            << nombre << " \"" << t.toStdString() << "\"";
        EXPECT_EQ(campo->numLines(), 1) << nombre << " \"" << t.toStdString() << "\"";
    }
}

QStringList ofertasKing()
{
    QStringList r;
    for (int n = 1; n <= 8; ++n)
        r << QStringLiteral("%1p").arg(25 * n);
    for (int n = 1; n <= 3; ++n)
        r << QStringLiteral("%1p").arg(75 * n);
    return r;
}

class Marcadores : public ::testing::Test {
protected:
    testkit::FakeServices fx;
};

} // namespace

TEST_F(Marcadores, cadaTextoQueEscribenLosJuegosCabeEnSuCampo)
{
    MarcadorPuntajeTrick puntaje;
    cabe(puntaje.valor1(), {"-3", "-1", "0", "8", "13", "-"}, "valor1");
    cabe(puntaje.valor2(), ofertasKing() + QStringList{"13", "7", "-"}, "valor2");
    MarcadorTrick trick;
    for (const char* campo : {"campoTotal", "campoParcial"})
        cabe(trick.child<platform::TextField>(QLatin1String(campo)), {"+5", "0", "-20", "100", "-", "13"},
             campo);
    MarcadorPuntajeSimpleTrick simple;
    cabe(simple.child<platform::TextField>(QStringLiteral("valor")), {"0", "25", "-26", "100", "125"},
         "valor");
}
