/*
 * Checks how VentanaPerrosEchados turns two checkboxes and a button into an answer event and a
 * chat phrase, and that its texts are set once for the option given. The fixture opens windows
 * through abrir, whose listener stores each answer together with the number of messages the link
 * had sent by then, which reveals whether the phrase or the answer went first. The link's record
 * and the list of answers are shared by all windows of a test, so both are cleared between cases.
 */
#include "../PanelFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/CheckboxCustom.h"
#include "ViewHelpers.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "truco/TrucoRespuestaEvent.h"
#include "truco/UI/VentanaPerrosEchados.h"

class PerrosTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        link = chatDeMesa();
    }
    // The window is on the stage before cargarDatos fills it, and the listener is attached before
    // anything is pressed, so no answer can be missed. The caller deletes the window.
    VentanaPerrosEchados* abrir(const QString& opcion)
    {
        auto* v = new VentanaPerrosEchados();
        stage().add(v, platform::Layer::Windows);
        v->cargarDatos(opcion);
        v->addEventListener(QString::fromLatin1(TrucoRespuestaEvent::RESPUESTA_PERROS), &oyente,
                            [this](const platform::Event& e) {
                                // What the chat had when the answer left tells the order.
                                respuestas << QStringLiteral("%1@%2")
                                                  .arg(e.as<TrucoRespuestaEvent>()->respuesta)
                                                  .arg(link->sent().size());
                            });
        return v;
    }
    // Keeps the text after the second bar, so "20|m1|hola" yields "hola".
    QStringList chat() const
    {
        QStringList r;
        for (const QString& t : link->sent("20"))
            r << t.section('|', 2);
        return r;
    }

    testkit::FakeLink* link = nullptr;
    QObject oyente;
    QStringList respuestas;
};

TEST_F(PerrosTest, theAnswerAndThePhraseFollowTheTicksAndTheButton)
{
    // The first checkbox decides the first half of both answer and phrase, the second checkbox the
    // other half. With "CF" and just the second ticked, the answer is "NQ|Q" and the phrase "En
    // Ley se pasa y se quiere." Cancelling ignores the ticks and the option: "FE" with both ticked
    // still gives "NQ|NQ".
    struct Caso {
        const char* opcion;
        bool opcionTildada, trucoTildado, acepta;
        const char* frase;
        const char* respuesta; // with the number of chat lines sent before it
    } casos[] = {
        {"CF", false, false, true, "En Ley se pasa y se pasa.", "NQ|NQ@1"},
        {"FE", true, true, true, "A Punto se quiere y se quiere.", "Q|Q@1"},
        {"CF", false, true, true, "En Ley se pasa y se quiere.", "NQ|Q@1"},
        {"CF", true, false, true, "En Ley se quiere y se pasa.", "Q|NQ@1"},
        {"FE", true, true, false, "En Ley se pasa y se pasa", "NQ|NQ@0"}, // cancel: answer first
        {"XX", true, true, true, " y se quiere.", "Q|Q@1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcion) + (c.acepta ? " accepted" : " cancelled"));
        // The number after "@" counts messages since this call, so a leftover from the previous
        // case would shift it.
        link->clearSent();
        respuestas.clear();
        VentanaPerrosEchados* v = abrir(c.opcion);
        if (c.opcionTildada)
            testkit::press(v->checkbox1());
        if (c.trucoTildado)
            testkit::press(v->checkbox2());
        BotonComun* boton = c.acepta ? v->botonAceptar() : v->botonCancelar();
        testkit::press(boton);
        testkit::release(boton);
        EXPECT_EQ(chat(), QStringList{c.frase});
        EXPECT_EQ(respuestas, QStringList{c.respuesta});
        // One answer per window, whatever is pressed next.
        testkit::press(v->botonCancelar());
        testkit::press(v->botonAceptar());
        EXPECT_EQ(respuestas.size(), 1);
        delete v;
    }
}

TEST_F(PerrosTest, theTextsAreSetOnceForTheOption)
{
    VentanaPerrosEchados* cf = abrir("CF");
    VentanaPerrosEchados* fe = abrir("FE");
    VentanaPerrosEchados* otra = abrir("XX");
    EXPECT_EQ(cf->titulo()->text(), Idioma::getAccion("echaronPerros"));
    // Keeps the comparison above from passing merely because both sides are empty.
    EXPECT_FALSE(cf->titulo()->text().isEmpty());
    EXPECT_EQ(cf->texto1()->text(), Idioma::getAccion("deseaContraflorResto"));
    EXPECT_EQ(fe->texto1()->text(), Idioma::getAccion("deseaFaltaEnvido"));
    EXPECT_EQ(otra->texto1()->text(), ""); // the layout's text stays
    EXPECT_EQ(cf->texto2()->text(), Idioma::getAccion("deseaTruco"));
    EXPECT_EQ(testkit::textOf(cf->botonAceptar(), "etiqueta"), Idioma::getEtiqueta("Aceptar"));
    EXPECT_FALSE(cf->checkbox1()->checked() || cf->checkbox2()->checked());
    // Read after creation and compared after the language load: an open window keeps the texts it
    // was created with.
    const QString antes = cf->texto2()->text();
    cargarIdioma("en");
    EXPECT_EQ(cf->texto2()->text(), antes);
    delete cf;
    delete fe;
    delete otra;
}
