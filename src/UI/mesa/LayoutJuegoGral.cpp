/*
 * Runs the table screen around the area of the game being played: seats, marks, balloons, message
 * lines, chat, gifts and end panels. setupLayout brings in the area and the winners panels, setUp
 * ties the frame to one Mesa, and tearDown unties it. Model positions become seat numbers through
 * getPuesto and fixPuesto, where 1 to 6 are places on screen and 0 means no seat. Panel clicks go
 * back to the scene through enlace_, which looks up delegate_ at each call. The steps share mesa_,
 * isPlaying_ and four timer ids, which cancelarPendientes clears between tables.
 */
#include "UI/mesa/LayoutJuegoGral.h"

#include "UI/Capas.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPestana.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/DestinatariosRegalo.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/LecturaFinPartido.h"
#include "UI/mesa/LimitesMesa.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/mesa/MensajeJuego.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/mesa/PanelRevancha.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/mesa/SitioGlobo.h"
#include "UI/mesa/TablaPuntaje.h"
#include "UI/mesa/VentanaConfirmarPartido.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "core/scenes/MesaScene.h"
#include "event/AnimationEvent.h"
#include "event/JugadorEvent.h"
#include "event/JugadorPosEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

using platform::View;
using Capa = Capas::Mesa;
namespace E = platform::ViewEvents;

LayoutJuegoGral::LayoutJuegoGral(View* parent) : View(QStringLiteral("mesaLayout"), parent)
{
    construir();
    // This panel gets no parent here. ganadoresJuego adds it to the frame at the first
    // abandonment, and until then the destructor is responsible for it.
    panelGanadorAbandono_ =
        Factory::registrada() ? Factory::crearPanelGanadoresAbandono() : new PanelGanadorAbandono();
    panelGanadorAbandono_->setName(QStringLiteral("panelGanadorAbandono"));
    panelGanadorAbandono_->setVisible(false);
    Capas::poner(panelGanadorAbandono_, Capa::Ventanas);
    // The calls are filled in before enlace_ is handed to the panels.
    crearEnlace();
    panelGanadorAbandono_->setEnlace(enlace_);
    ventanaConfirmar_->setEnlace(enlace_);
    panelAnimaciones_->setEnlace(enlace_);
    chatMesa_->setMarco(this);
    // The gift's path for one player: the buying panel's event asks destinatarios_ for a receiver,
    // these seat buttons let the user choose one, and the choice goes out through
    // enlace_.enviarAnimacion.
    QList<BotonInvisible*> botones(std::begin(botones_), std::end(botones_));
    destinatarios_ = new DestinatariosRegalo(
        botones, [this](int puesto) { return jugadorEnPuesto(puesto); },
        [this](const QString& regalo, Jugador* destino) {
            if (enlace_.enviarAnimacion)
                enlace_.enviarAnimacion(regalo, destino);
        },
        this);
    panelAnimaciones_->addEventListener(
        QString::fromLatin1(PanelAnimaciones::EVENT_COMPRAR_ANIMACION_CON_DESTINATARIO), this,
        [this](const platform::Event& e) {
            if (const auto* ev = e.as<AnimationEvent>())
                destinatarios_->pedirDestinatario(ev->animID);
        });
    botonAnimaciones_->addEventListener(E::CLICK, this,
                                        [this](const platform::Event&) { alternarPanelAnimaciones(); });
    setVisible(false);
    ocultarMarcas();
    Idioma::registrar(this, &LayoutJuegoGral::etiquetar);
    // The gift button is for the web build only.
    botonAnimaciones_->setVisible(!Opciones::isApp());
}

void LayoutJuegoGral::crearEnlace()
{
    // Each call reaches the scene linked at that moment: none after the tear-down unlinks it.
    enlace_.confirmarPartido = [this](bool si) {
        if (delegate_)
            delegate_->mesaLayout_confirmarPartido(si);
    };
    enlace_.publicar = [this](const QString& imagen, const QString& descripcion, const QString& caption,
                              int tipo) {
        if (delegate_)
            delegate_->FBPublish(imagen, descripcion, caption, tipo);
    };
    enlace_.enviarAnimacion = [this](const QString& animacion, Jugador* destino) {
        if (delegate_)
            delegate_->mesaLayout_enviarAnimacion(animacion, destino);
    };
    enlace_.activarAnimaciones = [this](bool on) {
        if (delegate_)
            delegate_->mesaLayout_activarAnimaciones(on);
    };
    enlace_.reiniciarMarcadorPuntos = [this] {
        // The area is looked up when the call is made, so this still works after setupLayout has
        // replaced it.
        if (area())
            area()->limpiarPuntos();
    };
    enlace_.ocultarTablaPuntaje = [this] {
        if (TablaPuntaje* t = tablaPuntaje())
            t->ocultar();
    };
}

LayoutJuegoGral::~LayoutJuegoGral()
{
    // The listeners on the table and the players capture this frame, so they go first. The
    // abandonment panel is deleted by hand only while it has no parent; once added, it goes with
    // the frame's other children.
    dejarDeEscuchar();
    if (panelGanadorAbandono_ && !panelGanadorAbandono_->parentItem())
        delete panelGanadorAbandono_.data();
}

LayoutParticularJuego* LayoutJuegoGral::layoutParticular() const
{
    return area() ? area()->comoLayoutParticular() : nullptr;
}

PanelGanadores* LayoutJuegoGral::panelGanadores() const
{
    return panelGanadores_;
}

PanelGanadoresOrdenados* LayoutJuegoGral::panelGanadoresOrdenados() const
{
    return panelGanadoresOrdenados_;
}

PanelGanadorAbandono* LayoutJuegoGral::panelGanadorAbandono() const
{
    return panelGanadorAbandono_;
}

PanelRevancha* LayoutJuegoGral::panelRevancha() const
{
    return panelRevancha_;
}

BotonInvisible* LayoutJuegoGral::botonInvisible(int puesto) const
{
    // The array starts at seat 2, as the user's own seat has no such button: seat 2 is index 0 and
    // seat 6 is index 4.
    return puesto >= 2 && puesto <= 6 ? botones_[puesto - 2] : nullptr;
}

GloboDialogo* LayoutJuegoGral::globoDialogo(int puesto) const
{
    // Unlike the seat buttons, the balloons start at seat 1, which sits at index 0.
    return puesto >= 1 && puesto <= 6 ? globos_[puesto - 1] : nullptr;
}

TablaPuntaje* LayoutJuegoGral::tablaPuntaje() const
{
    return area() ? area()->tablaPuntaje() : nullptr;
}

Jugador* LayoutJuegoGral::jugadorEnPuesto(int puesto) const
{
    PuestoJugador* p = getPuestoAt(puesto);
    // With an invalid table size fixPuesto returns the bare offset, which could pass for a seat
    // number, so that case is refused before getPuesto is used.
    if (!p || !mesa_ || !cantidadValida())
        return nullptr;
    Jugador* j = p->jugador();
    // Only whoever sits there now: a seat view keeps its last player after he leaves.
    return j && mesa_->posJugador(j) >= 0 && getPuesto(j) == puesto ? j : nullptr;
}

bool LayoutJuegoGral::esUsuario(const Jugador* jugador) const
{
    return jugador && Usuario::configurado() && Usuario::soyYo(jugador);
}
void LayoutJuegoGral::setChatMesa(ChatMesa* chat)
{
    // Takes ownership of the new chat and deletes the old one. The same chat or null changes
    // nothing, which also keeps the current chat from being deleted under its own pointer.
    if (!chat || chat == chatMesa_)
        return;
    chat->setName(QStringLiteral("chatMesa"));
    chat->setPos(chatMesa_->pos());
    chat->setMarco(this);
    Capas::poner(chat, Capa::Chat);
    // The old chat serves as the reference for the place among its siblings, as it did for the
    // position, so it can be deleted only after this.
    addChildBehind(chat, chatMesa_);
    delete chatMesa_;
    chatMesa_ = chat;
}

void LayoutJuegoGral::etiquetar()
{
    child<platform::TextField>(QStringLiteral("etiquetaNombreMesa"))->setText(Idioma::getEtiqueta("Mesa"));
    child<platform::TextField>(QStringLiteral("etiquetaApuesta"))->setText(Idioma::getEtiqueta("apuesta"));
    child<platform::TextField>(QStringLiteral("etiquetaCosto"))->setText(Idioma::getEtiqueta("costo"));
    popUpDuplico_->child<platform::TextField>(QStringLiteral("texto"))
        ->setText(Idioma::getEtiqueta("apuestaDuplicada"));
}

void LayoutJuegoGral::ocultarMarcas()
{
    // The names are put together from a base and a seat number, such as "marcadorTrick3", so the
    // children must exist for seats 1 to 6 in each of the three families.
    for (int i = 1; i <= 6; ++i)
        for (const char* base : {"marcadorTrick", "marcadorPuntaje", "marcadorPuntajeSimple"})
            vista(QString::fromLatin1(base) + QString::number(i))->setVisible(false);
}

void LayoutJuegoGral::setDelegate(MesaScene* escena)
{
    // Null unlinks the scene: the calls in enlace_ that go to it test delegate_ each time and then
    // do nothing.
    delegate_ = escena;
}

MesaScene* LayoutJuegoGral::delegate() const
{
    return delegate_;
}

void LayoutJuegoGral::setupLayout()
{
    // A second set-up replaces the earlier area and panels.
    delete areaVista_.data();
    delete panelGanadores_.data();
    delete panelGanadoresOrdenados_.data();
    View* vista = Factory::crearLayoutParticular();
    // area_ and areaVista_ are two faces of one object, the table interface and the view. They are
    // set together or both left null, and the rest of the code leans on that when it tests one and
    // uses the other.
    area_ = dynamic_cast<AreaMesa*>(vista);
    areaVista_ = area_ ? vista : nullptr;
    if (!area_) {
        qCDebug(lcMesa) << "the factory's table area is no table area; the frame goes without one";
        delete vista;
    } else {
        areaVista_->setName(QStringLiteral("juegoParticular"));
        areaVista_->setPos(SITIO_AREA);
        // Over the frame's backdrop, under the seats, marks and message lines.
        Capas::poner(areaVista_, Capa::Pano);
        // Index 0 puts the area at the start of the frame's children.
        addChildAt(areaVista_, 0);
    }
    if (area()) {
        // The user's trick counter sits on the own hand.
        if (View* baza = area()->vistaBaza();
            baza && !baza->child<MarcadorTrick>(QStringLiteral("marcadorTrick"))) {
            // Added only where the hand brings no counter of its own. getMarcadorTrick later finds
            // either one by this name.
            auto* propio = new MarcadorTrick(QStringLiteral("marcadorTrick"), baza);
            propio->setVisible(false);
        }
    }
    // The panel's three ways out: abandoning answers no, the rematch button answers yes, and
    // closing leaves the answer to the rematch panel.
    panelGanadores_ = Factory::crearPanelGanadores();
    panelGanadores_->setName(QStringLiteral("panelGanadores"));
    panelGanadores_->setVisible(false);
    panelGanadores_->setEnlace(enlace_);
    add(Capas::poner(panelGanadores_, Capa::Ventanas));
    panelGanadores_->botonAbandonar()->addEventListener(
        E::CLICK, this, [this](const platform::Event&) { salirDelPanelGanadores(false); });
    panelGanadores_->botonRevancha()->addEventListener(
        E::CLICK, this, [this](const platform::Event&) { salirDelPanelGanadores(true); });
    // Not every winners panel has this button. ganadoresJuego looks for the same child to decide
    // whether the table is cleared at once.
    if (View* cerrar = panelGanadores_->child(QStringLiteral("botonCerrar")))
        cerrar->addEventListener(E::CLICK, this, [this](const platform::Event&) { ponerPanelRevancha(); });
    panelGanadoresOrdenados_ = new PanelGanadoresOrdenados();
    panelGanadoresOrdenados_->setName(QStringLiteral("panelGanadoresOrdenados"));
    panelGanadoresOrdenados_->setVisible(false);
    panelGanadoresOrdenados_->setEnlace(enlace_);
    add(Capas::poner(panelGanadoresOrdenados_, Capa::Ventanas));
    panelGanadoresOrdenados_->botonCerrar()->addEventListener(
        E::CLICK, this, [this](const platform::Event&) { ponerPanelRevancha(); });
}

void LayoutJuegoGral::setUp(Mesa* mesa)
{
    // The old table's listeners are removed through mesa_, so this must come before the pointer
    // changes.
    if (mesa_)
        dejarDeEscuchar();
    mesa_ = mesa;
    // Nothing pending of an earlier table shows over this one.
    cancelarPendientes();
    destinatarios_->ocultar();
    for (int i = 1; i <= 6; ++i) {
        for (const char* base : {"flor", "cartaTirada", "mazo", "marcadorPuntaje"})
            vista(QString::fromLatin1(base) + QString::number(i))->setVisible(false);
        globos_[i - 1]->ocultar();
        puestos_[i - 1]->setVisible(false);
    }
    globoError_->ocultar();
    ventanaConfirmar_->cerrar();
    // The state of the last table is wiped before the new players are placed;
    // actualizarJugadoresDeMesa below shows again just the seats that are taken.
    for (const char* nombre : {"popUpDuplicoApuesta", "panelAnimaciones", "mazoRobar", "muestra"})
        vista(QString::fromLatin1(nombre))->setVisible(false);
    // The gift button takes clicks from the first turn on.
    botonAnimaciones_->setMouseEnabled(false);
    mensaje_->ocultar();
    yaMostreGanadores_ = false;

    platform::Scheduler& reloj = platform::Services::scheduler();
    // The welcome line waits in a timer whose id is kept, so leaving the table before it fires
    // cancels it.
    bienvenida_ = reloj.callLater(
        MS_BIENVENIDA, [this] { escribirBienvenida(); }, this);

    // A null table is accepted: the header, the listeners and the seats are then skipped, while
    // the rest of the frame is still reset.
    llenarCabecera();
    if (mesa_) {
        mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), this,
                                [this](const platform::Event& e) {
                                    if (const auto* ev = e.as<JugadorPosEvent>())
                                        alEntrarJugador(ev->jugador, ev->pos);
                                });
        mesa_->addEventListener(QString::fromLatin1(Mesa::EVENT_LEAVE_JUGADOR), this,
                                [this](const platform::Event& e) {
                                    if (const auto* ev = e.as<JugadorPosEvent>())
                                        alSalirJugador(ev->jugador, ev->pos);
                                });
    }
    if (Jugador* yo = Usuario::configurado() ? Usuario::jugador() : nullptr) {
        yo->addEventListener(QString::fromLatin1(Jugador::EVENT_CHAT_UPDATED), this,
                             [this, yo](const platform::Event&) { habilitacionChatJugador(yo); });
        // Noting the user here, before the seats are filled, keeps alEntrarJugador from adding a
        // second chat listener when it meets him at the table.
        escuchados_.append(yo);
    }
    // Players who sat down before the listeners were added raise no join event, so each position
    // is run through the join or leave step now.
    actualizarJugadoresDeMesa();

    if (area()) {
        area()->setUp(mesa_);
        // The user's trick counter stands under the own name, beside the user's score marks, off
        // the hand and the trump card, wherever the family put the hand.
        if (View* baza = area()->vistaBaza())
            if (View* propio = baza->child(QStringLiteral("marcadorTrick")))
                propio->setPos(baza->mapFromItem(this, SITIO_TRICK_PROPIO));
    }
    setVisible(true);
    isPlaying_ = false;

    // The end panels and the area are cleared last, after the seats, so nothing of an earlier
    // match remains in view when play begins.
    ocultarPanelesFin();
    if (area()) {
        area()->limpiarMesa();
        area()->limpiarPuntos();
    }
}

void LayoutJuegoGral::cancelarPendientes()
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    // Setting each id to 0 after the cancel matters to ganadoresPendientes, which reads 0 as
    // nothing pending.
    for (platform::TimerId* id : {&bienvenida_, &alFrente_, &ganadores_, &ocultarDuplico_}) {
        reloj.cancel(*id);
        *id = 0;
    }
    // The panels keep timers of their own, which the four ids do not cover. Each is guarded
    // because the winners panels exist only from setupLayout on.
    if (panelGanadores_) {
        panelGanadores_->cancelarProgramados();
        panelGanadores_->detenerCountdown();
    }
    if (panelGanadoresOrdenados_)
        panelGanadoresOrdenados_->cancelarProgramados();
    if (panelGanadorAbandono_) {
        panelGanadorAbandono_->cancelarProgramados();
        panelGanadorAbandono_->setTimer(0);
    }
}

void LayoutJuegoGral::ocultarPanelesFin()
{
    if (panelGanadoresOrdenados_)
        panelGanadoresOrdenados_->setVisible(false);
    PanelRevancha::quitar(panelRevancha_);
    if (panelGanadorAbandono_)
        panelGanadorAbandono_->setVisible(false);
    if (panelGanadores_)
        panelGanadores_->setVisible(false);
}

void LayoutJuegoGral::escribirBienvenida()
{
    // The timer has fired, so its id is forgotten before anything else, even when the table is
    // gone.
    bienvenida_ = 0;
    if (!mesa_)
        return;
    // The table name is another player's text: escaped before it meets the chat's markup.
    const QString nombre = platform::TextField::escapeMarkup(mesa_->nombre());
    chatMesa_->addToMainChat(QString::fromLatin1(Configuracion::FUENTE_MENSAJE_BIENVENIDA_MESA) +
                             QStringLiteral("« ") + Idioma::getEtiqueta("bienvenidoMesa") + u' ' + nombre +
                             QStringLiteral(" »") + QString::fromLatin1(Configuracion::FIN_FUENTE_NICK));
}

void LayoutJuegoGral::llenarCabecera()
{
    if (!mesa_)
        return;
    // The flag has one state per level, named n and the number, such as "n3". A level with no such
    // state is logged and the header goes on being filled.
    const int nivel = mesa_->nivel();
    if (!vista(QStringLiteral("banderaNivel"))->gotoState(QStringLiteral("n%1").arg(nivel)))
        qCDebug(lcMesa) << "table level out of range:" << nivel;
    child<platform::TextField>(QStringLiteral("nombre"))->setText(mesa_->nombre());
    child<platform::TextField>(QStringLiteral("cantJugadores"))
        ->setText(QString::number(mesa_->cantJugadores()));
    child<platform::TextField>(QStringLiteral("puntosParaGanar"))->setText(formatoApuesta(mesa_->apuesta()));
    // The panels take the stake as an int: decimals are dropped, so 2500.75 becomes 2500, and the
    // clamp to two thousand million either way keeps the conversion in range.
    apuestaPartido_ = int(std::clamp(std::trunc(mesa_->apuesta()), -2.0e9, 2.0e9));
    bool ok = false;
    // The first parameter is read as a number: 0, an empty value or text that is no number leaves
    // the chat in its normal mode.
    const int anonima = mesa_->params().value(0).toInt(&ok);
    chatMesa_->setIncognito(ok && anonima != 0);
    child<platform::TextField>(QStringLiteral("rozamiento"))->setText(formatoRozamiento(mesa_->apuesta()));
}

QString LayoutJuegoGral::formatoApuesta(double apuesta)
{
    // Infinity and NaN can't be turned into an integer, so they are written as "0".
    if (!std::isfinite(apuesta))
        return QStringLiteral("0");
    // The bounds stay just inside what a qint64 holds, about 9.22e18, so the conversion can't
    // overflow.
    const qint64 a = qint64(std::clamp(std::floor(apuesta), -9.0e18, 9.0e18));
    // Two decimals are cut, not rounded, and padded with a zero: 1,234,567 gives 1 and 234,567 /
    // 10,000 = 23, so "1.23M"; 1,050,000 gives "1.05M"; 1,999,999 stays at "1.99M".
    const auto corto = [a](qint64 unidad, qint64 centesimo, const char* letra) {
        return QString::number(a / unidad) + u'.' +
               QStringLiteral("%1").arg((a % unidad) / centesimo, 2, 10, QChar(u'0')) + QLatin1String(letra);
    };
    // The larger unit is tested first, since a thousand million also passes the test for a
    // million. Amounts up to 999,999 are written in full.
    if (a > 999'999'999)
        return corto(1'000'000'000, 10'000'000, "B");
    if (a > 999'999)
        return corto(1'000'000, 10'000, "M");
    return QString::number(a);
}

QString LayoutJuegoGral::formatoRozamiento(double apuesta)
{
    if (!Opciones::configurado())
        return {};
    // A stake of exactly 1 has its own percentage, and any other stake uses rozamientoGrande. At 7
    // percent, a stake of 250 would give 17.5.
    const int porcentaje = apuesta == 1 ? Opciones::rozamiento() : Opciones::rozamientoGrande();
    // Fifteen significant digits hide the binary tail of the product and leave no trailing zeros.
    return QString::number(apuesta * porcentaje / 100, 'g', 15);
}

int LayoutJuegoGral::posicionUsuario() const
{
    // Without a table or a configured user the answer is -1. getPuesto still subtracts it, so it
    // then counts from pos + 1: position 3 of a four-seat table has offset 4, which wraps to index
    // 0.
    if (!mesa_ || !Usuario::configurado())
        return -1;
    return mesa_->posJugador(Usuario::jugador());
}

bool LayoutJuegoGral::cantidadValida() const
{
    // The rules have a seat table for 2 to 6 players. Callers use this test before they trust a
    // number from fixPuesto.
    const int n = mesa_ ? mesa_->maxJugadores() : 0;
    return n >= 2 && n <= 6;
}

int LayoutJuegoGral::fixPuesto(int offset) const
{
    const int n = mesa_ ? mesa_->maxJugadores() : 0;
    if (n < 2 || n > 6)
        return offset;
    // The rules choose where each player is drawn: for every table size they give a list, indexed
    // by the distance from the user's position, whose values are seat numbers.
    const MesaRules& reglas = MesaRules::instance();
    const QList<int> tabla = n == 2   ? reglas.puesto_fix_2()
                             : n == 3 ? reglas.puesto_fix_3()
                             : n == 4 ? reglas.puesto_fix_4()
                             : n == 5 ? reglas.puesto_fix_5()
                                      : reglas.puesto_fix_6();
    // Positions are not reduced by the model: the offset may be off by more than one round.
    const int indice = ((offset % n) + n) % n;
    // With four players, the user at position 3 and another at position 0, the offset is -3; -3 %
    // 4 stays -3, adding 4 gives 1, and entry 1 of the list is the seat. A list that is too short
    // gives 0, meaning no seat.
    return tabla.value(indice, 0);
}

int LayoutJuegoGral::getPuesto(Jugador* jugador) const
{
    if (!mesa_ || !jugador)
        return 0;
    // A player who isn't at the table is stopped here. A negative position would otherwise wrap
    // round to a real seat in fixPuesto.
    const int pos = mesa_->posJugador(jugador);
    if (pos < 0)
        return 0;
    return fixPuesto(pos - posicionUsuario());
}

PuestoJugador* LayoutJuegoGral::getPuestoAt(int puesto) const
{
    return puesto >= 1 && puesto <= 6 ? puestos_[puesto - 1] : nullptr;
}

PuestoJugador* LayoutJuegoGral::getPuestoJugador(Jugador* jugador) const
{
    // Null covers a bad table size, a player without a position and a seat number outside 1 to 6,
    // so one test is enough for the caller.
    return cantidadValida() ? getPuestoAt(getPuesto(jugador)) : nullptr;
}

void LayoutJuegoGral::actualizarJugadoresDeMesa()
{
    if (!mesa_)
        return;
    // Empty positions are run through the leave step with no player, which clears what the seat
    // still shows and removes no listener.
    for (int pos = 0; pos < mesa_->maxJugadores(); ++pos) {
        if (Jugador* j = mesa_->jugadorAt(pos))
            alEntrarJugador(j, pos);
        else
            alSalirJugador(nullptr, pos);
    }
}

void LayoutJuegoGral::alEntrarJugador(Jugador* jugador, int)
{
    if (!mesa_ || !jugador)
        return;
    // A player may join without finding a seat on screen. Only the drawing is skipped then: the
    // check for missing players below still runs.
    PuestoJugador* puesto = getPuestoJugador(jugador);
    if (!puesto) {
        qCDebug(lcMesa) << "join without a seat on screen for player" << jugador->ID();
    } else {
        puesto->setIncognito(mesa_->params().value(0) == QLatin1String("1"));
        puesto->setVisible(true);
        puesto->registrarDatos(jugador);
        // The same player can be met more than once, by his join event and by
        // actualizarJugadoresDeMesa. A second listener would answer each change of his chat twice.
        if (!escuchados_.contains(jugador)) {
            jugador->addEventListener(
                QString::fromLatin1(Jugador::EVENT_CHAT_UPDATED), this,
                [this, jugador](const platform::Event&) { habilitacionChatJugador(jugador); });
            escuchados_.append(jugador);
        }
        // The user's own name, clock, crown and flower live on the table area.
        if (Usuario::configurado() && Usuario::soyYo(jugador))
            puesto->setVisible(false);
    }
    checkFaltanJugadores();
    // A join puts the frame back to not playing, until empiezaJuego says otherwise.
    isPlaying_ = false;
}

void LayoutJuegoGral::alSalirJugador(Jugador* jugador, int pos)
{
    if (!mesa_)
        return;
    // The user's listener was added in setUp, apart from any seat, so his leaving keeps it.
    // dejarDeEscuchar removes it with the rest.
    if (jugador && !(Usuario::configurado() && Usuario::soyYo(jugador))) {
        jugador->removeListenersOf(this);
        escuchados_.removeAll(jugador);
    }
    // The seat is worked out from the position, not from the player, who may be null or already
    // off the table. Seat 0 finds no view and ends in the log line.
    const int numero = (pos >= 0 && cantidadValida()) ? fixPuesto(pos - posicionUsuario()) : 0;
    if (PuestoJugador* puesto = getPuestoAt(numero)) {
        // The view keeps its last player, so everything that could still show for him is cleared
        // here: counter, balloon, clock, cards and flower.
        marcadoresTrick_[numero - 1]->setVisible(false);
        globos_[numero - 1]->ocultar();
        puesto->setVisible(false);
        puesto->terminoTurnoJugador();
        puesto->resetCartas();
        vista(QStringLiteral("flor%1").arg(numero))->setVisible(false);
    } else {
        qCDebug(lcMesa) << "leave without a seat on screen at position" << pos;
    }
    checkFaltanJugadores();
}

void LayoutJuegoGral::checkFaltanJugadores()
{
    // An exception from the rules or the area ends the check with a log line, and the join or
    // leave that led here still stands.
    try {
        llenarCabecera();
        if (!mesa_)
            return;
        const int cantidad = mesa_->cantJugadores();
        if (mesa_->maxJugadores() - cantidad > 0) {
            // Rules that don't ask for the clearing keep the table as it is, with neither the
            // waiting message nor the stopped clock.
            if (MesaRules::instance().limpiarMesaIncompleta()) {
                if (area())
                    area()->limpiarMesa();
                if (panelGanadores_ && panelGanadores_->isVisible()) {
                    platform::Scheduler& reloj = platform::Services::scheduler();
                    // One pending raise at a time: a second player leaving within the delay starts
                    // it again. Raising waits, so the panel comes forward after the steps that
                    // follow here.
                    reloj.cancel(alFrente_);
                    alFrente_ = reloj.callLater(
                        MS_AL_FRENTE, [this] { bringToFront(panelGanadores_); }, this);
                }
                nuevoMensajeJuego(Idioma::getEtiqueta("espera"), Idioma::getEtiqueta("faltanJugadores"));
                if (area())
                    area()->terminoTurnoJugador();
            }
        } else {
            // The table is full: the area learns how many players there are, and the empty message
            // takes away the waiting one.
            if (AreaMesa* a = area())
                a->avisoListaJugadoresBaza(cantidad);
            nuevoMensajeJuego({});
        }
        vista(QStringLiteral("muestra"))->setVisible(false);
    } catch (const std::exception& e) {
        qCDebug(lcMesa) << "missing-players check failed:" << e.what();
    }
}

void LayoutJuegoGral::nuevoMensajeJuego(const QString& texto, const QString& detalles, int segundos)
{
    // The lines come to the front of the messages' layer: over the balloons, under a shown end
    // panel and any window that waits for an answer.
    mensaje_->mostrar(texto, detalles, qBound(0, segundos, LimitesMesa::MAX_SEGUNDOS_RELOJ));
}

void LayoutJuegoGral::nuevaRonda(const QList<Carta>* cartas)
{
    // Each round starts with no winners shown. jugadorAbandonoEnJuego reads this flag, so tearDown
    // has to call that before it comes through here.
    yaMostreGanadores_ = false;
    vista(QStringLiteral("muestra"))->setVisible(false);
    for (int i = 1; i <= 6; ++i)
        vista(QStringLiteral("cartaTirada%1").arg(i))->setVisible(false);
    nuevoMensajeJuego({});
    // The cards may be null, as they are when tearDown clears the table through this method.
    if (area())
        area()->nuevaRonda(cartas);
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(QString::fromLatin1(SONIDO_MEZCLA), {});
}

void LayoutJuegoGral::bringToFront(View* v)
{
    if (!v)
        return;
    // A view that hangs from another parent is taken out first. Adding it again, even to the
    // parent it already has, puts it last among the children.
    if (v->parentView() && v->parentView() != this)
        v->removeFromParent();
    addChild(v);
}

void LayoutJuegoGral::agregarVentana(View* ventana, const View* desde, const QPointF& sitio)
{
    if (!ventana)
        return;
    // The point is given in the coordinates of `desde` and converted to the frame's own; without
    // `desde` it is taken as the frame's already.
    ventana->setPos(desde ? mapFromItem(desde, sitio) : sitio);
    add(Capas::poner(ventana, Capa::Ventanas));
}

void LayoutJuegoGral::dejarDeEscuchar()
{
    if (mesa_)
        mesa_->removeListenersOf(this);
    // The list holds QPointers, so a player destroyed meanwhile reads as null and is skipped.
    for (const QPointer<Jugador>& j : std::as_const(escuchados_))
        if (j)
            j->removeListenersOf(this);
    escuchados_.clear();
}

void LayoutJuegoGral::tearDown()
{
    // Leaving in mid-match counts as an abandonment. This must run while mesa_ and isPlaying_
    // still describe the match, as both are reset below.
    if (mesa_ && isPlaying_)
        jugadorAbandonoEnJuego();
    // Nothing of this table reaches the next one: no welcome line, no late panel step.
    cancelarPendientes();
    destinatarios_->ocultar();
    panelAnimaciones_->setVisible(false);
    ventanaConfirmar_->cerrar();
    if (area())
        area()->tearDown();
    chatMesa_->clear();
    if (area())
        area()->terminoTurnoJugador();
    // Needs mesa_ to reach the table's listeners, so it comes before the pointer is cleared.
    dejarDeEscuchar();
    botonAnimaciones_->setMouseEnabled(false);
    // Seat 1 is left out: the user's clock is on the area, which was told to stop just above.
    for (int i = 2; i <= 6; ++i) {
        puestos_[i - 1]->terminoTurnoJugador();
        puestos_[i - 1]->resetCartas();
        puestos_[i - 1]->resetCartasGrandes();
    }
    eliminarVentanasDesconexion();
    nuevaRonda(nullptr);
    setVisible(false);
    isPlaying_ = false;
    mesa_ = nullptr;
    // The casts give the three panel types one common pointer type for the loop. Panels that don't
    // exist yet are null here and skipped.
    for (View* panel :
         {static_cast<View*>(panelGanadorAbandono_.data()), static_cast<View*>(panelGanadores_.data()),
          static_cast<View*>(panelGanadoresOrdenados_.data())})
        if (panel)
            panel->setVisible(false);
    PanelRevancha::quitar(panelRevancha_);
    if (area())
        area()->limpiarMesa();
}

void LayoutJuegoGral::nuevoTurno(Jugador* jugador, int segundos)
{
    // The seconds are held between 0 and the clock's maximum before turnos_ sees them, so a
    // negative count starts as 0.
    turnos_.nuevoTurno(jugador, qBound(0, segundos, LimitesMesa::MAX_SEGUNDOS_RELOJ));
}

void LayoutJuegoGral::terminaTurno(Jugador* jugador)
{
    turnos_.terminaTurno(jugador);
}

void LayoutJuegoGral::empiezaJuego()
{
    // From here on, a tearDown counts as the user abandoning the match, and the gift button
    // answers.
    isPlaying_ = true;
    botonAnimaciones_->setMouseEnabled(true);
}

void LayoutJuegoGral::turnoPuesto(int puesto, int segundos)
{
    // Starting a clock asks for a valid table size, but stopping one below does not, so a running
    // clock can be stopped even after the table is gone.
    if (PuestoJugador* p = getPuestoAt(puesto); p && cantidadValida())
        p->turnoJugador(segundos);
}

void LayoutJuegoGral::terminoTurnoPuesto(int puesto)
{
    if (PuestoJugador* p = getPuestoAt(puesto))
        p->terminoTurnoJugador();
}

void LayoutJuegoGral::turnoPropio(int segundos)
{
    if (area())
        area()->turnoJugador(segundos);
}

void LayoutJuegoGral::terminoTurnoPropio()
{
    if (area())
        area()->terminoTurnoJugador();
}

void LayoutJuegoGral::mensajeJuego(const QString& texto, const QString& detalles)
{
    nuevoMensajeJuego(texto, detalles);
}

void LayoutJuegoGral::mostrarGloboDialogo(Jugador* jugador, const QString& textoPlano, bool chat,
                                          bool privado)
{
    // No player means the error balloon, which is placed as if seat 1 were speaking. For a
    // player's balloon the seat is found again from its place in the array: globos_[2] is two
    // steps from the start, so seat 3. Placing happens only once the rule has let the balloon
    // show.
    GloboDialogo* globo = globoError_;
    if (jugador) {
        // A player without a seat at the table (a watcher, someone who left) gets none.
        const int puesto = cantidadValida() ? getPuesto(jugador) : 0;
        if (puesto < 1 || puesto > 6) {
            qCDebug(lcMesa) << "balloon without a seat skipped";
            return;
        }
        globo = globos_[puesto - 1];
    }
    // Raised in the balloons' layer: a window the user must answer and the stake notice stay
    // above it.
    if (GloboDialogo::mostrarSegunRegla(globo, globo == globoError_, textoPlano, chat, privado))
        colocarGlobo(globo,
                     globo == globoError_ ? 1 : int(std::find(globos_, globos_ + 6, globo) - globos_) + 1);
}

namespace {

// A control the player presses: one of the table's buttons or tabs, or a drawn piece the hand
// names as one (its sort buttons).
bool esControl(const View* v)
{
    // The name is the last resort for pieces that are plain views: one called "boton..." counts as
    // a control, so renaming such a piece changes where balloons may go.
    return dynamic_cast<const BotonComun*>(v) || dynamic_cast<const BotonPresionable*>(v) ||
           dynamic_cast<const BotonSimple*>(v) || dynamic_cast<const BotonPestana*>(v) ||
           v->name().startsWith(QLatin1String("boton"));
}

} // namespace

QRectF LayoutJuegoGral::placaDe(int puesto) const
{
    // Seat 1 is hidden once the user sits there, so its rectangle would mean nothing. With a
    // visible seat 1, as for a watcher, the ordinary plate below is used.
    if (puesto == 1 && area() && !puestos_[0]->isVisible()) {
        // The user has no plate: the own name (and clock) on the table area stand for it.
        if (auto* nombre = areaVista_->child<platform::TextField>(QStringLiteral("nombre")))
            return mapRectFromItem(nombre, nombre->contentRect().isNull() ? QRectF(QPointF(), nombre->size())
                                                                          : nombre->contentRect());
    }
    PuestoJugador* p = getPuestoAt(puesto);
    // An empty rectangle tells colocarGlobo that there is nothing to point the tail at.
    return p ? mapRectFromItem(p, p->contentRect()) : QRectF();
}

void LayoutJuegoGral::colocarGlobo(GloboDialogo* globo, int puesto)
{
    // Gathers rectangles with weights, all in the frame's coordinates, and lets SitioGlobo choose
    // a place for the balloon. Without a plate the balloon stays where it was.
    const QRectF placa = placaDe(puesto);
    if (!globo || placa.isEmpty())
        return;
    // What a balloon covers, by how much it matters to the player: another seat or a window most;
    // the cards, the controls and another balloon's words less; a mark, a clock or a line least.
    constexpr int MUCHO = 3;
    constexpr int BASTANTE = 2;
    // The speaker's own plate is left out of this list, because it goes to SitioGlobo separately
    // as the thing to stand beside.
    QList<SitioGlobo::Evitar> evitar{{CABECERA, 1}};
    for (int n = 1; n <= 6; ++n)
        if (n != puesto && (n == 1 || puestos_[n - 1]->isVisible()))
            if (const QRectF otra = placaDe(n); !otra.isEmpty())
                evitar.push_back({otra, n == 1 ? 1 : MUCHO});
    // Hidden or null views add nothing. The -1 stands where grouped entries carry their group
    // number, so these count one by one, and the last value marks the words of another balloon.
    const auto siVisible = [&](const View* v, int peso, bool palabras = false) {
        if (v && v->isVisible())
            evitar.push_back({mapRectFromItem(v, v->bounds()), peso, -1, palabras});
    };
    for (int i = 0; i < 6; ++i) {
        siVisible(marcadoresTrick_[i], 1);
        siVisible(marcadoresPuntaje_[i], 1);
        siVisible(marcadoresSimples_[i], 1);
        // The balloon being placed is already visible, so without this test it would avoid its own
        // old position.
        if (globos_[i] != globo)
            siVisible(globos_[i], BASTANTE, true);
    }
    if (globoError_ != globo)
        siVisible(globoError_, BASTANTE, true);
    // Windows are found by their layer, not by name, so a new one is avoided as soon as it is put
    // on the messages' layer or higher. The two message lines are handled apart, below.
    for (View* v : childViews())
        if (v->layer() >= int(Capa::Mensajes) && v != texto_ && v != detalles_)
            siVisible(v, MUCHO);
    // The message lines by their text, centred in their wide boxes.
    for (const platform::TextField* t : {texto_, detalles_})
        if (t->isVisible() && !t->text().isEmpty()) {
            // The box is far wider than its words, so just the words and a small margin count: in
            // a 400 px box, 120 px of text gives a 128 px strip starting 136 px in.
            const double ancho = std::min(t->size().width(), t->textWidth() + 8);
            evitar.push_back(
                {QRectF(t->x() + (t->size().width() - ancho) / 2, t->y(), ancho, t->size().height()), 1});
        }
    // The user's cards (and the cards the hand lays on the table) one by one but weighing once
    // together; the controls the user presses the same, each group once: the hand's calls,
    // answers and sorts as much as a seat (a balloon over them hides what the player must press
    // now), the chat's tabs as a mark.
    constexpr int CARTAS = 1;
    // These are group numbers, not weights. Members of one group share a number, and it must
    // differ from that of the other groups.
    constexpr int CONTROLES = 2;
    constexpr int CHAT = 3;
    constexpr int GRANDES = 4;
    // The seats' big cards as one group, the speaker's own among them: the cards a player declares
    // show there for a few seconds, while his balloon is up.
    for (PuestoJugador* p : puestos_)
        if (p && p->isVisible())
            for (int n = 1; n <= 3; ++n)
                if (const View* c = p->cartasGrandes()->cartaGrande(n); c && c->isVisible())
                    evitar.push_back({mapRectFromItem(c, c->bounds()), BASTANTE, GRANDES});
    // A view of cards the hand lays beside a seat that takes no pointer (the dealer's deck) marks
    // that seat: its cards weigh once together, as a mark.
    int pilas = GRANDES;
    // Walks down through the visible views and stops at each card or control, so the parts inside
    // one are not counted again. A hidden view is skipped with everything in it. It is a
    // std::function because it calls itself.
    std::function<void(const View*, int, int)> cartasYControles = [&](const View* v, int grupo, int cartas) {
        for (const QGraphicsItem* it : v->childItems()) {
            const auto* c = qobject_cast<const View*>(it->toGraphicsObject());
            if (!c || !c->isVisible())
                continue;
            // Cards of the main group weigh BASTANTE; those in a pile weigh 1 and carry the pile's
            // own number. ++pilas makes the first pile group 5, just after GRANDES, and a pile
            // inside a pile opens no new group.
            if (dynamic_cast<const CartaJuego*>(c))
                evitar.push_back({mapRectFromItem(c, c->bounds()), cartas == CARTAS ? BASTANTE : 1, cartas});
            else if (esControl(c))
                evitar.push_back({mapRectFromItem(c, c->bounds()), grupo == CHAT ? 1 : MUCHO, grupo});
            else
                cartasYControles(c, grupo,
                                 cartas == CARTAS && grupo == CONTROLES && !c->mouseEnabled() ? ++pilas : cartas);
        }
    };
    if (View* baza = area() ? area()->vistaBaza() : nullptr) {
        // Starts with the hand's cards in one group and its controls in another. The chat below
        // uses CHAT instead, which gives its controls weight 1 and keeps its views from opening
        // pile groups.
        cartasYControles(baza, CONTROLES, CARTAS);
        // The own trick counter that stands among the cards.
        siVisible(baza->child(QStringLiteral("marcadorTrick")), 1);
    }
    if (chatMesa_ && chatMesa_->isVisible())
        cartasYControles(chatMesa_, CHAT, CARTAS);
    // The frame's own gift button.
    if (botonAnimaciones_ && botonAnimaciones_->isVisible())
        evitar.push_back({mapRectFromItem(botonAnimaciones_, botonAnimaciones_->bounds()), MUCHO, CONTROLES});
    if (View* reloj = areaVista_ ? areaVista_->child(QStringLiteral("timer")) : nullptr)
        siVisible(reloj, 1);
    // The balloon is placed in an area 750 wide that runs from the top of the header down to y
    // 610.
    const QRectF zona(0, CABECERA.top(), 750, 610 - CABECERA.top());
    const SitioGlobo sitio = SitioGlobo::para(placa, evitar, zona, MEDIO_MESA);
    // The body is placed in the frame's coordinates, while the side and tip go to setCola in the
    // balloon's own.
    globo->setPos(sitio.cuerpo);
    globo->setCola(sitio.lado, sitio.punta);
}

void LayoutJuegoGral::mensajeError(const QString& texto)
{
    // Passing false for chat makes the balloon show whatever the user's chat switch says.
    mostrarGloboDialogo(nullptr, texto, false, false);
}

void LayoutJuegoGral::mostrarEtiquetaError(const QString& clave)
{
    // The key is looked up among the labels here, and among the errors in mostrarTextoError, so a
    // key must go to the method that matches its list.
    mensajeError(Idioma::getEtiqueta(clave));
}

void LayoutJuegoGral::mostrarTextoError(const QString& clave)
{
    mensajeError(Idioma::getError(clave));
}

VistaRumy* LayoutJuegoGral::vistaRumy() const
{
    return area() ? area()->vistaRumy() : nullptr;
}

// ---- Seat marks ----

MarcadorTrick* LayoutJuegoGral::getMarcadorTrick(Jugador* jugador) const
{
    // The user's counter lies on the hand, inside the area, and the others' lie on the frame. Null
    // comes back for a null player, one without a seat, or a hand that has no counter.
    if (esUsuario(jugador)) {
        View* baza = area() ? area()->vistaBaza() : nullptr;
        return baza ? baza->child<MarcadorTrick>(QStringLiteral("marcadorTrick")) : nullptr;
    }
    const int puesto = cantidadValida() ? getPuesto(jugador) : 0;
    return puesto >= 1 && puesto <= 6 ? marcadoresTrick_[puesto - 1] : nullptr;
}

void LayoutJuegoGral::setMarcadorTrick(Jugador* jugador, int primero, int segundo)
{
    MarcadorTrick* m = getMarcadorTrick(jugador);
    if (!m)
        return;
    // A negative second number means there is just one to show. With two, setData takes them the
    // other way round: 3 and 5 are passed as "5", "3".
    if (segundo < 0)
        m->setTop(QString::number(primero));
    else
        m->setData(QString::number(segundo), QString::number(primero));
}

void LayoutJuegoGral::showMarcadorTrick(Jugador* jugador)
{
    if (MarcadorTrick* m = getMarcadorTrick(jugador))
        m->show();
}

void LayoutJuegoGral::limpiarMarcadoresTrick()
{
    // The user's counter is outside the array, so it is added by hand; otherwise it would keep the
    // last round's numbers.
    QList<MarcadorTrick*> todos(std::begin(marcadoresTrick_), std::end(marcadoresTrick_));
    if (View* baza = area() ? area()->vistaBaza() : nullptr)
        if (auto* propio = baza->child<MarcadorTrick>(QStringLiteral("marcadorTrick")))
            todos << propio;
    for (MarcadorTrick* m : todos) {
        m->setBottom(QStringLiteral("-"));
        m->setTop(QStringLiteral("0"));
        m->hide();
    }
}

MarcadorPuntajeTrick* LayoutJuegoGral::getMarcadorPuntajeJugador(Jugador* jugador) const
{
    const int puesto = cantidadValida() ? getPuesto(jugador) : 0;
    return puesto >= 1 && puesto <= 6 ? marcadoresPuntaje_[puesto - 1] : nullptr;
}

void LayoutJuegoGral::ocultarMarcadoresPuntaje()
{
    // Hides each mark and its muestra() as well. hideMarcadoresPuntaje leaves that inner view's
    // own visibility alone, so it can reappear with the mark.
    for (MarcadorPuntajeTrick* m : marcadoresPuntaje_) {
        m->setVisible(false);
        m->muestra()->setVisible(false);
    }
}

void LayoutJuegoGral::hideMarcadoresPuntaje()
{
    for (MarcadorPuntajeTrick* m : marcadoresPuntaje_)
        m->setVisible(false);
}

void LayoutJuegoGral::limpiarMarcadoresPuntaje()
{
    hideMarcadoresPuntaje();
}

MarcadorPuntajeSimpleTrick* LayoutJuegoGral::getMarcadorPuntajeSimpleJugador(Jugador* jugador) const
{
    const int puesto = cantidadValida() ? getPuesto(jugador) : 0;
    return puesto >= 1 && puesto <= 6 ? marcadoresSimples_[puesto - 1] : nullptr;
}

void LayoutJuegoGral::setMarcadoresPuntajeSimple(int n)
{
    // Which seats show a mark for n players: 1 and 2 for two; 1, 3 and 4 for three; 1 to 4 for
    // four or five; all six from six on. Zero hides them all. The seats for three skip number 2,
    // which is why n == 3 is tested apart.
    const bool visibles[6] = {n > 0, n >= 2 && n != 3, n >= 4 || n == 3, n >= 4 || n == 3, n >= 6, n >= 6};
    for (int i = 0; i < 6; ++i)
        marcadoresSimples_[i]->setVisible(visibles[i]);
}

void LayoutJuegoGral::limpiarMarcadoresPuntajeSimple()
{
    for (MarcadorPuntajeSimpleTrick* m : marcadoresSimples_) {
        m->setVisible(false);
        m->limpiar();
    }
}

void LayoutJuegoGral::setCorona(Jugador* jugador, bool visible)
{
    // The user's crown is on the area, so his case ends here even when the area has none, and the
    // hidden plate of seat 1 is not touched.
    if (esUsuario(jugador)) {
        if (View* corona = areaVista_ ? areaVista_->child(QStringLiteral("corona")) : nullptr)
            corona->setVisible(visible);
        return;
    }
    if (PuestoJugador* p = getPuestoJugador(jugador))
        p->corona()->setVisible(visible);
}

void LayoutJuegoGral::limpiarCoronas()
{
    // Both homes of a crown are cleared, the seats and the area, without asking who was wearing
    // it.
    for (PuestoJugador* p : puestos_)
        p->corona()->setVisible(false);
    if (View* corona = areaVista_ ? areaVista_->child(QStringLiteral("corona")) : nullptr)
        corona->setVisible(false);
}

void LayoutJuegoGral::mostrarMembretesPuestosJugador(bool equipos)
{
    // Seat 2 gets blue for any table size, and four players then overwrite it. With teams, four
    // give seats 2, 3 and 4 red, blue and blue; without teams, green, blue and violet. Six ignore
    // `equipos`: blue up to seat 4, red for 5 and 6.
    puestos_[1]->ponerMembrete(QStringLiteral("azul"));
    if (area()) {
        if (View* membrete = areaVista_->child(QStringLiteral("membrete"))) {
            // The user's own badge goes to x 230 and the name moves to 290 to leave it room.
            membrete->setX(230);
            membrete->setVisible(true);
        }
        if (View* nombre = areaVista_->child(QStringLiteral("nombre")))
            nombre->setX(290);
    }
    const int n = mesa_ ? mesa_->maxJugadores() : 0;
    if (n == 4) {
        puestos_[1]->ponerMembrete(equipos ? QStringLiteral("rojo") : QStringLiteral("verde"));
        puestos_[2]->ponerMembrete(QStringLiteral("azul"));
        puestos_[3]->ponerMembrete(equipos ? QStringLiteral("azul") : QStringLiteral("violeta"));
    } else if (n == 6) {
        puestos_[2]->ponerMembrete(QStringLiteral("azul"));
        puestos_[3]->ponerMembrete(QStringLiteral("azul"));
        puestos_[4]->ponerMembrete(QStringLiteral("rojo"));
        puestos_[5]->ponerMembrete(QStringLiteral("rojo"));
    }
    if (area())
        for (const char* nombre : {"equipo1", "equipo2_A", "equipo2_B", "equipo3", "equipo4"})
            if (View* v = areaVista_->child(QString::fromLatin1(nombre)))
                v->setVisible(false);
}

void LayoutJuegoGral::mostrarFlor(int puesto)
{
    // Seat 1's flower is the user's own, in the table area.
    if (puesto == 1 && area())
        area()->mostrarFlor();
    else if (puesto >= 2 && puesto <= 6)
        vista(QStringLiteral("flor%1").arg(puesto))->setVisible(true);
}

void LayoutJuegoGral::esconderFlores()
{
    // Starts at 2 because mostrarFlor puts seat 1's flower on the area, where the last step hides
    // it.
    for (int i = 2; i <= 6; ++i)
        vista(QStringLiteral("flor%1").arg(i))->setVisible(false);
    if (area())
        area()->esconderFlor();
}

void LayoutJuegoGral::habilitacionChatJugador(Jugador* jugador)
{
    // The mark shows that someone else has the chat off; the user gets none for his own switch.
    if (!jugador || esUsuario(jugador))
        return;
    if (PuestoJugador* puesto = getPuestoJugador(jugador))
        puesto->indicadorChatOff()->setVisible(!jugador->chatEnabled());
}

// ---- Gifts ----

void LayoutJuegoGral::alternarPanelAnimaciones()
{
    // The button's pointer switch doubles as the permission: off from setUp to empiezaJuego, and
    // off again after tearDown.
    if (!botonAnimaciones_->mouseEnabled())
        return;
    panelAnimaciones_->setVisible(!panelAnimaciones_->isVisible());
    // Listeners and stacking are renewed at each opening and left alone at closing.
    if (panelAnimaciones_->isVisible()) {
        panelAnimaciones_->agregarListeners();
        panelAnimaciones_->bringToFront();
    }
}

// ---- Paused-game windows ----

void LayoutJuegoGral::desconexionJugador(Jugador* jugador, int segundos)
{
    if (!jugador)
        return;
    // The seconds are bounded as for a turn, so a bad count from outside can't start a negative or
    // endless wait.
    ventanasDesconexion_.desconexionJugador(this, *jugador,
                                            qBound(0, segundos, LimitesMesa::MAX_SEGUNDOS_RELOJ));
}

void LayoutJuegoGral::reconexionJugador(Jugador* jugador)
{
    if (jugador)
        ventanasDesconexion_.reconexionJugador(*jugador);
}

void LayoutJuegoGral::eliminarVentanasDesconexion()
{
    ventanasDesconexion_.eliminarVentanasDesconexion();
}

// ---- Match confirmation and end of match ----

void LayoutJuegoGral::mostrarConfirmacionPartido(const QStringList& campos)
{
    // The windows go and play ends even when the fields can't be read, since the request itself
    // means that no match is running.
    eliminarVentanasDesconexion();
    isPlaying_ = false;
    const auto c = LecturaFinPartido::leerConfirmacion(campos);
    if (!c)
        return;
    // A new match asks in its own window over a frame without end panels. A rematch keeps them,
    // because its countdown is shown on the winners panel.
    if (c->partidoNuevo) {
        ocultarPanelesFin();
        ventanaConfirmar_->iniciar(c->ms);
    } else {
        // The rematch countdown runs on the winners panel and on the table area.
        if (panelGanadores_)
            panelGanadores_->iniciarCountdown(c->ms);
        if (area())
            area()->mostrarRevancha(c->ms);
    }
}

void LayoutJuegoGral::registrarRespuestaConfirmacionPartido(const QStringList& campos)
{
    const bool anonima = mesa_ && mesa_->params().value(0) == QLatin1String("1");
    const QString yo = Usuario::configurado() ? Usuario::jugador()->ID() : QString();
    // The reading of the fields yields a set of flags, and this method carries them out. A choice
    // is one player's answer, a result is the outcome for the table, and any other type is
    // ignored.
    const LecturaFinPartido::Respuesta r = LecturaFinPartido::leerRespuesta(campos, yo, anonima);
    using Tipo = LecturaFinPartido::Respuesta::Tipo;
    if (r.tipo == Tipo::Eleccion) {
        // A player who isn't online gives null: his chat line and balloon are skipped, but the
        // panels are still hidden if the answer asks for it.
        Jugador* jugador = JugadoresOnline::getById(r.idJugador);
        if (r.lineaChat && jugador)
            chatMesa_->addToMainChat(LecturaFinPartido::lineaChat(jugador->nickname(), r.duplicar));
        // Sent as a chat balloon, so it is silenced by the same switches as what players type.
        if (r.globo && jugador)
            mostrarGloboDialogo(jugador, Idioma::getEtiqueta("juguemos"), true, false);
        if (r.ocultarPaneles)
            ocultarPanelesFin();
        return;
    }
    if (r.tipo != Tipo::Resultado)
        return;
    if (r.mostrarDuplico)
        mostrarDuplico();
    if (r.cerrarVentana)
        ventanaConfirmar_->cerrar();
    // The score is kept in two places, the table of scores and the points marker on the area, and
    // they are cleared together.
    if (r.limpiarPuntaje) {
        limpiarTablaPuntaje();
        if (area())
            area()->limpiarPuntos();
    }
    if (r.limpiarMesa && area())
        area()->limpiarMesa();
}

void LayoutJuegoGral::mostrarDuplico()
{
    popUpDuplico_->setVisible(true);
    popUpDuplico_->bringToFront();
    platform::Scheduler& reloj = platform::Services::scheduler();
    // A second notice starts the time again; the earlier timer would cut it short.
    reloj.cancel(ocultarDuplico_);
    ocultarDuplico_ = reloj.callLater(
        MS_DUPLICO,
        [this] {
            ocultarDuplico_ = 0;
            popUpDuplico_->setVisible(false);
        },
        this);
}

void LayoutJuegoGral::limpiarTablaPuntaje()
{
    if (TablaPuntaje* t = tablaPuntaje()) {
        t->limpiar();
        t->ocultar();
    }
}

void LayoutJuegoGral::ganadoresJuego(const QList<Jugador*>& ganadores, bool gano, bool abandono)
{
    isPlaying_ = false;
    // An abandonment shows its panel at once and clears the table. A finished match prepares the
    // winners panel hidden and shows it after a delay.
    if (abandono) {
        if (!panelGanadorAbandono_)
            return;
        addChild(panelGanadorAbandono_);
        panelGanadorAbandono_->mostrarEnMarco(gano);
        if (area()) {
            area()->limpiarMesa();
            area()->limpiarPuntos();
        }
        return;
    }
    if (!panelGanadores_)
        return;
    // The user's figures are written now, before the delay, and not when the panel appears.
    panelGanadores_->escribirCifrasUsuario();
    // Players may be destroyed during the delay, so they are kept as QPointers, which turn null
    // instead of dangling.
    QList<QPointer<Jugador>> guardados;
    for (Jugador* j : ganadores)
        guardados << j;
    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(ganadores_);
    ganadores_ = reloj.callLater(
        ConstantesPaneles::DEMORA_GANADORES_MS,
        [this, guardados, gano] { mostrarGanadores(guardados, gano); }, this);
    addChild(panelGanadores_);
    panelGanadores_->agregarListeners();
    // A panel with a close button leaves the table uncleared here; one without it has the table
    // cleared right away.
    if (!panelGanadores_->child(QStringLiteral("botonCerrar")) && area()) {
        area()->limpiarMesa();
        area()->limpiarPuntos();
    }
    panelGanadores_->setVisible(false);
}

bool LayoutJuegoGral::ganadoresPendientes() const
{
    return ganadores_ != 0 && platform::Services::scheduler().isPending(ganadores_);
}

void LayoutJuegoGral::mostrarGanadores(const QList<QPointer<Jugador>>& ganadores, bool gano)
{
    // Forgotten first, so ganadoresPendientes is already false while the panel is being shown.
    ganadores_ = 0;
    if (!panelGanadores_)
        return;
    // A player the registry dropped meanwhile counts as an unnamed winner.
    QList<Jugador*> vivos;
    // Null entries are kept, so the panel still receives as many winners as the match had.
    for (const QPointer<Jugador>& j : ganadores)
        vivos << j.data();
    // The stake comes from apuestaPartido_, last set by llenarCabecera, so the panel doesn't need
    // the table.
    panelGanadores_->mostrar(vivos, gano, apuestaPartido_);
    yaMostreGanadores_ = true;
    if (TablaPuntaje* t = tablaPuntaje())
        t->mostrarGanadores();
}

void LayoutJuegoGral::ganadoresOrdenados(const QStringList& campos)
{
    isPlaying_ = false;
    if (!panelGanadoresOrdenados_)
        return;
    addChild(panelGanadoresOrdenados_);
    // The stake is set before mostrar, so the panel has it when it reads the fields. This panel
    // appears at once, without the delay of the ordinary winners.
    panelGanadoresOrdenados_->setApuesta(apuestaPartido_);
    panelGanadoresOrdenados_->mostrar(campos);
}

void LayoutJuegoGral::ponerPanelRevancha()
{
    // The rematch panel is put up before the other two are hidden; ocultarPanelesFin and tearDown
    // take it away again.
    PanelRevancha::poner(this, panelRevancha_, enlace_);
    if (panelGanadores_)
        panelGanadores_->setVisible(false);
    if (panelGanadoresOrdenados_)
        panelGanadoresOrdenados_->setVisible(false);
}

void LayoutJuegoGral::salirDelPanelGanadores(bool revancha)
{
    if (panelGanadores_) {
        panelGanadores_->setVisible(false);
        // Stops the rematch countdown, since the user has now answered.
        panelGanadores_->detenerCountdown();
    }
    limpiarTablaPuntaje();
    if (area()) {
        area()->limpiarMesa();
        area()->limpiarPuntos();
    }
    // The answer goes last, when the panel and the table are already clear, so whatever the scene
    // does in reply is not wiped by the steps above.
    enlace_.responder(revancha);
}

void LayoutJuegoGral::jugadorAbandonoEnJuego()
{
    if (!panelGanadores_)
        return;
    // If the winners have not been shown, leaving is a defeat and the panel is told so. If they
    // have, the result stands and just the panel's buttons are taken away.
    if (!yaMostreGanadores_) {
        panelGanadores_->informarPerdioAlAbandonar();
        addChild(panelGanadores_);
    } else {
        panelGanadores_->ocultarBotones();
    }
}
