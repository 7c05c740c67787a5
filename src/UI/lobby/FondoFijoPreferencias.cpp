// The lobby shell's preferences, table colour, top-bar labels, language picker, full screen,
// options, table rules, gift animations and host-page rankings.
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/SwitchOnOff.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/LangFlag.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelClasificacionComun.h"
#include "UI/lobby/PanelClasificacionSemanal.h"
#include "UI/lobby/PanelElegirCartaJuego.h"
#include "UI/lobby/VentanaIdioma.h"
#include "UI/lobby/VentanaReward.h"
#include "UI/mesa/Animaciones.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/ModuloAnimaciones.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "event/JugadorPosEvent.h"
#include "model/Mesa.h"
#include "model/Ranking.h"
#include "platform/Assets.h"
#include "platform/DeviceFacts.h"
#include "platform/DisplayConstants.h"
#include "platform/DropDowns.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <exception>

using platform::View;

namespace {
using Callback = void (FondoFijo::*)(const std::optional<QString>&);

// The drop-down's top edge in shell coordinates; its x is taken from the language button in
// setupIdioma().
constexpr double Y_COMBO_IDIOMAS = 40;
// Left, top, width and height inside the button's flag layer, so the picture covers 4 to 26 on
// both axes.
constexpr QRectF CAJA_BANDERA_BOTON(4, 4, 22, 22);
// The digits of an amount a preference may hold; more would not fit an int.
constexpr int MAX_DIGITOS_MONTO = 9;
} // namespace

// ---- stored preferences ----

void FondoFijo::askMeta()
{
    // Without a configured user nothing is requested, and the preference fields keep the values
    // they already have.
    if (!Usuario::configurado())
        return;
    // One request: the preference key, the flag handed on to getMeta() as its last argument, and
    // the member that takes the answer.
    struct Pedido {
        const char* clave;
        bool forzado;
        Callback cb;
    };
    // The order of the reward entries matters: onRewardMessage() reads what the status and amount
    // handlers stored. With "true", "50" and a text answered in that order, the notice opens with
    // 50; if the text came first, rewardStatus_ could still be false and no notice would open.
    const Pedido pedidos[] = {
        {Usuario::META_MESA, true, &FondoFijo::onMesa},
        {Usuario::META_AUDIO, false, &FondoFijo::onAudio},
        {Usuario::META_IDIOMA, true, &FondoFijo::onIdioma},
        {Usuario::META_REWARD_STATUS, false, &FondoFijo::onRewardStatus},
        {Usuario::META_REWARD_AMOUNT, false, &FondoFijo::onRewardAmount},
        {Usuario::META_REWARD_MESSAGE, false, &FondoFijo::onRewardMessage},
        {Usuario::META_DOBLE_CLICK, true, &FondoFijo::onDobleClick},
        {Usuario::META_PARAMETROS_CREAR_MESA, false, &FondoFijo::onParametrosCrearMesa},
    };
    for (const Pedido& p : pedidos) {
        // An answer may arrive after this shell is gone, since each entry into login builds a new
        // one. The guarded pointer then reads null and the answer is dropped.
        QPointer<FondoFijo> yo(this);
        // Copied out of the entry because the table is a local array that no longer exists when a
        // late answer runs.
        const Callback cb = p.cb;
        Usuario::getMeta(
            QString::fromLatin1(p.clave),
            [yo, cb](const std::optional<QString>& v) {
                if (yo)
                    (yo->*cb)(v);
            },
            p.forzado);
    }
}

// Applies the stored table colour to the backdrop and marks the matching button in the options
// panel.
void FondoFijo::onMesa(const std::optional<QString>& v)
{
    const QStringList otros = {QStringLiteral("azul"), QStringLiteral("rojo"), QStringLiteral("gris"),
                               QStringLiteral("beige")};
    // A missing or unlisted value becomes the default colour, so gotoState() gets no arbitrary
    // stored text.
    colorMesaElegida_ = v && otros.contains(*v) ? *v : QString::fromLatin1(Usuario::MESA_POR_DEFECTO);
    fondoJuego_->gotoState(colorMesaElegida_);
    panelOpciones_->marcarBotonElegido(colorMesaElegida_);
}

void FondoFijo::onAudio(const std::optional<QString>& v)
{
    // An empty optional differs from any string, so a missing preference means sound on; exactly
    // "0" turns it off. The switch and the configuration are set together so that they agree.
    const bool on = v != QStringLiteral("0");
    panelOpciones_->switchAudio()->setIsON(on);
    Configuracion::setSONIDO_ON(on);
}

void FondoFijo::onIdioma(const std::optional<QString>& v)
{
    // Both the language lookup and the change may throw. The exception ends here with a log line,
    // so the preference callback returns normally.
    try {
        Idioma& idioma = Idioma::getInstance();
        // A stored text never names a file: outside the language list it is the start language.
        const QString codigo = v && idioma.getIdiomas().contains(*v) ? *v : Opciones::idioma();
        idioma.cambiarIdioma(codigo);
    } catch (const std::exception& ex) {
        qCDebug(lcLobby) << "stored language not applied:" << ex.what();
    }
}

void FondoFijo::onRewardStatus(const std::optional<QString>& v)
{
    // Exactly "true" counts; a missing value, "1" or "TRUE" all give false.
    rewardStatus_ = v == QStringLiteral("true");
}

void FondoFijo::onRewardAmount(const std::optional<QString>& v)
{
    // The pattern is anchored at the start alone, so leading digits are enough: "250 x" gives 250,
    // while "", "x250" and "-5" give 0. Nine digits reach at most 999999999, which toInt() can
    // hold.
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,%1}").arg(MAX_DIGITOS_MONTO));
    const QRegularExpressionMatch m = digitos.match(v.value_or(QString()));
    rewardAmount_ = m.hasMatch() ? m.captured().toInt() : 0;
}

void FondoFijo::onRewardMessage(const std::optional<QString>& v)
{
    // Relies on onRewardStatus() having run before; without an active reward the message is
    // ignored.
    if (!rewardStatus_)
        return;
    // One notice: a later lobby start while it is still open only reloads it.
    if (!ventanaReward_) {
        // The field is a QPointer, so it turns null when the window is destroyed, and a later
        // message builds a new one.
        ventanaReward_ = new VentanaReward();
        // Centres the window on the stage: half of the space left over on each axis.
        ventanaReward_->setPos((platform::display::STAGE_WIDTH - VentanaReward::ANCHO) / 2,
                               (platform::display::STAGE_HEIGHT - VentanaReward::ALTO) / 2);
        agregarArriba(ventanaReward_);
    }
    // Runs for a new and for an already open window alike; a missing message is passed as empty
    // text.
    ventanaReward_->cargarDatos(rewardAmount_, v.value_or(QString()));
}

void FondoFijo::onDobleClick(const std::optional<QString>& v)
{
    // As with the sound, a missing preference counts as on and just "0" switches it off.
    panelOpciones_->marcarSwitchDobleClick(v != QStringLiteral("0"));
}

void FondoFijo::onParametrosCrearMesa(const std::optional<QString>& v)
{
    // The create-table form's place: it restores the saved settings from this text.
    if (v)
        parametrosCrearMesa_ = *v;
}

void FondoFijo::cambiarColorMesa(const QString& color)
{
    // A name outside the palette changes nothing, neither the remembered colour nor any view.
    if (!PaletaUI::coloresMesa().contains(color))
        return;
    // The new colour goes to the backdrop and to the round table inside the table view. The
    // options panel's mark and the stored preference are not touched here.
    colorMesaElegida_ = color;
    fondoJuego_->gotoState(color);
    // The table area or its round table may be absent; then the backdrop alone changes, and
    // colorMesa() still reports the new colour.
    if (View* area = mesaLayout_->vistaArea())
        if (View* mesaRedonda = area->child(QStringLiteral("mesaRedonda")))
            mesaRedonda->gotoState(color);
}

// ---- labels and the language picker ----

void FondoFijo::etiquetar()
{
    // "maximizar" at every labelling, also while the display is in full screen.
    botonMaximizar_->etiquetar(Idioma::getEtiqueta("maximizar"));
    botonEnviar_->etiquetar(Idioma::getEtiqueta("enviarComentario"));
    botonOpciones_->etiquetar(Idioma::getEtiqueta("opciones"));
    botonSalir_->etiquetar(Idioma::getEtiqueta("salir"));
    botonMostrarMesa_->etiquetar(Idioma::getEtiqueta("mostrarPartido"));
    botonMostrarLobby_->etiquetar(Idioma::getEtiqueta("mostrarLobby"));
    botonAbandonarMesa_->etiquetar(Idioma::getEtiqueta("abandonarMesa"));
    txtClickHere_->setText(Idioma::getEtiqueta("clicAqui"));
    // Comes with every labelling, so a relabelling also brings the language code and flag on the
    // button up to date. The first call builds the picker.
    setupIdioma();
}

void FondoFijo::setupIdioma()
{
    try {
        // The picker and its listeners are made once, although this runs at each labelling. A
        // second click listener on the button would call toggleComboIdiomas() twice per click,
        // opening the list and closing it again.
        if (!comboIdiomas_) {
            comboIdiomas_ = new VentanaIdioma();
            agregarArriba(comboIdiomas_);
            comboIdiomas_->setPos(botonIdioma_->x(), Y_COMBO_IDIOMAS);
            comboIdiomas_->setVisible(false);
            botonIdioma_->setHandCursor(true);
            capaIdioma_->clearContent();
            comboIdiomas_->addEventListener(QString::fromLatin1(VentanaIdioma::EVENT_CAMBIO), this,
                                            [this](const platform::Event&) { elegirIdioma(); });
            botonIdioma_->addEventListener(platform::ViewEvents::CLICK, this,
                                           [this](const platform::Event&) { toggleComboIdiomas(); });
        }
        Idioma& idioma = Idioma::getInstance();
        // Filling depends on the list being empty, not on the picker being new. Repeated calls add
        // no duplicate flags, and a call after a failed fill that added none can try again.
        if (comboIdiomas_->length() == 0) {
            for (const QString& codigo : idioma.getIdiomas())
                comboIdiomas_->addItem(new LangFlag(idioma.getFlagUrl(codigo), codigo));
            comboIdiomas_->squareLayout();
        }
        // The code, such as "ES" for "es", is what the button shows until copiarBanderaActual()
        // has a picture to put there and hides the text.
        codigoIdioma_->setText(Opciones::idioma().toUpper());
        LangFlag* actual = comboIdiomas_->bandera(Opciones::idioma());
        // No flag in the list for the current language: the button keeps the code just written and
        // whatever its flag layer held.
        if (!actual)
            return;
        // A flag that is already loaded is copied at once, because waiting for its load event
        // could wait forever. Otherwise a one-time listener does the copy when the picture
        // arrives.
        if (actual->cargada())
            copiarBanderaActual();
        else
            actual->addOnceListener(QString::fromLatin1(LangFlag::EVENT_CARGADA), this,
                                    [this](const platform::Event&) { copiarBanderaActual(); });
    } catch (const std::exception& ex) {
        qCDebug(lcLobby) << "language button left as it was:" << ex.what();
    }
}

void FondoFijo::copiarBanderaActual()
{
    // The flag is looked up again instead of being captured by the listener, because the language
    // may have changed during the load. A late picture of the former language therefore never
    // lands on the button.
    LangFlag* actual = comboIdiomas_ ? comboIdiomas_->bandera(Opciones::idioma()) : nullptr;
    if (!actual || !actual->cargada())
        return;
    capaIdioma_->setPicture(actual->imagen(), CAJA_BANDERA_BOTON);
    codigoIdioma_->setVisible(false);
}

void FondoFijo::elegirIdioma()
{
    // The choice is read before the list closes, and the list closes even if no flag is selected.
    LangFlag* elegida = comboIdiomas_->selectedItem();
    platform::closeDropDown(comboIdiomas_);
    if (!elegida)
        return;
    // The choice is stored before the change is tried, so it stays requested even if
    // cambiarIdioma() throws. Without a configured user the language changes but is not stored
    // here.
    if (Usuario::configurado())
        Usuario::setMeta(QString::fromLatin1(Usuario::META_IDIOMA), elegida->data());
    try {
        Idioma::getInstance().cambiarIdioma(elegida->data());
    } catch (const std::exception& ex) {
        qCDebug(lcLobby) << "language not changed:" << ex.what();
    }
}

void FondoFijo::toggleComboIdiomas()
{
    // The picker does not exist before the first labelling, or if building it threw.
    if (!comboIdiomas_)
        return;
    if (platform::dropDownOpen(comboIdiomas_))
        platform::closeDropDown(comboIdiomas_);
    else
        platform::openDropDown(comboIdiomas_);
}

// ---- full screen, feedback, options ----

void FondoFijo::toggleMaximizar()
{
    // The installed app ignores the button; switching full screen belongs to the web build.
    if (Opciones::isApp())
        return;
    platform::DeviceFacts& device = platform::Services::device();
    // The wanted state is the opposite of what the device reports now. Asking the device instead
    // of keeping a flag matters because other code leaves full screen too, as the reconnection
    // window does. From a normal window this gives true, and the button then reads "minimizar".
    const bool completa = !device.fullScreen();
    device.setFullScreen(completa);
    // idioma: etiquetas minimizar maximizar
    botonMaximizar_->etiquetar(Idioma::getEtiqueta(completa ? "minimizar" : "maximizar"));
}

void FondoFijo::enviarComentario()
{
    // The support form's place: it opens here, on top, and attaches its own handlers.
}

void FondoFijo::toggleOpciones()
{
    // The panel's visibility is the state of the toggle, and the button's selected look changes
    // with it in both directions.
    if (panelOpciones_->isVisible()) {
        panelOpciones_->setVisible(false);
        botonOpciones_->deseleccionar();
        return;
    }
    botonOpciones_->seleccionar();
    panelOpciones_->setVisible(true);
    panelOpciones_->bringToFront();
}

// Resets the selected look of both buttons; it does not hide the options panel itself.
void FondoFijo::cierraPanel()
{
    botonEnviar_->deseleccionar();
    botonOpciones_->deseleccionar();
}

// ---- table rules ----

void FondoFijo::initRules()
{
    // With no rules registered, the create-table values and the play-now panel stay as they are.
    if (!MesaRules::registradas())
        return;
    const MesaRules& reglas = MesaRules::instance();
    crearMesaParticularVisible_ = reglas.hayParamsParticularesRummy();
    etiquetaPuntos_ = reglas.etiquetaPuntos();
    JugarAhoraLobby* panel = lobby_->panelJugarAhora();
    // The first match wins: four-player-only, then two-player-only, then three without two. Rules
    // that allow both two and three players, and are neither of the exclusive kinds, leave the
    // panel unchanged.
    if (reglas.only4Mode()) {
        panel->only4mode();
    } else if (reglas.only2Mode()) {
        panel->only2mode();
    } else if (reglas.has3Mode() && !reglas.has2Mode()) {
        panel->mode3ply();
        // Five-player mode is added on top of the three-player layout, so it is considered in this
        // branch alone.
        if (reglas.has5Mode())
            panel->mode5ply();
    }
}

// ---- gift animations (web build) ----

void FondoFijo::startLoadAnimaciones()
{
    // The address is tested just for being empty, as an on/off setting. When it is, anim_ stays
    // null and mostrarAnimacion() returns early.
    if (!Opciones::configurado() || Opciones::urlAnimaciones().isEmpty())
        return;
    // Never downloaded code: the module is our packaged view; without it no gift plays.
    View* modulo = new ModuloAnimaciones(POS_ANIMACIONES);
    anim_ = new Animaciones(this);
    anim_->setClipAnimaciones(modulo);
    // The way back from the module: its event carries a slot, which alMostrarFlor() turns into a
    // seat for the table view.
    anim_->addEventListener(QString::fromLatin1(Animaciones::EVENT_MOSTRAR_FLOR_ANIMACION), this,
                            [this](const platform::Event& e) { alMostrarFlor(e); });
    // The module lies over the table, so it must not take the mouse from the views beneath it.
    modulo->setMouseEnabled(false);
    agregarArriba(modulo);
    modulo->setPos(POS_ANIMACIONES);
    mascaraAnim_->setVisible(true);
    modulo->setMask(mascaraAnim_);
}

bool FondoFijo::habAnimaciones() const
{
    return habAnimacionesPermitidas_ && !Opciones::isApp();
}

void FondoFijo::setAnimaciones(bool on)
{
    habAnimacionesPermitidas_ = on;
    if (habAnimaciones())
        mesaLayout_->esconderFlores();
}

int FondoFijo::slotDeAsiento(int asiento)
{
    // Seat 0 gives -1, which is distinct from FUERA_DE_MAPA: mostrarAnimacion() accepts -1 for a
    // receiver but not for a sender.
    switch (asiento) {
    case 0:
        return -1;
    case 1:
        return 0;
    case 2:
        return 3;
    case 3:
        return 1;
    case 4:
        return 5;
    // The corner seats take the module's two corner slots, which no other seat uses: with slot 0
    // a gift to them showed on the user's own place.
    case 5:
        return 4;
    case 6:
        return 2;
    default:
        return FUERA_DE_MAPA;
    }
}

int FondoFijo::asientoDeSlot(int slot)
{
    // The inverse of slotDeAsiento() for seats 1 to 6, so both must change together: seat 2 gives
    // slot 3, and index 3 here holds 2. A slot outside the table gives 0.
    static const int asientos[] = {1, 3, 6, 2, 5, 4};
    return slot >= 0 && slot < int(std::size(asientos)) ? asientos[slot] : 0;
}

void FondoFijo::mostrarAnimacion(const QString& nombre, Jugador* emisor, Jugador* receptor)
{
    if (!habAnimaciones() || !anim_ || !emisor)
        return;
    const int desde = slotDeAsiento(mesaLayout_->getPuesto(emisor));
    // No receiver counts as seat 0 and so becomes slot -1. A gift from seat 2 to nobody in
    // particular plays with slots 3 and -1.
    const int hasta = slotDeAsiento(receptor ? mesaLayout_->getPuesto(receptor) : 0);
    // The sender needs a real slot, so any negative value stops it; the receiver fails on the
    // out-of-map value alone.
    if (desde < 0 || hasta == FUERA_DE_MAPA) {
        qCDebug(lcLobby) << "gift between seats outside the module's slots: nothing plays";
        return;
    }
    anim_->reproducirAnimacion(nombre, desde, hasta);
}

void FondoFijo::alMostrarFlor(const platform::Event& e)
{
    const auto* pe = e.as<JugadorPosEvent>();
    // An event of another type or an unknown slot both end as 0, and no flower is shown.
    const int asiento = pe ? asientoDeSlot(pe->pos) : 0;
    if (asiento > 0)
        mesaLayout_->mostrarFlor(asiento);
}

// ---- rankings ----

void FondoFijo::cbRanking(const QString& texto)
{
    // The length is tested before the text is converted and parsed, so an oversized one costs no
    // parsing. QString counts UTF-16 units here.
    if (texto.size() > MAX_BYTES_RANKING) {
        qCDebug(lcLobby) << "ranking from the page ignored: too large";
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8());
    // Malformed text parses to a null document, so this one test rejects both broken JSON and a
    // top-level array.
    if (!doc.isObject()) {
        qCDebug(lcLobby) << "ranking from the page ignored: not a JSON object";
        return;
    }
    const QJsonObject o = doc.object();
    // The two lists are independent: {"amigos": []} reloads the friends panel and leaves the
    // global one alone. A key that is missing or not an array is skipped.
    if (o.value(QLatin1String("amigos")).isArray())
        lobby_->panelRankingAmigos()->cargarDatos(o.value(QLatin1String("amigos")).toArray());
    if (o.value(QLatin1String("global")).isArray())
        lobby_->panelRankingGlobal()->cargarDatos(o.value(QLatin1String("global")).toArray());
}

void FondoFijo::updateRankings()
{
    // Fills the same two panels as cbRanking(), but from the lists the model holds.
    lobby_->panelRankingAmigos()->cargarDatos(Ranking::getRankingAmigos());
    lobby_->panelRankingGlobal()->cargarDatos(Ranking::getRankingGlobal());
}

void FondoFijo::addListenersClasificacion()
{
    lobby_->panelClasificacion()->addListeners();
}

void FondoFijo::removeListenersClasificacion()
{
    lobby_->panelClasificacion()->removeListeners();
}
