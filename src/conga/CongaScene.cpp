/*
 * Passes dealer news to the table views and view requests back to the dealer. The netConga_
 * methods find the frame, layout, hand or deck view anew on each call, and a missing view simply
 * drops the call. The mesaConga_ methods do the same with the dealer. setUp and tearDown link and
 * unlink both sides and switch activa_, on which the end-of-match panels and the re-entry answer
 * depend.
 */
#include "conga/CongaScene.h"

#include "ComunicacionLogicaServidor/ErrorCode.h"
#include "JuegoParticular/RumyErrorCodes.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "config/Usuario.h"
#include "conga/CongaDealer.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/TextField.h"

#include <cmath>

namespace {

// Pairs an error code with the key under which Idioma finds the label; the key itself is not what
// the user reads.
struct EtiquetaError {
    QLatin1StringView codigo;
    const char* clave;
};
// The codes that show a label, and their labels.
constexpr EtiquetaError ETIQUETAS_ERROR[] = {
    {RumyErrorCodes::ERROR_NO_PUEDE_CORTAR, "todaviaNoPuedeCortar"},
    {RumyErrorCodes::ERROR_JUEGO_INVALIDO, "juegoNoValido"},
    {RumyErrorCodes::ERROR_NO_PUEDE_COLOCAR, "noPuedeColocarCarta"},
    {RumyErrorCodes::ERROR_NO_ES_TU_TURNO, "noEsTurno"},
    {RumyErrorCodes::ACCION_NO_CORRECTA, "accionNoCorrecta"},
};

} // namespace

CongaScene::CongaScene(Mesa* mesa) : MesaScene(mesa) {}

CongaDealer* CongaScene::congaGameDealer()
{
    // instance() gives a reference and so cannot report that there is no dealer; that has to be
    // asked first. The cast then rules out a dealer of another game.
    if (!NetDealer::hayInstancia())
        return nullptr;
    return dynamic_cast<CongaDealer*>(&NetDealer::instance());
}

LayoutJuegoGral* CongaScene::layoutGral() const
{
    return dynamic_cast<LayoutJuegoGral*>(mesaLayout());
}

CongaLayout* CongaScene::congaLayout() const
{
    // First link of the chain that the hand and deck lookups build on. A missing lobby, frame or
    // conga layout gives null here, and therefore null for congaBaza and mazoConga too.
    if (!lobbyUI())
        return nullptr;
    LayoutJuegoGral* marco = layoutGral();
    return marco ? dynamic_cast<CongaLayout*>(marco->layoutParticular()) : nullptr;
}

CongaBaza* CongaScene::congaBaza() const
{
    CongaLayout* a = congaLayout();
    return a ? a->congaBaza() : nullptr;
}

MazoConga* CongaScene::mazoConga() const
{
    CongaBaza* b = congaBaza();
    return b ? b->mazoConga() : nullptr;
}

int CongaScene::indiceDe(Jugador* jugador) const
{
    CongaLayout* a = congaLayout();
    // With no layout or no player the index is 0, so callers can pass it on without a test.
    return a && jugador ? a->puestoDe(jugador) : 0;
}

void CongaScene::setUp(Juego* owner)
{
    // The base sets up first, then the dealer starts listening and the layout gets its delegate.
    // activa_ turns true last, once both sides are linked.
    MesaScene::setUp(owner);
    if (CongaDealer* d = congaGameDealer())
        d->setUpConga();
    if (CongaLayout* a = congaLayout())
        a->setCongaGameDelegate(this);
    activa_ = true;
}

void CongaScene::tearDown()
{
    // Cleared before anything is unlinked, so a delayed winners call or a late re-entry answer
    // finds the scene inactive. The base tear-down comes last, mirroring setUp.
    activa_ = false;
    if (CongaDealer* d = congaGameDealer())
        d->tearDownCongaGame();
    if (CongaLayout* a = congaLayout())
        a->setCongaGameDelegate(nullptr);
    MesaScene::tearDown();
}

void CongaScene::mesa_respuestaConfirmacionPartido(const QStringList& argumentos)
{
    MesaScene::mesa_respuestaConfirmacionPartido(argumentos);
    // Runs after the base has handled the confirmation; the score markers are then laid out for
    // the table's number of players.
    if (LayoutJuegoGral* marco = layoutGral(); marco && mesa())
        marco->setMarcadoresPuntajeSimple(mesa()->cantJugadores());
}

// ---- from the dealer ----

void CongaScene::netConga_repartirCartas(const QList<Carta>& cartas)
{
    // The frame gets a pointer to the caller's list, which is only sure to exist during this call.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevaRonda(&cartas);
}

void CongaScene::netConga_setMuestra(const Carta& carta, Jugador* jugador)
{
    CongaBaza* b = congaBaza();
    if (!b)
        return;
    // A card without a player starts the pile, so the hand view is cleared before the card is
    // added. A card with a player joins what is already on the table.
    if (!jugador)
        b->limpiar();
    b->agregarCartaPozo(carta, jugador);
}

void CongaScene::netConga_limpiarPozo()
{
    if (MazoConga* m = mazoConga())
        m->limpiarPozo();
}

void CongaScene::netConga_habilitarTirarCarta()
{
    if (CongaBaza* b = congaBaza())
        b->habilitarCartas();
}

void CongaScene::netConga_habilitarRobarMazo()
{
    if (MazoConga* m = mazoConga())
        m->habilitarRobarMazo();
}

void CongaScene::netConga_habilitarRobarMuestra()
{
    if (MazoConga* m = mazoConga())
        m->habilitarRobarPozo();
}

void CongaScene::netConga_habilitarCortar()
{
    if (CongaBaza* b = congaBaza())
        b->habilitarCortar();
}

void CongaScene::netConga_habilitarBajarJuegos()
{
    if (CongaBaza* b = congaBaza())
        b->habilitarBajarJuegos();
}

void CongaScene::netConga_habilitarColocar()
{
    if (CongaBaza* b = congaBaza())
        b->habilitarColocar();
}

void CongaScene::netConga_habilitarPasar()
{
    if (CongaBaza* b = congaBaza())
        b->habilitarPasar();
}

void CongaScene::netConga_avisoRobaCarta(const Carta& carta, Jugador* jugador)
{
    // The user's own draw needs the card, since it goes into the hand. For another player the deck
    // view gets only the seat index, and the card is not used.
    if (Usuario::soyYo(jugador)) {
        if (CongaBaza* b = congaBaza())
            b->robarCartaPozo(carta);
        return;
    }
    if (MazoConga* m = mazoConga())
        m->robarPozo(indiceDe(jugador));
}

void CongaScene::netConga_avisoCartaMazoUsuario(const Carta& carta)
{
    if (CongaBaza* b = congaBaza())
        b->robarCartaMazo(carta);
}

void CongaScene::netConga_avisoCartaMazoJugador(Jugador* jugador)
{
    if (MazoConga* m = mazoConga())
        m->robarMazoJugador(indiceDe(jugador));
}

void CongaScene::netConga_avisoTiraCartaUsuario(const Carta& carta)
{
    if (CongaBaza* b = congaBaza())
        b->tiraCartaUsuario(carta);
}

void CongaScene::netConga_avisoTiraCartaJugador(const Carta& carta, Jugador* jugador)
{
    if (CongaBaza* b = congaBaza())
        b->jugadorTiraCarta(carta, jugador);
}

void CongaScene::netConga_avisoCortaUsuario()
{
    if (CongaBaza* b = congaBaza())
        b->cortaUsuario();
}

void CongaScene::netConga_avisoCortaJugador(Jugador* jugador)
{
    if (CongaBaza* b = congaBaza())
        b->cortaJugador(jugador);
}

void CongaScene::netConga_avisoExponerJuego(Jugador* jugador, int numero, const QList<Carta>& cartas)
{
    CongaBaza* b = congaBaza();
    if (!b)
        return;
    // Done only for the user's own meld, and before the meld is handed on. Melds exposed by others
    // leave this setting alone.
    if (Usuario::soyYo(jugador))
        b->deshabilitarLevantarJuegos();
    b->avisoExponerJuego(jugador, numero, cartas);
}

void CongaScene::netConga_avisoColocar(Jugador* coloca, Jugador* dueno, int numero,
                                       const QList<Carta>& cartas, const QList<bool>& nuevas)
{
    if (CongaBaza* b = congaBaza())
        b->avisoColocar(coloca, dueno, numero, cartas, nuevas);
}

void CongaScene::netConga_avisoValidarJuego(int numero, bool valido, const QList<Carta>& cartas)
{
    if (CongaBaza* b = congaBaza())
        b->validarJuego(numero, valido, cartas);
}

void CongaScene::netConga_cantCartasMazo(int cantidad)
{
    if (MazoConga* m = mazoConga())
        m->setCantCartasMazo(cantidad);
}

void CongaScene::netConga_numeroCartasJugador(Jugador* jugador, int cantidad)
{
    if (CongaLayout* a = congaLayout())
        a->avisoCantidadCartasJugador(jugador, cantidad);
}

void CongaScene::netConga_setPuntaje(Jugador* jugador, int puntos)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    // A player without a marker is skipped. The value is loaded before the marker becomes visible,
    // so an old score does not show first.
    if (MarcadorPuntajeSimpleTrick* m = marco->getMarcadorPuntajeSimpleJugador(jugador)) {
        m->cargarValor(puntos);
        m->setVisible(true);
    }
}

void CongaScene::netConga_avisoPerdedor(Jugador* jugador)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    if (MarcadorPuntajeSimpleTrick* m = marco->getMarcadorPuntajeSimpleJugador(jugador)) {
        // Hidden before it is cleared, the reverse of the order used when a score is set.
        m->setVisible(false);
        m->limpiar();
    }
}

void CongaScene::netConga_avisoBonus(Jugador* jugador, int cantidad)
{
    if (CongaLayout* a = congaLayout())
        a->avisoBonus(jugador, cantidad);
}

void CongaScene::netConga_avisoConga(Jugador* jugador)
{
    if (CongaLayout* a = congaLayout())
        a->avisoConga(jugador);
}

void CongaScene::netConga_avisoMazoAgotadoUltimaVez()
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevoMensajeJuego(Idioma::getEtiqueta(QStringLiteral("mazoAgotadoUltimaVez")), {},
                                 AVISO_ULTIMO_MAZO_MS / 1000);
}

void CongaScene::netConga_avisoVueltaMazo()
{
    if (MazoConga* m = mazoConga())
        m->darVueltaPozo();
}

void CongaScene::netConga_avisoPozoApuesta(double cantidad)
{
    if (MazoConga* m = mazoConga())
        m->mostrarPozoApuesta(cantidad);
}

void CongaScene::netConga_avisoReenganche(int puntos, int restantes)
{
    if (CongaLayout* a = congaLayout())
        a->avisoReenganche(puntos, restantes);
}

void CongaScene::netConga_avisoRespuestaReenganche(Jugador* jugador, bool acepto)
{
    if (CongaLayout* a = congaLayout())
        a->avisoRespuestaReenganche(jugador, acepto);
}

void CongaScene::netConga_avisoEsperandoReenganche()
{
    if (CongaLayout* a = congaLayout())
        a->avisoEsperandoReenganche();
}

void CongaScene::netConga_avisoCantidadReenganches(int cantidad)
{
    // The data panel is a separate lookup inside the layout and can be missing even when the
    // layout is there.
    if (CongaLayout* a = congaLayout())
        if (DatosCongaLayout* d = a->datosConga())
            d->setReenganches(cantidad);
}

void CongaScene::netConga_ganadoresOrdenados(const QStringList& argumentos)
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ganadoresOrdenados(argumentos);
}

bool CongaScene::puedeMostrarFin() const
{
    // The winners arrive by a delayed call, so the scene may have been torn down by then. A
    // position of -1 means the user has no seat at this table, and such a user gets no end panel.
    // The table is tested before it is used.
    if (!activa_ || !mesa() || mesa()->posJugador(Usuario::jugador()) == -1)
        return false;
    return congaLayout() && layoutGral() && layoutGral()->panelGanadorAbandono();
}

void CongaScene::mostrarSaldos()
{
    // Has no null tests of its own: it may be called only after puedeMostrarFin has returned true.
    PanelGanadorAbandono* p = layoutGral()->panelGanadorAbandono();
    p->diferenciaSaldo(Usuario::difSaldo(), Usuario::saldo());
    // The rating is shown without its fraction, cut and not rounded: 1520.9 becomes 1520.
    p->diferenciaRanking(Usuario::difElo(), std::trunc(Usuario::elo()));
}

void CongaScene::netConga_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    if (!puedeMostrarFin())
        return;
    LayoutJuegoGral* marco = layoutGral();
    PanelGanadorAbandono* p = marco->panelGanadorAbandono();
    // The state is chosen before the button is asked for, and the button may be missing. A click
    // on it ends up in conga_confirmarPartido, which confirms the next match.
    p->gotoState(QStringLiteral("revancha"));
    p->setTimer(-1);
    if (BotonComun* b = p->botonRevancha()) {
        b->etiquetar(Idioma::getEtiqueta(QStringLiteral("aceptarRevancha")));
        // One handler however many times the panel is set up.
        b->addEventListener(
            platform::ViewEvents::CLICK, this, [this](const platform::Event&) { conga_confirmarPartido(); },
            platform::Hold::Weak, QByteArrayLiteral("congaRevancha"));
    }
    marco->ganadoresJuego(jugadores, usuarioGano, true);
    // The description is hidden after a normal win; the abandonment variant shows it. Each sets it
    // explicitly, because both use the same panel.
    if (p->descripcion())
        p->descripcion()->setVisible(false);
    mostrarSaldos();
}

void CongaScene::netConga_ganadoresAbandono(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    if (!puedeMostrarFin())
        return;
    LayoutJuegoGral* marco = layoutGral();
    PanelGanadorAbandono* p = marco->panelGanadorAbandono();
    // Uses another panel state than a normal win and attaches no rematch handler here.
    p->gotoState(QStringLiteral("comun"));
    marco->ganadoresJuego(jugadores, usuarioGano, true);
    if (p->descripcion())
        p->descripcion()->setVisible(true);
    mostrarSaldos();
}

void CongaScene::net_finPartido()
{
    if (CongaLayout* a = congaLayout())
        a->limpiarMesa();
}

// ---- from the views ----

void CongaScene::mesaConga_enviarPeticion(const QString& palabra, const std::optional<Carta>& carta)
{
    // Like the other forwarding methods below, this does nothing when the current dealer is not a
    // conga one, and the view is not told.
    if (CongaDealer* d = congaGameDealer())
        d->enviarPeticion(palabra, carta);
}

void CongaScene::mesaConga_enviarCortar(const QString& texto)
{
    if (CongaDealer* d = congaGameDealer())
        d->enviarCortar(texto);
}

void CongaScene::mesaConga_enviarBajarJuego(const QStringList& lista)
{
    if (CongaDealer* d = congaGameDealer())
        d->bajarJuego(lista);
}

void CongaScene::mesaConga_enviarColocar(int numero, const QStringList& lista)
{
    if (CongaDealer* d = congaGameDealer())
        d->colocarCartas(numero, lista);
}

void CongaScene::mesaConga_validarJuego(const QList<Carta>& cartas, int numero)
{
    // A number of -1 is passed on unchanged; the dealer then leaves it out and sends only the
    // cards.
    if (CongaDealer* d = congaGameDealer())
        d->enviarJuegoAValidarV2(cartas, numero);
}

void CongaScene::mesaConga_levantarJuego(int numero)
{
    if (CongaDealer* d = congaGameDealer())
        d->enviarLevantarJuego(numero);
}

void CongaScene::mesaConga_enviarValidarCartas(const QString& texto)
{
    if (CongaDealer* d = congaGameDealer())
        d->enviarCartasValidar(texto);
}

void CongaScene::mesa_responderReenganche(const QString& respuesta)
{
    // A window answered after the scene left the table sends nothing.
    if (!activa_)
        return;
    if (CongaDealer* d = congaGameDealer())
        d->enviarRespuestaReenganche(respuesta);
}

void CongaScene::conga_confirmarPartido()
{
    // A click on the rematch button takes the same route as an ordinary match confirmation, with a
    // positive answer.
    mesaLayout_confirmarPartido(true);
}

// ---- errors ----

void CongaScene::error_accionError(const QString& error)
{
    // Errors come as text from which the code is extracted. A listed code shows its label and
    // calls errorAccion on the hand; an invalid meld, for example, shows the juegoNoValido label.
    // A code not listed shows nothing here.
    const QString codigo = ErrorCode::getCode(error);
    CongaBaza* b = congaBaza();
    for (const EtiquetaError& e : ETIQUETAS_ERROR) {
        if (codigo != e.codigo)
            continue;
        if (LayoutJuegoGral* marco = layoutGral())
            marco->mensajeError(Idioma::getEtiqueta(QLatin1StringView(e.clave)));
        if (b)
            b->errorAccion();
        break;
    }
    // Runs for every error, listed or not, and after errorAccion when both apply, so the hand gets
    // its clean-up call even without a label.
    if (b)
        b->errorCleanUp();
}
