/*
 * Exercises the table's chat box from both sides. Incoming lines arrive through ChatManager or a
 * message injected into the FakeLink, and are checked in the panel and in the balloons asked of
 * MarcoDePrueba; typed lines leave by Enter or the send button and are checked as raw messages on
 * the link. The Chat fixture builds the server, user, table and link before each test, with the
 * user as player 100. The seat count and the registered rules decide whether the team channel is
 * offered, so tests set both before using it.
 */
#include "UI/mesa/ChatMesa.h"

#include "FakeLink.h"
#include "MesaVistasFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonGrafico1.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/OurTextInput.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "UI/scroll/OurScrollBar.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/TextField.h"

#include <QHash>
#include <QPointer>

namespace {

// Answers only the rule about team chat; the table still needs more than three seats before the
// channel buttons appear.
class ReglasConEquipos : public MesaRules {
public:
    bool permitirChatEquiposMesa() const override { return true; }
};

// The frame as the box sees it: the table, who sits in each seat view, the balloons asked for.
class MarcoDePrueba : public ChatMesaMarco {
public:
    struct Globo {
        QString id;
        QString texto;
        bool chat;
        bool privado;
    };
    Mesa* mesaChat() const override { return mesa; }
    // A seat missing from the hash gives a null QPointer, so an empty seat reads as nullptr, as
    // does one whose player has been destroyed.
    Jugador* jugadorEnPuesto(int puesto) const override { return puestos.value(puesto).data(); }
    void mostrarGloboDialogo(Jugador* j, const QString& texto, bool chat, bool privado) override
    {
        globos.append({j ? j->ID() : QString(), texto, chat, privado});
    }
    Mesa* mesa = nullptr;
    QHash<int, QPointer<Jugador>> puestos;
    QList<Globo> globos;
};

QString de(const char* c)
{
    return QString::fromLatin1(c);
}

} // namespace

class Chat : public MesaVistasTest {
protected:
    // The start variables are validated before Servidor and Usuario read them, and the table is
    // given to the user and to the frame before the box receives the frame.
    void SetUp() override
    {
        MesaVistasTest::SetUp();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", "100"}, {"nickWeb", "Yo"},   {"passwordWeb", "x"},
                         {"salas", "1|Norte"},    {"puertos", "8185"}, {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        auto l = std::make_unique<testkit::FakeLink>();
        // Taken before the move, after which l is null and NetDealer owns the link. This pointer
        // only inspects and injects messages and must not be deleted here.
        link = l.get();
        NetDealer::registerNetDealer(std::make_unique<NetDealer>(std::move(l)));
        mesa = MesasOnline::getById(QStringLiteral("mesa1"));
        mesa->setMaxJugadores(4);
        Usuario::setMesa(mesa);
        marco.mesa = mesa;
        ana = jugador("77", "Ana");
        beto = jugador("78", "Beto");
        chat = enPantalla(new ChatMesa(), platform::Layer::Windows);
        chat->setMarco(&marco);
    }
    // The box goes first, while the marco it points to and the base fixture's objects still exist.
    // A test that deletes chat itself must set it to nullptr, or it would be deleted twice here.
    void TearDown() override
    {
        delete chat;
        MesaVistasTest::TearDown();
    }
    static Jugador* jugador(const QString& id, const QString& nick)
    {
        Jugador* j = JugadoresOnline::getById(id);
        j->setNickname(nick);
        return j;
    }
    // Makes the team channel available when asientos is above three. setIncognito comes last, once
    // the rules and the seat count that decide the buttons are in place.
    void conEquipos(int asientos)
    {
        MesaRules::registerRules(std::make_unique<ReglasConEquipos>());
        mesa->setMaxJugadores(asientos);
        chat->setIncognito(false);
    }
    void escribirYEnviar(const QString& texto)
    {
        testkit::typeInto(chat->textoMandar()->etiqueta(), texto);
        testkit::pressEnter(chat->textoMandar()->etiqueta());
    }
    QString html() const { return chat->panel()->htmlText(); }
    QString plano() const { return chat->panel()->text(); }
    platform::TextField* campo() const { return chat->panel()->campoTexto(); }

    testkit::FakeLink* link = nullptr;
    Mesa* mesa = nullptr;
    MarcoDePrueba marco;
    Jugador* ana = nullptr;
    Jugador* beto = nullptr;
    ChatMesa* chat = nullptr;
};

// The sender and channel pick the style: another player, the user, or a private line, which also
// gets a label before the name. The whole markup is compared, so an unclosed style or a break
// after the last line would fail too.
TEST_F(Chat, receivedLinesShowTheirSenderInTheStyleOfTheirKindAndAskForABalloon)
{
    ChatManager::recvChatMsg(ana, QStringLiteral("hola"), ChatManager::CHANNEL_MESA);
    ChatManager::recvChatMsg(Usuario::jugador(), QStringLiteral("buenas"), ChatManager::CHANNEL_MESA);
    ChatManager::recvChatMsg(beto, QStringLiteral("psst"), ChatManager::CHANNEL_PRIV);
    const QString linea = de(Configuracion::FUENTE_TEXTO_CHAT_MESA);
    const QString fin = de(Configuracion::FIN_FUENTE_COMUN_MESA);
    const QString nick = de(Configuracion::FIN_FUENTE_NICK);
    const QString br = "<br>";
    EXPECT_EQ(html(), linea + de(Configuracion::FUENTE_NICK_OTRO_JUGADOR_MESA) + "Ana: " + nick + "hola" +
                          fin + br + linea + de(Configuracion::FUENTE_NICK_USUARIO_MESA) + "Yo: " + nick +
                          "buenas" + fin + br + linea + de(Configuracion::FUENTE_NICK_OTRO_JUGADOR_PRIVADO) +
                          Idioma::getEtiqueta("mensajePrivadoDe") + " Beto: " + nick + "psst" + fin);
    // Without this, a missing label would be empty on both sides of the comparison above and still
    // match.
    EXPECT_FALSE(Idioma::getEtiqueta("mensajePrivadoDe").isEmpty());
    ASSERT_EQ(marco.globos.size(), 3);
    EXPECT_EQ(marco.globos[0].id, "77");
    EXPECT_EQ(marco.globos[0].texto, "hola");
    EXPECT_TRUE(marco.globos[0].chat);
    EXPECT_FALSE(marco.globos[0].privado);
    EXPECT_TRUE(marco.globos[2].privado);
}

TEST_F(Chat, markupInANicknameOrALineShowsLiterally)
{
    Jugador* raro = jugador("79", "<b>Raro</b>");
    ChatManager::recvChatMsg(raro, QStringLiteral("<font color='#FF0000'>rojo</font> & <br>"),
                             ChatManager::CHANNEL_MESA);
    EXPECT_EQ(plano().trimmed(), "<b>Raro</b>: <font color='#FF0000'>rojo</font> & <br>");
    // The balloon receives the text unescaped because GloboDialogo::markupDe escapes it itself;
    // escaping twice would show entities to the player.
    EXPECT_EQ(marco.globos.back().texto, "<font color='#FF0000'>rojo</font> & <br>");
}

TEST_F(Chat, aLineWithoutASenderIsSkipped)
{
    ChatManager::recvChatMsg(nullptr, QStringLiteral("hola"), ChatManager::CHANNEL_MESA);
    EXPECT_EQ(chat->cantidadLineas(), 0);
    EXPECT_TRUE(marco.globos.isEmpty());
}

TEST_F(Chat, pastTheLimitWholeOldestLinesGoAndMarkupIsNeverCut)
{
    // 39 characters and a break: 80 lines fill the panel exactly.
    for (int i = 0; i < 80; ++i)
        chat->addGameActionToChat(QStringLiteral("<b>%1</b>").arg(i, 39, 10, QLatin1Char('0')));
    // Only visible characters count: the seven of the bold tags are left out, so 80 * (39 + 1) =
    // 3200.
    EXPECT_EQ(chat->cantidadLineas(), 80);
    EXPECT_EQ(chat->largoTexto(), 3200);
    chat->addGameActionToChat(QStringLiteral("<b>%1</b>").arg(80, 39, 10, QLatin1Char('0')));
    EXPECT_EQ(chat->cantidadLineas(), 80);
    EXPECT_TRUE(html().startsWith(QStringLiteral("<b>%1</b><br>").arg(1, 39, 10, QLatin1Char('0'))));

    // A long line takes as many whole lines as it needs.
    chat->addToMainChat(QString(399, QLatin1Char('x')));
    // 399 characters and a break take 400, the room of ten old lines: 80 - 10 + 1 = 71.
    EXPECT_EQ(chat->cantidadLineas(), 71);
    EXPECT_LE(chat->largoTexto(), ChatMesa::maxLargoTexto());
    EXPECT_TRUE(html().startsWith(QStringLiteral("<b>")));
    EXPECT_EQ(plano().size() + 1, chat->largoTexto()); // no break after the newest line

    // A line longer than the whole panel is the only one left.
    chat->addToMainChat(QString(5000, QLatin1Char('y')));
    // The newest line is never the one dropped, even when it alone is past the limit.
    EXPECT_EQ(chat->cantidadLineas(), 1);
    EXPECT_TRUE(html().startsWith(de(Configuracion::FUENTE_TEXTO_CHAT_MESA)));
}

TEST_F(Chat, aReceivedLineIsHeldToWhatThePanelKeeps)
{
    ChatManager::recvChatMsg(ana, QString(100000, QLatin1Char('&')), ChatManager::CHANNEL_MESA);
    EXPECT_EQ(chat->cantidadLineas(), 1);
    // The limit applies to characters as received: an & grows into an entity in the markup, yet
    // the balloon still gets maxLargoTexto() of them.
    EXPECT_EQ(marco.globos.back().texto.size(), ChatMesa::maxLargoTexto());
}

TEST_F(Chat, aReaderAtTheEndFollowsNewLinesAndOneWhoScrolledUpKeepsHisPlace)
{
    for (int i = 0; i < 30; ++i)
        chat->addToMainChat(QStringLiteral("linea %1").arg(i));
    // The visible bar confirms that thirty lines overflow the panel; if they fitted, top and end
    // would be the same place and the checks below would prove nothing.
    EXPECT_TRUE(chat->barra()->isVisible());
    EXPECT_EQ(campo()->scrollV(), campo()->maxScrollV());
    EXPECT_TRUE(chat->barra()->isMaxed());

    chat->barra()->scrollTo(0);
    // The bar counts from 0 and scrollV from 1, so both mean the top.
    EXPECT_EQ(campo()->scrollV(), 1);
    chat->addToMainChat(QStringLiteral("otra"));
    EXPECT_EQ(campo()->scrollV(), 1);
    EXPECT_FALSE(chat->barra()->isMaxed());

    // Sending moves the view to the end.
    escribirYEnviar(QStringLiteral("hola"));
    EXPECT_EQ(campo()->scrollV(), campo()->maxScrollV());
}

TEST_F(Chat, enterOnAnEmptyInputSendsNothingAndKeepsTheScroll)
{
    for (int i = 0; i < 30; ++i)
        chat->addToMainChat(QStringLiteral("linea %1").arg(i));
    chat->barra()->scrollTo(0);
    testkit::pressEnter(chat->textoMandar()->etiqueta());
    // Spaces alone count as empty. Sending would have moved the view to the end, so scrollV still
    // at 1 shows that neither attempt got that far.
    escribirYEnviar(QStringLiteral("   "));
    EXPECT_TRUE(link->sent().isEmpty());
    EXPECT_EQ(campo()->scrollV(), 1);
}

TEST_F(Chat, aTableLineGoesToTheServerAndShowsOnlyWhenRelayed)
{
    escribirYEnviar(QStringLiteral("hola"));
    EXPECT_EQ(link->sent(), QStringList{"20|mesa1|hola"});
    // Adding the line on sending would show it twice once the server relays it.
    EXPECT_EQ(chat->cantidadLineas(), 0);
    EXPECT_EQ(chat->textoMandar()->text(), "");
    testkit::typeInto(chat->textoMandar()->etiqueta(), QStringLiteral("chau"));
    EXPECT_TRUE(testkit::click(chat->botonEnviar()));
    EXPECT_EQ(link->sent().last(), "20|mesa1|chau");

    // The relay carries the table, the sender's id and nickname, then the text. Id 100 is the
    // user's own, so this is his line coming back.
    link->inject("20", {"mesa1", "100", "Yo", "hola"});
    ASSERT_EQ(chat->cantidadLineas(), 1);
    EXPECT_EQ(plano().trimmed(), "Yo: hola");
    link->inject("20", {"mesa1", "77", "Ana", "que tal"});
    EXPECT_EQ(chat->cantidadLineas(), 2);
    EXPECT_EQ(marco.globos.back().id, "77");
}

TEST_F(Chat, theChannelButtonsShowOnlyWithTeamChatAndMoreThanThreeSeats)
{
    struct Caso {
        bool equipos;
        int asientos;
        bool botones;
    };
    for (const Caso c : {Caso{false, 4, false}, Caso{true, 2, false}, Caso{true, 3, false},
                         Caso{true, 4, true}, Caso{true, 6, true}}) {
        SCOPED_TRACE(testing::Message() << c.equipos << " " << c.asientos);
        if (c.equipos)
            MesaRules::registerRules(std::make_unique<ReglasConEquipos>());
        else
            MesaRules::reiniciar();
        mesa->setMaxJugadores(c.asientos);
        // The team is selected on purpose before each refresh. If the buttons end up hidden, the
        // box must fall back to the table channel, or lines would keep going to the team with no
        // button to change it.
        chat->botonEquipo()->seleccionar();
        chat->botonMesa()->deseleccionar();
        chat->setIncognito(false);
        EXPECT_EQ(chat->botonMesa()->isVisibleTo(chat), c.botones);
        EXPECT_EQ(chat->botonEquipo()->isVisibleTo(chat), c.botones);
        if (!c.botones) {
            EXPECT_TRUE(chat->botonMesa()->isSeleccionado());
            EXPECT_FALSE(chat->botonEquipo()->isSeleccionado());
        }
    }
    // Shown, a press picks one channel.
    EXPECT_TRUE(testkit::press(chat->botonMesa()));
    EXPECT_TRUE(chat->botonMesa()->isSeleccionado());
    EXPECT_FALSE(chat->botonEquipo()->isSeleccionado());
    EXPECT_TRUE(testkit::press(chat->botonEquipo()));
    EXPECT_TRUE(chat->botonEquipo()->isSeleccionado());
    EXPECT_FALSE(chat->botonMesa()->isSeleccionado());
    chat->etiquetar();
    EXPECT_EQ(chat->botonEquipo()->textoEtiqueta(), Idioma::getEtiqueta("Equipo"));
    EXPECT_EQ(chat->botonMesa()->textoEtiqueta(), Idioma::getEtiqueta("Mesa"));
}

TEST_F(Chat, aTeamLineGoesPrivatelyToSeatTwoAtFourSeatsAndShowsOnceAsTheUsersPrivateLine)
{
    conEquipos(4);
    marco.puestos[2] = ana;
    marco.puestos[3] = beto; // an opponent
    testkit::press(chat->botonEquipo());
    escribirYEnviar(QStringLiteral("vamos"));
    // Comparing the whole list also proves that Beto, in seat 3, is sent nothing.
    EXPECT_EQ(link->sent(), QStringList{"7|77|vamos"});
    // Nothing was injected, so unlike a table line this one is added by the box itself when it is
    // sent.
    ASSERT_EQ(chat->cantidadLineas(), 1);
    EXPECT_TRUE(html().contains(de(Configuracion::FUENTE_NICK_OTRO_JUGADOR_PRIVADO)));
    EXPECT_EQ(plano().trimmed(), Idioma::getEtiqueta("mensajePrivadoDe") + " Yo: vamos");
    EXPECT_EQ(chat->textoMandar()->text(), "");

    // With the table button the same table goes to everyone.
    testkit::press(chat->botonMesa());
    escribirYEnviar(QStringLiteral("hola"));
    EXPECT_EQ(link->sent().last(), "20|mesa1|hola");
}

TEST_F(Chat, atSixSeatsTheTeamIsSeatsFiveAndSixWhoeverSitsThere)
{
    conEquipos(6);
    marco.puestos[5] = ana;
    marco.puestos[6] = beto;
    testkit::press(chat->botonEquipo());
    escribirYEnviar(QStringLiteral("ok"));
    // One private message goes to each seated teammate, in seat order. A vacant seat is passed
    // over: with seat 5 empty the next line goes to Beto alone, making 2 + 1 = 3 messages.
    EXPECT_EQ(link->sent(), (QStringList{"7|77|ok", "7|78|ok"}));
    marco.puestos.remove(5);
    escribirYEnviar(QStringLiteral("solo"));
    EXPECT_EQ(link->sent().last(), "7|78|solo");
    EXPECT_EQ(link->sent().size(), 3);
}

TEST_F(Chat, aTeamLineWithNoTeammateSeatedSendsNothingKeepsTheInputAndSaysWhy)
{
    conEquipos(4);
    // Beto sits at the table but not in the teammate's seat, so the team is empty although the
    // table is not.
    marco.puestos[3] = beto;
    testkit::press(chat->botonEquipo());
    escribirYEnviar(QStringLiteral("vamos"));
    EXPECT_TRUE(link->sent().isEmpty());
    // The text stays so that the user can still send it on the table channel; the single line
    // added is the box's notice, not his message.
    EXPECT_EQ(chat->textoMandar()->text(), "vamos");
    ASSERT_EQ(chat->cantidadLineas(), 1);
    EXPECT_EQ(plano().trimmed(), Idioma::getEtiqueta("sinCompanerosMesa"));
    EXPECT_FALSE(Idioma::getEtiqueta("sinCompanerosMesa").isEmpty());
}

TEST_F(Chat, theBoxPlaysBetweenItsStopsComesToTheFrontAndSwitchesItsArrows)
{
    platform::View marcoVista(QStringLiteral("mesaLayout"));
    auto* otro = new platform::View(QStringLiteral("abajo"), &marcoVista);
    marcoVista.addChild(chat);
    auto* encima = new platform::View(QStringLiteral("encima"), &marcoVista);
    chat->setPos(500, 400);
    EXPECT_TRUE(chat->botonFlechaAbajo()->isVisibleTo(chat));
    EXPECT_FALSE(chat->botonFlechaArriba()->isVisibleTo(chat));

    chat->ocultarMostrar();
    EXPECT_EQ(marcoVista.childAt(2), chat);
    EXPECT_EQ(marcoVista.childAt(1), encima);
    EXPECT_EQ(marcoVista.childAt(0), otro);
    frames(1);
    EXPECT_EQ(chat->posicion(), 2);
    EXPECT_FALSE(chat->botonFlechaAbajo()->isVisibleTo(chat));
    EXPECT_FALSE(chat->botonFlechaArriba()->isVisibleTo(chat));
    chat->ocultarMostrar(); // while moving: nothing new
    // The call made on the way neither restarts nor reverses the movement: 1 + 7 = 8 frames still
    // end at the low stop.
    frames(7);
    EXPECT_EQ(chat->posicion(), ChatMesa::POSICION_BAJA);
    EXPECT_FALSE(chat->moviendose());
    EXPECT_DOUBLE_EQ(chat->y(), 400 + ChatMesa::DESCENSO);
    EXPECT_TRUE(chat->botonFlechaArriba()->isVisibleTo(chat));
    EXPECT_TRUE(chat->botonFlechaArriba()->enabled());
    EXPECT_FALSE(chat->botonFlechaAbajo()->enabled());

    EXPECT_TRUE(testkit::click(chat->botonFlechaArriba()));
    // The way up takes eight frames too, 3 + 5, but runs through positions of its own: 12 here,
    // against 2 after the first frame down.
    frames(3);
    EXPECT_EQ(chat->posicion(), 12);
    frames(5);
    EXPECT_EQ(chat->posicion(), ChatMesa::POSICION_ABIERTA);
    EXPECT_FALSE(chat->moviendose());
    EXPECT_DOUBLE_EQ(chat->y(), 400);
    EXPECT_TRUE(chat->botonFlechaAbajo()->isVisibleTo(chat));
    EXPECT_EQ(chat->panel()->campoTexto()->size(), QSizeF(ChatMesa::ANCHO_PANEL, ChatMesa::ALTO_PANEL));
    // marcoVista is a local that ends with this test, while TearDown still has to delete chat, so
    // the box is taken out of it first.
    marcoVista.removeChild(chat);
    enPantalla(chat, platform::Layer::Windows);
}

TEST_F(Chat, itKeepsListeningInTheLobbyAndStopsOnceOffTheDisplay)
{
    // Leaving the table does not silence the box. Listening depends on being on the display:
    // removal stops it and putting the box back starts it again.
    Usuario::setMesa(nullptr);
    ChatManager::recvChatMsg(ana, QStringLiteral("en el lobby"), ChatManager::CHANNEL_PRIV);
    EXPECT_EQ(chat->cantidadLineas(), 1);
    chat->clear();
    EXPECT_EQ(chat->cantidadLineas(), 0);
    EXPECT_EQ(html(), "");

    chat->removeFromParent();
    ChatManager::recvChatMsg(ana, QStringLiteral("nadie escucha"), ChatManager::CHANNEL_MESA);
    EXPECT_EQ(chat->cantidadLineas(), 0);
    enPantalla(chat, platform::Layer::Windows);
    ChatManager::recvChatMsg(ana, QStringLiteral("de vuelta"), ChatManager::CHANNEL_MESA);
    EXPECT_EQ(chat->cantidadLineas(), 1);

    delete chat;
    chat = nullptr;
    // There is nothing left to compare; the test passes if this message does not reach the deleted
    // box.
    ChatManager::recvChatMsg(ana, QStringLiteral("tarde"), ChatManager::CHANNEL_MESA);
}

TEST_F(Chat, theInputLosingTheFocusClosesTheSoftKeyboard)
{
    int avisos = 0;
    // The notice is awaited on the stage, not on the input. The input is focused first because it
    // needs the focus in order to lose it.
    stage().addEventListener(platform::ViewEvents::SOFT_KEYBOARD_DEACTIVATE, chat,
                             [&](const platform::Event&) { ++avisos; });
    chat->textoMandar()->focus();
    chat->textoMandar()->etiqueta()->blurInput();
    EXPECT_EQ(avisos, 1);
}
