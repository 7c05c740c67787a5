/*
 * Lets the player choose a suit and a number that together outrank the highest bid so far, or pass
 * or double. setup stores that bid as minBet_ and minSuit_, and setPalo then marks a suit and
 * rebuilds the list of numbers for it. Clicking another suit tile runs setPalo again against the
 * same stored bid. The chosen suit lives only in the tiles and the chosen number only in the list;
 * btnClick reads both when Accept is pressed and sends them out as an event.
 */
#include "trickgame/tarneeb/egypt/UI/VentanaSeleccionTriunfoTarneebEgypt.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurComboBoxItem.h"
#include "UI/mesa/ArtePaneles.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"
#include "trickgame/UI/BotonSeleccionTriunfo.h"
#include "trickgame/events/TrickContratoEvent.h"
#include "trickgame/tarneeb/egypt/EgyptContratoEvent.h"

#include <algorithm>

using platform::View;

namespace {

// From the lowest rank to the highest.
const char* const PALOS[] = {"T", "D", "C", "P", "J"};
// Parallel to PALOS: the same rank indexes both, so rank 3 is the letter P and the tile botonPica.
// A change of order in one needs the same change in the other.
const char* const NOMBRES[] = {"botonTrebol", "botonDiamante", "botonCorazon", "botonPica",
                               "botonSinTriunfo"};
constexpr int RANGOS = 5;
constexpr double Y_PALOS = 46;
constexpr double PASO_PALOS = 56;
constexpr double Y_APUESTA = 110;
constexpr double Y_BOTONES = 156;
constexpr double ANCHO_BOTON = 96;

} // namespace

VentanaSeleccionTriunfoTarneebEgypt::VentanaSeleccionTriunfoTarneebEgypt(View* parent)
    : View(QStringLiteral("contratoEgypt"), parent)
{
    const QRectF caja(QPointF(0, 0), TAMANIO);
    fondo_ = ArtePaneles::fondo(this, caja, QStringLiteral("tarneeb/egypt"));
    setHitArea(caja);
    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this, QRectF(12, 10, TAMANIO.width() - 24, 28), 16,
                                 true);
    // Centres the row: four steps of 56 px and one tile's width are taken from the 340 px, and the
    // rest is halved.
    const double x0 = (TAMANIO.width() - (RANGOS - 1) * PASO_PALOS - BotonSeleccionTriunfo::LADO) / 2;
    for (int r = 0; r < RANGOS; ++r) {
        const QString palo = QString::fromLatin1(PALOS[r]);
        auto* b = new BotonSeleccionTriunfo(QLatin1String(NOMBRES[r]), palo, this);
        b->setPos(x0 + r * PASO_PALOS, Y_PALOS);
        b->setMouseChildren(false);
        if (palo == u"J") {
            // The no-trump tile carries its letters over the plain face.
            platform::TextField* t = ArtePaneles::texto(
                QStringLiteral("sinTriunfo"), b,
                QRectF(0, 11, BotonSeleccionTriunfo::LADO, BotonSeleccionTriunfo::LADO - 20), 16, true);
            t->setText(QStringLiteral("NT"));
            t->setTextColor(QColor(0x1B, 0x22, 0x2C));
            t->clearFilters();
        }
        // The letter is captured by value, since the loop's own variable is gone when a click
        // arrives.
        b->addEventListener(platform::ViewEvents::CLICK, this,
                            [this, palo](const platform::Event&) { pickTriunfo(palo); });
    }
    etiquetaApuesta_ = ArtePaneles::texto(QStringLiteral("etiquetaApuesta"), this,
                                          QRectF(16, Y_APUESTA + 4, 120, 24), 14, true, Qt::AlignRight);
    comboApuesta_ = new OurComboBox(QStringLiteral("comboApuesta"), this);
    comboApuesta_->setPos(166, Y_APUESTA);
    const QSizeF tam(ANCHO_BOTON, BotonComun::ALTO);
    botonAceptar_ = new BotonComun(QStringLiteral("botonAceptar"), tam, EstiloBoton::Principal, true, this);
    botonPasar_ = new BotonComun(QStringLiteral("botonPasar"), tam, EstiloBoton::Secundario, true, this);
    botonDoblar_ = new BotonComun(QStringLiteral("botonDoblar"), tam, EstiloBoton::Alerta, true, this);
    // Three buttons leave four equal gaps: (340 - 3 * 96) / 4 = 13, which puts them at x 13, 122
    // and 231.
    const double hueco = (TAMANIO.width() - 3 * ANCHO_BOTON) / 4;
    int i = 0;
    for (BotonComun* b : {botonAceptar_, botonPasar_, botonDoblar_}) {
        b->setPos(hueco + i++ * (ANCHO_BOTON + hueco), Y_BOTONES);
        b->setMouseChildren(false);
        b->addEventListener(platform::ViewEvents::CLICK, this,
                            [this, b](const platform::Event&) { btnClick(b); });
    }
    setPos(SITIO);
    // etiquetar uses the buttons and labels without null tests, so it is registered once they all
    // exist.
    Idioma::registrar(this, &VentanaSeleccionTriunfoTarneebEgypt::etiquetar);
}

VentanaSeleccionTriunfoTarneebEgypt::~VentanaSeleccionTriunfoTarneebEgypt()
{
    // Undoes the constructor's registration, so that no callback to a destroyed window remains.
    Idioma::desregistrarTodo(this);
}

int VentanaSeleccionTriunfoTarneebEgypt::rango(const QString& palo)
{
    for (int r = 0; r < RANGOS; ++r)
        if (palo == QLatin1String(PALOS[r]))
            return r;
    return -1;
}

BotonSeleccionTriunfo* VentanaSeleccionTriunfoTarneebEgypt::botonDe(int r) const
{
    // The range test comes before the table is read, so the -1 that rango gives for an unknown
    // suit yields null.
    return r >= 0 && r < RANGOS ? child<BotonSeleccionTriunfo>(QLatin1String(NOMBRES[r])) : nullptr;
}

QString VentanaSeleccionTriunfoTarneebEgypt::paloSeleccionado() const
{
    for (int r = 0; r < RANGOS; ++r)
        if (BotonSeleccionTriunfo* b = botonDe(r); b && b->isSeleccionado())
            return QString::fromLatin1(PALOS[r]);
    return {};
}

void VentanaSeleccionTriunfoTarneebEgypt::etiquetar()
{
    // idioma: etiquetas aceptar doblar pasar apuesta seleccionaTriunfo
    botonAceptar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("aceptar")));
    botonDoblar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("doblar")));
    botonPasar_->etiquetar(Idioma::getEtiqueta(QStringLiteral("pasar")));
    etiquetaApuesta_->setText(Idioma::getEtiqueta(QStringLiteral("apuesta")));
    titulo_->setText(Idioma::getEtiqueta(QStringLiteral("seleccionaTriunfo")));
}

void VentanaSeleccionTriunfoTarneebEgypt::setup(int numero, const QString& palo, bool doblar)
{
    QString suyo = palo;
    // With no bid yet the floor is 6 in the lowest suit, and Double is disabled whatever the
    // caller passed.
    if (numero == -1) {
        numero = SIN_APUESTA;
        suyo = QStringLiteral("T");
        doblar = false;
    }
    // Both limits must be stored before setPalo, which compares the suit with them to build the
    // list.
    minBet_ = numero;
    minSuit_ = rango(suyo);
    botonDoblar_->setEnabled(doblar);
    setPalo(suyo);
}

void VentanaSeleccionTriunfoTarneebEgypt::setPalo(const QString& palo)
{
    // Every tile is cleared first, so at most one ends up selected. An unknown suit leaves none
    // selected, and Accept then sends nothing until a tile is clicked.
    for (int r = 0; r < RANGOS; ++r)
        if (BotonSeleccionTriunfo* b = botonDe(r))
            b->deseleccionar();
    const int r = rango(palo);
    if (BotonSeleccionTriunfo* b = botonDe(r))
        b->seleccionar();
    // A higher suit may repeat the number of the standing bid; the same or a lower suit must
    // exceed it. After 8 in C, choosing P gives floor 7 and offers 8 to 13, while C or D gives
    // floor 8 and offers 9 to 13.
    enableBets(r > minSuit_ ? minBet_ - 1 : minBet_);
}

void VentanaSeleccionTriunfoTarneebEgypt::enableBets(int piso)
{
    comboApuesta_->removeAll();
    // The maximum matters before the first bid: a suit above T then asks for floor 5, which is
    // raised to 6, so the list still starts at 7. After 13 in J each suit gives floor 13 and the
    // list stays empty.
    for (int n = std::max(piso, SIN_APUESTA) + 1; n <= MAX_APUESTA; ++n)
        comboApuesta_->addItemData(QString::number(n), n);
    comboApuesta_->setUp();
    // An empty list shows no bid and its arrows change nothing.
    const bool hay = !comboApuesta_->lista().isEmpty();
    if (!hay)
        comboApuesta_->item1()->setVisible(false);
    comboApuesta_->setAlpha(hay ? 1.0 : 0.5);
}

void VentanaSeleccionTriunfoTarneebEgypt::mostrar()
{
    setVisible(true);
    // The colours are applied at each showing, not just once in the constructor.
    ArtePaneles::aplicarColorMesa(fondo_, {titulo_, etiquetaApuesta_});
    bringToFront();
}

void VentanaSeleccionTriunfoTarneebEgypt::ocultar()
{
    setVisible(false);
}

void VentanaSeleccionTriunfoTarneebEgypt::pickTriunfo(const QString& palo)
{
    setPalo(palo);
}

void VentanaSeleccionTriunfoTarneebEgypt::emitir(int contrato, const QString& palo)
{
    dispatchEvent(
        EgyptContratoEvent(QString::fromLatin1(TrickContratoEvent::ELEGIR_CONTRATO), contrato, palo));
}

void VentanaSeleccionTriunfoTarneebEgypt::btnClick(BotonComun* boton)
{
    if (boton == botonAceptar_) {
        const QString palo = paloSeleccionado();
        // No bid to offer, or no suit chosen: nothing goes out.
        if (palo.isEmpty() || comboApuesta_->lista().isEmpty())
            return;
        emitir(comboApuesta_->getSelectedValue().toInt(), palo);
    } else if (boton == botonPasar_) {
        // The number 0 tells this P from the suit letter P, since numbers from the list start at
        // 7.
        emitir(0, QString::fromLatin1(PASO));
    } else if (boton == botonDoblar_ && botonDoblar_->enabled()) {
        // Reached only while setup has left Double enabled; a click on the disabled button sends
        // nothing.
        emitir(0, QString::fromLatin1(DOBLE));
    }
}
