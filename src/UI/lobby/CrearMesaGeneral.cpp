/*
 * Lays out the create-table form once with the rows of several games, some on top of each other,
 * and lets the table rules decide which are seen. cargarValores reads the rules and settles the
 * seat row and the combo boxes; agregarListeners, run on opening, binds the button groups and sets
 * defaults; sacarListeners unbinds and clears on closing. The order matters, since
 * agregarListeners looks at the seat row cargarValores made visible. Buttons and labels are found
 * by name, so the names given in construir tie the methods together.
 */
#include "UI/lobby/CrearMesaGeneral.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurSlider.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/BotonCrearMesa.h"
#include "UI/lobby/CrearMesaParticular.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;
using platform::View;
namespace E = platform::ViewEvents;

namespace {
constexpr double X_ETIQUETA = 24;
constexpr double ANCHO_ETIQUETA = 168;
constexpr double X_CONTROL = 196;
constexpr double Y_PRIMERA = 62;
constexpr double PASO_FILA = 40;
const QByteArray CLAVE_GRUPO("grupo");

// Top edge of row n, counted from 0: row 2 is at 62 + 2 * 40 = 142, row 8 at 382.
double fila(int n)
{
    return Y_PRIMERA + n * PASO_FILA;
}

// Created without text; etiquetar() finds the label by this name and fills it in.
TextField* etiqueta(const QString& nombre, View* padre, int n)
{
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = true;
    f.color = PaletaUI::textoTenue();
    return TextoUI::crear(nombre, padre, QRectF(X_ETIQUETA, fila(n), ANCHO_ETIQUETA, BotonCrearMesa::ALTO),
                          f);
}

// Columns are as wide as the button plus 6, so buttons of one row need the same width. With a
// width of 40, column 4 starts at 196 + 4 * 46 = 380.
BotonCrearMesa* opcion(const QString& nombre, View* padre, int n, int columna,
                       double ancho = BotonCrearMesa::ANCHO)
{
    auto* b = new BotonCrearMesa(nombre, ancho, padre);
    b->setPos(X_CONTROL + columna * (ancho + 6), fila(n));
    return b;
}

// Null while no rules are registered, so callers test the result before using it.
const MesaRules* reglas()
{
    return MesaRules::registradas() ? &MesaRules::instance() : nullptr;
}
} // namespace

// construir() runs first because etiquetar writes to the labels and buttons it creates.
CrearMesaGeneral::CrearMesaGeneral(View* parent) : View(QStringLiteral("crearMesaGral"), parent)
{
    construir();
    Idioma::registrar(this, &CrearMesaGeneral::etiquetar);
}

CrearMesaGeneral::~CrearMesaGeneral() = default;

void CrearMesaGeneral::construir()
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("crearMesa/panel"), [caja](QPainter& p) {
        DibujoUI::panel(p, caja, PaletaUI::tonosMesa(QStringLiteral("verde")));
    });
    TextoUI::Formato ft;
    ft.tamanio = TextoUI::TAMANIO_TITULO - 4;
    ft.negrita = true;
    ft.alineacion = Qt::AlignHCenter;
    ft.sombra = true;
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this, QRectF(20, 14, ANCHO - 40, 32), ft);

    etiqueta(QStringLiteral("etiquetaNombre"), this, 0);
    inputNombre_ = new OurTextInput(QStringLiteral("inputNombreMesa"), this);
    inputNombre_->setPos(X_CONTROL, fila(0) - 2);
    inputNombre_->setMaxChars(24);

    etiqueta(QStringLiteral("etiquetaCantidadJugadores"), this, 1);
    opcion(QStringLiteral("boton2jugadores"), this, 1, 0);
    opcion(QStringLiteral("boton4jugadores"), this, 1, 1);
    // These three take the same places as the two buttons before them. cargarValores shows one of
    // the two sets or neither, so they are not seen together.
    opcion(QStringLiteral("boton2jugadoresB"), this, 1, 0);
    opcion(QStringLiteral("boton4jugadoresB"), this, 1, 1);
    opcion(QStringLiteral("boton6jugadoresB"), this, 1, 2);

    etiqueta(QStringLiteral("etiquetaPremio"), this, 2);
    fondoApuesta_ = new View(QStringLiteral("fondoApuesta"), this);
    const QRectF campo(0, 0, 96, BotonCrearMesa::ALTO);
    // The stake's background has two faces, selected by state name; the form starts with "comun".
    ArteUI::estado(fondoApuesta_, QStringLiteral("comun"), campo, QStringLiteral("crearMesa/apuestaComun"),
                   [campo](QPainter& p) { DibujoUI::campo(p, campo); });
    ArteUI::estado(fondoApuesta_, QStringLiteral("input"), campo, QStringLiteral("crearMesa/apuestaInput"),
                   [campo](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(QPen(PaletaUI::ambar(), 2));
                       p.setBrush(QColor(0xFA, 0xFA, 0xF5));
                       p.drawPath(DibujoUI::redondeado(campo.adjusted(1, 1, -1, -1), 7));
                   });
    fondoApuesta_->setPos(X_CONTROL, fila(2));
    campoApuesta_ = new TextField(QStringLiteral("campoApuesta"), this);
    platform::TextFormat fa;
    fa.size = TextoUI::TAMANIO_CONTROL + 1;
    fa.bold = true;
    fa.color = PaletaUI::textoClaro();
    campoApuesta_->setDefaultFormat(fa);
    campoApuesta_->setInput(true);
    // Digits alone can be typed, so the text holds no sign and no separator.
    campoApuesta_->setRestrict(QStringLiteral("0-9"));
    campoApuesta_->setMaxChars(12);
    campoApuesta_->setPos(X_CONTROL + 6, fila(2) + 1);
    campoApuesta_->setSize(84, BotonCrearMesa::ALTO - 6);
    slider_ = new OurSlider(QStringLiteral("slider"), this);
    slider_->setPos(X_CONTROL + 112, fila(2) + BotonCrearMesa::ALTO / 2);

    etiqueta(QStringLiteral("etiquetaNivel"), this, 3);
    const char* letras[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
        BotonCrearMesa* b = opcion(QStringLiteral("botonNivel%1").arg(i + 1), this, 3, i, 40);
        b->etiquetar(QString::fromLatin1(letras[i]));
        // Values run against the order of the buttons: A, the first, stands for 4 and E, the last,
        // for 0. The letters are set here because etiquetar leaves these buttons alone.
        b->setValor(QString::number(4 - i));
    }
    etiqueta(QStringLiteral("etiquetaIncognito"), this, 4);
    opcion(QStringLiteral("botonSiIncognito"), this, 4, 0)->setValor(QStringLiteral("1"));
    opcion(QStringLiteral("botonNoIncognito"), this, 4, 1)->setValor(QStringLiteral("0"));
    etiqueta(QStringLiteral("etiquetaTipo"), this, 5);
    opcion(QStringLiteral("botonPublica"), this, 5, 0, 76)->setValor(QStringLiteral("0"));
    opcion(QStringLiteral("botonPrivada"), this, 5, 1, 76)->setValor(QStringLiteral("1"));
    TextField* clave = etiqueta(QStringLiteral("etiquetaClave"), this, 5);
    // The key's label shares the row of the type buttons. Those end at 196 + 82 + 76 = 354, and
    // the label starts at 360.
    clave->setX(X_CONTROL + 164);
    clave->setSize(52, clave->size().height());
    inputClave_ = new OurTextInput(QStringLiteral("inputClave"), this);
    inputClave_->setDisplayAsPassword(true);
    inputClave_->setMaxChars(20);
    inputClave_->setWidth(110);
    inputClave_->setPos(ANCHO - 20 - 110, fila(5) - 2);

    etiqueta(QStringLiteral("etiquetaPuntos"), this, 6);
    boxPuntos_ = new OurComboBox(QStringLiteral("boxPuntos"), this);
    boxPuntos_->setPos(X_CONTROL + 16, fila(6));
    boxPuntos_->addEventListener(QString::fromLatin1(OurComboBox::EVENT_CHANGED), this,
                                 [this](const platform::Event&) { alCambiarPuntos(); });

    etiqueta(QStringLiteral("etiquetaFlor"), this, 7);
    opcion(QStringLiteral("botonFlorSi"), this, 7, 0)->setValor(QStringLiteral("1"));
    opcion(QStringLiteral("botonFlorNo"), this, 7, 1)->setValor(QStringLiteral("0"));
    // The wildcard row and the particular_ panel start at the same height as the row above; which
    // of them is seen depends on the rules.
    etiqueta(QStringLiteral("etiquetaComodines"), this, 7);
    opcion(QStringLiteral("botonComodinesSi"), this, 7, 0)->setValor(QStringLiteral("1"));
    opcion(QStringLiteral("botonComodinesNo"), this, 7, 1)->setValor(QStringLiteral("0"));
    etiqueta(QStringLiteral("etiquetaReenganches"), this, 8);
    boxReenganches_ = new OurComboBox(QStringLiteral("boxReenganches"), this);
    boxReenganches_->setPos(X_CONTROL + 16, fila(8));
    particular_ = new CrearMesaParticular(QStringLiteral("crearMesaParticular"), this);
    particular_->setPos(X_ETIQUETA, fila(7));

    TextoUI::Formato fe;
    fe.tamanio = TextoUI::TAMANIO_CONTROL;
    fe.negrita = true;
    fe.color = PaletaUI::peligro().lighter(130);
    fe.alineacion = Qt::AlignHCenter;
    campoError_ =
        TextoUI::crear(QStringLiteral("campoError"), this, QRectF(20, ALTO - 84, ANCHO - 40, 20), fe);
    botonCrear_ = new BotonComun(QStringLiteral("botonCrear"), {BotonComun::ANCHO, BotonComun::ALTO},
                                 EstiloBoton::Principal, true, this);
    botonCrear_->setPos(ANCHO / 2 - BotonComun::ANCHO - 8, ALTO - BotonComun::ALTO - 18);
    botonCancelar_ = new BotonComun(QStringLiteral("botonCancelar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                    EstiloBoton::Secundario, true, this);
    botonCancelar_->setPos(ANCHO / 2 + 8, ALTO - BotonComun::ALTO - 18);
    botonCrear_->addEventListener(E::CLICK, this, [this](const platform::Event&) { enviarCrearMesa(); });

    // The fixed rows until the rules are read.
    for (const char* n :
         {"botonFlorSi", "botonFlorNo", "etiquetaFlor", "botonComodinesSi", "botonComodinesNo",
          "etiquetaComodines", "etiquetaReenganches", "boxReenganches", "boton2jugadoresB",
          "boton4jugadoresB", "boton6jugadoresB", "inputClave", "etiquetaClave"})
        child(QString::fromLatin1(n))->setVisible(false);
    particular_->setVisible(false);
    fondoApuesta_->gotoState(QStringLiteral("comun"));
}

void CrearMesaGeneral::etiquetar()
{
    // A name that is not a text field among the children is skipped without a word, so a mistyped
    // name shows up as an empty label.
    auto poner = [this](const char* nombre, const QString& texto) {
        if (auto* t = child<TextField>(QString::fromLatin1(nombre)))
            t->setText(texto);
    };
    const QString dos = QStringLiteral(":");
    titulo_->setText(Idioma::getEtiqueta("crearNuevaMesa"));
    poner("etiquetaNombre", Idioma::getEtiqueta("Nombre") + dos);
    poner("etiquetaCantidadJugadores", Idioma::getEtiqueta("cantidadJugadores") + dos);
    poner("etiquetaPremio", Idioma::getEtiqueta("Premio") + dos);
    poner("etiquetaNivel", Idioma::getEtiqueta("Nivel") + dos);
    // The incognito label quotes a tenth of the base stake: a base of 25 puts 2.5 in place of the
    // percent sign. Before the options are configured it reads 0.
    const double base = Opciones::configurado() ? Opciones::apuestaBase() : 0;
    poner("etiquetaIncognito", Idioma::reemplazar(Idioma::getEtiqueta("Incognito"), QStringLiteral("%"),
                                                  QString::number(base / 10.0)) +
                                   dos);
    poner("etiquetaTipo", Idioma::getEtiqueta("Tipo") + dos);
    poner("etiquetaClave", Idioma::getEtiqueta("Clave") + dos);
    // idioma: etiquetas puntos manos
    poner("etiquetaPuntos", Idioma::buscar(Idioma::Seccion::Etiquetas, puntosTag_) + dos);
    poner("etiquetaFlor", Idioma::getAccion("F") + dos);
    poner("etiquetaComodines", Idioma::getEtiqueta("Comodines") + dos);
    poner("etiquetaReenganches", Idioma::getEtiqueta("Reenganches") + dos);
    for (const char* n : {"botonSiIncognito", "botonFlorSi", "botonComodinesSi"})
        boton(QString::fromLatin1(n))->etiquetar(Idioma::getEtiqueta("Si"));
    for (const char* n : {"botonNoIncognito", "botonFlorNo", "botonComodinesNo"})
        boton(QString::fromLatin1(n))->etiquetar(Idioma::getEtiqueta("No"));
    boton(QStringLiteral("botonPublica"))->etiquetar(Idioma::getEtiqueta("Publica"));
    boton(QStringLiteral("botonPrivada"))->etiquetar(Idioma::getEtiqueta("Privada"));
    botonCrear_->etiquetar(Idioma::getEtiqueta("crear"));
    botonCancelar_->etiquetar(Idioma::getEtiqueta("cancelar"));
}

// The tag is looked up again on a language change, so it is kept and not just its text.
// Relabelling the whole form is the simplest way to apply it.
void CrearMesaGeneral::setPuntosTag(const QString& tag)
{
    puntosTag_ = tag;
    etiquetar();
}

// Callers use the result without a test, so a button renamed in construir has to be renamed
// wherever it is looked up.
BotonCrearMesa* CrearMesaGeneral::boton(const QString& nombre) const
{
    return child<BotonCrearMesa>(nombre);
}

// The names are no guide to the seat counts: cargarValores may give boton2jugadores the value 3.
// Read getValor() for the count.
QList<BotonCrearMesa*> CrearMesaGeneral::fila2() const
{
    return {boton(QStringLiteral("boton2jugadores")), boton(QStringLiteral("boton4jugadores"))};
}

QList<BotonCrearMesa*> CrearMesaGeneral::fila3() const
{
    return {boton(QStringLiteral("boton2jugadoresB")), boton(QStringLiteral("boton4jugadoresB")),
            boton(QStringLiteral("boton6jugadoresB"))};
}

// Both seat rows together, the hidden one included, because a choice in one must clear the other.
QList<BotonCrearMesa*> CrearMesaGeneral::botonesAsiento() const
{
    return fila2() + fila3();
}

// In the order A to E, so the last entry is the one with value 0.
QList<BotonCrearMesa*> CrearMesaGeneral::niveles() const
{
    QList<BotonCrearMesa*> r;
    for (int i = 1; i <= 5; ++i)
        r << boton(QStringLiteral("botonNivel%1").arg(i));
    return r;
}

// A press selects one button and clears the rest of its group. For seats the group is widened to
// both rows, as asientosElegidos takes the first selected button it meets and a leftover choice in
// the hidden row would win. The listener keeps its own copy of the list.
void CrearMesaGeneral::enlazarGrupo(const QList<BotonCrearMesa*>& grupo, bool asientos)
{
    const QList<BotonCrearMesa*> todos = asientos ? botonesAsiento() : grupo;
    for (BotonCrearMesa* b : grupo)
        b->addEventListener(
            E::MOUSE_DOWN, this,
            [this, todos, b, asientos](const platform::Event&) {
                BotonCrearMesa::elegirEn(todos, b);
                if (asientos)
                    alElegirAsiento();
                else if (b->name() == QLatin1String("botonPrivada") ||
                         b->name() == QLatin1String("botonPublica"))
                    elegirPrivada(b->name() == QLatin1String("botonPrivada"));
            },
            platform::Hold::Weak, CLAVE_GRUPO);
}

// The event, the owner and the key must match those used in enlazarGrupo, or the listener stays
// attached.
void CrearMesaGeneral::desenlazar(const QList<BotonCrearMesa*>& grupo)
{
    for (BotonCrearMesa* b : grupo)
        b->removeEventListener(E::MOUSE_DOWN, this, CLAVE_GRUPO);
}

// Without rules the form keeps the rows construir left visible. Otherwise the seat row is settled
// first, since whether particular_ offers its card choice depends on the selected seats.
void CrearMesaGeneral::cargarValores()
{
    const MesaRules* r = reglas();
    if (!r) {
        qCDebug(lcLobby) << "create form: no table rules";
        return;
    }
    boxPuntos_->removeAll();
    for (const OpcionMesa& o : r->tipoMesa())
        boxPuntos_->addItemData(o.label, o.data);
    boxPuntos_->setUp();
    boxPuntos_->setSelectedIndex(0);
    // A game without point variants hides the box together with its label.
    const bool hayPuntos = !r->tipoMesa().isEmpty();
    boxPuntos_->setVisible(hayPuntos);
    child(QStringLiteral("etiquetaPuntos"))->setVisible(hayPuntos);

    const QList<BotonCrearMesa*> dos = fila2();
    const QList<BotonCrearMesa*> tres = fila3();
    // Both rows are released before one is bound again, as an earlier call may have bound either
    // of them.
    desenlazar(dos + tres);
    // Sets value and label alike, from the left. The row needs at least as many buttons as there
    // are numbers.
    auto valores = [](const QList<BotonCrearMesa*>& fila, std::initializer_list<int> v) {
        int i = 0;
        for (int n : v) {
            fila.at(i)->setValor(QString::number(n));
            fila.at(i)->etiquetar(QString::number(n));
            ++i;
        }
    };
    valores(dos, {2, 4});
    bool verDos = true;
    bool verTres = false;
    // With a fixed number of seats there is nothing to choose, so label and buttons stay hidden.
    if (r->only4Mode() || r->only2Mode()) {
        verDos = false;
        child(QStringLiteral("etiquetaCantidadJugadores"))->setVisible(false);
    } else {
        child(QStringLiteral("etiquetaCantidadJugadores"))->setVisible(true);
    }
    // The tests build on each other and later ones win. Mode 3 alone turns 2, 4 into 3, 4; with
    // mode 2 as well, the row of three shows 2, 3, 4. Mode 5 changes the second button of the
    // short row, and mode 6 replaces the row of three with 2, 4, 6.
    if (r->has3Mode())
        valores({dos.at(0)}, {3});
    if (r->has3Mode() && r->has2Mode()) {
        verDos = false;
        verTres = true;
        valores(tres, {2, 3, 4});
    }
    if (r->has5Mode())
        valores({dos.at(1)}, {5});
    if (r->has6Mode()) {
        verDos = false;
        verTres = true;
        valores(tres, {2, 4, 6});
    }
    // Has the last word, because the 3 and 6 tests above may have switched the row of three on in
    // spite of a fixed seat count.
    if (r->only4Mode() || r->only2Mode())
        verTres = false;
    for (BotonCrearMesa* b : dos)
        b->setVisible(verDos);
    for (BotonCrearMesa* b : tres)
        b->setVisible(verTres);
    if (verDos)
        enlazarGrupo(dos, true);
    if (verTres)
        enlazarGrupo(tres, true);
    // The first button of the visible row is the default. With a fixed count neither row is
    // visible and null is passed; asientosElegidos then answers from the rules.
    BotonCrearMesa::elegirEn(botonesAsiento(), verDos ? dos.first() : verTres ? tres.first() : nullptr);

    const bool incognito = r->permitirMesasIncognito();
    for (const char* n : {"botonSiIncognito", "botonNoIncognito", "etiquetaIncognito"})
        child(QString::fromLatin1(n))->setVisible(incognito);
    // The buttons are hidden but still hold a choice, so it is set to No where the rules forbid
    // incognito tables.
    if (!incognito)
        BotonCrearMesa::elegirEn(
            {boton(QStringLiteral("botonSiIncognito")), boton(QStringLiteral("botonNoIncognito"))},
            boton(QStringLiteral("botonNoIncognito")));
    boxReenganches_->removeAll();
    for (int i = 0; i <= 3; ++i)
        boxReenganches_->addItemData(QString::number(i), i);
    boxReenganches_->setUp();
    particular_->setVisible(r->hayParamsParticularesRummy());
    particular_->mostrarCartas(mostrarCartas());
}

// A fixed count in the rules goes before the buttons. Among the buttons the first selected one
// counts, by its value; if none is selected the answer is 2.
int CrearMesaGeneral::asientosElegidos() const
{
    const MesaRules* r = reglas();
    if (r && r->only4Mode())
        return 4;
    if (r && r->only2Mode())
        return 2;
    for (BotonCrearMesa* b : botonesAsiento())
        if (b->isSeleccionado())
            return b->getValor().toInt();
    return 2;
}

// The card choice needs exactly two seats: with the buttons 3 and 4 it is not offered, whatever
// the rules permit.
bool CrearMesaGeneral::mostrarCartas() const
{
    const MesaRules* r = reglas();
    return r && r->permiteParametro2Cartas() && asientosElegidos() == 2;
}

void CrearMesaGeneral::alElegirAsiento()
{
    particular_->mostrarCartas(mostrarCartas());
}

// Going public also empties the key, so a password typed earlier does not linger in the hidden
// input.
void CrearMesaGeneral::elegirPrivada(bool privada)
{
    inputClave_->setVisible(privada);
    child(QStringLiteral("etiquetaClave"))->setVisible(privada);
    if (!privada)
        inputClave_->setText({});
}

// Puts the form in its opening state. Missing rules count as forbidding each optional row, so
// those rows are hidden.
void CrearMesaGeneral::agregarListeners()
{
    const MesaRules* r = reglas();
    enlazarApuesta(true);
    const bool rummy = r && r->hayParamsParticularesRummy();
    if (rummy)
        particular_->agregarListeners();
    const QList<BotonCrearMesa*> dos = fila2();
    // The short seat row is bound and reset here if cargarValores made it visible. The row of
    // three is not touched: it keeps the binding and the choice it already has.
    if (dos.first()->isVisibleTo(this)) {
        enlazarGrupo(dos, true);
        BotonCrearMesa::elegirEn(botonesAsiento(), dos.first());
    }
    // Comes after the seat default, on which the answer depends.
    particular_->mostrarCartas(mostrarCartas());
    const bool flor = r && r->permiteElegirFlor();
    const bool comodines = r && r->permiteElegirComodines();
    const bool reenganches = r && r->permiteElegirReenganches();
    for (const char* n : {"botonFlorSi", "botonFlorNo", "etiquetaFlor"})
        child(QString::fromLatin1(n))->setVisible(flor);
    for (const char* n : {"botonComodinesSi", "botonComodinesNo", "etiquetaComodines"})
        child(QString::fromLatin1(n))->setVisible(comodines);
    for (const char* n : {"boxReenganches", "etiquetaReenganches"})
        child(QString::fromLatin1(n))->setVisible(reenganches);
    if (reenganches)
        boxReenganches_->setSelectedIndex(0);
    const QList<BotonCrearMesa*> nivel = niveles();
    const QList<BotonCrearMesa*> incognito{boton(QStringLiteral("botonSiIncognito")),
                                           boton(QStringLiteral("botonNoIncognito"))};
    const QList<BotonCrearMesa*> tipo{boton(QStringLiteral("botonPublica")),
                                      boton(QStringLiteral("botonPrivada"))};
    const QList<BotonCrearMesa*> florG{boton(QStringLiteral("botonFlorSi")),
                                       boton(QStringLiteral("botonFlorNo"))};
    const QList<BotonCrearMesa*> comodinesG{boton(QStringLiteral("botonComodinesSi")),
                                            boton(QStringLiteral("botonComodinesNo"))};
    // Groups are bound one by one, so a choice in one leaves the others alone. The hidden rows are
    // bound too.
    for (const auto& g : {nivel, incognito, tipo, florG, comodinesG})
        enlazarGrupo(g);
    // Defaults: level E, which has the value 0, then a public table, and no incognito.
    BotonCrearMesa::elegirEn(nivel, nivel.last());
    BotonCrearMesa::elegirEn(tipo, tipo.first());
    elegirPrivada(false);
    BotonCrearMesa::elegirEn(incognito, incognito.last());

    const int m = apuestaMinima();
    fijarApuesta(m);
    slider_->setMin(m);
    slider_->setMax(apuestaMaxima());
    // A balance equal to the minimum stake is enough. With a minimum of 100, a balance of 99
    // leaves the slider dimmed and deaf to the mouse, and so does a user who is not configured.
    // The create button is enabled either way.
    const bool alcanza = Usuario::configurado() && Usuario::saldo() >= m;
    slider_->setMouseEnabled(alcanza);
    slider_->setAlpha(alcanza ? 1.0 : 0.5);
    moverCabeza();
    botonCrear_->setEnabled(true);
}

// Counterpart of agregarListeners, with the same rule deciding about particular_.
void CrearMesaGeneral::sacarListeners()
{
    const MesaRules* r = reglas();
    if (r && r->hayParamsParticularesRummy())
        particular_->sacarListeners();
    const QList<BotonCrearMesa*> nivel = niveles();
    const QList<BotonCrearMesa*> incognito{boton(QStringLiteral("botonSiIncognito")),
                                           boton(QStringLiteral("botonNoIncognito"))};
    const QList<BotonCrearMesa*> tipo{boton(QStringLiteral("botonPublica")),
                                      boton(QStringLiteral("botonPrivada"))};
    // The row of three is left out here, as it is bound by cargarValores and not on opening; it
    // therefore stays ready for the next one.
    desenlazar(fila2() + nivel + incognito + tipo);
    desenlazar({boton(QStringLiteral("botonFlorSi")), boton(QStringLiteral("botonFlorNo")),
                boton(QStringLiteral("botonComodinesSi")), boton(QStringLiteral("botonComodinesNo"))});
    for (BotonCrearMesa* b : fila2() + nivel + incognito + tipo)
        b->deseleccionar();
    // Clears the password and hides its input along with the label.
    elegirPrivada(false);
    campoError_->setText({});
    inputNombre_->setText({});
    enlazarApuesta(false);
    // A reset still pending must not run on the closed form.
    platform::Services::scheduler().cancel(reset_);
}
