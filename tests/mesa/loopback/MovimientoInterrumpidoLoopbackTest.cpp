// One row per family over loopback: the user's own card sets the hand moving (a close-up and a
// sort, or the card's flight), and the next player's card arrives inside that move. When the
// table is still again every card of the hand stands at its home (laying the hand out again
// moves nothing), nothing is left moving, and a press at a card's drawn place lands on it.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/mesa/CartaJuego.h"
#include "acedouce/UI/AceDouceBaza.h"
#include "platform/PointerInput.h"
#include "platform/Tween.h"

#include <functional>

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

struct Familia {
    const char* modo;
    QStringList otros; // nicknames seated after the user
    const char* opciones;
    QList<QStringList> reparto; // code first
    int msReparto;              // the deal's steps and its sort
    QList<QStringList> propia;  // the user's own card
    int msHastaElMovimiento;    // from the user's card to the move the next card cuts
    QList<QStringList> siguiente;
    // What must hold of the family's own cards once still, beyond the hand.
    std::function<void(BazaPropiaParticularJuego*)> comprobar;
};

QList<QStringList> mensajes(std::initializer_list<const char*> textos)
{
    QList<QStringList> r;
    for (const char* t : textos)
        r << QString::fromUtf8(t).split(u'|');
    return r;
}

class MovimientoInterrumpidoE2E : public ClienteFixture, public ::testing::WithParamInterface<Familia> {
protected:
    BazaPropiaParticularJuego* mano() const
    {
        LayoutParticularJuego* a = frame() ? frame()->layoutParticular() : nullptr;
        return a ? a->bazaPropia() : nullptr;
    }
    void enviar(const QList<QStringList>& ms)
    {
        for (const QStringList& m : ms) {
            QStringList args = m.mid(1);
            for (QString& a : args)
                a.replace(QStringLiteral("YO"), YO);
            peer->send(m.first(), args);
        }
    }
    // The client has read everything sent so far: the user's turn, sent last, shows its message.
    bool leido()
    {
        frame()->nuevoMensajeJuego({}, {});
        peer->send("26", {YO, "jugada", "0", "15"});
        return spin([&] {
            platform::View* t = testkit::findView(frame(), QStringLiteral("texto"));
            return t && t->isVisible();
        });
    }
};

} // namespace

TEST_P(MovimientoInterrumpidoE2E, theNextPlayersCardInsideTheMoveLeavesEveryCardAtItsHome)
{
    const Familia& f = GetParam();
    iniciarEnModo(QLatin1String(f.modo));
    ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Mesa", f.otros, QLatin1String(f.opciones)));
    ASSERT_TRUE(spin([&] { return mano() != nullptr && frame()->mesa(); }));
    fx.scheduler.advance(3000); // the shell slides to the table
    enviar(f.reparto);
    ASSERT_TRUE(leido());
    fx.scheduler.advance(f.msReparto);

    enviar(f.propia);
    ASSERT_TRUE(leido());
    fx.scheduler.advance(f.msHastaElMovimiento + 200);
    enviar(f.siguiente);
    ASSERT_TRUE(leido());
    fx.scheduler.advance(3000);

    BazaPropiaParticularJuego* b = mano();
    QList<QPointF> lugares;
    for (const QPointer<CartaJuego>& c : b->listaCartasMano) {
        ASSERT_TRUE(c);
        EXPECT_FALSE(platform::Tween::isTweening(c)) << f.modo;
        lugares << c->pos();
    }
    b->desplegarCartasConAnimacion();
    fx.scheduler.advance(1000);
    platform::PointerInput& puntero = stage->pointer();
    for (int i = 0; i < b->listaCartasMano.size(); ++i) {
        CartaJuego* c = b->listaCartasMano[i];
        EXPECT_EQ(c->pos(), lugares[i]) << f.modo << " card " << i;
        // Its left strip, which the card after it leaves uncovered.
        EXPECT_EQ(puntero.targetAt(c->mapToScene(QPointF(8, c->boundingRect().height() / 2))), c)
            << f.modo << " card " << i;
    }
    if (f.comprobar)
        f.comprobar(b);
}

INSTANTIATE_TEST_SUITE_P(
    Familias, MovimientoInterrumpidoE2E,
    ::testing::Values(
        // The user's card closes the hand up; 1 s later the hand sorts, and Beto's card comes
        // 0.2 s into that sort.
        Familia{"spades",
                {"Beto", "Carla", "Dario"},
                "0;1",
                mensajes({"1004|201|0", "1006|YO|D|3|C|13|P|7|T|8|C|4|P|1|D|10|T|11|C|9|D|5|P|12|T|2"}),
                6000,
                mensajes({"1011|YO|C|13"}),
                1000,
                mensajes({"26|201|jugada|0|15", "1011|201|C|2"}),
                {}},
        // The user's discard; 0.5 s later the hand sorts, and Beto draws and discards inside it.
        Familia{"buraco",
                {"Beto"},
                "0;2000;1;0;1;1",
                mensajes({"1006|P|5|0|C|4|0|T|9|1|C|6|0|D|12|0|P|1|0|T|3|0|C|11|0|D|2|0|P|8|0|T|13|0"}),
                6000,
                mensajes({"1011|YO|TC|P|5|0"}),
                500,
                mensajes({"26|201|jugada|0|15", "1011|201|CB", "1011|201|TC|D|8|0"}),
                {}},
        // The user's card flies to the table; Beto's comes 0.2 s into its flight.
        Familia{"truco_ar",
                {"Beto", "Carla", "Dani"},
                "0;30;1;1",
                mensajes({"1004|203", "1006|YO|O|7|B|3|E|1", "1007|C|4"}),
                3000,
                mensajes({"1011|YO|TC|E|1"}),
                0,
                mensajes({"26|201|jugada|0|15", "1011|201|TC|O|4"}),
                {}},
        // The user's discard; 0.5 s later the hand closes up, and Beto draws and discards inside it.
        Familia{"conga",
                {"Beto"},
                "0;50;1;2",
                mensajes({"1006|O|1|0|O|2|0|O|3|0|E|7|0|C|12|0|B|5|0|C|3|0", "1008|TC"}),
                4000,
                mensajes({"1011|YO|TC|C|12"}),
                500,
                mensajes({"26|201|jugada|0|15", "1011|201|CM", "1011|201|TC|B|4"}),
                {}},
        // The high and low cards slide in; the middle card comes 0.2 s into their slide.
        Familia{"acedouce",
                {"Beto"},
                "0",
                mensajes({"1004"}),
                500,
                mensajes({"1006|H|D|12", "1006|L|P|3"}),
                0,
                mensajes({"1006|M|C|7"}),
                [](BazaPropiaParticularJuego* b) {
                    auto* a = dynamic_cast<AceDouceBaza*>(b);
                    ASSERT_NE(a, nullptr);
                    EXPECT_EQ(a->cartaHI()->pos(), AceDouceBaza::SITIO_HI);
                    EXPECT_EQ(a->cartaLO()->pos(), AceDouceBaza::SITIO_LO);
                    EXPECT_EQ(a->cartaMID()->pos(), AceDouceBaza::SITIO_MID);
                    for (platform::View* c : {a->cartaHI(), a->cartaLO(), a->cartaMID()})
                        EXPECT_FALSE(platform::Tween::isTweening(c));
                }}),
    [](const ::testing::TestParamInfo<Familia>& i) { return std::string(i.param.modo); });
