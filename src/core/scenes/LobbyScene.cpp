/*
 * Connects the lobby's views with the player and table registries and with the server's answers.
 * Set-up registers for each registry's ready event; when it comes, the handler switches to single
 * arrivals and departures and loads what the registry already holds. Searches, favourites and
 * search answers replace the whole player list and set filtered_, which keeps later arrivals out
 * of it until an empty search. A join event unwinds the scene stack to the lobby and pushes the
 * table. Tear-down removes the listeners and delegates before the base class finishes, because the
 * view is reached through the owner.
 */
#include "core/scenes/LobbyScene.h"

#include "ComunicacionLogicaServidor/ErrorCode.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "config/air/AdsManager.h"
#include "config/air/Facebook.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "core/lobby/LimitesLobby.h"
#include "core/lobby/VistaLobby.h"
#include "core/net/NetDealer.h"
#include "core/scenes/LogoutScene.h"
#include "core/scenes/MesaScene.h"
#include "event/DataChangeEvent.h"
#include "event/JugadorEvent.h"
#include "event/MesaEvent.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/Log.h"
#include "platform/View.h"

#include <QRegularExpression>

namespace {

QString tipo(const char* t)
{
    return QString::fromLatin1(t);
}

// A line for the lobby chat in its own text style.
QString lineaChat(const QString& texto)
{
    // The text goes in as it is, markup included, so a caller with text from other players must
    // escape it first, as diagnostico() does with table names.
    return QLatin1String(Configuracion::FUENTE_TEXTO_CHAT_LOBBY) + texto +
           QLatin1String(Configuracion::FIN_FUENTE_COMUN);
}

} // namespace

// The scene is passed to the list as its parent, which ties the list's lifetime to the scene's;
// nothing here deletes it by hand.
LobbyScene::LobbyScene() : baseScene(QString::fromLatin1(TYPE)), listaJugadores_(new DataProvider(this)) {}

LobbyScene::~LobbyScene() = default;

VistaLobby* LobbyScene::lobbyUI() const
{
    // Null without an owner or without a lobby view. Callers ask again each time and test the
    // result instead of keeping the pointer.
    return owner() ? owner()->lobbyUI() : nullptr;
}

void LobbyScene::setUp(Juego* owner)
{
    // Comes first because lobbyUI() below works through owner().
    baseScene::setUp(owner);
    VistaLobby* lobby = lobbyUI();
    // Without a view only the view calls are left out; the listeners, the dealer and the
    // registries are still set up.
    if (lobby) {
        lobby->setDelegateListaJugadores(this);
        lobby->registrarDatosUsuario();
    }
    Usuario::addEventListener(tipo(Usuario::EVENT_JOIN_MESA), this,
                              [this](const platform::Event& e) { onUserJoin(e); });
    NetDealer& dealer = NetDealer::instance();
    // The scene is the delegate before the dealer starts the player and table set-up, so answers
    // to it have a receiver. The ready listeners are added after those two calls, so an event
    // raised inside them would come before its listener exists.
    dealer.setLobbyDelegate(this);
    dealer.setupJugadores();
    dealer.setupMesas();
    JugadoresOnline::addEventListener(tipo(JugadoresOnline::EVENT_READY), this,
                                      [this](const platform::Event& e) { onJugadoresReady(e); });
    MesasOnline::addEventListener(tipo(MesasOnline::EVENT_READY), this,
                                  [this](const platform::Event& e) { onMesasReady(e); });
    if (lobby) {
        lobby->askMeta();
        lobby->setDelegate(this);
        lobby->addListenersClasificacion();
        lobby->updateSalas();
        lobby->registerSaldo();
        lobby->registrarUsuarioOpciones();
        lobby->setupLayout();
        lobby->initRules();
        lobby->initListaMesas();
        lobby->cargarValoresCrearMesa();
    }
    AdsManager::init(Opciones::AdMob_ID(), owner->stage());
    Facebook::inviteFriends(true);
    if (lobby) {
        lobby->updateRankings();
        if (Opciones::needsUpdate())
            lobby->informarNuevaVersion();
    }
    // Raised without waiting for the server, after the view has added its ranking listeners above,
    // so they start from whatever the ranking holds now.
    Ranking::dispatchEvent(Evento(tipo(Ranking::EVENT_UPDATED)));
}

void LobbyScene::tearDown()
{
    // The listeners' lambdas capture this scene, so one left behind could call into it after its
    // destruction.
    Usuario::removeListenersOf(this);
    JugadoresOnline::removeListenersOf(this);
    MesasOnline::removeListenersOf(this);
    // Each player's updates too: a torn-down scene no longer writes into its list.
    JugadoresOnline::forEach([this](Jugador* j) { j->removeListenersOf(this); });
    if (VistaLobby* lobby = lobbyUI()) {
        lobby->setDelegateListaJugadores(nullptr);
        lobby->setDelegate(nullptr);
        lobby->removeListenersClasificacion();
    }
    // hayInstancia() is asked first so that tear-down does not call instance() when there is no
    // dealer. The delegate is cleared only while it is still this scene; one registered since then
    // stays.
    if (NetDealer::hayInstancia() && NetDealer::instance().lobbyDelegate() == this)
        NetDealer::instance().setLobbyDelegate(nullptr);
    // Last, because lobbyUI() above still needs the owner.
    baseScene::tearDown();
}

// ---- the player list ----

void LobbyScene::onJugadoresReady(const platform::Event&)
{
    // The ready event is handled once; from here on the list follows single arrivals and
    // departures. Players who came before this point are picked up by the walk over the registry
    // below.
    JugadoresOnline::removeEventListener(tipo(JugadoresOnline::EVENT_READY), this);
    JugadoresOnline::addEventListener(tipo(JugadoresOnline::EVENT_PLAYER_ONLINE), this,
                                      [this](const platform::Event& e) { onJugadorOnline(e); });
    JugadoresOnline::addEventListener(tipo(JugadoresOnline::EVENT_PLAYER_OFFLINE), this,
                                      [this](const platform::Event& e) { onJugadorOffline(e); });
    // Every player, one sort and one change of the list: a change per player would lay the
    // list out ten thousand times in a crowded lobby.
    QList<Jugador*> jugadores;
    JugadoresOnline::forEach([&](Jugador* j) {
        // Every registered player is followed, including one kept out of the list by an empty
        // nickname or a filter.
        seguir(j);
        if (!filtered_ && !j->nickname().isEmpty())
            jugadores.append(j);
    });
    listaJugadores_->resetItems(jugadores, QLatin1String(CAMPO_ORDEN));
    // The answer changes the shown list only if listaJugadores_showFavs() has registered its
    // listener.
    NetDealer::instance().listFavoritos();
}

void LobbyScene::onJugadorOnline(const platform::Event& e)
{
    const auto* je = e.as<JugadorEvent>();
    // The event holds a guarded pointer, which reads as null if the player has been destroyed; the
    // wrong event type ends in the same early return.
    Jugador* j = je ? je->jugador.data() : nullptr;
    if (!j)
        return;
    seguir(j);
    // A filtered list is left as the search produced it. contains() stops a player announced twice
    // from getting a second row.
    if (!filtered_ && !j->nickname().isEmpty() && !listaJugadores_->contains(j))
        insertarOrdenado(j);
}

void LobbyScene::onJugadorOffline(const platform::Event& e)
{
    const auto* je = e.as<JugadorEvent>();
    Jugador* j = je ? je->jugador.data() : nullptr;
    if (!j)
        return;
    // Leaving ends the following begun by seguir(), and the row goes whether or not a filter is
    // on.
    j->removeListenersOf(this);
    listaJugadores_->removeItem(j);
}

void LobbyScene::seguir(Jugador* jugador)
{
    // The lambda holds a guarded pointer, so it does nothing once the player is gone. The change
    // is raised on the list, not on the player, so a view that listens to the list alone can
    // redraw that row.
    QPointer<Jugador> j(jugador);
    // One listener per owner and type: a second registration is ignored.
    jugador->addEventListener(tipo(Jugador::EVENT_UPDATED), this, [this, j](const platform::Event&) {
        if (j)
            listaJugadores_->dispatchEvent(DataChangeEvent(
                DataChangeEvent::DATA_CHANGE, DataChangeEvent::CHANGE, DataChangeEvent::Items_t{j}));
    });
}

void LobbyScene::insertarOrdenado(Jugador* jugador)
{
    // After every equal nickname, where a stable sort of the appended player would put it.
    const QString clave = jugador->nickname();
    // Binary search in a list already in case-sensitive nickname order: entries before desde are
    // not greater than the key, entries from hasta on are. Adding Beto to Ana, Beto, Beto, Carla
    // tests index 2 (equal, desde becomes 3), then index 3 (Carla is greater, hasta becomes 3) and
    // inserts at 3. An empty list skips the loop and inserts at 0.
    int desde = 0;
    int hasta = listaJugadores_->size();
    while (desde < hasta) {
        // The midpoint is always below hasta, so each pass shrinks the range and the loop ends;
        // this form also avoids adding two large indices.
        const int medio = desde + (hasta - desde) / 2;
        Jugador* otro = listaJugadores_->getItem(medio);
        // A null entry counts as an empty nickname and so sorts before every named player.
        const QString claveOtro = otro ? otro->nickname() : QString();
        if (QString::compare(clave, claveOtro, Qt::CaseSensitive) < 0)
            hasta = medio;
        else
            desde = medio + 1;
    }
    listaJugadores_->insertItem(desde, jugador);
}

DataProvider* LobbyScene::listaJugadores_lista()
{
    // Hands out the scene's own list, not a copy: later changes show through it, and the caller
    // must not delete it.
    return listaJugadores_;
}

// Answers a few fixed words typed into the player search with a line in the main chat. It does not
// stop the search: listaJugadores_filtrar() goes on to use the same word as a pattern.
void LobbyScene::diagnostico(const QString& texto)
{
    VistaLobby* lobby = lobbyUI();
    if (!lobby)
        return;
    if (texto == QLatin1String("test_contarjugadores")) {
        lobby->addToMainChat(
            lineaChat(QString::number(JugadoresOnline::count()) + QStringLiteral(" Jugadores online")));
    } else if (texto == QLatin1String("test_mesasopen")) {
        // Table names are other players' texts: escaped before they meet the chat's markup.
        MesasOnline::forEach([lobby](Mesa* m) {
            lobby->addToMainChat(
                lineaChat(m->nombre().toHtmlEscaped() + QLatin1Char(' ') + QString::number(m->estado())));
        });
    } else if (texto == QLatin1String("test_etiquetas")) {
        lobby->addToMainChat(
            lineaChat(QStringLiteral("Etiquetas: ") + QString::number(lobby->etiquetasConsultadas())));
    }
}

void LobbyScene::listaJugadores_filtrar(const QString& texto)
{
    diagnostico(texto);
    QList<Jugador*> jugadores;
    if (texto.isEmpty()) {
        JugadoresOnline::forEach([&](Jugador* j) { jugadores.append(j); });
    } else {
        // The user's own pattern: capped in length; an invalid one matches nobody, and a match
        // that runs past the matcher's limits reports no match.
        QRegularExpression patron(texto.left(limitesLobby::MAX_PATRON_BUSQUEDA),
                                  QRegularExpression::CaseInsensitiveOption);
        if (patron.isValid()) {
            // One pattern is matched against every online player, so it is compiled up front.
            patron.optimize();
            JugadoresOnline::forEach([&](Jugador* j) {
                // The match may lie anywhere in the nickname and ignores case: "an" finds both Ana
                // and Juan.
                if (patron.match(j->nickname()).hasMatch())
                    jugadores.append(j);
            });
        } else {
            qCDebug(lcLobby) << "player search: not a valid pattern";
        }
    }
    listaJugadores_->resetItems(jugadores, QLatin1String(CAMPO_ORDEN));
    // Any text counts as a filter, even an invalid pattern that emptied the list; only an empty
    // search lets arrivals in again.
    filtered_ = !texto.isEmpty();
}

void LobbyScene::listaJugadores_addFav(Jugador* jugador)
{
    if (!jugador)
        return;
    jugador->setFavorito(true);
    NetDealer::instance().addFavorito(jugador);
}

void LobbyScene::listaJugadores_removeFav(Jugador* jugador)
{
    if (!jugador)
        return;
    jugador->setFavorito(false);
    listaJugadores_->removeItem(jugador);
    NetDealer::instance().removeFavorito(jugador);
}

void LobbyScene::listaJugadores_showFavs()
{
    // Added before the request so that the answer finds it. Calling this again adds no second
    // listener, since registrations are one per owner and type.
    JugadoresOnline::addEventListener(tipo(JugadoresOnline::EVENT_FAV_UPDATED), this,
                                      [this](const platform::Event& e) { onFavoritosActualizados(e); });
    NetDealer::instance().listFavoritos();
}

void LobbyScene::onFavoritosActualizados(const platform::Event&)
{
    QList<Jugador*> favoritos;
    JugadoresOnline::forEach([&](Jugador* j) {
        if (j->favorito())
            favoritos.append(j);
    });
    listaJugadores_->resetItems(favoritos, QLatin1String(CAMPO_ORDEN));
    // Favourites count as a filter, so a player who comes online does not slip in among them.
    filtered_ = true;
}

void LobbyScene::listaJugadores_setBlock(Jugador* jugador, bool bloquear)
{
    if (!jugador)
        return;
    // The flag must be set before the dealer is called: bloquearJugador() gets only the player, so
    // the new state has to be on it already.
    jugador->setBloqueado(bloquear);
    // The dealer sends "0" for a player now blocked and "1" for one now free.
    NetDealer::instance().bloquearJugador(jugador);
}

void LobbyScene::listaJugadores_advSearch(double edadMinima, double edadMaxima, const QString& sexo,
                                          const QString& nivel)
{
    // Nothing is returned here; the players found come back later through net_BusquedaReady().
    NetDealer::instance().busquedaAvanzada(edadMinima, edadMaxima, sexo, nivel);
}

void LobbyScene::net_BusquedaReady(const QList<Jugador*>& jugadores)
{
    QList<Jugador*> encontrados;
    // Null entries and players without a nickname are dropped before the sort by nickname.
    for (Jugador* j : jugadores)
        if (j && !j->nickname().isEmpty())
            encontrados.append(j);
    listaJugadores_->resetItems(encontrados, QLatin1String(CAMPO_ORDEN));
    filtered_ = true;
}

void LobbyScene::listaJugadores_cambiarSala(const QString& sala)
{
    Juego* juego = owner();
    // A room the room list does not hold keeps the connection: nothing is closed for it.
    if (!juego || !Servidor::tieneSala(sala)) {
        qCDebug(lcLobby) << "room change to a room not in the room list refused";
        return;
    }
    NetDealer::instance().cambiarSala();
    // The restart tears this scene down: nothing of it is touched afterwards.
    juego->raiz().gotoSala(sala);
}

void LobbyScene::lobby_pedirSalirDeMesa()
{
    // The user must be configured before the table is asked for. This only sends the request; no
    // scene is popped here.
    if (Usuario::configurado() && Usuario::mesa())
        NetDealer::instance().leaveMesa();
}

void LobbyScene::lobby_Logout()
{
    if (Juego* juego = owner())
        juego->swapScene(Factory::crearLogoutScene(true));
}

void LobbyScene::inviteFriends()
{
    Facebook::inviteFriends(true);
}

// ---- the table feed ----

void LobbyScene::onMesasReady(const platform::Event&)
{
    // The same handover as for players: the ready event is handled once, then single changes take
    // over.
    MesasOnline::removeEventListener(tipo(MesasOnline::EVENT_READY), this);
    MesasOnline::addEventListener(tipo(MesasOnline::EVENT_MESA_CREATED), this,
                                  [this](const platform::Event& e) { onMesaCreada(e); });
    MesasOnline::addEventListener(tipo(MesasOnline::EVENT_MESA_REMOVED), this,
                                  [this](const platform::Event& e) { onMesaRemovida(e); });
    // The view is tested after the listeners are in place. They look it up again on each event, so
    // a view missing now does not stop later tables from being shown.
    VistaLobby* lobby = lobbyUI();
    if (!lobby)
        return;
    MesasOnline::forEach([lobby](Mesa* m) { lobby->agregarMesa(m); });
}

void LobbyScene::onMesaCreada(const platform::Event& e)
{
    const auto* me = e.as<MesaEvent>();
    VistaLobby* lobby = lobbyUI();
    if (me && me->mesa && lobby)
        lobby->agregarMesa(me->mesa);
}

void LobbyScene::onMesaRemovida(const platform::Event& e)
{
    const auto* me = e.as<MesaEvent>();
    VistaLobby* lobby = lobbyUI();
    if (me && me->mesa && lobby)
        lobby->mesaCerrada(me->mesa);
}

// ---- joining a table ----

// One table scene at most stands on this scene: a join for the table already shown changes
// nothing, and a join for another table tears the shown one down before the new one is set up.
void LobbyScene::onUserJoin(const platform::Event&)
{
    Juego* juego = owner();
    Mesa* mesa = Usuario::configurado() ? Usuario::mesa() : nullptr;
    if (!juego || !mesa)
        return;
    // The cast gives null when the top scene is no table scene, and the join then goes on.
    if (const auto* arriba = dynamic_cast<const MesaScene*>(juego->scene());
        arriba && arriba->mesa() == mesa) {
        qCDebug(lcLobby) << "join for the table already shown: nothing to do";
        return;
    }
    // The lobby must be found before anything is popped, or the loop below would empty the whole
    // stack looking for it. With login, lobby and table A on the stack, a join for table B finds
    // the lobby at 1, pops A and pushes B, leaving login, lobby, table B.
    bool enLaPila = false;
    for (int i = 0; i < juego->numScenes() && !enLaPila; ++i)
        enLaPila = juego->sceneAt(i) == this;
    if (!enLaPila) {
        qCDebug(lcLobby) << "join while the lobby is not on the stack: no table opened";
        return;
    }
    while (juego->scene() && juego->scene() != this)
        juego->popScene();
    // Tested again because popping tears scenes down, and the loop also ends when no scene is
    // left.
    if (juego->scene() == this)
        juego->pushScene(Factory::crearMesaScene(mesa));
}

// ---- refusals ----

void LobbyScene::informarRechazo(const QString& errorText, std::initializer_list<CasoRechazo> casos)
{
    VistaLobby* lobby = lobbyUI();
    // The first case with the refusal's code decides, and its member pointer names the view's
    // report to call.
    const QString codigo = ErrorCode::getCode(errorText);
    for (const CasoRechazo& c : casos)
        if (codigo == c.codigo) {
            // A known code without a view still returns, so the debug line below is kept for codes
            // not in the list.
            if (lobby)
                (lobby->*c.informe)();
            return;
        }
    qCDebug(lcLobby) << "a refusal whose code shows nothing:" << errorText.left(16);
}

void LobbyScene::error_IntegrarMesa(const QString& errorText)
{
    using E = ErrorCode;
    // Each caller lists the codes it can show; a wrong password is one only when joining.
    informarRechazo(errorText, {{E::ERROR_VIDAS_INSUFICIENTES, &VistaLobby::informarVidasInsuficientes},
                                {E::ERROR_CREDITOS_INSUFICIENTES, &VistaLobby::informarCreditosInsuficientes},
                                {E::ERROR_PASSWORD_INVALIDO, &VistaLobby::informarPasswordInvalido}});
}

void LobbyScene::error_CrearMesa(const QString& errorText)
{
    using E = ErrorCode;
    // Creating shares the first two reports with joining and adds the level and the table name
    // already in use.
    informarRechazo(errorText, {{E::ERROR_VIDAS_INSUFICIENTES, &VistaLobby::informarVidasInsuficientes},
                                {E::ERROR_CREDITOS_INSUFICIENTES, &VistaLobby::informarCreditosInsuficientes},
                                {E::ERROR_NIVEL_INSUFICIENTE, &VistaLobby::informarNivelInsuficiente},
                                {E::ERROR_NOMBRE_YA_EXISTE, &VistaLobby::informarNombreMesaYaExiste}});
}

void LobbyScene::error_cambiarNick(const QString& errorText)
{
    // Every other code gets the general report here, then goes through informarRechazo() too,
    // which matches nothing and logs it. A taken nickname skips this block and gets its own report
    // alone.
    if (ErrorCode::getCode(errorText) != ErrorCode::ERROR_NICK_YA_EXISTE) {
        if (VistaLobby* lobby = lobbyUI())
            lobby->informarErrorCambioNick();
    }
    informarRechazo(errorText, {{ErrorCode::ERROR_NICK_YA_EXISTE, &VistaLobby::informarErrorNickYaExiste}});
}

void LobbyScene::exitoCambioNick()
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->exitoCambioNick();
}

void LobbyScene::habilitarCambioNick()
{
    // The dealer calls this after storing the price of the change, so the view can already read
    // it.
    if (VistaLobby* lobby = lobbyUI())
        lobby->habilitarCambioNick();
}
