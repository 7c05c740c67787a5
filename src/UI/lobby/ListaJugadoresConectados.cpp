/*
 * Builds the lobby's connected-players panel and turns its input into calls on a LobbyDelegate,
 * which supplies the list and carries out filters, favourites, blocks and room changes. Two states
 * steer it: busqueda_ tells whether a text search is applied, and estadoFavoritos_ tells what the
 * favourites buttons offer next. Actions work on the row selected in the container. A profile card
 * is asynchronous: the request waits for the player's update event or a timeout, whichever comes
 * first. The delegate may be absent, so calls to it are guarded.
 */
#include "UI/lobby/ListaJugadoresConectados.h"

#include "UI/Idioma.h"
#include "UI/Main.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ContenedorJugadoresConectados.h"
#include "UI/lobby/ContenedorSalas.h"
#include "UI/lobby/PanelBusquedaAvanzada.h"
#include "UI/lobby/PanelDatosJugador.h"
#include "UI/lobby/PanelLobby.h"
#include "UI/lobby/clipJugadorConectado.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/lobby/LobbyDelegate.h"
#include "event/JugadorEvent.h"
#include "model/Jugador.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>

namespace {

// Each row's y is built from the one above, so changing one height moves everything below it.
// Counted from the bottom of the title, the rows start at 4, 30, 190, 218 and 250.
constexpr double MARGEN = 10;
constexpr double Y_BUSCAR = PanelLobby::ALTO_TITULO + 4;
constexpr double Y_LISTA = Y_BUSCAR + 26;
constexpr double ALTO_LISTA = 154;
constexpr double Y_FAVORITOS = Y_LISTA + ALTO_LISTA + 6;
constexpr double Y_ACCIONES = Y_FAVORITOS + 28;
constexpr double Y_SALAS = Y_ACCIONES + 32;

// A clip of four frames with a label over them: the two favourites buttons.
platform::View* botonDeCuatro(const QString& nombre, const QStringList& frames, platform::View* padre)
{
    auto* b = new platform::View(nombre, padre);
    const QRectF caja(0, 0, 114, 22);
    for (const QString& f : frames) {
        // The look is chosen from the frame name's prefix: names starting with "rollOver" get the
        // lit face. A new frame must follow this naming to look hovered.
        const VisualBoton visual =
            f.startsWith(QLatin1String("rollOver")) ? VisualBoton::Encima : VisualBoton::Normal;
        b->addState(f, caja, [caja, visual](QPainter& p) {
            DibujoUI::cara(p, caja, EstiloBoton::Secundario, visual);
        });
    }
    TextoUI::Formato f;
    f.tamanio = 12;
    f.negrita = true;
    f.alineacion = Qt::AlignCenter;
    TextoUI::crear(QStringLiteral("etiqueta"), b, caja.adjusted(2, 3, -2, -2), f);
    // The label lies over the whole face; without this it could become the mouse target in place
    // of the button.
    b->setMouseChildren(false);
    b->setHandCursor(true);
    return b;
}

} // namespace

// Creates the controls from top to bottom and connects them to the handlers. The advanced search
// panel comes last because it must lie over the list, and language registration follows once all
// labelled controls exist.
ListaJugadoresConectados::ListaJugadoresConectados(platform::View* parent)
    : platform::View(QStringLiteral("listaJugadores"), parent)
{
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    titulo_->setName(QStringLiteral("etiquetaJugadores"));
    namespace VE = platform::ViewEvents;

    textoBuscar_ = new OurTextInput(QStringLiteral("textoBuscar"), this);
    textoBuscar_->setWidth(140);
    textoBuscar_->setHeight(20);
    textoBuscar_->setPos(MARGEN, Y_BUSCAR);
    textoBuscar_->addEventListener(VE::ENTER, this, [this](const platform::Event&) { alEnter(); });
    botonBuscar_ = BotonSimple::conIcono(QStringLiteral("botonBuscar"), QRectF(0, 0, 20, 20), Icono::Ojo,
                                         FormaBoton::Cuadrado, this);
    botonBuscar_->setPos(MARGEN + 144, Y_BUSCAR);
    botonBuscar_->setMouseChildren(false);
    botonBuscar_->addEventListener(VE::CLICK, this, [this](const platform::Event&) { alBotonBuscar(); });

    busquedaAvanzada_ =
        new BotonPresionable(QStringLiteral("botonBusquedaAvanzada"), {64, 20}, true, false, this);
    busquedaAvanzada_->setPos(ANCHO - MARGEN - 64, Y_BUSCAR);
    if (busquedaAvanzada_->etiqueta())
        busquedaAvanzada_->etiqueta()->setFontSize(12);
    busquedaAvanzada_->addEventListener(VE::CLICK, this,
                                        [this](const platform::Event&) { alternarBusquedaAvanzada(); });

    contenedor_ = new ContenedorJugadoresConectados(ANCHO - 2 * MARGEN, ALTO_LISTA, this);
    contenedor_->setPos(MARGEN, Y_LISTA);

    verFavoritos_ = botonDeCuatro(QStringLiteral("botonVerFavoritos"),
                                  {QStringLiteral("normalFavoritos"), QStringLiteral("rollOverFavoritos"),
                                   QStringLiteral("normalTodos"), QStringLiteral("rollOverTodos")},
                                  this);
    verFavoritos_->setPos(MARGEN, Y_FAVORITOS);
    agregarFavorito_ = botonDeCuatro(QStringLiteral("botonAgregarFavorito"),
                                     {QStringLiteral("normalAgregar"), QStringLiteral("rollOverAgregar"),
                                      QStringLiteral("normalBorrar"), QStringLiteral("rollOverBorrar")},
                                     this);
    agregarFavorito_->setPos(ANCHO - MARGEN - 114, Y_FAVORITOS);
    // Picks frame and label from the favourites state at the moment of the event. ESTADO_TODOS
    // means favourites are on show, so the first button offers "all" and the second offers
    // removal; in the other state they offer favourites and adding.
    const auto sobreFuera = [this](platform::View* b, bool sobre) {
        const bool todos = estadoFavoritos_ == QLatin1String(ESTADO_TODOS);
        if (b == verFavoritos_)
            mostrarFrame(b,
                         todos ? (sobre ? "rollOverTodos" : "normalTodos")
                               : (sobre ? "rollOverFavoritos" : "normalFavoritos"),
                         todos ? "verTodos" : "verFavoritos");
        else
            mostrarFrame(b,
                         todos ? (sobre ? "rollOverBorrar" : "normalBorrar")
                               : (sobre ? "rollOverAgregar" : "normalAgregar"),
                         todos ? "borrar" : "agregar");
    };
    for (platform::View* b : {verFavoritos_, agregarFavorito_}) {
        b->addEventListener(VE::MOUSE_OVER, this,
                            [b, sobreFuera](const platform::Event&) { sobreFuera(b, true); });
        b->addEventListener(VE::MOUSE_OUT, this,
                            [b, sobreFuera](const platform::Event&) { sobreFuera(b, false); });
    }
    verFavoritos_->addEventListener(VE::CLICK, this, [this](const platform::Event&) { alBotonFavoritos(); });
    agregarFavorito_->addEventListener(VE::CLICK, this,
                                       [this](const platform::Event&) { agregarOBorrarFavorito(); });

    // Three equal buttons share the inner width; the 8 pixels taken off are the two gaps of 4
    // between them.
    const double anchoAccion = (ANCHO - 2 * MARGEN - 8) / 3;
    // Makes one action button and binds its click to the member function passed in. The pointer
    // and this are captured by value, since the click comes long after this helper has gone.
    const auto accion = [&](const char* nombre, int i, void (ListaJugadoresConectados::*fn)()) {
        auto* b = new BotonPresionable(QString::fromLatin1(nombre), {anchoAccion, 26}, true, false, this);
        b->setPos(MARGEN + i * (anchoAccion + 4), Y_ACCIONES);
        b->setMouseChildren(false);
        if (b->etiqueta())
            b->etiqueta()->setFontSize(12);
        b->addEventListener(VE::CLICK, this, [this, fn](const platform::Event&) { (this->*fn)(); });
        return b;
    };
    mensajePrivado_ = accion("botonMensajePrivado", 0, &ListaJugadoresConectados::mensajePrivado);
    datosJugador_ = accion("botonDatosJugador", 1, &ListaJugadoresConectados::datosJugador);
    bloquear_ = accion("botonBloquearJugador", 2, &ListaJugadoresConectados::bloquear);
    // The private-message button stays pressed while its conversation lasts: no hover frames.
    mensajePrivado_->sacarListeners();
    // The advanced search button likewise stays pressed while its panel is open, so hover changes
    // must not overwrite that look.
    busquedaAvanzada_->sacarListeners();
    busquedaAvanzada_->setMouseChildren(false);

    salas_ = new ContenedorSalas({ANCHO - 2 * MARGEN, 22}, this);
    salas_->setPos(MARGEN, Y_SALAS);

    panelAvanzado_ = new PanelBusquedaAvanzada(
        [this](const PanelBusquedaAvanzada::Busqueda& b) {
            // The delegate is read when the search is made, not when the panel is built, so one
            // set later by setDelegate is used.
            if (delegate_)
                delegate_->listaJugadores_advSearch(b.edadMinima, b.edadMaxima, b.sexo, b.nivel);
        },
        [this] { llamadoCerrarPanelBusquedaAvanzada(); }, this);
    // Placed over the player list and hidden until alternarBusquedaAvanzada shows it.
    panelAvanzado_->setPos((ANCHO - PanelBusquedaAvanzada::ANCHO) / 2, Y_LISTA);
    panelAvanzado_->setVisible(false);

    mostrarFrame(verFavoritos_, "normalFavoritos", "verFavoritos");
    mostrarFrame(agregarFavorito_, "normalAgregar", "agregar");
    Idioma::registrar(this, &ListaJugadoresConectados::etiquetar);
}

ListaJugadoresConectados::~ListaJugadoresConectados()
{
    // Ends a waiting profile request, so neither its timer nor its player keeps a callback into
    // this view.
    olvidarPedidoDatos();
    // ChatManager is used through static calls and is not tied to this view's life, so the
    // listener added by mensajePrivado has to be removed here.
    ChatManager::removeListenersOf(this);
}

PanelDatosJugador* ListaJugadoresConectados::panelDatosJugador() const
{
    return panelDatos_;
}

// The container takes its data from the new delegate at once. A null delegate also detaches the
// list, and the buttons then have nobody to call.
void ListaJugadoresConectados::setDelegate(LobbyDelegate* delegate)
{
    delegate_ = delegate;
    contenedor_->setDataProvider(delegate_ ? delegate_->listaJugadores_lista() : nullptr);
}

// Returns the nicknames of the rows now on show, in the order the container gives its cells,
// leaving out cells without a player.
QStringList ListaJugadoresConectados::filasVisibles() const
{
    QStringList r;
    for (auto* fila : contenedor_->cellShown())
        if (fila->isVisible() && fila->y() > -ContenedorJugadoresConectados::ALTO_FILA / 2)
            if (Jugador* j = fila->jugador())
                r << j->nickname();
    return r;
}

void ListaJugadoresConectados::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("Jugadores"));
    mensajePrivado_->etiquetar(Idioma::getEtiqueta("MensajePrivado"));
    datosJugador_->etiquetar(Idioma::getEtiqueta("datosJugador"));
    bloquear_->etiquetar(Idioma::getEtiqueta("bloquearJugador"));
    busquedaAvanzada_->etiquetar(Idioma::getEtiqueta("busquedaAvanzada"));
    // The favourites labels depend on the state, so a change of language must work them out again
    // instead of going back to the initial texts.
    const bool todos = estadoFavoritos_ == QLatin1String(ESTADO_TODOS);
    if (auto* t = verFavoritos_->child<platform::TextField>(QStringLiteral("etiqueta")))
        t->setText(Idioma::getEtiqueta(todos ? "verTodos" : "verFavoritos"));
    if (auto* t = agregarFavorito_->child<platform::TextField>(QStringLiteral("etiqueta")))
        t->setText(Idioma::getEtiqueta(todos ? "borrar" : "agregar"));
}

// Changes frame and label together so they cannot disagree. The label is translated on each call,
// which also picks up the current language.
void ListaJugadoresConectados::mostrarFrame(platform::View* boton, const char* frame, const char* clave)
{
    boton->gotoState(QString::fromLatin1(frame));
    if (auto* t = boton->child<platform::TextField>(QStringLiteral("etiqueta")))
        t->setText(Idioma::getEtiqueta(clave));
}

// ---- the four transitions ----

void ListaJugadoresConectados::alEnter()
{
    // Enter on an applied search drops only the text filter and frees the box. The search button
    // goes further, through mostrarTodos, and also takes the favourites buttons back to their
    // normal state.
    if (busqueda_ == Busqueda::Hecha)
        dejarBusqueda();
    else
        buscar();
}

void ListaJugadoresConectados::alBotonBuscar()
{
    if (busqueda_ == Busqueda::Hecha)
        mostrarTodos();
    else
        buscar();
}

// The state names what the button offers, so ESTADO_TODOS leads to showing everybody and the other
// state to showing favourites.
void ListaJugadoresConectados::alBotonFavoritos()
{
    if (estadoFavoritos_ == QLatin1String(ESTADO_TODOS))
        mostrarTodos();
    else
        mostrarFavoritos();
}

void ListaJugadoresConectados::buscar()
{
    // Closing the advanced panel also clears the filter, so it has to happen before the new text
    // is applied; done afterwards it would undo this search.
    if (panelAvanzado_->isVisible())
        alternarBusquedaAvanzada();
    const QString texto = textoBuscar_->text();
    // An empty box starts no search, though an open advanced panel has been closed by then.
    if (texto.isEmpty())
        return;
    textoBuscar_->setText(QString());
    // The box stays cleared and disabled while the search is applied; liberarBusqueda is what
    // enables it again. The text was copied beforehand, so clearing the box does not lose it.
    textoBuscar_->setEnabled(false);
    textoBuscar_->etiqueta()->clearFocus();
    if (delegate_)
        delegate_->listaJugadores_filtrar(texto);
    busqueda_ = Busqueda::Hecha;
}

// Returns the search box to use without touching the filter. Callers reset the filter themselves.
void ListaJugadoresConectados::liberarBusqueda()
{
    textoBuscar_->setEnabled(true);
    busqueda_ = Busqueda::Libre;
}

// An empty text asks the delegate for the unfiltered list.
void ListaJugadoresConectados::dejarBusqueda()
{
    if (delegate_)
        delegate_->listaJugadores_filtrar(QString());
    liberarBusqueda();
}

void ListaJugadoresConectados::mostrarFavoritos()
{
    if (delegate_)
        delegate_->listaJugadores_showFavs();
    // Favourites are on show from here on, and the state records the next offer, which is "all".
    // The Borrar frame goes with it because agregarOBorrarFavorito now removes.
    estadoFavoritos_ = QString::fromLatin1(ESTADO_TODOS);
    mostrarFrame(verFavoritos_, "normalTodos", "verTodos");
    mostrarFrame(agregarFavorito_, "normalBorrar", "borrar");
}

// The common way back from both a search and the favourites: it clears the filter, frees the box
// and returns both favourites buttons to their first frames.
void ListaJugadoresConectados::mostrarTodos()
{
    if (delegate_)
        delegate_->listaJugadores_filtrar(QString());
    liberarBusqueda();
    estadoFavoritos_ = QString::fromLatin1(ESTADO_NORMAL);
    mostrarFrame(verFavoritos_, "normalFavoritos", "verFavoritos");
    mostrarFrame(agregarFavorito_, "normalAgregar", "agregar");
}

// ---- actions on the selected player ----

Jugador* ListaJugadoresConectados::otroSeleccionado() const
{
    Jugador* j = contenedor_->selectedItem();
    // Gives null for no selection and also for the user's own row, so favourites, blocking and
    // private messages cannot be aimed at oneself.
    return j && !Usuario::soyYo(j) ? j : nullptr;
}

void ListaJugadoresConectados::agregarOBorrarFavorito()
{
    Jugador* j = otroSeleccionado();
    if (!j || !delegate_)
        return;
    // Uses the same state that chose the button's label, so the action matches the text the user
    // pressed.
    if (estadoFavoritos_ == QLatin1String(ESTADO_TODOS))
        delegate_->listaJugadores_removeFav(j);
    else
        delegate_->listaJugadores_addFav(j);
}

void ListaJugadoresConectados::bloquear()
{
    Jugador* j = otroSeleccionado();
    // Asks for the opposite of the player's present state, so one button both blocks and unblocks.
    if (j && delegate_)
        delegate_->listaJugadores_setBlock(j, !j->bloqueado());
}

void ListaJugadoresConectados::mensajePrivado()
{
    Jugador* j = otroSeleccionado();
    if (!j)
        return;
    // The button is pressed and the clean listener attached before the new target is announced, so
    // a clean event raised during that announcement still releases the button.
    mensajePrivado_->seleccionar();
    ChatManager::addEventListener(QString::fromLatin1(ChatManager::EVENT_CLEAN_PRIV_TARGET), this,
                                  [this](const platform::Event&) { mensajePrivado_->deseleccionar(); });
    ChatManager::dispatchEvent(JugadorEvent(QString::fromLatin1(ChatManager::EVENT_NEW_PRIV_TARGET), j));
}

// Drops the waiting request: listener, player and timer together. It may be called with nothing
// pending, as the destructor and each new press do; a zero esperaDatos_ stands for no timer.
void ListaJugadoresConectados::olvidarPedidoDatos()
{
    if (pedidoDatos_)
        pedidoDatos_->removeEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this);
    pedidoDatos_ = nullptr;
    platform::Services::scheduler().cancel(esperaDatos_);
    esperaDatos_ = 0;
}

void ListaJugadoresConectados::datosJugador()
{
    // Takes the selection directly and not through otroSeleccionado, so the user's own card can be
    // opened as well.
    Jugador* j = contenedor_->selectedItem();
    if (!j)
        return;
    // One request at a time: a new press replaces the one waiting.
    olvidarPedidoDatos();
    pedidoDatos_ = j;
    j->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                        [this, j](const platform::Event&) { alDatosRecibidos(j); });
    // Limits the wait: without an answer within ESPERA_DATOS_MS the request is forgotten, and an
    // update arriving later opens no card.
    esperaDatos_ = platform::Services::scheduler().callLater(
        ESPERA_DATOS_MS,
        [this] {
            qCDebug(lcUi) << "profile answer not received: no card";
            // This timer has already fired, so its id is cleared first and olvidarPedidoDatos is
            // not left to cancel it.
            esperaDatos_ = 0;
            olvidarPedidoDatos();
        },
        this);
    // Asked for last, with listener and timer in place, so even an answer given during this call
    // is caught and ends the timer.
    j->update();
}

void ListaJugadoresConectados::alDatosRecibidos(Jugador* j)
{
    // Ignores an answer from a player who is no longer the one waited for.
    if (j != pedidoDatos_)
        return;
    // Ends the request before the card is built; otherwise each later update of this player would
    // open another one.
    olvidarPedidoDatos();
    // The card belongs in the shell, two levels up. If that is missing it goes to the parent, and
    // failing that to this view.
    platform::View* shell = parentView() ? parentView()->parentView() : nullptr;
    auto* card = new PanelDatosJugador();
    card->setPos(X_TARJETA, Y_TARJETA);
    card->cargarDatos(j, false);
    (shell ? shell : (parentView() ? parentView() : this))->addChild(card);
    panelDatos_ = card;
    bringToFront();
}

// Opening only shows the panel and raises it, leaving the current filter alone. Closing also
// removes the filter.
void ListaJugadoresConectados::alternarBusquedaAvanzada()
{
    if (!panelAvanzado_->isVisible()) {
        panelAvanzado_->setVisible(true);
        panelAvanzado_->bringToFront();
        busquedaAvanzada_->seleccionar();
        // Raises the whole list among its siblings too, since raising the panel only orders it
        // within this view.
        bringToFront();
    } else {
        panelAvanzado_->setVisible(false);
        llamadoCerrarPanelBusquedaAvanzada();
    }
}

// Shared by the toggle and the panel's own close callback, so both release the button and return
// to the unfiltered list.
void ListaJugadoresConectados::llamadoCerrarPanelBusquedaAvanzada()
{
    busquedaAvanzada_->deseleccionar();
    if (delegate_)
        delegate_->listaJugadores_filtrar(QString());
}

// ---- rooms ----

void ListaJugadoresConectados::updateSalas()
{
    if (!Servidor::configurado())
        return;
    // Filled only while empty, so repeated calls just select the current room again without
    // duplicating entries.
    if (salas_->numItems() == 0) {
        const QStringList pares = Servidor::salas();
        // The list holds two strings per room, handed over with the second one first. A leftover
        // single string is skipped: five strings give two rooms.
        for (int i = 0; i + 1 < pares.size(); i += 2)
            salas_->addItem(pares.at(i + 1), pares.at(i));
    }
    // Chosen before listening: the first choice is no room change.
    salas_->setSelectedIndex(Servidor::salaActual().toInt() - 1);
    // The flag keeps the listener single however often this is called; a second one would ask for
    // each room change twice.
    if (!escuchandoSalas_) {
        escuchandoSalas_ = true;
        salas_->addEventListener(QString::fromLatin1(ContenedorSalas::EVENT_CHANGE), this,
                                 [this](const platform::Event&) { alCambiarSala(); });
    }
}

void ListaJugadoresConectados::alCambiarSala()
{
    const QString sala = salas_->selectedValue();
    // No selection, or choosing the room the user is already in, asks for nothing.
    if (sala.isNull() || sala == Servidor::salaActual())
        return;
    // Conga outside the app changes room through the page: the lobby is logged out first, then
    // Main asks the page for the room. All other cases let the delegate change it in place.
    if (!Opciones::isApp() && Opciones::modalidad().contains(QLatin1String("conga"))) {
        if (delegate_)
            delegate_->lobby_Logout();
        if (Main* main = Main::getInstance())
            main->pedirCambioSalaAPagina(sala);
        return;
    }
    if (delegate_)
        delegate_->listaJugadores_cambiarSala(sala);
}
