// The conga table area: its badge, the conga and bonus notices, the re-entry question and the
// hand results.
#include "../VistasCongaFixture.h"
#include "UI/botones/BotonSimple.h"
#include "ViewHelpers.h"
#include "conga/UI/AvisoConga.h"
#include "conga/UI/AvisoCorteConga.h"
#include "conga/UI/CongaClipMesa.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/DatosMesaConga.h"
#include "platform/TextField.h"

namespace {

// Collects the direct children of a view that are of one type, in child order and without going
// deeper. The tests below use it to count notices and panels on the table area, so a leftover or a
// duplicate shows up as a wrong number. They open a notice through the area, move the clock by the
// area's own constants and check where it stands and when it is gone. Answers to questions come
// back through pedidos().
template <class T> QList<T*> hijos(platform::View* v)
{
    QList<T*> r;
    for (platform::View* c : v->childViews())
        if (auto* t = dynamic_cast<T*>(c))
            r << t;
    return r;
}

} // namespace

using CongaLayoutTest = VistasCongaTest;

TEST_F(CongaLayoutTest, theBadgeShowsJokersAndReentriesAndItsLabelTakesAColonOnALanguageLoad)
{
    DatosCongaLayout* d = area->datosConga();
    EXPECT_TRUE(d->comodin()->isVisible());
    EXPECT_EQ(d->campoReenganches()->text(), "2");
    EXPECT_EQ(d->etiquetaReenganches()->text(), Idioma::getEtiqueta("Reenganches"));
    d->setReenganches(1);
    EXPECT_EQ(d->campoReenganches()->text(), "1");
    Idioma::getInstance().cambiarIdioma(QStringLiteral("en"));
    // Runs the pending scheduled work, through which the language change reaches the label. From
    // then on the label has a colon that the first set-up did not give it.
    scheduler().flush();
    EXPECT_EQ(d->etiquetaReenganches()->text(), Idioma::getEtiqueta("Reenganches") + ":");

    // The third option decides the joker and the fourth the number of re-entries. With only three
    // given, the number falls back to 0, and the same badge object is updated in place.
    mesa.setParams({"0", "50", "0"});
    area->setUp(&mesa);
    EXPECT_FALSE(d->comodin()->isVisible());
    EXPECT_EQ(d->campoReenganches()->text(), "0");
}

TEST_F(CongaLayoutTest, theCongaNoticeBurstsAndGoes)
{
    area->avisoConga(&jugadores[2]);
    QList<AvisoConga*> avisos = hijos<AvisoConga>(area);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0]->pos(), CongaLayout::SITIO_AVISO_CONGA);
    advance(CongaLayout::ESTRELLAS_MS);
    // The stars have made half a turn backwards and grown to their full width by the end of this
    // phase. The notice itself lasts until AVISO_CONGA_MS.
    EXPECT_DOUBLE_EQ(avisos[0]->estrellas()->rotationDeg(), -180);
    EXPECT_NEAR(avisos[0]->estrellas()->width(), 660, 0.5);
    // Only the rest of the notice's life is added, because the stars' phase has already used part
    // of it.
    advance(CongaLayout::AVISO_CONGA_MS - CongaLayout::ESTRELLAS_MS);
    EXPECT_TRUE(hijos<AvisoConga>(area).isEmpty());
}

TEST_F(CongaLayoutTest, bonusBadgesRiseFromTheSeatOrTheNameAndGo)
{
    EXPECT_EQ(CongaLayout::estadoBonus(10), "mas10");
    EXPECT_EQ(CongaLayout::estadoBonus(-50), "menos50");
    // An amount without a badge of its own gives an empty state, and the notice for 20 below is
    // then not created at all.
    EXPECT_EQ(CongaLayout::estadoBonus(20), "");
    area->avisoBonus(&jugadores[2], 20);
    EXPECT_TRUE(hijos<AvisoCorteConga>(area).isEmpty());

    // Both notices are made together to compare the two starting points: the third player's rises
    // from the seat, the first player's from the name on the table area.
    area->avisoBonus(&jugadores[2], 25);
    area->avisoBonus(&jugadores[0], 25);
    QList<AvisoCorteConga*> avisos = hijos<AvisoCorteConga>(area);
    ASSERT_EQ(avisos.size(), 2);
    const QPointF puesto = *area->sitioPuesto(&jugadores[2]);
    const QPointF nombre = area->child("nombre")->pos();
    EXPECT_EQ(avisos[0]->currentState(), "mas25");
    EXPECT_EQ(avisos[0]->pos(), puesto + QPointF(0, 50));
    EXPECT_EQ(avisos[1]->pos(), nombre);
    advance(CongaLayout::BONUS_SUBIDA_MS);
    // From 50 below the seat to 30 above it is a climb of 80, with a drift of 75 to the left. The
    // one at the name climbs 60 and drifts 20.
    EXPECT_EQ(avisos[0]->pos(), puesto + QPointF(-75, -30));
    EXPECT_EQ(avisos[1]->pos(), nombre + QPointF(-20, -60));
    EXPECT_DOUBLE_EQ(avisos[1]->scaleX(), 1);
    advance(CongaLayout::BONUS_MS - CongaLayout::BONUS_SUBIDA_MS);
    EXPECT_TRUE(hijos<AvisoCorteConga>(area).isEmpty());
}

// The accept button answers 1 and the cancel button 0. Accepting also closes the question, so a
// second answer cannot follow, and a new question can be opened afterwards.
TEST_F(CongaLayoutTest, theReentryQuestionAnswersOnceAndCloses)
{
    area->avisoReenganche(45, 2);
    Ventana* v = area->ventanaReenganche();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->descripcion()->text().contains("45"));
    EXPECT_TRUE(v->descripcion()->text().contains(Idioma::getEtiqueta("reenganchesRestantes")));
    // The window's dark backdrop is hidden, so the table stays in view behind the question.
    EXPECT_FALSE(v->fondoNegro()->isVisible());
    testkit::click(v->botonAceptar());
    EXPECT_EQ(pedidos(), QStringList{"reenganche:1"});
    EXPECT_FALSE(area->ventanaReenganche());

    area->avisoReenganche(30, 1);
    testkit::click(area->ventanaReenganche()->botonCancelar());
    EXPECT_EQ(pedidos(), QStringList{"reenganche:0"});
}

TEST_F(CongaLayoutTest, handResultsTellTieWinAndLossAndReplaceEachOther)
{
    struct Caso {
        Jugador* primero;
        double cambio;
        const char* titulo;
    };
    // The first player listed is the winner. When that is the user, a change of 0 means a tie and
    // 30 a win, and when it is someone else the user has lost.
    const Caso casos[] = {
        {&jugadores[0], 0, "empata"}, {&jugadores[0], 30, "ganaste"}, {&jugadores[1], 30, "perdiste"}};
    for (const Caso& k : casos) {
        // Called three times without a clean-up in between. The counts of 1 below show that each
        // result replaces the earlier panel and countdown.
        area->mostrarPuntaje(10, {k.primero, &jugadores[2]}, {"40", "10"}, {k.cambio, -k.cambio});
        ASSERT_TRUE(area->ventanaPuntos());
        EXPECT_EQ(area->ventanaPuntos()->titulo()->text(), Idioma::getEtiqueta(QLatin1String(k.titulo)));
        EXPECT_EQ(hijos<PanelGanadoresOrdenados>(area).size(), 1);
        EXPECT_EQ(hijos<CountdownSiguienteMano>(area).size(), 1);
        // At the place's height, beside the panel rather than over its corner.
        EXPECT_EQ(area->timerMano()->y(), CongaLayout::SITIO_COUNTDOWN.y());
        EXPECT_GT(area->timerMano()->x(), area->ventanaPuntos()->x() + area->ventanaPuntos()->width() / 2);
    }
    // Its close button closes the panel only.
    testkit::click(area->ventanaPuntos()->botonCerrar());
    EXPECT_FALSE(area->ventanaPuntos());
    EXPECT_TRUE(area->timerMano());
    // A clean-up with no panel open leaves the countdown.
    area->limpiarMesa();
    EXPECT_TRUE(area->timerMano());
}

// Options are written as text separated by semicolons. In "0;100;1;2" the third gives a joker and
// the fourth two re-entries, while "0;50;0" has no joker and, with no fourth option, 0 re-entries.
TEST_F(CongaLayoutTest, theLobbyTileShowsItsBadgeFromTheTablesOptions)
{
    struct Caso {
        int asientos;
        const char* params;
        const char* estado;
        bool comodin;
        const char* reenganches;
    };
    // Three and four seats have states with a badge. Two seats use the common state, marked here
    // by a null number of re-entries.
    const Caso casos[] = {{3, "0;100;1;2", "modo3JugDatos", true, "2"},
                          {4, "0;50;0", "modo4JugDatos", false, "0"},
                          {2, "0;20;1;1", "modo2Jug", false, nullptr}};
    for (const Caso& k : casos) {
        Mesa m(QStringLiteral("t"));
        m.setMaxJugadores(k.asientos);
        m.setParamsTexto(QString::fromLatin1(k.params));
        CongaClipMesa tile;
        tile.setup(&m);
        EXPECT_EQ(tile.currentState(), QLatin1String(k.estado)) << k.params;
        DatosMesaConga* d = tile.badge();
        if (!k.reenganches) {
            // The common state holds no badge; nothing escapes.
            EXPECT_FALSE(d) << k.params;
            continue;
        }
        ASSERT_TRUE(d) << k.params;
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->comodin()->isVisible(), k.comodin);
        EXPECT_EQ(d->campoReenganches()->text(), QLatin1String(k.reenganches));
        EXPECT_EQ(d->etiquetaReenganches()->text(), Idioma::getEtiqueta("Reenganches"));
        // Set up again (the list scrolls), the badge keeps its place and its data.
        tile.setup(&m);
        // The same object is expected back, so a tile that is set up repeatedly neither piles up
        // badges nor loses the one it has.
        EXPECT_EQ(tile.badge(), d);
    }
}
