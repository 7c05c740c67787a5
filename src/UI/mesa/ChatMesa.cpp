/*
 * Runs a table's chat panel: it shows incoming lines, sends the user's own and slides between an
 * open and a low position. While on stage it listens to ChatManager; each received line is cut,
 * escaped, wrapped in markup and passed to agregarLinea(), which also drops the oldest text.
 * Sending uses the table channel or, with the team button selected, a private message to each
 * teammate. The slide is a position counter stepped once per frame, from which llegarA() derives
 * the height and the arrows. marco_ may be null: then there are no balloons and no teammates.
 */
#include "UI/mesa/ChatMesa.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonGrafico1.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/mesa/LimitesMesa.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "UI/scroll/OurScrollBar.h"
#include "config/Configuracion.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/mesa/MesaRules.h"
#include "event/JugadorChatEvent.h"
#include "event/NumberEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>
#include <limits>

namespace E = platform::ViewEvents;
namespace L = LimitesMesa;

namespace {
constexpr double MARGEN = 6;
constexpr double Y_PANEL = 24;
constexpr double Y_ENTRADA = 158;
constexpr double LADO_FLECHA = 20;

QString de(const char* constante)
{
    return QString::fromLatin1(constante);
}

QString escapar(const QString& plano)
{
    return platform::TextField::escapeMarkup(plano);
}
} // namespace

// One limit serves two uses: alRecibir() cuts a single message to it, and agregarLinea() trims the
// stored lines to it.
int ChatMesa::maxLargoTexto()
{
    return Configuracion::MAX_LINEAS_DESPLEGADAS_CHAT_MESA * L::CARACTERES_POR_LINEA_CHAT;
}

ChatMesa::ChatMesa(platform::View* parent) : platform::View(QStringLiteral("chatMesa"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("chatMesa/fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 12); });

    botonMesa_ = new BotonPresionable(QStringLiteral("botonMesa"), {72, 20}, true, false, this);
    botonMesa_->setPos(MARGEN, 2);
    botonEquipo_ = new BotonPresionable(QStringLiteral("botonEquipo"), {72, 20}, true, false, this);
    botonEquipo_->setPos(MARGEN + 76, 2);
    const QRectF rFlecha(0, 0, LADO_FLECHA, LADO_FLECHA);
    botonFlechaAbajo_ =
        new BotonGrafico1(QStringLiteral("botonFlechaAbajo"), rFlecha, Icono::FlechaAbajo, {}, this);
    botonFlechaArriba_ =
        new BotonGrafico1(QStringLiteral("botonFlechaArriba"), rFlecha, Icono::FlechaArriba, {}, this);
    for (BotonGrafico1* f : {botonFlechaAbajo_, botonFlechaArriba_})
        f->setPos(ANCHO - MARGEN - LADO_FLECHA, 2);

    panel_ = new ContenedorTextArea(QStringLiteral("panel"), {ANCHO_PANEL, ALTO_PANEL}, this);
    panel_->setPos(MARGEN, Y_PANEL);
    panel_->campoTexto()->setWordWrap(true);
    // Nothing of the lines above the first shown one peeks over the panel's top edge.
    panel_->setMask(QRectF(0, 0, ANCHO_PANEL, ALTO_PANEL));
    barra_ = new OurScrollBar(QStringLiteral("barra"), ALTO_PANEL, this);
    barra_->setPos(MARGEN + ANCHO_PANEL + 3, Y_PANEL);
    barra_->wrapperHeight(int(ALTO_PANEL));
    // The bar shows only over the panel's height (and one pixel more).
    barra_->setMask(QRectF(0, 0, OurScrollBar::ANCHO, ALTO_PANEL + 1));
    barra_->addEventListener(QString::fromLatin1(OurScrollBar::SCROLL_TO), this,
                             [this](const platform::Event& e) {
                                 if (const auto* n = e.as<NumberEvent>())
                                     panel_->scrollY(int(n->qty));
                             });

    textoMandar_ = new OurTextInput(QStringLiteral("textoMandar"), this);
    textoMandar_->setWidth(ANCHO - 3 * MARGEN - 64);
    textoMandar_->setHeight(26);
    textoMandar_->setPos(MARGEN, Y_ENTRADA);
    botonEnviar_ =
        new BotonComun(QStringLiteral("botonEnviar"), {64, 26}, EstiloBoton::Principal, false, this);
    botonEnviar_->setPos(ANCHO - MARGEN - 64, Y_ENTRADA);

    // The channel: a press selects one button and deselects the other.
    for (BotonPresionable* b : {botonMesa_, botonEquipo_}) {
        // The button's own listeners come off first, so that a press changes the selection through
        // elegirCanal() alone.
        b->sacarListeners();
        b->addEventListener(E::MOUSE_DOWN, this, [this, b](const platform::Event&) { elegirCanal(b); });
    }
    // The table channel is the starting choice. Both buttons stay hidden until setIncognito()
    // finds a table that offers channels.
    botonMesa_->seleccionar();
    botonEquipo_->setVisible(false);
    botonMesa_->setVisible(false);
    botonEnviar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { enviar(); });
    textoMandar_->addEventListener(E::ENTER, this, [this](const platform::Event&) { enviar(); });
    for (BotonGrafico1* f : {botonFlechaAbajo_, botonFlechaArriba_})
        f->addEventListener(E::CLICK, this, [this](const platform::Event&) { ocultarMostrar(); });
    // No slide is running yet, so this sets the arrows and leaves the view's height alone.
    llegarA(POSICION_ABIERTA);

    addEventListener(E::ADDED_TO_STAGE, this, [this](const platform::Event&) { alPonerse(); });
    addEventListener(E::REMOVED_FROM_STAGE, this, [this](const platform::Event&) { alQuitarse(); });
}

// The listeners capture this object, so none may remain in ChatManager after it is gone.
ChatMesa::~ChatMesa()
{
    ChatManager::removeListenersOf(this);
}

void ChatMesa::alPonerse()
{
    Idioma::registrar(this, &ChatMesa::etiquetar);
    botonEnviar_->setEnabled(true);
    // Without this guard, a second placing with no removal in between would register the listeners
    // again and show every line twice.
    if (escuchando_)
        return;
    escuchando_ = true;
    ChatManager::addEventListener(de(ChatManager::EVENT_CHAT_MESA), this, [this](const platform::Event& e) {
        if (const auto* c = e.as<JugadorChatEvent>())
            alRecibir(*c, false);
    });
    ChatManager::addEventListener(de(ChatManager::EVENT_CHAT_PRIV), this, [this](const platform::Event& e) {
        if (const auto* c = e.as<JugadorChatEvent>())
            alRecibir(*c, true);
    });
}

void ChatMesa::alQuitarse()
{
    ChatManager::removeListenersOf(this);
    escuchando_ = false;
}

void ChatMesa::etiquetar()
{
    botonMesa_->etiquetar(Idioma::getEtiqueta("Mesa"));
    botonEquipo_->etiquetar(Idioma::getEtiqueta("Equipo"));
    botonEnviar_->etiquetar(Idioma::getEtiqueta("enviar"));
}

void ChatMesa::alRecibir(const JugadorChatEvent& e, bool privado)
{
    Jugador* jugador = e.jugador.data();
    if (!jugador) {
        qCDebug(lcMesa) << "table chat line without a sender skipped";
        return;
    }
    // A line longer than the whole panel keeps could never be shown whole.
    const QString texto = e.msg.left(maxLargoTexto());
    const bool delUsuario = Usuario::configurado() && Usuario::soyYo(jugador);
    addToMainChat(lineaRecibida(jugador->nickname(), texto, privado, delUsuario));
    if (marco_)
        marco_->mostrarGloboDialogo(jugador, texto, true, privado);
}

// Private wins over the user's own line, so the user's private messages carry the private prefix
// too. Nick and text come from players and are escaped; the font tags around them are real markup
// and must not be.
QString ChatMesa::lineaRecibida(const QString& nick, const QString& texto, bool privado, bool delUsuario)
{
    QString nombre;
    if (privado)
        nombre = de(Configuracion::FUENTE_NICK_OTRO_JUGADOR_PRIVADO) +
                 Idioma::getEtiqueta("mensajePrivadoDe") + QLatin1Char(' ');
    else if (delUsuario)
        nombre = de(Configuracion::FUENTE_NICK_USUARIO_MESA);
    else
        nombre = de(Configuracion::FUENTE_NICK_OTRO_JUGADOR_MESA);
    return nombre + escapar(nick) + QStringLiteral(": ") + de(Configuracion::FIN_FUENTE_NICK) +
           escapar(texto);
}

// The stored lengths must go together with the text: agregarLinea() counts on one entry for each
// paragraph in the panel.
void ChatMesa::clear()
{
    lineas_.clear();
    largoTotal_ = 0;
    panel_->setHtmlText(QString());
    barra_->contentHeight(0);
    barra_->scrollTo(0);
}

void ChatMesa::addToMainChat(const QString& linea)
{
    agregarLinea(de(Configuracion::FUENTE_TEXTO_CHAT_MESA) + linea +
                 de(Configuracion::FIN_FUENTE_COMUN_MESA));
}

// The line goes in without the chat font or any escaping, so the caller must supply finished
// markup.
void ChatMesa::addGameActionToChat(const QString& linea)
{
    agregarLinea(linea);
}

void ChatMesa::agregarLinea(const QString& markup)
{
    // Each line is a paragraph of the panel's field: a new one goes at the end and the oldest
    // ones leave without the whole text being read again.
    platform::TextField* campo = panel_->campoTexto();
    // Both values are read before the append, which changes the text height and would make a
    // reader at the end look scrolled up.
    const bool alFinal = barra_->isMaxed();
    const int linea = campo->scrollV();
    // Counts the visible characters, not the tags, plus one for the paragraph break.
    lineas_.push_back(int(platform::TextMarkup::toPlainText(markup).size()) + 1);
    largoTotal_ += lineas_.back();
    campo->appendHtmlParagraph(markup);
    // Whole oldest lines go until the text fits; the newest line always stays.
    int fuera = 0;
    // With a limit of 500 and lines of 300, 200 and a new 100, the total of 600 drops the first
    // line and leaves 300. A lone line over the limit stays, as can happen when the nick is added
    // to a message of full length.
    while (largoTotal_ > maxLargoTexto() && lineas_.size() > 1) {
        largoTotal_ -= lineas_.front();
        lineas_.pop_front();
        ++fuera;
    }
    campo->removeFirstParagraphs(fuera);
    // The bar needs the new height before it is sent to the end, or it would stop at the old one.
    barra_->contentHeight(int(panel_->textHeight()));
    if (alFinal)
        scrollAlFinal();
    else
        campo->setScrollV(linea);
}

void ChatMesa::scrollAlFinal()
{
    // The largest double stands for "as far as possible", so the end need not be worked out here.
    barra_->scrollTo(std::numeric_limits<double>::max());
    panel_->scrollToBottom();
}

// Rules may not be registered yet; team chat then counts as not allowed.
bool ChatMesa::chatEquiposPermitido() const
{
    return MesaRules::registradas() && MesaRules::instance().permitirChatEquiposMesa();
}

// Only tables for 4 and 6 have teammates here, and empty seats are skipped. Any other size gives
// an empty list.
QList<Jugador*> ChatMesa::companeros() const
{
    QList<Jugador*> lista;
    Mesa* mesa = marco_ ? marco_->mesaChat() : nullptr;
    if (!mesa)
        return lista;
    QList<int> puestos;
    if (mesa->maxJugadores() == 4)
        puestos = {2};
    else if (mesa->maxJugadores() == 6)
        puestos = {5, 6};
    for (int p : puestos)
        if (Jugador* j = marco_->jugadorEnPuesto(p))
            lista.append(j);
    return lista;
}

void ChatMesa::enviar()
{
    const QString texto = textoMandar_->text();
    if (texto.trimmed().isEmpty())
        return;
    // Where team chat is not allowed the table channel is used whatever the buttons say.
    if (!chatEquiposPermitido() || botonMesa_->isSeleccionado()) {
        // The line shows when the server relays it back.
        ChatManager::sendChatMsg(nullptr, texto, ChatManager::CHANNEL_MESA);
    } else {
        const QList<Jugador*> destinos = companeros();
        if (destinos.isEmpty()) {
            // Nobody would read it: the line stays in the input.
            addToMainChat(Idioma::getEtiqueta("sinCompanerosMesa"));
            scrollAlFinal();
            return;
        }
        for (Jugador* j : destinos)
            ChatManager::sendChatMsg(j, texto, ChatManager::CHANNEL_PRIV);
        // The private messages are addressed to the teammates only, so the user's own copy is fed
        // in locally.
        if (Usuario::configurado())
            ChatManager::recvChatMsg(Usuario::jugador(), texto, ChatManager::CHANNEL_PRIV);
    }
    // Reached only after a send: the early returns keep what was typed.
    textoMandar_->setText(QString());
    scrollAlFinal();
}

// The argument is not used; the channels depend on the rules and the table size. It has to be
// called again when either changes, as nothing here watches them.
void ChatMesa::setIncognito(bool)
{
    Mesa* mesa = marco_ ? marco_->mesaChat() : nullptr;
    const bool canales = chatEquiposPermitido() && mesa && mesa->maxJugadores() > 3;
    botonMesa_->setVisible(canales);
    botonEquipo_->setVisible(canales);
    if (!canales) {
        // With the buttons hidden the user could not leave the team channel, so the selection goes
        // back to the table.
        botonMesa_->seleccionar();
        botonEquipo_->deseleccionar();
    } else if (!botonMesa_->isSeleccionado() && !botonEquipo_->isSeleccionado()) {
        botonMesa_->seleccionar();
    }
}

// Selecting the button already chosen leaves it selected, so one channel is always active after a
// press.
void ChatMesa::elegirCanal(BotonPresionable* elegido)
{
    BotonPresionable* otro = elegido == botonMesa_ ? botonEquipo_ : botonMesa_;
    elegido->seleccionar();
    otro->deseleccionar();
}

void ChatMesa::ocultarMostrar()
{
    // A click during a slide is ignored, which keeps destino_ fixed until it is reached.
    if (moviendose())
        return;
    // Read only while open, so the return goes to where the chat stood before it was lowered and
    // never to a height in mid-slide.
    if (posicion_ == POSICION_ABIERTA)
        yAbierta_ = y();
    destino_ = posicion_ == POSICION_ABIERTA ? POSICION_BAJA : POSICION_ABIERTA;
    animacion_ = platform::Services::scheduler().onFrame([this] { pasoAnimacion(); }, this);
    alFrente();
    scrollAlFinal();
}

void ChatMesa::alFrente()
{
    // To the front of the chat's own layer: over the table it covers, under the balloons, the
    // game message and a window that waits for an answer.
    bringToFront();
}

// The counter only ever goes up: from open to low on the way down, and from low to POSICIONES on
// the way back, where it wraps to open.
void ChatMesa::pasoAnimacion()
{
    llegarA(posicion_ + 1);
    // The last position restores the panel's size; the wrap that follows in the same frame brings
    // the open arrow back.
    if (posicion_ == POSICIONES)
        llegarA(POSICION_ABIERTA);
    // Tested after the wrap, so that a return to the open position is recognised. The final height
    // is already set by now, which needs animacion_ to be non-zero.
    if (posicion_ == destino_) {
        platform::Services::scheduler().cancel(animacion_);
        animacion_ = 0;
    }
}

void ChatMesa::llegarA(int posicion)
{
    posicion_ = posicion;
    const int mitad = POSICION_BAJA - POSICION_ABIERTA;
    // Distance from the open place, rising and then falling. With open at 1, low at 5 and
    // POSICIONES at 9, position 3 gives 2 on the way down and position 7 gives 2 on the way up.
    const int recorrido = posicion <= POSICION_BAJA ? posicion - POSICION_ABIERTA : POSICIONES - posicion;
    // Outside a slide the height belongs to whoever placed the chat.
    if (animacion_)
        setY(yAbierta_ + DESCENSO * recorrido / mitad);
    const bool abierta = posicion == POSICION_ABIERTA;
    const bool baja = posicion == POSICION_BAJA;
    // In between the two resting positions neither arrow is visible or enabled.
    botonFlechaAbajo_->setVisible(abierta);
    botonFlechaAbajo_->setEnabled(abierta);
    botonFlechaArriba_->setVisible(baja);
    botonFlechaArriba_->setEnabled(baja);
    if (posicion == POSICIONES) {
        panel_->setWidth(ANCHO_PANEL);
        panel_->setHeight(ALTO_PANEL);
    }
}
