/*
 * Builds the parts of the table area and carries them through a table's life. The constructor lays
 * out placeholders, then puts the factory's hand, score table and card backs at the same depths;
 * later calls find many parts by child name. setUp stores the table, reads its options and labels
 * them, and rounds, turns and result notices work on that state until tearDown clears it. A result
 * notice also arms the points marker, whose press then toggles the score table. The hand can be
 * replaced when a family adds its own, so callers should ask bazaPropia() again rather than keep
 * the pointer.
 */
#include "JuegoParticular/UI/LayoutParticularJuego.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/OpcionesTween.h"
#include "JuegoParticular/UI/PiezasArea.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "JuegoParticular/UI/ReglasManoRumy.h"
#include "UI/Idioma.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcasPuesto.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/mesa/TablaPuntaje.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QPainter>

using platform::TextField;
using platform::View;

namespace {

const char* const BADGES[] = {"equipo1", "equipo2_A", "equipo2_B", "equipo3", "equipo4"};

struct Lugar {
    const char* nombre;
    QPointF pos;
};
// Where the artwork puts the dead-hand markers (one per seat) and the team badges; seat 2's badge
// stands right of that seat's plate, clear of it and of the header.
const Lugar MUERTOS[6] = {{"muerto1", {600, 330}}, {"muerto2", {560, 40}}, {"muerto3", {690, 200}},
                          {"muerto4", {30, 200}},  {"muerto5", {650, 70}}, {"muerto6", {80, 70}}};
// The two seat 2 badges share one place, so at most one of them should show at a time;
// mostrarEquipos chooses which.
const Lugar LUGAR_BADGES[5] = {{"equipo1", {633, 372}},
                               {"equipo2_A", {462, 6}},
                               {"equipo2_B", {462, 6}},
                               {"equipo3", {660, 168}},
                               {"equipo4", {16, 168}}};

// A missing index gives an empty string and so 0, the same as text that is not a whole number: an
// option the server leaves out reads as off.
int entero(const QStringList& params, int i)
{
    bool ok = false;
    const int n = params.value(i).trimmed().toInt(&ok);
    return ok ? n : 0;
}

TextField* texto(const QString& nombre, View* padre, const QPointF& pos, double ancho, int tam)
{
    auto* t = new TextField(nombre, padre);
    t->setFontSize(tam);
    t->setTextColor(Qt::white);
    t->setSize(ancho, tam + 8);
    t->setPos(pos);
    t->setMouseEnabled(false);
    return t;
}

} // namespace

LayoutParticularJuego::LayoutParticularJuego(View* parent) : View(QStringLiteral("juegoParticular"), parent)
{
    // The parts must exist before the language callback can run, since both labelling methods look
    // them up and write to them.
    construir();
    Idioma::registrar(this, [this] {
        etiquetar();
        etiquetarTipoMesa();
    });
}

LayoutParticularJuego::~LayoutParticularJuego()
{
    // The pending call captures this area, so it must not outlive it.
    platform::Services::scheduler().cancel(resultados_);
}

void LayoutParticularJuego::construir()
{
    // The artwork: placeholders first, replaced below by the factory's products.
    auto* lugarBaza = new View(QStringLiteral("bazaPropia"), this);
    lugarBaza->setPos(SITIO_BAZA);
    auto* lugarTabla = new View(QStringLiteral("tablaResultadosBuraco"), this);

    mazoCamaleon_ = add(new MazoCamaleon());
    mazoCamaleon_->setPos(-20, -20);
    auto* graficoMazo = new View(QStringLiteral("graficoMazo"), this);
    // The stock: two stacked red backs, or "mburako", two stacked ivory tiles.
    const auto pila = [](QColor cara, QColor borde) {
        return [=](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(borde, 1));
            p.setBrush(cara);
            p.drawRoundedRect(QRectF(4.5, 0.5, 21, 15), 3, 3);
            p.drawRoundedRect(QRectF(1.5, 3.5, 21, 15), 3, 3);
        };
    };
    graficoMazo->addState(QStringLiteral("normal"), QRectF(0, 0, 30, 20),
                          pila(QColor(0xB0, 0x22, 0x22), QColor(255, 255, 255, 90)));
    graficoMazo->addState(QStringLiteral("mburako"), QRectF(0, 0, 30, 20),
                          pila(QColor(0xFB, 0xF6, 0xE8), QColor(0x58, 0x16, 0x7D)));
    graficoMazo->setPos(36, 150);
    texto(QStringLiteral("txtCantidadMazo"), this, {66, 149}, 40, 12);

    for (const Lugar& l : MUERTOS) {
        auto* v = new View(QLatin1String(l.nombre), this);
        v->setPos(l.pos);
        // crearMuerto copies this scale and position to the card back that replaces the marker, so
        // changes to the markers' look belong here.
        v->setScaleXY(0.4);
    }
    for (const Lugar& l : LUGAR_BADGES) {
        // The flag is true for the two team A badges and false for the others, the same split that
        // componenteCreado uses for their letters.
        auto* b = new IndicadorEquipo(QLatin1String(l.nombre),
                                      QLatin1String(l.nombre) == QLatin1String("equipo1") ||
                                          QLatin1String(l.nombre) == QLatin1String("equipo2_A"),
                                      this);
        b->setPos(l.pos);
    }
    datosBuraco_ = add(new DatosBuracoLayout());
    // Left of the table, clear of the chat and the own hand.
    datosBuraco_->setPos(8, 330);
    construirTipoMesa();
    marcadorPuntos_ = add(new MarcadorPuntosBuraco());
    marcadorPuntos_->setPos(646, 500);
    auto* botonVerPuntos = new TextField(QStringLiteral("botonVerPuntos"), this);
    botonVerPuntos->setPos(646, 546);
    botonVerPuntos->setSize(100, 18);
    timer_ = new TimerTurnoPropio(QStringLiteral("timer"), this);
    timer_->setPos(690, 330);
    texto(QStringLiteral("nombre"), this, {600, 350}, ANCHO_NOMBRE, 13)->setAlign(Qt::AlignHCenter);
    for (const char* n : {"florPropia", "corona", "requisitosHandAndFoot", "membrete", "picaFondo",
                          "florTruco", "corazonFondo"})
        new View(QLatin1String(n), this);
    // The user's gift flower and crown read like the other seats' and sit over the user's name,
    // wherever a family puts it.
    MarcasPuesto::pintarFlor(child(QStringLiteral("florPropia")));
    MarcasPuesto::pintarCorona(child(QStringLiteral("corona")));
    for (const char* n : {"florPropia", "corona"})
        child(QLatin1String(n))->setMouseEnabled(false);
    // The name already has its position by now, so no change signal will come for it: the direct
    // call places the marks once and the connections follow later moves. Both marks must exist
    // before that call.
    View* nombre = child(QStringLiteral("nombre"));
    connect(nombre, &QGraphicsObject::xChanged, this, &LayoutParticularJuego::ubicarMarcasPropias);
    connect(nombre, &QGraphicsObject::yChanged, this, &LayoutParticularJuego::ubicarMarcasPropias);
    ubicarMarcasPropias();

    // 2. The factory's hand in the placeholder's place.
    // Before a family registers its factory (the shell is built early) the common pieces stand in.
    bazaPropia_ = Factory::registrada() ? Factory::crearBaza() : new BazaPropiaParticularJuego();
    bazaPropia_->setName(QStringLiteral("bazaPropia"));
    bazaPropia_->setPos(lugarBaza->pos());
    // bazaPropia_ already points to this hand when it joins the area, so itemChange sees the
    // current hand and does not treat it as a replacement. The placeholder bears the same name and
    // is deleted at once, which leaves one child called "bazaPropia".
    addChildAt(bazaPropia_, childIndex(lugarBaza));
    delete lugarBaza;
    // 3. The factory's score table at the placeholder's depth, where its class put it.
    tablaPuntaje_ = Factory::registrada() ? Factory::crearTablaPuntaje() : new TablaPuntaje();
    tablaPuntaje_->setName(QStringLiteral("tablaPuntaje"));
    addChildAt(tablaPuntaje_, childIndex(lugarTabla));
    delete lugarTabla;
    // 4. Card backs in the places of the dead-hand markers.
    for (const Lugar& l : MUERTOS)
        crearMuerto(child(QLatin1String(l.nombre)));
    // 5 to 7.
    for (const char* n :
         {"corona", "requisitosHandAndFoot", "membrete", "picaFondo", "florTruco", "corazonFondo"})
        child(QLatin1String(n))->setVisible(false);
    mesaRedonda_ = new MesaRedonda();
    // Index 0 puts the round table behind the parts added before it. It stays hidden until
    // colorDeMesa has chosen its state.
    addChildAt(mesaRedonda_, 0);
    mesaRedonda_->setPos(SITIO_MESA);
    mesaRedonda_->setVisible(false);

    marcadorPuntos_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this, [this](const platform::Event&) {
        // Presses do nothing until avisoResultadosMano has loaded a first result, so the user
        // cannot open a table that has had no rows.
        if (!marcadorActivo_)
            return;
        if (tablaPuntaje_->isVisible())
            tablaPuntaje_->ocultar();
        else
            tablaPuntaje_->mostrar();
        // Opened by hand, the score table shows no countdown to the next hand, even if one was set
        // when the results came.
        if (CountdownSiguienteMano* c = tablaPuntaje_->SiguienteMano())
            c->setVisible(false);
    });
}

// Puts a family card back in the place of a marker, taking its name, position, scale, rotation and
// depth. The marker is deleted, so the caller must not use it afterwards. With a null marker the
// card is added with its own defaults.
CartaJuego* LayoutParticularJuego::crearMuerto(View* lugar)
{
    CartaJuego* c = CartaJuego::deLaFamilia();
    if (!lugar) {
        addChild(c);
        return c;
    }
    c->setName(lugar->name());
    c->setPos(lugar->pos());
    c->setScaleX(lugar->scaleX());
    c->setScaleY(lugar->scaleY());
    c->setRotationDeg(lugar->rotationDeg());
    c->setMouseEnabled(false);
    // The index is read while the marker is still a child; deleting it first would lose the depth.
    addChildAt(c, childIndex(lugar));
    delete lugar;
    return c;
}

QVariant LayoutParticularJuego::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // During construction bazaPropia_ is still null, so early children pass straight through. The
    // cast matches only a child already constructed as a hand: one added from inside a base class
    // constructor is not recognised.
    if (change == ItemChildAddedChange && bazaPropia_)
        if (auto* otra = dynamic_cast<BazaPropiaParticularJuego*>(value.value<QGraphicsItem*>()))
            if (otra != bazaPropia_) {
                otra->setPos(bazaPropia_->pos());
                bazaPropia_->setVisible(false);
                // The old hand lives on until the event loop deletes it, so it gives up its name
                // now and lookups of "bazaPropia" cannot return it. Deleting it here would destroy
                // a child in the middle of a child notification.
                bazaPropia_->setName({});
                bazaPropia_->deleteLater();
                bazaPropia_ = otra;
            }
    return View::itemChange(change, value);
}

BazaPropiaParticularJuego* LayoutParticularJuego::bazaPropia() const
{
    return bazaPropia_;
}

platform::View* LayoutParticularJuego::vistaBaza() const
{
    return bazaPropia();
}

void LayoutParticularJuego::avisoListaJugadoresBaza(int cantidad)
{
    if (BazaPropiaParticularJuego* baza = bazaPropia())
        baza->avisoListaJugadores(cantidad);
}

ReglasManoRumy* LayoutParticularJuego::rumyRules() const
{
    return ReglasManoRumy::activas();
}

LayoutJuegoGral* LayoutParticularJuego::layoutGral() const
{
    // Null when the area stands outside a table frame, which is why the users of this method test
    // the result before they touch seats, chat or messages.
    return qobject_cast<LayoutJuegoGral*>(parentView());
}

void LayoutParticularJuego::setUp(Mesa* mesa)
{
    timer_->setMouseEnabled(false);
    timer_->setVisible(false);
    // Must come before componenteCreado, which reads the table's options and number of players
    // through mesa_.
    mesa_ = mesa;
    bazaPropia()->flecha()->setVisible(false);
    componenteCreado();
    if (rumyRules()) // only a rummy game's rules prepare the area
        MesaRules::instance().setUp(this);
    // Runs after componenteCreado, because the option texts come from trinca_, batidaLimpia_ and
    // the hand's cantCartasRobar, which are filled in there.
    etiquetar();
    tablaPuntaje_->limpiar();
    // A position of -1 means the user has no seat and is watching, so the name stays blank. A
    // seated user shows the first word of the nickname: "Luna Nueva" gives "Luna".
    const bool sentado = mesa && mesa->posJugador(Usuario::jugador()) != -1;
    child<TextField>(QStringLiteral("nombre"))
        ->setText(sentado ? Usuario::nickname().section(QLatin1Char(' '), 0, 0) : QString());
    // The frame keeps the area under its seats, marks and message lines.
    bazaPropia()->setVisible(true);
    // The colour may be returned at once or reach the callback later, when this area could already
    // be gone; the QPointer then reads null and the answer is dropped.
    QPointer<LayoutParticularJuego> yo = this;
    const std::optional<QString> color =
        Usuario::getMeta(QStringLiteral("mesa"), [yo](const std::optional<QString>& valor) {
            if (yo)
                yo->colorDeMesa(valor.value_or(QString()));
        });
    if (color)
        colorDeMesa(*color);
    if (LayoutJuegoGral* marco = layoutGral()) {
        if (marco->texto())
            marco->texto()->setY(410);
        if (marco->detalles())
            marco->detalles()->setY(456);
    }
}

void LayoutParticularJuego::colorDeMesa(const QString& color)
{
    // A colour the backdrop does not know keeps "verde".
    mesaRedonda_->gotoState(mesaRedonda_->hasState(color) ? color : QStringLiteral("verde"));
    if (mesaRedondaEnColor)
        mesaRedonda_->setVisible(true);
}

void LayoutParticularJuego::componenteCreado()
{
    // Puts the parts in their starting state. The hand prepares itself before
    // mostrarInfoParticularMesa writes the table's options into it, and cantJugadores comes last
    // to choose the badges. The last two are virtual, so a family can change them without
    // repeating the rest.
    child(QStringLiteral("botonVerPuntos"))->setVisible(false);
    child(QStringLiteral("florPropia"))->setVisible(false);
    tablaPuntaje_->ocultar();
    const QString equipo = Idioma::getEtiqueta(QStringLiteral("equipo"));
    for (const char* n : BADGES) {
        const bool a =
            QLatin1String(n) == QLatin1String("equipo1") || QLatin1String(n) == QLatin1String("equipo2_A");
        if (auto* b = child<IndicadorEquipo>(QLatin1String(n)))
            b->etiqueta()->setText(equipo + (a ? QStringLiteral(" A") : QStringLiteral(" B")));
    }
    for (int i = 1; i <= 6; ++i)
        child(QStringLiteral("muerto%1").arg(i))->setVisible(false);
    bazaPropia()->componenteCreado();
    mostrarInfoParticularMesa();
    cantJugadores();
}

void LayoutParticularJuego::construirTipoMesa()
{
    // The table type is a fact of the table: it joins the frame's header row, under a caption,
    // rather than standing under a seat, where it read as that player's.
    const QPointF sitio = QPointF(LayoutJuegoGral::CABECERA_TIPO, LayoutJuegoGral::CABECERA.top()) -
                          LayoutJuegoGral::SITIO_AREA;
    TextoUI::Formato f;
    f.tamanio = 10;
    f.color = PaletaUI::textoTenue();
    f.sombra = true;
    TextField* etiqueta =
        TextoUI::crear(QStringLiteral("etiquetaPuntos"), this, QRectF(sitio, QSizeF(64, 13)), f);
    // The same format is reused, so the value keeps the caption's shadow and changes only size,
    // weight and colour.
    f.tamanio = 14;
    f.negrita = true;
    f.color = PaletaUI::ambarClaro();
    TextField* puntos =
        TextoUI::crear(QStringLiteral("puntos"), this, QRectF(sitio + QPointF(0, 10), QSizeF(64, 19)), f);
    for (TextField* t : {etiqueta, puntos})
        t->setMouseEnabled(false);
    // The caption follows the text whoever sets it, so code that writes "puntos" need not call
    // etiquetarTipoMesa.
    connect(puntos, &TextField::contentChanged, this, [this] { etiquetarTipoMesa(); });
}

void LayoutParticularJuego::etiquetarTipoMesa()
{
    // A number is the points (or hands) to play to; a word ("Quick", "Full") a kind of table.
    auto* puntos = child<TextField>(QStringLiteral("puntos"));
    auto* etiqueta = child<TextField>(QStringLiteral("etiquetaPuntos"));
    if (!puntos || !etiqueta)
        return;
    const QString tipo = puntos->text().trimmed();
    bool numero = false;
    tipo.toDouble(&numero);
    // "3000" parses as a number and takes the caption key of the registered rules; "Quick" does
    // not and takes "Tipo", as does a number while no rules are registered. An empty text leaves
    // the caption empty too.
    const QString clave =
        numero && MesaRules::registradas() ? MesaRules::instance().etiquetaPuntos() : QStringLiteral("Tipo");
    etiqueta->setText(tipo.isEmpty() ? QString() : Idioma::getEtiqueta(clave));
}

void LayoutParticularJuego::mostrarInfoParticularMesa()
{
    // Positions 1 to 5 are used. With "1", "0", "1", "3" at positions 2 to 5, trinca_ is true,
    // batidaLimpia_ false, the pozo open and cantCartasRobar 3. With no table the list is empty
    // and these four fall back to false or 0, while the "puntos" text keeps its last value.
    const QStringList params = mesa_ ? mesa_->params() : QStringList();
    if (params.size() > 1 && MesaRules::registradas())
        child<TextField>(QStringLiteral("puntos"))->setText(MesaRules::instance().textoTipoMesa(params[1]));
    trinca_ = entero(params, 2) == 1;
    batidaLimpia_ = entero(params, 3) == 1;
    bazaPropia()->pozoAbierto = entero(params, 4) == 1;
    bazaPropia()->cantCartasRobar = entero(params, 5);
}

void LayoutParticularJuego::etiquetar()
{
    // Rewrites the captions and the option values together, so a change of language also
    // translates "Si", "No", "limpia" and "sucia". It uses the hand without a null check, so a
    // hand must be in place.
    datosBuraco_->campo(QStringLiteral("etiquetaBatida"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("Batida")));
    datosBuraco_->campo(QStringLiteral("etiquetaTrinca"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("Trinca")));
    datosBuraco_->campo(QStringLiteral("campoTrinca"))
        ->setText(Idioma::getEtiqueta(trinca_ ? QStringLiteral("Si") : QStringLiteral("No")));
    datosBuraco_->campo(QStringLiteral("campoBatida"))
        ->setText(Idioma::getEtiqueta(batidaLimpia_ ? QStringLiteral("limpia") : QStringLiteral("sucia")));
    datosBuraco_->campo(QStringLiteral("campoCartas"))
        ->setText(QString::number(bazaPropia()->cantCartasRobar));
    child<TextField>(QStringLiteral("botonVerPuntos"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("verPuntaje")));
}

void LayoutParticularJuego::mostrarEquipos(bool equipos)
{
    // "equipo1" is left alone, as the user's own badge is the same in both layouts. Passing false
    // leaves a single opponent badge, "equipo2_B".
    for (const char* n : {"equipo2_A", "equipo3", "equipo4"})
        child(QLatin1String(n))->setVisible(equipos);
    child(QStringLiteral("equipo2_B"))->setVisible(!equipos);
}

void LayoutParticularJuego::cantJugadores()
{
    // Four seats give teams and two give a single opponent. A missing table counts as the second
    // case.
    mostrarEquipos(mesa_ && mesa_->maxJugadores() > 2);
}

void LayoutParticularJuego::bajarChat()
{
    if (LayoutJuegoGral* marco = layoutGral())
        if (ChatMesa* chat = marco->chatMesa(); chat && chat->posicion() == ChatMesa::POSICION_ABIERTA)
            chat->ocultarMostrar();
}

QList<QRectF> LayoutParticularJuego::estorbosFranjas(const View* espacio) const
{
    QList<QRectF> r;
    // Skips missing views, and hidden ones unless `siempre` is set, then converts the view's own
    // bounds to the caller's coordinates. Scale and rotation are part of that conversion, so a
    // marker at 0.4 counts at its drawn size.
    const auto agregar = [&](const View* v, bool siempre) {
        if (v && (siempre || v->isVisible()))
            r << v->mapRectToItem(espacio, v->bounds());
    };
    if (LayoutJuegoGral* marco = layoutGral()) {
        // Seat 1 is left out: the user is represented in this area by the name and the clock,
        // added below.
        for (int i = 2; i <= 6; ++i)
            agregar(marco->getPuestoAt(i), false);
        agregar(marco->child(QStringLiteral("botonAnimaciones")), false);
        r << marco->mapRectToItem(espacio, LayoutJuegoGral::CABECERA);
    }
    for (const char* n : {"etiquetaPuntos", "puntos", "datosBuraco", "requisitosHandAndFoot",
                          "marcadorPuntos", "botonVerPuntos", "equipo1", "equipo2_A", "equipo2_B", "equipo3",
                          "equipo4", "muerto1", "muerto2", "muerto3", "muerto4", "muerto5", "muerto6"})
        agregar(child(QLatin1String(n)), false);
    agregar(timer_, true);
    // The name's box counts even while it is blank for a watcher, so the bands do not shift with
    // it.
    agregar(child(QStringLiteral("nombre")), true);
    return r;
}

void LayoutParticularJuego::limpiarMesa()
{
    for (int i = 1; i <= 6; ++i)
        child(QStringLiteral("muerto%1").arg(i))->setVisible(false);
    // "equipo1" stays as it is. The others are not brought back here: that takes a new
    // mostrarEquipos call.
    for (const char* n : {"equipo2_A", "equipo2_B", "equipo3", "equipo4"})
        child(QLatin1String(n))->setVisible(false);
    bazaPropia()->flecha()->setVisible(false);
    bazaPropia()->campoPozo()->setText({});
    bazaPropia()->reset();
    mazoCamaleon_->quitarFlecha();
    mazoCamaleon_->cancelarAnimacion();
    // Zero hides the stock graphic and blanks its count in one step.
    cartasRestantesMazo(0);
    if (LayoutJuegoGral* marco = layoutGral())
        for (int i = 1; i <= 6; ++i)
            for (const char* base : {"marcadorTrick", "marcadorPuntaje", "marcadorPuntajeSimple"})
                if (View* v = marco->child(QString::fromLatin1(base) + QString::number(i)))
                    v->setVisible(false);
}

void LayoutParticularJuego::limpiarPuntos()
{
    marcadorPuntos_->reset();
}

void LayoutParticularJuego::tearDown()
{
    // The results shown a second after the notice and their fade end with the table.
    platform::Services::scheduler().cancel(resultados_);
    resultados_ = 0;
    // The fade has to stop before the table is hidden, as its callback makes the table visible and
    // could bring it back after the area is cleared.
    platform::Tween::killTweensOf(tablaPuntaje_);
    tablaPuntaje_->ocultar();
    limpiarMesa();
    bazaPropia()->reset();
    bazaPropia()->borrarJuegos();
    tablaPuntaje_->limpiar();
    marcadorPuntos_->reset();
    // The rules are torn down before mesa_ is cleared, so they can still reach the table through
    // mesa().
    if (rumyRules())
        MesaRules::instance().tearDown(this);
    mesa_ = nullptr;
}

void LayoutParticularJuego::nuevaRonda(const QList<Carta>* cartas)
{
    for (int i = 1; i <= 6; ++i)
        child(QStringLiteral("muerto%1").arg(i))->setVisible(false);
    // Registered rules may keep the hand between rounds; without rules it is always emptied.
    if (!MesaRules::registradas() || MesaRules::instance().resetBaza())
        bazaPropia()->reset();
    // A null list only clears, while an empty list still goes to the hand as a deal of no cards.
    if (cartas)
        bazaPropia()->repartirCartasJugador(*cartas);
}

void LayoutParticularJuego::turnoJugador(int segundos)
{
    timer_->setearTimer(segundos);
    timer_->setVisible(true);
    if (ReglasManoRumy* r = rumyRules())
        r->iniciarTurno(this);
}

void LayoutParticularJuego::terminoTurnoJugador()
{
    timer_->setVisible(false);
    timer_->detener();
    if (ReglasManoRumy* r = rumyRules()) {
        // Discarding is turned off before the rules close the turn, so the hand is already locked
        // when terminarTurno runs.
        bazaPropia()->deshabilitarTirarCarta();
        r->terminarTurno(this);
    }
}

void LayoutParticularJuego::cartasRestantesMazo(int cantidad)
{
    // Both the graphic and the number depend on at least one card: 12 shows "12", while 0 or a
    // negative count hides the graphic and leaves the text empty.
    auto* campo = child<TextField>(QStringLiteral("txtCantidadMazo"));
    child(QStringLiteral("graficoMazo"))->setVisible(cantidad >= 1);
    campo->setText(cantidad >= 1 ? QString::number(cantidad) : QString());
}

void LayoutParticularJuego::ubicarMarcasPropias()
{
    // The crown centred over the name's box, the flower at its left, as a seat's pair.
    const View* nombre = child(QStringLiteral("nombre"));
    // With the name at (600, 350) and 140 wide, the centre is (670, 350). The crown's box is
    // centred on x = 670 and ends 2 above the name; the flower's box ends 2 left of the crown's
    // and 1 above the name.
    const QPointF centro = nombre->pos() + QPointF(ANCHO_NOMBRE / 2, 0);
    child(QStringLiteral("corona"))
        ->setPos(centro +
                 QPointF(-MarcasPuesto::CAJA_CORONA.width() / 2, -MarcasPuesto::CAJA_CORONA.height() - 2));
    child(QStringLiteral("florPropia"))
        ->setPos(centro +
                 QPointF(-MarcasPuesto::CAJA_CORONA.width() / 2 - MarcasPuesto::CAJA_FLOR.width() - 2,
                         -MarcasPuesto::CAJA_FLOR.height() - 1));
}

void LayoutParticularJuego::mostrarFlor()
{
    child(QStringLiteral("florPropia"))->setVisible(true);
}

void LayoutParticularJuego::esconderFlor()
{
    child(QStringLiteral("florPropia"))->setVisible(false);
}

void LayoutParticularJuego::avisoCantidadCartasJugador(Jugador* jugador, int cantidad)
{
    if (LayoutJuegoGral* marco = layoutGral())
        if (PuestoJugador* p = marco->getPuestoJugador(jugador))
            p->setCantCartas(cantidad);
}

void LayoutParticularJuego::showMazo(bool mostrar)
{
    child(QStringLiteral("graficoMazo"))->setVisible(mostrar);
}

int LayoutParticularJuego::puestoDe(Jugador* jugador) const
{
    // The user is seat 1 even without a frame, so the user's own marker works in a bare area.
    // Other players need the frame to know their seat, and 0 stands for none.
    if (!jugador)
        return 0;
    if (Usuario::configurado() && Usuario::soyYo(jugador))
        return 1;
    LayoutJuegoGral* marco = layoutGral();
    return marco ? marco->getPuesto(jugador) : 0;
}

void LayoutParticularJuego::mostrarMuertoDe(Jugador* jugador)
{
    const int puesto = puestoDe(jugador);
    // Seat 0 asks for "muerto0", which construir does not create, so a player without a seat shows
    // no marker.
    if (View* m = child(QStringLiteral("muerto%1").arg(puesto)))
        m->setVisible(true);
}

void LayoutParticularJuego::globo(Jugador* jugador, const QString& texto)
{
    // Through the frame, which stands the balloon beside the speaker's plate and off the cards
    // (the user's own foot among them); not a chat line, so it shows whatever the chat settings.
    LayoutJuegoGral* marco = layoutGral();
    if (marco && jugador)
        marco->mostrarGloboDialogo(jugador, texto, false);
}

void LayoutParticularJuego::jugadorRobaMuerto(Jugador* jugador)
{
    mostrarMuertoDe(jugador);
    globo(jugador, Idioma::getEtiqueta(QStringLiteral("meLlevoMuerto")));
    bazaPropia()->jugadorRobaMuerto(jugador);
}

void LayoutParticularJuego::jugadorLevantaPie(Jugador* jugador, int cantidad, const QList<Carta>* cartas)
{
    mostrarMuertoDe(jugador);
    globo(jugador, Idioma::getEtiqueta(QStringLiteral("meLlevoMuerto")));
    bazaPropia()->jugadorLevantaPie(jugador, cantidad, cartas);
}

void LayoutParticularJuego::avisoResultadosMano(int ms, int equipo, const QVariantList& filas)
{
    platform::Scheduler& reloj = platform::Services::scheduler();
    // A positive time presents the results: the table fades in over the cleared area. With zero or
    // less the rows are only loaded, for the user to open from the points marker, and the cards
    // stay where they are.
    if (ms > 0) {
        // Two notices close together leave one pending call, the later one.
        reloj.cancel(resultados_);
        resultados_ = reloj.callLater(
            ESPERA_RESULTADOS_MS,
            [this] {
                resultados_ = 0;
                tablaPuntaje_->mostrar();
            },
            this);
        // Starts from fully transparent so that the fade has its whole range.
        tablaPuntaje_->setAlpha(0);
        TablaPuntaje* tabla = tablaPuntaje_;
        platform::Tween::to(
            tabla, FUNDIDO_RESULTADOS_MS, {.alpha = 1.0},
            opcionesTween(platform::Ease::SineIn, 0, {}, [tabla] { tabla->setVisible(true); }));
        // Raises the score table above the area's other parts, since the factory's table was built
        // at its placeholder's low depth.
        setChildIndex(tablaPuntaje_, numChildren());
    }
    tablaPuntaje_->cargarDatos(ms, equipo, filas);
    // Set whatever the time is, so results loaded without being shown can still be opened by a
    // press.
    marcadorActivo_ = true;
    marcadorPuntos_->setHandCursor(true);
    if (ms > 0)
        limpiarMesa();
}

void LayoutParticularJuego::avisoResultadosManoTotalPartido(int ms, int equipo, const QVariantList& filas,
                                                            int total)
{
    avisoResultadosMano(ms, equipo, filas);
    // The field's name is built from the team, "totalPartido1" or "totalPartido2". Another team
    // number, or a family table without that field, leaves the total unshown while the rows are
    // still loaded.
    if (equipo == 1 || equipo == 2)
        if (auto* t = tablaPuntaje_->child<TextField>(QStringLiteral("totalPartido%1").arg(equipo)))
            t->setText(QString::number(total));
}

void LayoutParticularJuego::toFront()
{
    // Inside a frame the request goes to the frame, which orders the area among its own parts; a
    // bare area raises itself.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->bringToFront(this);
    else
        bringToFront();
}

void LayoutParticularJuego::ocultarResultadosMano()
{
    tablaPuntaje_->ocultar();
}

void LayoutParticularJuego::ocultarPiezasRummy()
{
    // The parts are hidden and not deleted, because mostrarEquipos, cartasRestantesMazo and others
    // use them without a null check.
    for (const char* n : {"equipo1", "equipo2_A", "equipo2_B", "equipo3", "equipo4", "graficoMazo"})
        if (platform::View* v = child(QLatin1String(n)))
            v->setVisible(false);
    for (platform::View* v :
         {static_cast<platform::View*>(marcadorPuntos()), static_cast<platform::View*>(mazoCamaleon()),
          static_cast<platform::View*>(datosBuraco())})
        if (v)
            v->setVisible(false);
}
