/*
 * Builds the lobby panel of the user's own player and keeps it in step with that player. The
 * constructor creates the views once; registrarDatosUsuario then attaches to a Jugador, whose
 * update events rewrite the text fields, the pie, the lives and the VIP marks. Fields are found by
 * name through campo, so creation and refresh share the same strings. The play-now area stacks one
 * big button over per-count buttons, and mode_, jugando_ and reacciones_ together decide which of
 * them show and react. Starting a game is handed to NetDealer when an instance exists.
 */
#include "UI/lobby/JugarAhoraLobby.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/ArteLobby.h"
#include "UI/lobby/ArtePropio.h"
#include "UI/lobby/BotonJugarAhora3.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/MarcadorVidas.h"
#include "UI/lobby/PieChart.h"
#include "UI/lobby/VentanaCambioNick.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace E = platform::ViewEvents;

namespace {
// Left edge of the data column: the photo starts at 8 and is 50 wide, and 8 more pixels of gap
// give 66.
constexpr double X_DATOS = 66;
constexpr QPointF POS_JUGAR(362, 8);
constexpr double ALTO_JUGAR = 74;

// Rounds down, not to nearest: 1523.9 gives "1523". Infinity and NaN give "0", so they never reach
// the screen as text.
QString decimal(double v)
{
    return std::isfinite(v) ? QString::number(std::floor(v), 'f', 0) : QStringLiteral("0");
}

// A count as a whole number; what is not a number counts 0.
int entero(double v)
{
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined. The cast drops the fraction, so 12.7 counts 12.
    return std::isfinite(v) ? int(std::clamp(v, -1e9, 1e9)) : 0;
}

// Creates a text field whose shadow follows the bold flag: bold values get one and plain captions
// do not. The name matters, since campo later finds the field by it.
platform::TextField* texto(const QString& nombre, platform::View* padre, const QRectF& caja, int tamanio,
                           bool negrita = false, QColor color = PaletaUI::textoClaro(),
                           Qt::Alignment al = Qt::AlignLeft)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.color = color;
    f.alineacion = al;
    f.sombra = negrita;
    return TextoUI::crear(nombre, padre, caja, f);
}

// The drawing is made in a box that starts at (0, 0), and the view is then moved to the corner of
// caja. The painter passed in must therefore draw from the origin and not at the panel position.
platform::View* dibujo(const QString& nombre, platform::View* padre, const QRectF& caja, const QString& clave,
                       const ArteUI::Dibujo& d)
{
    auto* v = padre->add(new platform::View(nombre));
    ArteUI::pintar(v, QRectF(QPointF(), caja.size()), clave, d);
    v->setPos(caja.topLeft());
    return v;
}
} // namespace

// Children are added from back to front, so the order of creation is also the stacking order.
// Marks that depend on the user's data start hidden and are shown later by the setters.
JugarAhoraLobby::JugarAhoraLobby(platform::View* parent)
    : platform::View(QStringLiteral("panelJugarAhora"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("JugarAhoraLobby.fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 12); });
    // The halo is 66 pixels square at the panel's corner and the photo sits at (8, 8), so 8 pixels
    // of halo show on each side. It is added before the photo in order to lie behind it.
    const QRectF cajaHalo(0, 0, LADO_FOTO + 16, LADO_FOTO + 16);
    fondoVipPlus_ = dibujo(QStringLiteral("fondoVipPlus"), this, cajaHalo.translated(0, 0),
                           QStringLiteral("JugarAhoraLobby.halo"),
                           [cajaHalo](QPainter& p) { ArtePropio::halo(p, cajaHalo); });
    fondoVipPlus_->setVisible(false);
    fotoUsuario_ = add(new PortaThumb(QStringLiteral("fotoUsuario")));
    fotoUsuario_->setPos(8, 8);
    banderaNivel_ = add(new View(QStringLiteral("banderaNivel")));
    // One state for each level letter. refrescar selects the state with the letter the player
    // reports and hides the flag when gotoState refuses it.
    for (const char* letra : {"A", "B", "C", "D", "E"}) {
        const QString l = QString::fromLatin1(letra);
        const QRectF b(0, 0, 24, 22);
        ArteUI::estado(banderaNivel_, l, b, QStringLiteral("JugarAhoraLobby.nivel.") + l,
                       [b, l](QPainter& p) { ArteLobby::bandera(p, b, l); });
    }
    banderaNivel_->setPos(8, 64);
    banderaNivel_->setVisible(false);
    texto(QStringLiteral("nombre"), this, QRectF(X_DATOS, 4, 130, 24), 16, true);
    const QRectF corona(0, 0, 20, 16);
    iconoVip_ = dibujo(QStringLiteral("iconoVip"), this, corona.translated(36, 68),
                       QStringLiteral("JugarAhoraLobby.vip"),
                       [corona](QPainter& p) { ArtePropio::corona(p, corona, false); });
    iconoVip_->setVisible(false);
    iconoVipPlus_ = dibujo(QStringLiteral("iconoVipPlus"), this, QRectF(250, 8, 34, 28),
                           QStringLiteral("JugarAhoraLobby.vipPlus"),
                           [](QPainter& p) { ArtePropio::corona(p, QRectF(0, 0, 34, 28), true); });
    iconoVipPlus_->setVisible(false);
    crearEstadisticas();
    marcadorVidas_ = add(new MarcadorVidas());
    marcadorVidas_->setPos(228, 4);
    marcadorVidas_->setVisible(false);
    botonCambiarNick_ = new BotonSimple(
        QStringLiteral("botonCambiarNick"), QRectF(0, 0, 22, 22), QStringLiteral("JugarAhoraLobby.lapiz"),
        [](QPainter& p, const QRectF& r, VisualBoton v) {
            DibujoUI::caraConmutable(p, r, v, false);
            ArtePropio::lapiz(p, r.adjusted(4, 4, -4, -4));
        },
        this);
    botonCambiarNick_->setPos(200, 5);
    // Stays hidden until setBotonCambiarNick is called; nothing else in the class shows it.
    botonCambiarNick_->setVisible(false);
    botonCambiarNick_->addEventListener(E::MOUSE_DOWN, this,
                                        [this](const platform::Event&) { abrirCambioNick(); });
    botonObtenerCreditos_ = add(new BotonComun(QStringLiteral("botonObtenerCreditos"), {146, 30}));
    botonObtenerCreditos_->setPos(212, 52);
    botonObtenerCreditos_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) {
        // The shell is the page's parent.
        if (auto* shell = dynamic_cast<FondoFijo*>(parentView() ? parentView()->parentView() : nullptr))
            shell->obtenerCreditos();
    });
    crearJugarAhora();
    // Registered last because etiquetar uses the text fields and buttons without null checks: all
    // of them must exist before it can run.
    Idioma::registrar(this, &JugarAhoraLobby::etiquetar);
}

// Lays out the statistics in three rows beside the photo. Only the fixed texts "ELO" and "/" are
// written here; captions come from etiquetar and values from refrescar. The pie itself is not made
// yet, just the dark disc that reserves its place and the ring over it.
void JugarAhoraLobby::crearEstadisticas()
{
    const QColor tenue = PaletaUI::textoTenue();
    texto(QStringLiteral("etiquetaRanking"), this, QRectF(X_DATOS, 28, 36, 18), 11, false, tenue)
        ->setText(QStringLiteral("ELO"));
    texto(QStringLiteral("rankingJug"), this, QRectF(X_DATOS + 30, 28, 30, 18), 12, true);
    texto(QStringLiteral("etiquetaVictorias"), this, QRectF(X_DATOS + 62, 28, 66, 18), 11, false, tenue);
    texto(QStringLiteral("txtVecesGanado"), this, QRectF(X_DATOS + 126, 28, 34, 18), 12, true);
    // The pie's box has its origin at its centre.
    const QRectF pie(-13, -13, 26, 26);
    mascaraPieChart_ = add(new View(QStringLiteral("mascaraPieChart")));
    ArteUI::pintar(mascaraPieChart_, pie, QStringLiteral("JugarAhoraLobby.mascara"), [pie](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawEllipse(pie);
    });
    // The position is the disc's centre: x is 66 + 13 = 79, so with a radius of 13 its left edge
    // meets the data column at 66.
    mascaraPieChart_->setPos(X_DATOS + 13, 61);
    // A ring around the pie, above it.
    anilloPie_ = add(new View(QStringLiteral("anilloPie")));
    ArteUI::pintar(anilloPie_, pie, QStringLiteral("JugarAhoraLobby.anillo"), [pie](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
        p.setBrush(Qt::NoBrush);
        // The inset is half the pen width of 1.2, which keeps the whole stroke inside the box
        // instead of cutting its outer half.
        p.drawEllipse(pie.adjusted(0.6, 0.6, -0.6, -0.6));
    });
    anilloPie_->setPos(mascaraPieChart_->pos());
    anilloPie_->setMouseEnabled(false);
    porcentajeVictorias_ = add(new View(QStringLiteral("porcentajeVictorias")));
    porcentajeVictorias_->setPos(X_DATOS + 28, 50);
    texto(QStringLiteral("texto"), porcentajeVictorias_, QRectF(0, 0, 40, 20), 13, true,
          PaletaUI::ambarClaro());
    texto(QStringLiteral("txtGanados"), this, QRectF(X_DATOS + 68, 52, 30, 18), 12, true, PaletaUI::exito(),
          Qt::AlignRight);
    texto(QStringLiteral("barra"), this, QRectF(X_DATOS + 98, 52, 10, 18), 12, false, tenue, Qt::AlignHCenter)
        ->setText(QStringLiteral("/"));
    texto(QStringLiteral("txtJugados"), this, QRectF(X_DATOS + 108, 52, 40, 18), 12, true);
    texto(QStringLiteral("etiquetaPuntajeSemanal"), this, QRectF(X_DATOS, 72, 110, 16), 10, false, tenue);
    texto(QStringLiteral("puntosSemanales"), this, QRectF(X_DATOS + 110, 72, 48, 16), 11, true,
          PaletaUI::ambarClaro());
}

// Creates the per-count buttons first and the big button afterwards at the same position, so the
// big one covers them. Entering the big button hides it and uncovers the choice; leaving the
// container's hit area brings it back.
void JugarAhoraLobby::crearJugarAhora()
{
    botonModoJuego_ = add(new View(QStringLiteral("botonModoJuego")));
    botonModoJuego_->setPos(POS_JUGAR);
    // The area the pointer leaves to bring the big button back.
    botonModoJuego_->setHitArea(QRectF(0, 0, BotonJugarAhora3::ANCHO, ALTO_JUGAR));
    for (int n = 2; n <= 5; ++n) {
        auto* b = botonModoJuego_->add(new BotonJugarAhora3(QStringLiteral("jugar%1").arg(n), n, n == 3));
        // Counts 2 and 3 share the upper place and 4 and 5 the lower one, 40 pixels down. At most
        // one button of each pair may be visible, which is why 3 and 5 are hidden after the loop
        // and the layout methods swap within a pair.
        b->setPos(0, n <= 3 ? 0 : 40);
        // The slot is the player count minus 2, so count 5 goes to slot 3. botonJugar and the
        // layout methods rely on this mapping.
        jugar_[n - 2] = b;
        b->gotoState(idle());
        b->addEventListener(E::CLICK, this, [n](const platform::Event&) {
            if (NetDealer::hayInstancia())
                NetDealer::instance().jugarAhora(n);
        });
        if (n == 2 || n == 4) {
            b->addEventListener(E::ROLL_OVER, this,
                                [this, b](const platform::Event&) { entrarBotonPorCantidad(b); });
            b->addEventListener(E::ROLL_OUT, this,
                                [this, b](const platform::Event&) { b->gotoState(idle()); });
        }
    }
    jugar_[1]->setVisible(false);
    jugar_[3]->setVisible(false);
    botonJugarAhora_ = add(new View(QStringLiteral("botonJugarAhora")));
    botonJugarAhora_->setPos(POS_JUGAR);
    auto* boton = botonJugarAhora_->add(new View(QStringLiteral("boton")));
    const QRectF cara(0, 0, BotonJugarAhora3::ANCHO, ALTO_JUGAR);
    ArteUI::pintar(boton, cara, QStringLiteral("JugarAhoraLobby.grande"), [cara](QPainter& p) {
        DibujoUI::cara(p, cara, EstiloBoton::Principal, VisualBoton::Normal);
    });
    TextoUI::Formato f;
    f.tamanio = 16;
    f.negrita = true;
    f.multilinea = true;
    f.color = PaletaUI::textoOscuro();
    f.alineacion = Qt::AlignHCenter;
    TextoUI::crear(QStringLiteral("etiqueta"), boton, QRectF(4, 14, cara.width() - 8, 44), f);
    // With its children out of mouse handling, the big button reacts as one piece and its label
    // does not become a target of its own.
    botonJugarAhora_->setMouseChildren(false);
    botonJugarAhora_->setHandCursor(true);
    botonJugarAhora_->addEventListener(E::ROLL_OVER, this, [this](const platform::Event&) {
        if (reaccionaAlPuntero())
            botonJugarAhora_->setVisible(false);
    });
    botonModoJuego_->addEventListener(E::ROLL_OUT, this, [this](const platform::Event&) {
        if (reaccionaAlPuntero())
            botonJugarAhora_->setVisible(true);
    });
    botonJugarAhora_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        // The big button starts a game by itself only in the single-count layouts, where mode_ is
        // the player count to ask for. In layouts 0, 3 and 5 the count has to come from one of the
        // small buttons.
        if ((mode_ == 2 || mode_ == 4) && NetDealer::hayInstancia())
            NetDealer::instance().jugarAhora(mode_);
    });
    // The app has no pointer hovering: its per-count buttons stand uncovered.
    botonJugarAhora_->setVisible(!Opciones::isApp());
}

// Gives null for counts outside 2 to 5, so callers must check the result.
BotonJugarAhora3* JugarAhoraLobby::botonJugar(int jugadores) const
{
    return jugadores >= 2 && jugadores <= 5 ? jugar_[jugadores - 2] : nullptr;
}

// The app uses the two looks the other way round: at rest its buttons wear the ROLL_OVER state.
// hover mirrors this, and all state changes of the small buttons here go through the pair.
QString JugarAhoraLobby::idle() const
{
    return QString::fromLatin1(Opciones::isApp() ? BotonJugarAhora3::ROLL_OVER : BotonJugarAhora3::NORMAL);
}

QString JugarAhoraLobby::hover() const
{
    return QString::fromLatin1(Opciones::isApp() ? BotonJugarAhora3::NORMAL : BotonJugarAhora3::ROLL_OVER);
}

// Tells whether the pointer may swap the big button with the small ones. The app never does, a
// single-count layout switches it off through reacciones_, and in layout 0 it pauses while the
// user plays.
bool JugarAhoraLobby::reaccionaAlPuntero() const
{
    // Layout 0 stops hiding the big button while the user plays.
    return reacciones_ && !Opciones::isApp() && !(jugando_ && mode_ == 0);
}

// Puts both hovering buttons back to rest before lighting the entered one, so two cannot stay lit
// if a roll-out was missed. It also hides the big button, which would otherwise cover the choice.
void JugarAhoraLobby::entrarBotonPorCantidad(BotonJugarAhora3* b)
{
    jugar_[0]->gotoState(idle());
    jugar_[2]->gotoState(idle());
    botonJugarAhora_->setVisible(false);
    b->gotoState(hover());
}

// Gives null when no descendant has the name or when it is not a text field. Callers in this class
// use the result directly, so renaming a field means changing its lookups too.
platform::TextField* JugarAhoraLobby::campo(const QString& nombre) const
{
    return dynamic_cast<platform::TextField*>(findDescendant(nombre));
}

void JugarAhoraLobby::etiquetar()
{
    campo(QStringLiteral("etiquetaVictorias"))->setText(Idioma::getEtiqueta("victorias"));
    campo(QStringLiteral("etiquetaPuntajeSemanal"))->setText(Idioma::getEtiqueta("puntosClasificacion"));
    // Searched from the big button down and not from the panel, so a view named "etiqueta"
    // elsewhere in the panel cannot be picked up.
    static_cast<platform::TextField*>(botonJugarAhora_->findDescendant(QStringLiteral("etiqueta")))
        ->setText(Idioma::getEtiqueta("jugarAhora"));
    botonObtenerCreditos_->etiquetar(Idioma::getEtiqueta("obtenerCreditos"));
    // The translated text carries a "%" that is replaced by each button's own count, so one label
    // serves all four buttons, hidden ones included.
    for (BotonJugarAhora3* b : jugar_)
        b->etiquetar(Idioma::reemplazar(Idioma::getEtiqueta("jugarConN"), QStringLiteral("%"),
                                        QString::number(b->jugadores())));
}

void JugarAhoraLobby::registrarDatosUsuario()
{
    if (Usuario::configurado())
        registrarDatosUsuario(Usuario::jugador());
}

// Attaches the panel to a player, replacing the previous one. A null player leaves everything as
// it was.
void JugarAhoraLobby::registrarDatosUsuario(Jugador* jugador)
{
    if (!jugador)
        return;
    // The old listeners go first, even when the same player is registered again; otherwise each
    // update would be handled twice, or a former player would still drive the panel.
    if (usuario_)
        usuario_->removeListenersOf(this);
    usuario_ = jugador;
    // Keeps the part before the first space: "Rey Mago" shows as "Rey". refrescar repeats this on
    // each update, so a changed nickname follows the same rule.
    campo(QStringLiteral("nombre"))->setText(jugador->nickname().section(QLatin1Char(' '), 0, 0));
    refrescar();
    jugador->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                              [this](const platform::Event&) { refrescar(); });
    jugador->addEventListener(QString::fromLatin1(Jugador::EVENT_VIDAS_UPDATED), this,
                              [this](const platform::Event&) { setJugadorVidas(); });
    jugador->addEventListener(QString::fromLatin1(Jugador::EVENT_VIP_UPDATED), this,
                              [this](const platform::Event&) { setJugadorVip(); });
    // The pie needs at least one game to have a share to show, and an existing pie is kept when
    // the panel is registered again.
    if (jugador->jugadas() >= 1 && !pieChart_)
        crearPie();
    // A null urlFoto_ means that no photo has been chosen yet. A player without a photo URL still
    // ends this state, so later registrations leave the photo alone and only renew the profile
    // link below.
    if (urlFoto_.isNull()) {
        urlFoto_ = jugador->foto();
        if (urlFoto_.isNull())
            urlFoto_ = QStringLiteral("");
        fotoUsuario_->setUrlFoto(urlFoto_);
    }
    fotoUsuario_->setUrlPerfil(jugador->perfil());
}

void JugarAhoraLobby::crearPie()
{
    auto* pie = new PieChart();
    // Inserted directly above the dark disc, then covered again by the ring and the percentage,
    // which are raised below. Adding it at the end would put it over both.
    addChildAt(pie, childIndex(mascaraPieChart_) + 1);
    pie->setValores(entero(usuario_->ganadas()), entero(usuario_->jugadas()));
    pie->ajustarA(mascaraPieChart_);
    // Must be set before refrescar runs, since refrescar writes the percentage only when pieChart_
    // exists.
    pieChart_ = pie;
    anilloPie_->bringToFront();
    porcentajeVictorias_->bringToFront();
    refrescar();
}

// Rewrites the name, rating, level, counts, points and pie from the current player. Lives and VIP
// marks are not touched: they have their own events and setters. With no player, or after the
// player was destroyed, it does nothing.
void JugarAhoraLobby::refrescar()
{
    if (!usuario_)
        return;
    const Jugador& j = *usuario_;
    campo(QStringLiteral("nombre"))->setText(j.nickname().section(QLatin1Char(' '), 0, 0));
    // The rating is kept in thousandths and shown without decimals: 1523400 appears as "1523".
    campo(QStringLiteral("rankingJug"))->setText(decimal(j.elo() / 1000));
    banderaNivel_->setVisible(banderaNivel_->gotoState(j.letraNivel()));
    campo(QStringLiteral("txtJugados"))->setText(decimal(j.jugadas()));
    campo(QStringLiteral("txtGanados"))->setText(decimal(j.ganadas()));
    campo(QStringLiteral("puntosSemanales"))->setText(decimal(j.puntajeSemanal()));
    campo(QStringLiteral("txtVecesGanado"))->setText(decimal(j.vecesGanado()));
    auto* porcentaje = porcentajeVictorias_->child<platform::TextField>(QStringLiteral("texto"));
    if (pieChart_ && j.jugadas() >= 1) {
        static_cast<PieChart*>(pieChart_)->setValores(entero(j.ganadas()), entero(j.jugadas()));
        porcentaje->setText(textoPorcentaje(j.ganadas(), j.jugadas()));
    } else if (!pieChart_)
        porcentaje->setText({});
}

QString JugarAhoraLobby::textoPorcentaje(double ganadas, double jugadas)
{
    // Written as a negated comparison so that NaN is refused together with zero; a plain "less
    // than 1" would let NaN through to the division.
    if (!(jugadas >= 1) || !std::isfinite(ganadas))
        return {};
    // Rounds down: 7 won of 80 is 8.75 and gives " 8%" with the leading blank, while 45 of 60
    // gives "75%". The blank disappears from 10 upwards.
    const int p = int(std::floor(ganadas * 100 / jugadas));
    return (p > 9 ? QString() : QStringLiteral(" ")) + QString::number(p) + QLatin1Char('%');
}

// Passes the number of lives and the time to the next one to the marker, then decides its
// visibility from the VIP level.
void JugarAhoraLobby::setJugadorVidas()
{
    if (!usuario_)
        return;
    marcadorVidas_->setCantidadVidas(usuario_->data().vidas, usuario_->data().tiempoProxVida);
    // A VIP plus user has no lives to count: the marker stays hidden.
    marcadorVidas_->setVisible(usuario_->data().vip != 2);
}

// Shows the marks for the current VIP level: 1 the small crown, 2 the large crown and the halo, 0
// or less none. Values above 2 change nothing.
void JugarAhoraLobby::setJugadorVip()
{
    if (!usuario_)
        return;
    const int vip = usuario_->data().vip;
    if (vip == 1) {
        iconoVip_->setVisible(true);
        iconoVipPlus_->setVisible(false);
        fondoVipPlus_->setVisible(false);
        // The marker appears for level 1 only if it has something to show: a running time, a time
        // text or a visible first heart. Otherwise an empty marker would appear before any lives
        // were received.
        marcadorVidas_->setVisible(marcadorVidas_->tiempo() != -1 ||
                                   !marcadorVidas_->campoTiempo()->text().isEmpty() ||
                                   marcadorVidas_->corazon(1)->isVisible());
    } else if (vip == 2) {
        marcadorVidas_->setVisible(false);
        iconoVip_->setVisible(false);
        iconoVipPlus_->setVisible(true);
        fondoVipPlus_->setVisible(true);
    } else if (vip <= 0) {
        // A lower level clears the marks of a higher one.
        iconoVip_->setVisible(false);
        iconoVipPlus_->setVisible(false);
        fondoVipPlus_->setVisible(false);
    }
}

// Disables and dims the big button. In layout 0 outside the app it is also brought back over the
// choice and the two small buttons are hidden, so neither can start a second game; jugando_ then
// keeps the pointer from uncovering them.
void JugarAhoraLobby::jugar()
{
    jugando_ = true;
    botonJugarAhora_->setMouseEnabled(false);
    botonJugarAhora_->setAlpha(0.5);
    if (mode_ == 0 && !Opciones::isApp()) {
        botonJugarAhora_->setVisible(true);
        jugar_[0]->setVisible(false);
        jugar_[2]->setVisible(false);
    }
}

void JugarAhoraLobby::dejoDeJugar()
{
    jugando_ = false;
    botonJugarAhora_->setMouseEnabled(true);
    botonJugarAhora_->setAlpha(1);
    // Only layout 0 gets its 2 and 4 buttons back. In the other layouts jugar did not hide them,
    // and showing them here could put 2 over 3 or 4 over 5.
    if (mode_ == 0 && !Opciones::isApp()) {
        jugar_[0]->setVisible(true);
        jugar_[2]->setVisible(true);
    }
}

void JugarAhoraLobby::setBotonCambiarNick()
{
    botonCambiarNick_->setVisible(true);
}

// Opens a new window for each press and remembers the latest through a QPointer, which turns null
// by itself when that window is destroyed.
void JugarAhoraLobby::abrirCambioNick()
{
    View* pagina = parentView();
    auto* v = new VentanaCambioNick();
    (pagina ? pagina : this)->addChild(v);
    // Centres the window on x = 375 of the page. Without a page it becomes a child of this panel,
    // and subtracting the panel's own position puts it at the same spot.
    v->setPos((pagina ? QPointF() : -pos()) + QPointF(375 - VentanaCambioNick::ANCHO / 2, 60));
    ventanaCambioNick_ = v;
    v->enfocar();
}

// Leaves just the big button, which then starts games for the given count. The pointer reactions
// must be off, because hiding the big button here would uncover nothing.
void JugarAhoraLobby::modoUnico(int jugadores)
{
    mode_ = jugadores;
    reacciones_ = false;
    botonModoJuego_->setVisible(false);
    botonJugarAhora_->setVisible(true);
}

void JugarAhoraLobby::only4mode()
{
    // The check keeps the list free of repeats; the layout itself is applied again on each call
    // with the same result.
    if (!modos_.contains(QStringLiteral("only4mode")))
        modos_ << QStringLiteral("only4mode");
    modoUnico(4);
}

void JugarAhoraLobby::only2mode()
{
    if (!modos_.contains(QStringLiteral("only2mode")))
        modos_ << QStringLiteral("only2mode");
    modoUnico(2);
}

void JugarAhoraLobby::mode3ply()
{
    if (!modos_.contains(QStringLiteral("mode3ply")))
        modos_ << QStringLiteral("mode3ply");
    // Puts the 3 button in the place of the 2 button and leaves the lower place alone. Since mode_
    // is no longer 0, jugar and dejoDeJugar stop hiding and showing the small buttons.
    mode_ = 3;
    jugar_[0]->setVisible(false);
    jugar_[1]->setVisible(true);
}

void JugarAhoraLobby::mode5ply()
{
    if (!modos_.contains(QStringLiteral("mode5ply")))
        modos_ << QStringLiteral("mode5ply");
    // The same swap in the lower place, 5 for 4. It can be combined with mode3ply: both swaps stay
    // and mode_ keeps the later value.
    mode_ = 5;
    jugar_[2]->setVisible(false);
    jugar_[3]->setVisible(true);
}
