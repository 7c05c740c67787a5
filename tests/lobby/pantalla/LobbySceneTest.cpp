// The lobby scene over the fake link with a recording shell: its set-up, its player list with
// the searches and favourites, its requests, the table feed and the refusals.
#include "core/scenes/LobbyScene.h"

#include "../../startup/JuegoFixture.h"
#include "config/Configuracion.h"
#include "core/lobby/LimitesLobby.h"
#include "core/lobby/LobbyDelegate.h"
#include "core/scenes/MesaScene.h"
#include "event/DataChangeEvent.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"

namespace {

class EscenaLobby : public JuegoTest {
protected:
    // Index 0 is the login scene and the lobby sits right above it, also while a table scene is on
    // top. Without a lobby this is null, and the helpers below do not check for that.
    LobbyScene* escena() const { return dynamic_cast<LobbyScene*>(juego->sceneAt(1)); }
    DataProvider* lista() const { return escena()->listaJugadores_lista(); }
    QStringList nicks() const
    {
        QStringList r;
        // A null item is listed as "?", so it shows up as a failed comparison and not as a crash.
        for (int i = 0; i < lista()->size(); ++i)
            r << (lista()->getItem(i) ? lista()->getItem(i)->nickname() : QStringLiteral("?"));
        return r;
    }
    // In the lobby with these players online (ids from 201), the list ready.
    void conJugadores(const QStringList& nombres)
    {
        enElLobby();
        QStringList campos;
        for (int i = 0; i < nombres.size(); ++i)
            campos << QString::number(201 + i) << nombres[i] << "0"
                   << "1";
        llega("4", campos);
        llega("12", {});
        // Drops what entering the lobby has sent, so a test sees only the requests it causes
        // itself.
        link->clearSent();
    }
    // With equal nicknames the last one visited is returned, and with none the result is null.
    Jugador* jugador(const QString& nick) const
    {
        Jugador* r = nullptr;
        JugadoresOnline::forEach([&](Jugador* j) {
            if (j->nickname() == nick)
                r = j;
        });
        return r;
    }
};

const QStringList GENTE = {"ana", "Zoe", "MARIANA", "Beto", "juliana", "Ana", "", "carla"};

} // namespace

TEST_F(EscenaLobby, setUpAsksForPlayersAndTablesThenTheFavouritesOnceThePlayersAreReady)
{
    enElLobby();
    // The first five messages went out before the lobby's own set-up, so they are skipped. The
    // favourites are not asked for yet, because they wait for the list of players.
    EXPECT_EQ(link->sent().mid(5), QStringList({"4|", "9|", "12|"}));
    EXPECT_EQ(raiz.shell->delegate, dynamic_cast<LobbyDelegate*>(escena()));
    EXPECT_EQ(raiz.shell->delegateLista, dynamic_cast<LobbyDelegate*>(escena()));
    llega("4", {"201", "Beto", "0", "1", "202", "Ana", "0", "2"});
    EXPECT_EQ(link->sent().last(), "56|FAV");
    // The user's own player and the two: sorted once, by character code.
    EXPECT_EQ(nicks(), QStringList({"Ana", "Ana Maria", "Beto"}));
    // The table registry's readiness hands every table to the table list.
    raiz.shell->llamadas.clear();
    llega("12", {"m1", "1", "0", "-", "-", "200", "-", "4", "0", "con", "0", "0;1"});
    EXPECT_EQ(raiz.shell->llamadas, QStringList{"agregarMesa:m1"});
}

// The text is a regular expression and not a plain fragment: "ana" matches inside MARIANA and
// juliana, while "^a" leaves both out. A broken one such as "(" lists nobody but still counts as a
// filter. Empty text lifts the filter, and then even the player with an empty nickname is listed.
TEST_F(EscenaLobby, theSearchTextIsACaseInsensitivePatternOverTheRegistry)
{
    conJugadores(GENTE);
    struct Caso {
        QString texto;
        QStringList esperados;
        bool filtrado;
    };
    // The order is by character code, so capitals come before small letters and "Zoe" stands ahead
    // of "ana". "Ana Maria" is the user's own player and belongs to the registry like the others.
    const Caso casos[] = {
        {"ana", {"Ana", "Ana Maria", "MARIANA", "ana", "juliana"}, true},
        {"^a", {"Ana", "Ana Maria", "ana"}, true},
        {"(", {}, true},
        {"[", {}, true},
        {"", {"", "Ana", "Ana Maria", "Beto", "MARIANA", "Zoe", "ana", "carla", "juliana"}, false},
    };
    for (const Caso& c : casos) {
        escena()->listaJugadores_filtrar(c.texto);
        EXPECT_EQ(nicks(), c.esperados) << c.texto.toStdString();
        EXPECT_EQ(escena()->filtered(), c.filtrado) << c.texto.toStdString();
    }
}

TEST_F(EscenaLobby, anOverlongOrRunawayPatternListsNobodyAndNeverHangs)
{
    conJugadores(
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!"});
    // Nested repetition on a long near-match: the matcher's limit ends it as no match.
    escena()->listaJugadores_filtrar("^(a+)+$");
    // The run of a's can be split between the two repetitions in a huge number of ways, and the
    // final "!" makes each of them fail. The user's own player does not match either, so the list
    // is empty.
    EXPECT_EQ(nicks(), QStringList{});
    // Only the first characters of a pasted text are the pattern.
    escena()->listaJugadores_filtrar(QString(limitesLobby::MAX_PATRON_BUSQUEDA, 'a') + "zzz");
    // The nickname has no z, so the whole text would match nobody. One result proves that the
    // pattern was cut before the "zzz".
    EXPECT_EQ(lista()->size(), 1);
}

// Each word writes its line to the chat and then serves as an ordinary pattern too:
// "test_contarjugadores" matches nobody and empties the list, while "test_mesasopen" finds the
// player whose nickname contains it.
TEST_F(EscenaLobby, theThreeDiagnosticWordsWriteToTheLobbyChatAndThenFilter)
{
    conJugadores({"Beto", "test_mesasopen_fan"});
    llega("13", {"<b>m1</b>", "1", "201", "-", "200", "-", "4", "1", "3", "0;a;b", "2", ""});
    const QString ini = QLatin1String(Configuracion::FUENTE_TEXTO_CHAT_LOBBY);
    const QString fin = QLatin1String(Configuracion::FIN_FUENTE_COMUN);
    escena()->listaJugadores_filtrar("test_contarjugadores");
    // Three are the two players given above and the user's own.
    EXPECT_EQ(raiz.shell->chat.last(), ini + "3 Jugadores online" + fin);
    EXPECT_EQ(nicks(), QStringList{});
    EXPECT_TRUE(escena()->filtered());
    escena()->listaJugadores_filtrar("test_mesasopen");
    // Another player's table name is escaped before it meets the chat's markup.
    EXPECT_EQ(raiz.shell->chat.last(), ini + "&lt;b&gt;m1&lt;/b&gt; 1" + fin);
    EXPECT_EQ(nicks(), QStringList{"test_mesasopen_fan"});
    escena()->listaJugadores_filtrar("test_etiquetas");
    EXPECT_EQ(raiz.shell->chat.last(), ini + "Etiquetas: 7" + fin);
}

TEST_F(EscenaLobby, playersComingOnlineTakeTheirSortedPlaceUnlessAFilterIsShown)
{
    conJugadores({"Beto", "Zoe"});
    llega("5", {"301", "Carla", "1"});
    llega("5", {"302", "Beto", "1"}); // an equal nickname goes after the one listed
    EXPECT_EQ(nicks(), QStringList({"Ana Maria", "Beto", "Beto", "Carla", "Zoe"}));
    // The Beto listed first has ID 201, so finding 302 at index 2 shows that the newcomer went in
    // after him.
    EXPECT_EQ(lista()->getItem(2)->ID(), "302");
    escena()->listaJugadores_filtrar("o");
    // Otto would match the filter "o", yet he is not added while it is on. He appears once the
    // filter is lifted, because the list is then built again from the registry.
    llega("5", {"303", "Otto", "1"});
    EXPECT_EQ(nicks(), QStringList({"Beto", "Beto", "Zoe"}));
    // Going offline leaves the list also while it is filtered.
    llega("6", {"201"});
    // The Beto who left is 201, and the one still listed is 302.
    EXPECT_EQ(nicks(), QStringList({"Beto", "Zoe"}));
    escena()->listaJugadores_filtrar("");
    EXPECT_EQ(nicks(), QStringList({"Ana Maria", "Beto", "Carla", "Otto", "Zoe"}));
}

TEST_F(EscenaLobby, aPlayersUpdateIsAnnouncedAsAChangeOfThatItemUntilTearDown)
{
    conJugadores({"Beto"});
    QObject oyente;
    QList<QPointer<Jugador>> cambios;
    // The list also reports other kinds of change, so only the ones that concern an existing item
    // are recorded.
    lista()->addEventListener(DataChangeEvent::DATA_CHANGE, &oyente, [&](const platform::Event& e) {
        const auto* d = e.as<DataChangeEvent>();
        if (d && d->CType == DataChangeEvent::CHANGE)
            cambios << d->Items->value(0);
    });
    Jugador* beto = jugador("Beto");
    beto->dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    ASSERT_EQ(cambios.size(), 1);
    EXPECT_EQ(cambios[0], beto);
    // Called directly and not by popping the scene, so it is the tear-down itself that has to stop
    // the announcements. The second update must leave the count at 1.
    escena()->tearDown();
    beto->dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    EXPECT_EQ(cambios.size(), 1);
    // The listener refers to local variables, so it is removed before they go out of scope.
    lista()->removeListenersOf(&oyente);
}

// Showing favourites only sends the request, and the list changes when the answer arrives: IDs 203
// and 202 are Carla and Zoe, put in order of nickname. Removing one does not wait for an answer:
// the mark and the list entry go at once and the request goes out as well.
TEST_F(EscenaLobby, favouritesAreShownFromTheServersAnswerAndARemovedOneLeavesAtOnce)
{
    conJugadores({"Beto", "Zoe", "Carla"});
    escena()->listaJugadores_showFavs();
    EXPECT_EQ(link->sent(), QStringList{"56|FAV"});
    llega("56", {"FAV", "203", "202"});
    EXPECT_EQ(nicks(), QStringList({"Carla", "Zoe"}));
    EXPECT_TRUE(escena()->filtered());
    escena()->listaJugadores_removeFav(jugador("Zoe"));
    EXPECT_EQ(nicks(), QStringList{"Carla"});
    EXPECT_FALSE(jugador("Zoe")->favorito());
    escena()->listaJugadores_addFav(jugador("Beto"));
    EXPECT_TRUE(jugador("Beto")->favorito());
    EXPECT_EQ(link->sent().mid(1), QStringList({"49|202|FAV", "48|201|FAV"}));
}

// The last field of the block request is the reverse of the argument: blocking sends 0 and lifting
// the block sends 1.
TEST_F(EscenaLobby, requestsGoOutWithTheirArguments)
{
    conJugadores({"Beto"});
    Jugador* beto = jugador("Beto");
    escena()->listaJugadores_setBlock(beto, true);
    EXPECT_TRUE(beto->bloqueado());
    escena()->listaJugadores_setBlock(beto, false);
    escena()->listaJugadores_advSearch(18, 40, "F", "2");
    escena()->lobby_pedirSalirDeMesa(); // no current table: nothing
    EXPECT_EQ(link->sent(), QStringList({"8|201|0", "8|201|1", "42|1|18|40|F|-|2"}));
}

TEST_F(EscenaLobby, theAdvancedSearchResultDropsEmptyNicknamesAndIsSorted)
{
    conJugadores({"Zoe", "", "Beto"});
    // The result is handed over directly, without a message from the server. It includes a null
    // entry and a player with an empty nickname, and both have to be dropped before sorting.
    escena()->net_BusquedaReady({jugador("Zoe"), jugador(""), jugador("Beto"), nullptr});
    EXPECT_EQ(nicks(), QStringList({"Beto", "Zoe"}));
    EXPECT_TRUE(escena()->filtered());
}

TEST_F(EscenaLobby, aRoomChangeClosesTheLinkThenRestartsInThatRoomAndAnUnknownRoomClosesNothing)
{
    conJugadores({});
    // None of these is accepted as a room, and that has to be found out before the link is
    // touched. Closing it first would leave the user cut off with no room to restart in.
    for (const char* sala : {"3", "Sur", ""})
        escena()->listaJugadores_cambiarSala(sala);
    EXPECT_TRUE(raiz.salas.isEmpty());
    EXPECT_EQ(link->roomChanges(), 0);
    EXPECT_FALSE(link->closed());
    escena()->listaJugadores_cambiarSala("2");
    EXPECT_EQ(link->roomChanges(), 1);
    EXPECT_EQ(raiz.salas, QStringList{"2"});
}

TEST_F(EscenaLobby, logoutSwapsTheTopSceneForAVoluntaryLogout)
{
    enLaMesa();
    // The call goes to the lobby scene while a table scene stands above it. The logout scene takes
    // the place of the table scene, and the lobby stays where it was.
    escena()->lobby_Logout();
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene", "LogoutScene"}));
}

TEST_F(EscenaLobby, leavingAskedFromTheShellSendsTheCurrentTable)
{
    enLaMesa();
    link->clearSent();
    escena()->lobby_pedirSalirDeMesa();
    // The table name comes from the user's current table, since the call has no argument. Without
    // a current table the same call sends nothing.
    EXPECT_EQ(link->sent(), QStringList{"18|m7"});
}

TEST_F(EscenaLobby, eachRefusalOpensItsWindowAndUnknownCodesNone)
{
    enElLobby();
    // The code is the request number, an E and the error number, and both parts count: error 105
    // has a window for request 10 but none for 1023. A null name means that no window may open, as
    // for a bare request number without an error part.
    const std::pair<const char*, const char*> casos[] = {
        {"17E1000", "informarVidasInsuficientes"},
        {"17E101", "informarCreditosInsuficientes"},
        {"17E102", "informarPasswordInvalido"},
        {"17E103", nullptr},
        {"1023E1000", "informarVidasInsuficientes"},
        {"1023E105", nullptr},
        {"10E100", "informarNivelInsuficiente"},
        {"10E105", "informarNombreMesaYaExiste"},
        {"10E1000", "informarVidasInsuficientes"},
        {"10E102", nullptr},
        {"400E400", "informarErrorNickYaExiste"},
        {"400E101", nullptr},
        {"17", nullptr},
        {"10", nullptr},
        {"400", nullptr},
    };
    for (const auto& [error, ventana] : casos) {
        raiz.shell->llamadas.clear();
        llega("666", {error});
        EXPECT_EQ(raiz.shell->llamadas, ventana ? QStringList{ventana} : QStringList{}) << error;
    }
}

// The lobby goes on listening while it is covered. Tables opened and closed and players arriving
// must be in place when the user comes back, and handling them must not disturb the table scene on
// top.
TEST_F(EscenaLobby, underATableSceneTablesAndPlayersStillReachTheLobby)
{
    enLaMesa();
    llega("4", {"201", "Beto", "0", "1"});
    llega("12", {});
    raiz.shell->llamadas.clear();
    llega("13", {"m9", "1", "201", "-", "200", "-", "4", "1", "3", "0;a;b", "2", ""});
    llega("14", {"m9"});
    EXPECT_EQ(raiz.shell->llamadas, QStringList({"agregarMesa:m9", "mesaCerrada:m9"}));
    llega("5", {"305", "Dora", "1"});
    EXPECT_TRUE(lista()->contains(jugador("Dora")));
    EXPECT_EQ(juego->tiposEscenas().last(), "MesaScene");
}

TEST_F(EscenaLobby, tearDownClearsEveryLinkItSet)
{
    conJugadores({"Beto"});
    // Popping the scene runs its tear-down. The shell and the net dealer hold plain pointers to
    // the scene, so any of them left set would point to an object that is gone.
    juego->popScene();
    EXPECT_EQ(raiz.shell->delegate, nullptr);
    EXPECT_EQ(raiz.shell->delegateLista, nullptr);
    EXPECT_EQ(NetDealer::instance().lobbyDelegate(), nullptr);
    EXPECT_EQ(raiz.shell->llamadas.last(), "removeListenersClasificacion");
}

// At most one table scene stands on the lobby: the server may announce the user's join again (23,
// 27, 13, 19), and another table's join replaces the one shown, torn down first.
TEST_F(EscenaLobby, aJoinForTheTableShownChangesNothingAndAnotherTableReplacesIt)
{
    enElLobby();
    // Keeps only the starts and ends of play from the shell's record, in order, because other
    // calls are logged there too.
    const auto mesas = [this] {
        QStringList r;
        for (const QString& l : raiz.shell->llamadas)
            if (l.startsWith("jugar:") || l == "dejoDeJugar")
                r << l;
        return r;
    };
    // Gives an empty name when the top scene is not a table scene or has no table, so the check
    // fails without a crash.
    const auto mesaArriba = [this] {
        auto* m = dynamic_cast<MesaScene*>(juego->scene());
        return m && m->mesa() ? m->mesa()->nombre() : QString();
    };
    for (int i = 0; i < 3; ++i)
        llega("23", {"Burako", YO, "", "0", ""});
    llega("27", {"Burako"});
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene", "MesaScene"}));
    // Four announcements of the same table have started play just once.
    EXPECT_EQ(mesas(), QStringList({"jugar:Burako"}));

    llega("23", {"Otra", YO, "", "1", ""});
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene", "MesaScene"}));
    // The old table ends before the new one starts. In the reverse order the end would strike the
    // table just opened.
    EXPECT_EQ(mesas(), QStringList({"jugar:Burako", "dejoDeJugar", "jugar:Otra"}));
    EXPECT_EQ(mesaArriba(), "Otra");
    // The net dealer has room for one table delegate, and the scene torn down clears it. It must
    // therefore be set by the new scene after that, or the new table would get no messages.
    EXPECT_EQ(NetDealer::instance().mesaDelegate(), dynamic_cast<MesaNetDelegate*>(juego->scene()));

    llega("24", {"Otra", YO});
    EXPECT_EQ(juego->tiposEscenas(), QStringList({"LoginScene", "LobbyScene"}));
    EXPECT_EQ(mesas().last(), "dejoDeJugar");
    EXPECT_EQ(NetDealer::instance().mesaDelegate(), nullptr);
}
