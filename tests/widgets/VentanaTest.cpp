/*
 * Checks which buttons, texts and colour a Ventana shows for each window type, and how it closes,
 * grows and relabels itself. A table drives one test over types 0 to 17; the other tests take one
 * behaviour each. The fixture has loaded the Spanish texts before each test starts, and
 * cargarIdioma() flushes the scheduler, so a relabelling can be checked on the next line. Windows
 * on the stage are heap objects deleted through deferred deletion, so a test that checks their end
 * calls borrarPendientes() first.
 */
#include "UI/ventanas/Ventana.h"

#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "ViewHelpers.h"
#include "WidgetsFixture.h"
#include "platform/TextField.h"

#include <QPointer>

namespace E = platform::ViewEvents;
using Seccion = TextosIdioma::Seccion;

namespace {

// What a type leaves in a field that held "previo": a language text, nothing, or "previo".
struct Texto {
    // SinCambio is the default, so an empty Texto such as IGUAL expects the field untouched.
    // seccion and id count only with DeIdioma.
    enum { SinCambio, Vaciado, DeIdioma } que = SinCambio;
    Seccion seccion = Seccion::Etiquetas;
    const char* id = "";
};
constexpr Texto IGUAL{};
constexpr Texto VACIO{Texto::Vaciado};
constexpr Texto L(const char* id)
{
    return {Texto::DeIdioma, Seccion::Etiquetas, id};
}
constexpr Texto ER(const char* id)
{
    return {Texto::DeIdioma, Seccion::Errores, id};
}

// The letters in botones must stand in the order A, C, G, S in which mostrados() builds them: "SA"
// would never match. grande is a label id for the wide button, or null where no label is checked.
struct Caso {
    int tipo;
    const char* botones; // A accept, C cancel, G wide, S close
    Texto mensaje;
    Texto descripcion;
    const char* grande;
};

// Types are plain numbers here, so a row ties the behaviour to the number itself. Types 6 and 9
// share a message and differ in the button, A against G. Types 1, 2 and 16 share one too, but set,
// keep and clear the description.
const Caso CASOS[] = {
    {0, "S", ER("duenoCierraMesa"), IGUAL, nullptr},
    {1, "AC", L("deseaAbandonar"), L("seraPenalizadoDobleApuesta"), nullptr},
    {2, "ACS", L("deseaAbandonar"), IGUAL, nullptr},
    {3, "ACS", L("mensajeSuficientesJugadores"), IGUAL, nullptr},
    {4, "A", ER("errorConexion"), IGUAL, nullptr},
    {5, "A", ER("errorConexion"), IGUAL, nullptr},
    {6, "A", ER("conexionCerradaServidor"), IGUAL, nullptr},
    {7, "G", ER("creditosInsuficientes"), IGUAL, "obtenerCreditos"},
    {8, "AC", L("deseaReengancharse"), IGUAL, nullptr},
    {9, "G", ER("conexionCerradaServidor"), IGUAL, "reconectar"},
    {10, "A", IGUAL, IGUAL, nullptr},
    {11, "A", VACIO, ER("nivelInsuficiente"), nullptr},
    {12, "A", VACIO, ER("mesaRepetida"), nullptr},
    {13, "A", IGUAL, L("claveIncorrecta"), nullptr},
    {14, "AC", IGUAL, L("rewardads"), nullptr},
    {15, "G", L("version_nueva"), L("version"), "download"},
    {16, "AC", L("deseaAbandonar"), VACIO, nullptr},
    {17, "A", L("version_nueva"), VACIO, nullptr},
};

// Language texts may hold markup while text() gives the plain form, so the looked-up text is
// reduced to plain text before it is compared. "previo" must stay the same word that the table
// test writes into both fields.
QString esperado(const Texto& t)
{
    switch (t.que) {
    case Texto::SinCambio:
        return "previo";
    case Texto::Vaciado:
        return "";
    case Texto::DeIdioma:
        return platform::TextMarkup::toPlainText(Idioma::buscar(t.seccion, t.id));
    }
    return {};
}

QString mostrados(const Ventana& v)
{
    QString s;
    s += v.botonAceptar()->isVisible() ? "A" : "";
    s += v.botonCancelar()->isVisible() ? "C" : "";
    s += v.botonGrande()->isVisible() ? "G" : "";
    s += v.botonSalir()->isVisible() ? "S" : "";
    return s;
}

} // namespace

class VentanaTest : public WidgetsFixture {
protected:
    Ventana* abrir(int tipo)
    {
        // The type is set before the window goes on the stage. Tests that close the window keep
        // the result in a QPointer, because a raw pointer would dangle once the deferred deletion
        // has run.
        auto* v = new Ventana();
        v->setearTipoVentana(tipo);
        return enPantalla(v);
    }
};

TEST_F(VentanaTest, eachTypeShowsItsButtonsAndTexts)
{
    // Stops the test if the Spanish texts are not loaded, since the label checks below compare
    // against literal Spanish words.
    ASSERT_EQ(Idioma::getEtiqueta("Aceptar"), "Aceptar");
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.tipo);
        Ventana v;
        // Both fields are filled before the type is set; otherwise a field left alone and a field
        // cleared would look the same.
        v.mensaje()->setText("previo");
        v.descripcion()->setText("previo");
        v.setearTipoVentana(c.tipo);
        EXPECT_EQ(mostrados(v), c.botones);
        EXPECT_EQ(v.mensaje()->text(), esperado(c.mensaje));
        EXPECT_EQ(v.descripcion()->text(), esperado(c.descripcion));
        // The expected text comes from a language lookup as well, so an empty result on both sides
        // would compare equal. This check catches that.
        if (c.mensaje.que == Texto::DeIdioma) {
            EXPECT_FALSE(v.mensaje()->text().isEmpty());
        }
        if (v.botonAceptar()->isVisible()) {
            EXPECT_EQ(v.botonAceptar()->etiqueta()->text(), "Aceptar");
        }
        if (v.botonCancelar()->isVisible()) {
            EXPECT_EQ(v.botonCancelar()->etiqueta()->text(), "Cancelar");
        }
        if (c.grande) {
            EXPECT_EQ(v.botonGrande()->etiqueta()->text(), Idioma::buscar(Seccion::Etiquetas, c.grande));
        }
        // Types 1 and 16 are green here too, because this test sets no colour query and TearDown()
        // clears the one an earlier test may have set.
        EXPECT_EQ(v.fondo()->currentState(), "verde");
    }
}

TEST_F(VentanaTest, markupRowsGoInAsMarkupAndTheOthersAsPlainText)
{
    Ventana uno;
    uno.setearTipoVentana(Ventana::ABANDONAR_MESA);
    // htmlText() shows the difference that text() would hide: here the label goes in as it is,
    // while the error below must arrive with its markup characters escaped.
    EXPECT_EQ(uno.mensaje()->htmlText(), Idioma::getEtiqueta("deseaAbandonar"));
    Ventana cuatro;
    cuatro.setearTipoVentana(Ventana::ERROR_CONECTAR);
    EXPECT_EQ(cuatro.mensaje()->htmlText(),
              platform::TextField::escapeMarkup(Idioma::getError("errorConexion")));
}

TEST_F(VentanaTest, anUnknownTypeLeavesTheLayoutAsItIs)
{
    Ventana v;
    // 42 lies outside the types of the table. All four buttons stay visible, so hiding buttons is
    // the work of a known type.
    v.setearTipoVentana(42);
    EXPECT_EQ(mostrados(v), "ACGS");
    EXPECT_EQ(v.mensaje()->text(), "");
    EXPECT_EQ(v.fondo()->currentState(), "verde");
}

TEST_F(VentanaTest, aLanguageLoadRelabelsWhatTheTypeSetsAndKeepsWhatItLeaves)
{
    // Three cases meet one language load: a type that sets the message overwrites the opener's
    // words, a type that leaves the message keeps them, and a window without a type keeps even its
    // own button label.
    auto* cuatro = abrir(Ventana::ERROR_CONECTAR);
    cuatro->mensaje()->setText("escrito por quien la abrió");
    auto* diez = abrir(Ventana::OTRO_ERROR);
    diez->mensaje()->setText("La mesa no existe");
    Ventana sinTipo;
    sinTipo.mensaje()->setText("sin tipo");
    sinTipo.botonAceptar()->etiquetar("Sí");
    cargarIdioma("en");
    EXPECT_EQ(cuatro->mensaje()->text(), Idioma::getError("errorConexion"));
    // The check above would also pass if the window had been relabelled in Spanish again; this one
    // proves that the text changed language.
    EXPECT_NE(cuatro->mensaje()->text(), "Ocurrió un error al conectar con el servidor");
    EXPECT_EQ(cuatro->botonAceptar()->etiqueta()->text(), Idioma::getEtiqueta("Aceptar"));
    EXPECT_EQ(diez->mensaje()->text(), "La mesa no existe");
    EXPECT_EQ(sinTipo.mensaje()->text(), "sin tipo");
    EXPECT_EQ(sinTipo.botonAceptar()->etiqueta()->text(), "Sí");
}

TEST_F(VentanaTest, aWindowLabelledBeforeTheFirstLoadGetsItsTextsWithIt)
{
    // Drops the texts that SetUp() loaded, so the window is labelled while there are none. The
    // load below must reach it although it was never put on the stage.
    Idioma::reiniciar();
    Ventana v;
    v.setearTipoVentana(Ventana::ERROR_CONEXION_CERRADA);
    EXPECT_EQ(v.mensaje()->text(), "");
    cargarIdioma("es");
    EXPECT_EQ(v.mensaje()->text(), Idioma::getError("conexionCerradaServidor"));
}

TEST_F(VentanaTest, theButtonsAndTheirBehaviourFollowTheTypeBeforeAnyLanguageLoad)
{
    // With no texts loaded, button visibility and the closing click must still work, so neither
    // may wait for a language load.
    Idioma::reiniciar();
    QPointer<Ventana> v = abrir(Ventana::OTRO_ERROR);
    EXPECT_TRUE(v->botonAceptar()->isVisible());
    EXPECT_FALSE(v->botonCancelar()->isVisible());
    EXPECT_FALSE(v->botonGrande()->isVisible());
    testkit::click(v->botonAceptar());
    EXPECT_TRUE(v->cerrada());
    borrarPendientes();
}

TEST_F(VentanaTest, acceptClosesTheErrorTypesOnClick)
{
    QPointer<Ventana> v = abrir(Ventana::OTRO_ERROR);
    EXPECT_EQ(v->mensaje()->text(), "");
    testkit::click(v->botonAceptar());
    // Closing has two stages. The window leaves its parent and reports cerrada() at once, but the
    // object lives until borrarPendientes() runs, which is why it can still be asked here.
    EXPECT_EQ(v->parentView(), nullptr);
    EXPECT_TRUE(v->cerrada());
    borrarPendientes();
    EXPECT_TRUE(v.isNull());
}

TEST_F(VentanaTest, relabellingAddsNoSecondHandler)
{
    auto* v = abrir(Ventana::ERROR_NIVEL_INSUFICIENTE);
    // The counts are taken from the opened window and not written as fixed numbers, so other
    // listeners on the button do not matter. Two relabellings follow, one by the load and one by
    // the direct call.
    const int clicks = v->botonAceptar()->listenerCount(E::CLICK);
    const int teclas = v->botonAceptar()->listenerCount(E::KEY_DOWN);
    cargarIdioma("en");
    v->etiquetar();
    EXPECT_EQ(v->botonAceptar()->listenerCount(E::CLICK), clicks);
    EXPECT_EQ(v->botonAceptar()->listenerCount(E::KEY_DOWN), teclas);
}

TEST_F(VentanaTest, enterClosesOnlyWhileAcceptHasTheFocus)
{
    QPointer<Ventana> v = abrir(Ventana::ERROR_NIVEL_INSUFICIENTE);
    // A second focusable view takes the Enter key first, to show that the window does not react to
    // keys sent elsewhere. Later the A key on the accept button must not close it either.
    auto* otro = enPantalla(new platform::View("otro"));
    otro->setFocusable(true);
    stage().setFocusedView(otro);
    testkit::pressKey(otro, Qt::Key_Return, "\r");
    EXPECT_NE(v->parentView(), nullptr);
    stage().setFocusedView(v->botonAceptar());
    testkit::pressKey(v->botonAceptar(), Qt::Key_A, "a");
    EXPECT_NE(v->parentView(), nullptr);
    testkit::pressKey(v->botonAceptar(), Qt::Key_Return, "\r");
    EXPECT_EQ(v->parentView(), nullptr);
    // The key listener must be gone as soon as the window closes. This has to be asked before
    // borrarPendientes(), which deletes the window and its button.
    EXPECT_FALSE(v->botonAceptar()->hasEventListener(
        E::KEY_DOWN, v.data(), platform::EventDispatcher::methodKey(&Ventana::keyDownCerrar)));
    borrarPendientes();
    EXPECT_TRUE(v.isNull());
}

TEST_F(VentanaTest, theAdvertOffersCancelClosesOnThePress)
{
    QPointer<Ventana> v = abrir(Ventana::CONSULTA_VER_AD);
    // The press alone must take the window off the stage. No deferred deletions are run before the
    // release, which still needs the button.
    testkit::press(v->botonCancelar());
    EXPECT_EQ(v->parentView(), nullptr);
    testkit::release(v->botonCancelar());
}

TEST_F(VentanaTest, theNewVersionButtonOpensTheStoreAndStaysOpen)
{
    // The start variables are set before the window opens. Each of the two clicks must then add
    // one entry to the fake device's list, with the window still in place.
    configurar({{"storeURL", "https://store.example.org/app"}, {"version", "9.0.0"}});
    auto* v = abrir(Ventana::NUEVA_VERSION);
    testkit::click(v->botonGrande());
    testkit::click(v->botonGrande());
    EXPECT_EQ(dispositivo->opened,
              (QList<QUrl>{QUrl("https://store.example.org/app"), QUrl("https://store.example.org/app")}));
    EXPECT_NE(v->parentView(), nullptr);
}

TEST_F(VentanaTest, theLeaveWindowsTakeTheUsersTableColourWhenItIsHeld)
{
    int consultas = 0;
    std::optional<QString> color;
    // The lambda refers to locals of this test, so it must not outlive them in use; TearDown()
    // replaces it with an empty query.
    ColorMesa::setConsulta([&] {
        ++consultas;
        return color;
    });
    Ventana sinPreferencia;
    sinPreferencia.setearTipoVentana(Ventana::ABANDONAR_MESA);
    EXPECT_EQ(sinPreferencia.fondo()->currentState(), "verde");
    EXPECT_EQ(consultas, 1);
    color = "rojo";
    Ventana roja;
    roja.setearTipoVentana(Ventana::ABANDONAR_MESA);
    EXPECT_EQ(roja.fondo()->currentState(), "rojo");
    color = "beige";
    cargarIdioma("en"); // a later labelling shows the colour known by then
    EXPECT_EQ(sinPreferencia.fondo()->currentState(), "beige");
    // A colour name that is held but not usable here gives green, the same result as no
    // preference.
    color = "violeta";
    Ventana dieciseis;
    dieciseis.setearTipoVentana(Ventana::ABANDONAR_MESA_SIN_PENALIZACION);
    EXPECT_EQ(dieciseis.fondo()->currentState(), "verde");
    Ventana cuatro;
    cuatro.setearTipoVentana(Ventana::ERROR_CONECTAR);
    // One query for each of the first two windows, two more when the language load relabels both,
    // and one for dieciseis make 5. The last window must add none, as its type does not take the
    // table colour.
    EXPECT_EQ(consultas, 5);
}

TEST_F(VentanaTest, theWebBuildGrowsAWindowOnItsFirstShowingOnly)
{
    auto* v = new Ventana();
    v->setPos(10, 20);
    enPantalla(v);
    // The first showing starts at half scale, shifted by 180 and 100 from the set position. After
    // one advance of 150 the scale lies between 0.5 and 1, and after the second the window has
    // full size at (10, 20).
    EXPECT_DOUBLE_EQ(v->scaleX(), 0.5);
    EXPECT_EQ(v->pos(), QPointF(190, 120));
    advance(150);
    EXPECT_GT(v->scaleX(), 0.5);
    EXPECT_LT(v->scaleX(), 1);
    advance(150);
    EXPECT_DOUBLE_EQ(v->scaleY(), 1);
    EXPECT_EQ(v->pos(), QPointF(10, 20));
    // Taking the same window off and showing it again must not start the growth a second time.
    v->removeFromParent();
    enPantalla(v);
    EXPECT_DOUBLE_EQ(v->scaleX(), 1);
    EXPECT_EQ(v->pos(), QPointF(10, 20));
}

TEST_F(VentanaTest, theAppShowsAWindowAtOnce)
{
    // Overrides the web setting from SetUp() before the window is created and shown; the window
    // then has full scale and its own position without any advance.
    Opciones::setIsApp(true);
    auto* v = new Ventana();
    v->setPos(10, 20);
    enPantalla(v);
    EXPECT_DOUBLE_EQ(v->scaleX(), 1);
    EXPECT_EQ(v->pos(), QPointF(10, 20));
}

TEST_F(VentanaTest, twoWindowsOfOneTypeCloseIndependently)
{
    QPointer<Ventana> abajo = abrir(Ventana::ERROR_PASSWORD_INVALIDO);
    QPointer<Ventana> arriba = abrir(Ventana::ERROR_PASSWORD_INVALIDO);
    testkit::click(arriba->botonAceptar());
    borrarPendientes();
    EXPECT_TRUE(arriba.isNull());
    // An assertion and not an expectation, because the lines below dereference the lower window.
    ASSERT_FALSE(abajo.isNull());
    EXPECT_NE(abajo->parentView(), nullptr);
    testkit::click(abajo->botonAceptar());
    EXPECT_EQ(abajo->parentView(), nullptr);
}

TEST_F(VentanaTest, closingTwiceOrOutsideAViewIsHarmless)
{
    Ventana suelta;
    // Without a parent view the call must change nothing, so cerrada() stays false. The other
    // window is closed twice before its deletion runs, so the second call meets a closed but
    // living object.
    suelta.cerrarVentana();
    EXPECT_FALSE(suelta.cerrada());
    QPointer<Ventana> v = abrir(Ventana::ERROR_CONECTAR);
    v->cerrarVentana();
    v->cerrarVentana();
    borrarPendientes();
    EXPECT_TRUE(v.isNull());
}

TEST_F(VentanaTest, theWindowCarriesThePopupShadow)
{
    Ventana v;
    // The two assertions guard what follows: the size check makes index 0 valid, and get_if gives
    // null if the filter is of another kind.
    ASSERT_EQ(v.fondo()->filters().size(), 1u);
    const auto* s = std::get_if<platform::DropShadowFilter>(&v.fondo()->filters()[0]);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->distance, 5);
    EXPECT_DOUBLE_EQ(s->angle, 215);
    EXPECT_DOUBLE_EQ(s->blurX, 10);
    EXPECT_DOUBLE_EQ(s->blurY, 10);
    EXPECT_EQ(s->color, QColor(Qt::black));
    EXPECT_FALSE(s->inner);
}

TEST_F(VentanaTest, anotherPlayersTextStaysPlain)
{
    Ventana v;
    // Tags and the ampersand must come back from text() unchanged, so setText() may not read them
    // as markup.
    v.mensaje()->setText("<b>Nico</b> & co");
    EXPECT_EQ(v.mensaje()->text(), "<b>Nico</b> & co");
}

TEST_F(VentanaTest, textsWrittenByTheOpenerStackWhetherOrNotTheWindowIsOnShow)
{
    // Stacked means that the description starts at or below the bottom edge of the message.
    auto apilados = [](const Ventana& v) {
        return v.descripcion()->y() >= v.mensaje()->y() + v.mensaje()->textHeight();
    };
    // Off the screen (a sheet rendered on its own), then on the screen, then rewritten there.
    Ventana suelta;
    suelta.mensaje()->setText(Idioma::getEtiqueta("deseaAbandonar"));
    suelta.descripcion()->setText(Idioma::getEtiqueta("seraPenalizadoDobleApuesta"));
    EXPECT_TRUE(apilados(suelta));
    auto* v = abrir(Ventana::OTRO_ERROR);
    // The description is written first, so the long message after it must push down a field that
    // is not written again.
    v->descripcion()->setText("detalle");
    v->mensaje()->setText("Una línea larga que ocupa más de un renglón en la ventana de mensajes");
    EXPECT_TRUE(apilados(*v));
}
