// The language picker: the near-square grid, short rows centred, clicks on the frame choosing
// nothing, the upper-case code, and a choice stored, loaded and shown on the language button.
#include "PropioFixture.h"
#include "UI/lobby/LangFlag.h"
#include "UI/lobby/VentanaIdioma.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

#include <QSet>

namespace {

// Lays out flags in the language window and follows a click from a flag to the stored choice. The
// first tests build a bare VentanaIdioma, where flags are added first and squareLayout then places
// those in data(). The last one goes through the shell, from the language button to the message
// sent. Image replies are registered before the flags that ask for them, and flushing the
// scheduler delivers them.
class Picker : public PropioTest {
protected:
    static QImage imagen()
    {
        QImage i(70, 70, QImage::Format_ARGB32);
        i.fill(Qt::red);
        return i;
    }
};

TEST_F(Picker, theGridIsNearSquare)
{
    // In each case the rows are the whole part of the square root, and the columns are the flags
    // divided by the rows, rounded up: 21 flags give 4 rows and 6 columns.
    const struct {
        int flags, rows, cols;
    } casos[] = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 2, 2}, {5, 2, 3}, {10, 3, 4}, {21, 4, 6}};
    for (const auto& c : casos) {
        VentanaIdioma v;
        for (int i = 0; i < c.flags; ++i)
            v.addItem(new LangFlag({}, QStringLiteral("l%1").arg(i)));
        v.squareLayout();
        QSet<double> xs, ys;
        for (LangFlag* f : v.data()) {
            xs.insert(f->x());
            ys.insert(f->y());
        }
        EXPECT_EQ(int(ys.size()), c.rows) << c.flags;
        // At least, not exactly: a centred short row adds x positions of its own. Five flags give
        // three above and two others below, five in all for 3 columns.
        EXPECT_GE(int(xs.size()), c.cols) << c.flags;
    }
    VentanaIdioma vacia;
    const QRectF antes = vacia.childrenBoundingRect();
    // With no flags there is nothing to divide into rows, and the window must keep its bounds.
    vacia.squareLayout();
    EXPECT_EQ(vacia.childrenBoundingRect(), antes);
}

TEST_F(Picker, fiveFlagsMakeThreeAndTwoTheLowerShiftedByHalfACell)
{
    VentanaIdioma v;
    for (const char* c : {"es", "en", "pt", "it", "fr"})
        v.addItem(new LangFlag({}, QString::fromLatin1(c)));
    v.squareLayout();
    const QList<LangFlag*>& f = v.data();
    EXPECT_EQ(f[0]->y(), f[2]->y());
    EXPECT_EQ(f[3]->y(), f[0]->y() + LangFlag::SIZE);
    // The lower row has one flag fewer, so one cell is left over and half of it, 22.5, goes on
    // each side.
    EXPECT_EQ(f[3]->x(), f[0]->x() + 22.5);
    EXPECT_EQ(f[1]->x() - f[0]->x(), LangFlag::SIZE);
    // The window grows to the left of its origin.
    EXPECT_LT(v.pieza("bg_top_left")->x(), 0);
    EXPECT_EQ(v.pieza("bg_top_right")->x(), 0);
}

TEST_F(Picker, aClickOnTheFrameChoosesNothingAndAFlagShowsItsCodeInCapitals)
{
    fx.images.answer("https://flags.example/idioma-en.png", imagen());
    auto* raiz = new platform::View(QStringLiteral("raiz"));
    auto* v = raiz->add(new VentanaIdioma());
    v->setPos(400, 40);
    v->addItem(new LangFlag("https://flags.example/idioma-en.png", "en"));
    v->squareLayout();
    fx.scheduler.flush();
    int cambios = 0;
    v->addEventListener(QString::fromLatin1(VentanaIdioma::EVENT_CAMBIO), v,
                        [&](const platform::Event&) { ++cambios; });
    testkit::click(v->pieza("bg_bottom_center"));
    testkit::click(v->pieza("barra_titulo"));
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(cambios, 0);
    ASSERT_NE(v->bandera("en")->texto(), nullptr);
    EXPECT_EQ(v->bandera("en")->texto()->text(), "EN");
    EXPECT_TRUE(testkit::click(v->bandera("en")));
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(v->selectedItem(), v->bandera("en"));
    // The window is a child of raiz and is deleted with it.
    delete raiz;
}

TEST_F(Picker, choosingSpanishStoresItLoadsItAndShowsItsFlag)
{
    fx.images.answer(Idioma::getInstance().getFlagUrl("es"), imagen());
    fx.images.answer(Idioma::getInstance().getFlagUrl("en"), imagen());
    preparar(false);
    // Starting from English makes the click on Spanish a real change; the assertion below confirms
    // the start.
    Idioma::getInstance().cambiarIdioma("en");
    fx.scheduler.flush();
    ASSERT_EQ(Opciones::idioma(), "en");
    VentanaIdioma* picker = shell->comboIdiomas();
    testkit::click(shell->botonIdioma());
    ASSERT_TRUE(picker->isVisible());
    // Messages sent while the test was being set up are dropped, so the list holds only what the
    // click sends.
    link->clearSent();
    testkit::click(picker->bandera("es"));
    fx.scheduler.flush();
    EXPECT_EQ(link->sent("300"), QStringList{"300|optIdioma|es"});
    EXPECT_EQ(Opciones::idioma(), "es");
    EXPECT_EQ(picker->titulo()->text(), Idioma::getEtiqueta("configuracion"));
    // Comparing with the label lookup alone would also pass if both were still in English; the
    // literal proves that the Spanish texts were loaded.
    EXPECT_EQ(picker->titulo()->text(), "Configuración");
    EXPECT_FALSE(picker->isVisible());
    platform::View* capa = testkit::findView(shell->botonIdioma(), "capa0");
    EXPECT_EQ(capa->contentRect(), QRectF(4, 4, 22, 22));
}

} // namespace
