/*
 * Shows a public and a private conversation in two stacked text areas that share one scrollbar,
 * with just one area visible at a time. Incoming lines arrive as ChatManager events, are escaped
 * and wrapped in markup by alRecibir, and end in agregar, which trims the field and its history
 * together. Typed text leaves through enviar, on the channel chosen by privadoActivado_. A
 * per-frame tick drives the resize timeline and keeps the bar fitted to the visible area, so
 * whatever changes an area's size must also keep altoArea_ current.
 */
#include "UI/lobby/ChatLobby.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/PanelLobby.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "UI/scroll/OurScrollBar.h"
#include "config/Configuracion.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "event/JugadorChatEvent.h"
#include "event/NumberEvent.h"
#include "model/Jugador.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>
#include <limits>

namespace {

constexpr double MARGEN = 10;
constexpr double ALTO_CHICO = 95;
constexpr double Y_CHICO = 280;
// What remains of the chat's width after both margins, the bar and the 2 px gap that
// useScrollBarFor and seguirArea leave before the bar.
constexpr double ANCHO_AREA = ChatLobby::ANCHO - 2 * MARGEN - OurScrollBar::ANCHO - 2;
constexpr double Y_ENTRADA = Y_CHICO + ALTO_CHICO + 6;
// Plain characters per line of the area, for its limit.
constexpr int CARACTERES_POR_LINEA = 60;

// The size timeline: frame, height, y of both areas.
struct Paso {
    int frame;
    double alto, y;
};
// Frames 11 to 20 grow the areas and 21 to 30 mirror them back. Height plus y stays between 373
// and 375 in each row (121 + 253 = 374, 95 + 280 = 375), which holds the bottom edge in place;
// keep that sum when changing a step.
constexpr Paso PASOS[] = {{11, 121, 253}, {12, 143, 231},   {13, 165, 209}, {14, 187, 187},
                          {15, 209, 165}, {16, 230, 143},   {17, 252, 121}, {18, 274, 100},
                          {19, 296, 78},  {20, 318, 56.05}, {21, 296, 78},  {22, 274, 100},
                          {23, 252, 121}, {24, 230, 143},   {25, 209, 165}, {26, 187, 187},
                          {27, 165, 209}, {28, 143, 231},   {29, 121, 253}, {30, ALTO_CHICO, Y_CHICO}};

QString de(const char* constante)
{
    return QString::fromLatin1(constante);
}

QString escapar(const QString& plano)
{
    return platform::TextField::escapeMarkup(plano);
}

} // namespace

// Static because the header's initialisers for both histories call it while the object is still
// being built. The same limit caps the input field and each received line.
int ChatLobby::maxLargoTexto()
{
    return Configuracion::MAX_LINEAS_DESPLEGADAS_CHAT * CARACTERES_POR_LINEA;
}

ChatLobby::ChatLobby(platform::View* parent) : platform::View(QStringLiteral("chatLobby"), parent)
{
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    // The first pass finds publico_ null and fills it, the second fills privado_. This relies on
    // the null initialisers in the header and on the order of the names.
    for (const char* nombre : {"textoChat", "textoChatPrivado"}) {
        auto* a = new ContenedorTextArea(QString::fromLatin1(nombre), {ANCHO_AREA, ALTO_CHICO}, this);
        a->setPos(MARGEN, Y_CHICO);
        (publico_ ? privado_ : publico_) = a;
    }
    privado_->setVisible(false);

    indicadorPublico_ = new BotonPresionable(QStringLiteral("indicadorPublico"), {90, 22}, true, false, this);
    indicadorPrivado_ = new BotonPresionable(QStringLiteral("indicadorPrivado"), {140, 22}, true, true, this);
    for (BotonPresionable* b : {indicadorPublico_, indicadorPrivado_}) {
        b->sacarListeners();
        b->setMouseChildren(false);
        if (b->etiqueta())
            b->etiqueta()->setFontSize(12);
    }
    indicadorPrivado_->setVisible(false);

    botonAgrandar_ = BotonSimple::conIcono(QStringLiteral("botonAgrandar"), QRectF(0, 0, 22, 22),
                                           Icono::FlechaArriba, FormaBoton::Circulo, this);
    textoMandar_ = new OurTextInput(QStringLiteral("textoMandar"), this);
    // 470 - 30 - 90 = 350 wide, so the field ends at x 360 and the send button starts at 370.
    textoMandar_->setWidth(ANCHO - 3 * MARGEN - 90);
    textoMandar_->setHeight(26);
    textoMandar_->setMaxChars(maxLargoTexto());
    textoMandar_->setPos(MARGEN, Y_ENTRADA);
    botonEnviar_ =
        new BotonComun(QStringLiteral("botonEnviar"), {90, 28}, EstiloBoton::Principal, false, this);
    botonEnviar_->setPos(ANCHO - MARGEN - 90, Y_ENTRADA - 1);

    mantenimiento_ = new platform::View(QStringLiteral("mensajeMantenimiento"), this);
    const QRectF rAviso(0, 0, ANCHO - 16, 38);
    mantenimiento_->setPainter(rAviso,
                               [rAviso](QPainter& p) { p.fillRect(rAviso, QColor(0x5A, 0x1E, 0x16, 230)); });
    TextoUI::Formato f;
    f.tamanio = 13;
    f.negrita = true;
    f.alineacion = Qt::AlignCenter;
    f.multilinea = true;
    etiquetaAviso_ =
        TextoUI::crear(QStringLiteral("etiquetaAviso"), mantenimiento_, rAviso.adjusted(6, 2, -6, -2), f);
    // The notice starts at 250 + 186 - 46 = 390 and is 38 high, so it ends at 428, 8 px above the
    // panel's bottom, and overlaps the input row that starts at 381.
    mantenimiento_->setPos(8, Y_PANEL + ALTO - 46);
    mantenimiento_->setVisible(false);

    barra_ = new OurScrollBar(QStringLiteral("scrollBar"), ALTO_CHICO, this);
    barra_->addEventListener(de(OurScrollBar::SCROLL_TO), this, [this](const platform::Event& e) {
        if (const auto* n = e.as<NumberEvent>())
            visible()->scrollY(int(n->qty));
    });
    // altoArea_ is still 0 here, so ponerTamanio must follow to give the bar its real height. That
    // call also places the background, tabs and size button, which therefore have to exist by now.
    useScrollBarFor(publico_);
    ponerTamanio(ALTO_CHICO, Y_CHICO);

    namespace VE = platform::ViewEvents;
    botonEnviar_->addEventListener(VE::CLICK, this, [this](const platform::Event&) { enviar(); });
    textoMandar_->addEventListener(VE::ENTER, this, [this](const platform::Event&) { enviar(); });
    botonAgrandar_->addEventListener(VE::CLICK, this, [this](const platform::Event&) { alternarTamanio(); });
    indicadorPublico_->addEventListener(VE::CLICK, this,
                                        [this](const platform::Event&) { mostrarPublico(); });
    // Hover frames apply only while the public tab is not the active one; otherwise passing the
    // pointer over it would replace its selected look.
    indicadorPublico_->addEventListener(VE::MOUSE_OVER, this, [this](const platform::Event&) {
        if (!publico_->isVisible())
            indicadorPublico_->gotoState(BotonPresionable::ROLL_OVER);
    });
    indicadorPublico_->addEventListener(VE::MOUSE_OUT, this, [this](const platform::Event&) {
        if (!publico_->isVisible())
            indicadorPublico_->gotoState(BotonPresionable::NORMAL);
    });
    indicadorPrivado_->addEventListener(VE::CLICK, this, [this](const platform::Event&) { alClicPrivado(); });
    indicadorPublico_->seleccionar();

    ChatManager::addEventListener(de(ChatManager::EVENT_CHAT_LOBBY), this, [this](const platform::Event& e) {
        if (const auto* c = e.as<JugadorChatEvent>())
            alRecibir(*c, false);
    });
    ChatManager::addEventListener(de(ChatManager::EVENT_CHAT_PRIV), this, [this](const platform::Event& e) {
        if (const auto* c = e.as<JugadorChatEvent>())
            alRecibir(*c, true);
    });
    ChatManager::addEventListener(de(ChatManager::EVENT_NEW_PRIV_TARGET), this,
                                  [this](const platform::Event& e) {
                                      if (const auto* j = e.as<JugadorEvent>())
                                          nuevoDestinatario(j->jugador);
                                  });
    cuadro_ = platform::Services::scheduler().onFrame([this] { tick(); }, this);
    // The text is looked up when the timer fires, so it uses the language in force then. Passing
    // this as owner lets the destructor cancel the call if the chat closes within 1.5 seconds.
    platform::Services::scheduler().callLater(
        BIENVENIDA_MS,
        [this] {
            addToMainChat(de(Configuracion::FUENTE_MENSAJE_BIENVENIDA) + QStringLiteral("« ") +
                          Idioma::getEtiqueta("bienvenidoLobby") + QStringLiteral(" »") +
                          de(Configuracion::FIN_FUENTE_NICK));
        },
        this);
    // Registered last because etiquetar writes to the notice, the public tab and the send button
    // without null checks.
    Idioma::registrar(this, &ChatLobby::etiquetar);
}

ChatLobby::~ChatLobby()
{
    // The listeners and scheduled calls capture this and sit in services that outlive the chat, so
    // both must be dropped here.
    ChatManager::removeListenersOf(this);
    platform::Services::scheduler().cancelOwner(this);
}

void ChatLobby::etiquetar()
{
    etiquetaAviso_->setText(Idioma::getEtiqueta("aviso"));
    indicadorPublico_->etiquetar(Idioma::getEtiqueta("publico"));
    botonEnviar_->etiquetar(Idioma::getEtiqueta("enviar"));
}

Jugador* ChatLobby::destinatario() const
{
    return destinatario_;
}

ContenedorTextArea* ChatLobby::visible() const
{
    return publico_->isVisible() ? publico_ : privado_;
}

void ChatLobby::dibujarFondo()
{
    // The panel follows the areas' top; its bottom stays.
    const double arriba = publico_->y() - PanelLobby::ALTO_TITULO - 4;
    const QRectF caja(0, arriba, ANCHO, Y_PANEL + ALTO - arriba);
    // Drawn once as art: the table list's tiles repaint over the panel's top as they scroll.
    ArteUI::pintar(fondo_, caja, QStringLiteral("chatLobby/fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja); });
    fondo_->setHitArea(caja);
    indicadorPublico_->setPos(MARGEN, arriba + 3);
    indicadorPrivado_->setPos(MARGEN + 96, arriba + 3);
    botonAgrandar_->setPos(ANCHO - MARGEN - 22, arriba + 3);
}

// ---- lines ----

void ChatLobby::addToMainChat(const QString& linea)
{
    agregar(publico_, historialPublico_, linea, Configuracion::FIN_FUENTE_COMUN);
}

void ChatLobby::agregar(ContenedorTextArea* area, HistorialChat& historial, const QString& linea,
                        const char* fin)
{
    // Read before appending: once the content grows, a bar that was at its end may no longer count
    // as being there, and the chat would stop following new lines.
    const bool alFinal = barra_->isMaxed();
    const QString markup = de(Configuracion::FUENTE_TEXTO_CHAT_LOBBY) + linea + de(fin);
    platform::TextField* campo = area->campoTexto();
    const int lineaArriba = campo->scrollV();
    campo->appendHtmlParagraph(markup);
    // The history returns how many of its oldest lines it dropped, and the same number of
    // paragraphs leaves the field. Each appended line must be one paragraph for the two to stay in
    // step.
    campo->removeFirstParagraphs(historial.agregar(markup));
    // The bar measures the visible area even when the line went to the hidden one, since it serves
    // only what is on screen.
    barra_->contentHeight(int(visible()->textHeight()));
    if (alFinal) {
        barra_->scrollTo(std::numeric_limits<double>::max());
        area->scrollToBottom();
    } else {
        campo->setScrollV(lineaArriba);
    }
}

void ChatLobby::alRecibir(const JugadorChatEvent& e, bool privado)
{
    Jugador* j = e.jugador;
    if (!j)
        return;
    const bool delUsuario = Usuario::configurado() && Usuario::soyYo(j);
    // A line is held to the area's limit, so one line cannot keep the area above it.
    const QString texto = escapar(e.msg.left(maxLargoTexto()));
    const QString nick = escapar(j->nickname());
    if (!privado) {
        const char* fuente =
            delUsuario ? Configuracion::FUENTE_NICK_USUARIO : Configuracion::FUENTE_NICK_OTRO_JUGADOR;
        addToMainChat(de(fuente) + nick + QStringLiteral(": ") + de(Configuracion::FIN_FUENTE_NICK) + texto);
        return;
    }
    const char* fuente = delUsuario ? Configuracion::FUENTE_NICK_USUARIO_PRIVADO
                                    : Configuracion::FUENTE_NICK_OTRO_JUGADOR_PRIVADO;
    const QString linea = de(fuente) + Idioma::getEtiqueta("mensajePrivadoDe") + QLatin1Char(' ') + nick +
                          QStringLiteral(": ") + de(Configuracion::FIN_FUENTE_NICK) + texto;
    // The private area takes the user's own lines and those of the current partner. A private line
    // from anyone else goes to the public area, still with its private prefix, so it is seen
    // without replacing the open conversation.
    if (delUsuario || (destinatario_ && j == destinatario_))
        agregar(privado_, historialPrivado_, linea, Configuracion::FIN_FUENTE_NICK);
    else
        addToMainChat(linea);
}

void ChatLobby::enviar()
{
    const QString texto = textoMandar_->text();
    if (texto.isEmpty())
        return;
    if (privadoActivado_) {
        if (destinatario_) {
            ChatManager::sendChatMsg(destinatario_, texto, ChatManager::CHANNEL_PRIV);
            // The user's own private line is fed back locally, and reaches the private area
            // through the same event path as a received one.
            if (Usuario::configurado())
                ChatManager::recvChatMsg(Usuario::jugador(), texto, ChatManager::CHANNEL_PRIV);
        }
    } else {
        // The user's own public line shows when the server relays it back.
        ChatManager::sendChatMsg(nullptr, texto, ChatManager::CHANNEL_LOBBY);
    }
    textoMandar_->setText(QString());
}

// ---- tabs ----

void ChatLobby::useScrollBarFor(ContenedorTextArea* area)
{
    // Sizes go in before the jump to the end, because the end position depends on the window and
    // content heights. Callers switch visibility first, since the bar's scroll listener acts on
    // whichever area is visible.
    barra_->setPos(area->x() + ANCHO_AREA + 2, area->y());
    barra_->setHeight(altoArea_);
    barra_->wrapperHeight(int(altoArea_));
    barra_->contentHeight(int(area->textHeight()));
    barra_->scrollTo(std::numeric_limits<double>::max());
    area->scrollToBottom();
}

void ChatLobby::mostrarPublico()
{
    // Pressing the tab already shown does nothing, which keeps the reader's scroll position.
    if (publico_->isVisible())
        return;
    publico_->setVisible(true);
    privado_->setVisible(false);
    useScrollBarFor(publico_);
    indicadorPublico_->seleccionar();
    indicadorPrivado_->deseleccionar();
    privadoActivado_ = false;
}

void ChatLobby::mostrarPrivado()
{
    privado_->setVisible(true);
    publico_->setVisible(false);
    useScrollBarFor(privado_);
    indicadorPublico_->deseleccionar();
    indicadorPrivado_->seleccionar();
    privadoActivado_ = true;
}

void ChatLobby::nuevoDestinatario(Jugador* j)
{
    if (!j)
        return;
    destinatario_ = j;
    // Other players' nicknames go into our markup escaped.
    indicadorPrivado_->etiquetar(escapar(j->nickname()));
    indicadorPrivado_->setVisible(true);
    mostrarPrivado();
    // Field and history are emptied together; clearing just one would make later trims remove the
    // wrong number of paragraphs.
    privado_->setHtmlText(QString());
    historialPrivado_.vaciar();
    barra_->contentHeight(0);
}

void ChatLobby::alClicPrivado()
{
    if (publico_->isVisible())
        mostrarPrivado();
    else
        cerrarPrivado();
}

// The old text stays in the hidden area until nuevoDestinatario clears it. The event goes out
// last, so its listeners already find no partner and the public tab active.
void ChatLobby::cerrarPrivado()
{
    indicadorPrivado_->deseleccionar();
    indicadorPrivado_->setVisible(false);
    mostrarPublico();
    destinatario_ = nullptr;
    privadoActivado_ = false;
    ChatManager::dispatchEvent(platform::Event(de(ChatManager::EVENT_CLEAN_PRIV_TARGET)));
}

// ---- size timeline ----

void ChatLobby::alternarTamanio()
{
    if (!agrandado_) {
        agrandado_ = true;
        // Frame 10 has no entry in PASOS, so the size holds until the next tick reaches 11 (121
        // high). Shrinking enters at 21 and drops to 296 at once.
        irAFrame(FRAME_GRANDE);
    } else {
        agrandado_ = false;
        irAFrame(FRAME_AGRANDADO + 1);
    }
    reproduciendo_ = true;
    // The enlarged chat covers its neighbours, so it is added to its parent again to come in front
    // of them.
    if (platform::View* padre = parentView())
        padre->addChild(this);
    scrollAlFinal(false);
}

void ChatLobby::tick()
{
    // Frame 30 wraps to 1, where irAFrame stops the playback; growth stops earlier, at 20.
    if (reproduciendo_)
        irAFrame(frame_ >= FRAMES ? 1 : frame_ + 1);
    seguirArea();
}

void ChatLobby::irAFrame(int f)
{
    frame_ = f;
    if (f == 1) {
        reproduciendo_ = false;
        ponerTamanio(ALTO_CHICO, Y_CHICO);
        scrollAlFinal(false);
        return;
    }
    for (const Paso& p : PASOS)
        if (p.frame == f)
            ponerTamanio(p.alto, p.y);
    if (f == FRAME_AGRANDADO) {
        reproduciendo_ = false;
        scrollAlFinal(true);
    } else if (f == FRAMES) {
        scrollAlFinal(true);
    }
}

void ChatLobby::ponerTamanio(double alto, double y)
{
    altoArea_ = alto;
    // The hidden area is resized too, so switching tabs needs no new layout. The background and
    // the bar follow because both read the values set here.
    for (ContenedorTextArea* a : {publico_, privado_}) {
        a->setHeight(alto);
        a->setY(y);
    }
    dibujarFondo();
    seguirArea();
}

void ChatLobby::seguirArea()
{
    ContenedorTextArea* a = visible();
    // Runs on each tick, so it leaves at once when the bar is within half a pixel of its place.
    // Otherwise the end position is noted before resizing and restored afterwards.
    if (std::abs(barra_->height() - altoArea_) < 0.5 && std::abs(barra_->y() - a->y()) < 0.5)
        return;
    const bool alFinal = barra_->isMaxed();
    barra_->setPos(a->x() + ANCHO_AREA + 2, a->y());
    barra_->setHeight(altoArea_);
    barra_->wrapperHeight(int(altoArea_));
    barra_->contentHeight(int(a->textHeight()));
    if (alFinal)
        barra_->scrollTo(std::numeric_limits<double>::max());
}

void ChatLobby::scrollAlFinal(bool ambas)
{
    barra_->scrollTo(std::numeric_limits<double>::max());
    visible()->scrollToBottom();
    // The bar moves only the visible area, so the hidden one has to be sent to its end directly.
    if (ambas)
        (visible() == publico_ ? privado_ : publico_)->scrollToBottom();
}

// The parameter hides the method visible() inside this body.
void ChatLobby::setCartelMantenimiento(bool visible)
{
    mantenimiento_->setVisible(visible);
    if (visible)
        mantenimiento_->bringToFront();
}

bool ChatLobby::cartelMantenimiento() const
{
    return mantenimiento_->isVisible();
}
