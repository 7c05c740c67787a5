#include "UI/mesa/LayoutJuegoGral.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/Configuracion.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/Idioma.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/mesa/PuestoJugador.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "core/scenes/MesaScene.h"
#include "event/JugadorEvent.h"
#include "event/JugadorPosEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"

#include <cmath>
#include <stdexcept>

using platform::View;

LayoutJuegoGral::LayoutJuegoGral(View* parent) : View(QStringLiteral("mesaLayout"), parent)
{
    construir();
    panelGanadorAbandono_ =
        Factory::registrada() ? Factory::crearPanelGanadoresAbandono() : new PanelGanadorAbandono();
    panelGanadorAbandono_->setName(QStringLiteral("panelGanadorAbandono"));
    setVisible(false);
    ocultarMarcas();
    Idioma::registrar(this, &LayoutJuegoGral::etiquetar);
    // The gift button is for the web build only.
    vista(QStringLiteral("botonAnimaciones"))->setVisible(!Opciones::isApp());
}

LayoutJuegoGral::~LayoutJuegoGral()
{
    dejarDeEscuchar();
    if (panelGanadorAbandono_ && !panelGanadorAbandono_->parentItem())
        delete panelGanadorAbandono_.data();
}

LayoutParticularJuego* LayoutJuegoGral::layoutParticular() const
{
    return layoutParticular_;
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

void LayoutJuegoGral::setChatMesa(ChatMesa* chat)
{
    if (!chat || chat == chatMesa_)
        return;
    chat->setName(QStringLiteral("chatMesa"));
    chat->setPos(chatMesa_->pos());
    addChildAt(chat, childIndex(chatMesa_));
    delete chatMesa_;
    chatMesa_ = chat;
}

void LayoutJuegoGral::etiquetar()
{
    child<platform::TextField>(QStringLiteral("etiquetaNombreMesa"))->setText(Idioma::getEtiqueta("Mesa"));
    child<platform::TextField>(QStringLiteral("etiquetaApuesta"))->setText(Idioma::getEtiqueta("apuesta"));
    child<platform::TextField>(QStringLiteral("etiquetaCosto"))->setText(Idioma::getEtiqueta("costo"));
}

void LayoutJuegoGral::ocultarMarcas()
{
    for (int i = 1; i <= 6; ++i)
        for (const char* base : {"marcadorTrick", "marcadorPuntaje", "marcadorPuntajeSimple"})
            vista(QString::fromLatin1(base) + QString::number(i))->setVisible(false);
}

void LayoutJuegoGral::setDelegate(MesaScene* escena)
{
    delegate_ = escena;
}

MesaScene* LayoutJuegoGral::delegate() const
{
    return delegate_;
}

void LayoutJuegoGral::setupLayout()
{
    // A second set-up replaces the earlier area and panels.
    delete layoutParticular_.data();
    delete panelGanadores_.data();
    delete panelGanadoresOrdenados_.data();
    View* area = Factory::crearLayoutParticular();
    layoutParticular_ = qobject_cast<LayoutParticularJuego*>(area);
    if (!layoutParticular_) {
        qCDebug(lcMesa) << "the factory's table area is no table area; the frame goes without one";
        delete area;
    } else {
        layoutParticular_->setName(QStringLiteral("juegoParticular"));
        layoutParticular_->setPos(SITIO_AREA);
        // Over the frame's backdrop, under the seats, marks and message lines.
        addChildAt(layoutParticular_, 0);
    }
    panelGanadores_ = Factory::crearPanelGanadores();
    panelGanadores_->setName(QStringLiteral("panelGanadores"));
    panelGanadores_->setVisible(false);
    addChild(panelGanadores_);
    panelGanadoresOrdenados_ = new PanelGanadoresOrdenados();
    panelGanadoresOrdenados_->setName(QStringLiteral("panelGanadoresOrdenados"));
    panelGanadoresOrdenados_->setVisible(false);
    addChild(panelGanadoresOrdenados_);
}

void LayoutJuegoGral::setUp(Mesa* mesa)
{
    if (mesa_)
        dejarDeEscuchar();
    mesa_ = mesa;
    for (int i = 2; i <= 6; ++i)
        vista(QStringLiteral("botonInvisible%1").arg(i))->setVisible(false);
    for (int i = 1; i <= 6; ++i) {
        for (const char* base : {"globoDialogo", "flor", "cartaTirada", "mazo", "marcadorPuntaje"})
            vista(QString::fromLatin1(base) + QString::number(i))->setVisible(false);
        puestos_[i - 1]->setVisible(false);
    }
    for (const char* nombre : {"globoDialogoError1", "ventanaConfirmarPartido", "popUpDuplicoApuesta",
                               "panelAnimaciones", "mazoRobar", "muestra"})
        vista(QString::fromLatin1(nombre))->setVisible(false);
    // The gift button takes clicks from the first turn on.
    vista(QStringLiteral("botonAnimaciones"))->setMouseEnabled(false);
    texto_->setVisible(false);
    detalles_->setVisible(false);
    yaMostreGanadores_ = false;

    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(bienvenida_);
    bienvenida_ = reloj.callLater(
        MS_BIENVENIDA, [this] { escribirBienvenida(); }, this);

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
        escuchados_.append(yo);
    }
    actualizarJugadoresDeMesa();

    if (layoutParticular_)
        layoutParticular_->setUp(mesa_);
    setVisible(true);
    isPlaying_ = false;

    if (panelGanadoresOrdenados_)
        panelGanadoresOrdenados_->setVisible(false);
    delete panelRevancha_.data();
    if (panelGanadorAbandono_)
        panelGanadorAbandono_->setVisible(false);
    if (panelGanadores_)
        panelGanadores_->setVisible(false);
    if (layoutParticular_) {
        layoutParticular_->limpiarMesa();
        layoutParticular_->limpiarPuntos();
    }
}

void LayoutJuegoGral::escribirBienvenida()
{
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
    const int nivel = mesa_->nivel();
    if (!vista(QStringLiteral("banderaNivel"))->gotoState(QStringLiteral("n%1").arg(nivel)))
        qCDebug(lcMesa) << "table level out of range:" << nivel;
    child<platform::TextField>(QStringLiteral("nombre"))->setText(mesa_->nombre());
    child<platform::TextField>(QStringLiteral("cantJugadores"))
        ->setText(QString::number(mesa_->cantJugadores()));
    child<platform::TextField>(QStringLiteral("puntosParaGanar"))->setText(formatoApuesta(mesa_->apuesta()));
    apuestaPartido_ = int(std::clamp(std::trunc(mesa_->apuesta()), -2.0e9, 2.0e9));
    bool ok = false;
    const int anonima = mesa_->params().value(0).toInt(&ok);
    chatMesa_->setIncognito(ok && anonima != 0);
    child<platform::TextField>(QStringLiteral("rozamiento"))->setText(formatoRozamiento(mesa_->apuesta()));
}

QString LayoutJuegoGral::formatoApuesta(double apuesta)
{
    if (!std::isfinite(apuesta))
        return QStringLiteral("0");
    const qint64 a = qint64(std::clamp(std::floor(apuesta), -9.0e18, 9.0e18));
    const auto corto = [a](qint64 unidad, qint64 centesimo, const char* letra) {
        return QString::number(a / unidad) + u'.' +
               QStringLiteral("%1").arg((a % unidad) / centesimo, 2, 10, QChar(u'0')) + QLatin1String(letra);
    };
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
    const int porcentaje = apuesta == 1 ? Opciones::rozamiento() : Opciones::rozamientoGrande();
    return QString::number(apuesta * porcentaje / 100, 'g', 15);
}

int LayoutJuegoGral::posicionUsuario() const
{
    if (!mesa_ || !Usuario::configurado())
        return -1;
    return mesa_->posJugador(Usuario::jugador());
}

bool LayoutJuegoGral::cantidadValida() const
{
    const int n = mesa_ ? mesa_->maxJugadores() : 0;
    return n >= 2 && n <= 6;
}

int LayoutJuegoGral::fixPuesto(int offset) const
{
    const int n = mesa_ ? mesa_->maxJugadores() : 0;
    if (n < 2 || n > 6)
        return offset;
    const MesaRules& reglas = MesaRules::instance();
    const QList<int> tabla = n == 2   ? reglas.puesto_fix_2()
                             : n == 3 ? reglas.puesto_fix_3()
                             : n == 4 ? reglas.puesto_fix_4()
                             : n == 5 ? reglas.puesto_fix_5()
                                      : reglas.puesto_fix_6();
    // Positions are not reduced by the model: the offset may be off by more than one round.
    const int indice = ((offset % n) + n) % n;
    return tabla.value(indice, 0);
}

int LayoutJuegoGral::getPuesto(Jugador* jugador) const
{
    if (!mesa_ || !jugador)
        return 0;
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
    return cantidadValida() ? getPuestoAt(getPuesto(jugador)) : nullptr;
}

void LayoutJuegoGral::actualizarJugadoresDeMesa()
{
    if (!mesa_)
        return;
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
    PuestoJugador* puesto = getPuestoJugador(jugador);
    if (!puesto) {
        qCDebug(lcMesa) << "join without a seat on screen for player" << jugador->ID();
    } else {
        puesto->setIncognito(mesa_->params().value(0) == QLatin1String("1"));
        puesto->setVisible(true);
        puesto->registrarDatos(jugador);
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
    isPlaying_ = false;
}

void LayoutJuegoGral::alSalirJugador(Jugador* jugador, int pos)
{
    if (!mesa_)
        return;
    if (jugador && !(Usuario::configurado() && Usuario::soyYo(jugador))) {
        jugador->removeListenersOf(this);
        escuchados_.removeAll(jugador);
    }
    const int numero = (pos >= 0 && cantidadValida()) ? fixPuesto(pos - posicionUsuario()) : 0;
    if (PuestoJugador* puesto = getPuestoAt(numero)) {
        vista(QStringLiteral("marcadorTrick%1").arg(numero))->setVisible(false);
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
    try {
        llenarCabecera();
        if (!mesa_)
            return;
        const int cantidad = mesa_->cantJugadores();
        if (mesa_->maxJugadores() - cantidad > 0) {
            if (MesaRules::instance().limpiarMesaIncompleta()) {
                if (layoutParticular_)
                    layoutParticular_->limpiarMesa();
                if (panelGanadores_ && panelGanadores_->isVisible()) {
                    platform::Scheduler& reloj = platform::Services::scheduler();
                    reloj.cancel(alFrente_);
                    alFrente_ = reloj.callLater(
                        MS_AL_FRENTE, [this] { bringToFront(panelGanadores_); }, this);
                }
                nuevoMensajeJuego(Idioma::getEtiqueta("espera"), Idioma::getEtiqueta("faltanJugadores"));
                if (layoutParticular_)
                    layoutParticular_->terminoTurnoJugador();
            }
        } else {
            if (BazaPropiaParticularJuego* baza =
                    layoutParticular_ ? layoutParticular_->bazaPropia() : nullptr)
                baza->avisoListaJugadores(cantidad);
            nuevoMensajeJuego({});
        }
        vista(QStringLiteral("muestra"))->setVisible(false);
    } catch (const std::exception& e) {
        qCDebug(lcMesa) << "missing-players check failed:" << e.what();
    }
}

void LayoutJuegoGral::nuevoMensajeJuego(const QString& texto, const QString& detalles, int segundos)
{
    texto_->setText(texto);
    texto_->setVisible(!texto.isEmpty());
    detalles_->setText(detalles);
    detalles_->setVisible(!detalles.isEmpty());
    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(ocultarMensaje_);
    ocultarMensaje_ = 0;
    if (texto.isEmpty() && detalles.isEmpty())
        return;
    ocultarMensaje_ = reloj.callLater(
        qMax(0, segundos) * 1000,
        [this] {
            ocultarMensaje_ = 0;
            texto_->setVisible(false);
            detalles_->setVisible(false);
        },
        this);
}

void LayoutJuegoGral::nuevaRonda(const QList<Carta>* cartas)
{
    yaMostreGanadores_ = false;
    vista(QStringLiteral("muestra"))->setVisible(false);
    for (int i = 1; i <= 6; ++i)
        vista(QStringLiteral("cartaTirada%1").arg(i))->setVisible(false);
    nuevoMensajeJuego({});
    if (layoutParticular_)
        layoutParticular_->nuevaRonda(cartas);
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(QString::fromLatin1(SONIDO_MEZCLA), {});
}

void LayoutJuegoGral::bringToFront(View* v)
{
    if (!v)
        return;
    if (v->parentView() && v->parentView() != this)
        v->removeFromParent();
    addChild(v);
}

void LayoutJuegoGral::dejarDeEscuchar()
{
    if (mesa_)
        mesa_->removeListenersOf(this);
    for (const QPointer<Jugador>& j : std::as_const(escuchados_))
        if (j)
            j->removeListenersOf(this);
    escuchados_.clear();
}

void LayoutJuegoGral::tearDown()
{
    if (mesa_ && isPlaying_)
        jugadorAbandonoEnJuego();
    platform::Scheduler& reloj = platform::Services::scheduler();
    // Nothing of this table reaches the next one: no welcome line, no late panel step.
    reloj.cancel(bienvenida_);
    reloj.cancel(alFrente_);
    bienvenida_ = alFrente_ = 0;
    if (layoutParticular_)
        layoutParticular_->tearDown();
    chatMesa_->clear();
    if (layoutParticular_)
        layoutParticular_->terminoTurnoJugador();
    dejarDeEscuchar();
    vista(QStringLiteral("botonAnimaciones"))->setMouseEnabled(false);
    for (int i = 2; i <= 6; ++i) {
        puestos_[i - 1]->terminoTurnoJugador();
        puestos_[i - 1]->resetCartas();
    }
    for (const QPointer<View>& ventana : std::as_const(ventanasDesconexion_))
        delete ventana.data();
    ventanasDesconexion_.clear();
    nuevaRonda(nullptr);
    setVisible(false);
    isPlaying_ = false;
    mesa_ = nullptr;
    for (View* panel :
         {static_cast<View*>(panelGanadorAbandono_.data()), static_cast<View*>(panelGanadores_.data()),
          static_cast<View*>(panelGanadoresOrdenados_.data())})
        if (panel)
            panel->setVisible(false);
    delete panelRevancha_.data();
    if (layoutParticular_)
        layoutParticular_->limpiarMesa();
}

void LayoutJuegoGral::nuevoTurno(Jugador* jugador, int segundos)
{
    isPlaying_ = true;
    vista(QStringLiteral("botonAnimaciones"))->setMouseEnabled(true);
    if (jugador && Usuario::configurado() && Usuario::soyYo(jugador)) {
        if (layoutParticular_)
            layoutParticular_->turnoJugador(segundos);
        if (Configuracion::SONIDO_ON()) {
            platform::PlayOptions opciones;
            opciones.volume = VOLUMEN_TURNO;
            platform::Services::sound().play(QString::fromLatin1(SONIDO_TURNO), opciones);
        }
        return;
    }
    if (PuestoJugador* puesto = getPuestoJugador(jugador))
        puesto->turnoJugador(segundos);
}

void LayoutJuegoGral::terminaTurno(Jugador* jugador)
{
    if (jugador && Usuario::configurado() && Usuario::soyYo(jugador)) {
        if (layoutParticular_)
            layoutParticular_->terminoTurnoJugador();
        return;
    }
    if (PuestoJugador* puesto = getPuestoJugador(jugador))
        puesto->terminoTurnoJugador();
}

void LayoutJuegoGral::desconexionJugador(Jugador*, int) {}

void LayoutJuegoGral::reconexionJugador(Jugador*) {}

void LayoutJuegoGral::mostrarConfirmacionPartido(const QStringList&)
{
    isPlaying_ = false;
}

void LayoutJuegoGral::registrarRespuestaConfirmacionPartido(const QStringList&) {}

void LayoutJuegoGral::jugadorAbandonoEnJuego() {}

void LayoutJuegoGral::mostrarEtiquetaError(const QString& clave)
{
    mensajeError(Idioma::getEtiqueta(clave));
}

void LayoutJuegoGral::mensajeError(const QString& texto)
{
    View* globo = vista(QStringLiteral("globoDialogoError1"));
    textoError_->setText(texto);
    globo->setVisible(true);
    bringToFront(globo);
    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(ocultarError_);
    ocultarError_ = reloj.callLater(
        MS_ERROR, [globo] { globo->setVisible(false); }, globo);
}

void LayoutJuegoGral::mostrarFlor(int puesto)
{
    if (puesto >= 1 && puesto <= 6)
        vista(QStringLiteral("flor%1").arg(puesto))->setVisible(true);
}

void LayoutJuegoGral::esconderFlores()
{
    for (int i = 1; i <= 6; ++i)
        vista(QStringLiteral("flor%1").arg(i))->setVisible(false);
}

void LayoutJuegoGral::habilitacionChatJugador(Jugador* jugador)
{
    if (!jugador || (Usuario::configurado() && Usuario::soyYo(jugador)))
        return;
    if (PuestoJugador* puesto = getPuestoJugador(jugador))
        puesto->indicadorChatOff()->setVisible(!jugador->chatEnabled());
}
