/*
 * Offers three two-button choices, batida, trinca and cards per turn, and turns them into option
 * texts for the create request. Each button carries its value as text, and
 * BotonCrearMesa::elegirEn makes the selection within a pair. The constructor builds the rows, and
 * agregarListeners connects the buttons and selects the defaults, so stored choices have to be
 * loaded after it. obtenerSeleccion must run before sacarListeners, which clears the selection.
 */
#include "UI/lobby/CrearMesaParticular.h"

#include "UI/Idioma.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/BotonCrearMesa.h"
#include "platform/TextField.h"

namespace E = platform::ViewEvents;
using platform::TextField;

namespace {
constexpr double X_ETIQUETA = 0;
// Labels end at 168, leaving 4 before the buttons at 172.
constexpr double ANCHO_ETIQUETA = 168;
// Lined up with the create form's controls.
constexpr double X_BOTONES = 172;
constexpr double PASO_FILA = 38;
// Listeners are added and removed under this same key, so sacarListeners has to use it too.
const QByteArray CLAVE_GRUPO("grupo");

// Made without text, which etiquetar fills in. The height is that of a button, so label and
// buttons share a row.
TextField* etiqueta(const QString& nombre, platform::View* padre, double y)
{
    TextoUI::Formato f;
    f.tamanio = TextoUI::TAMANIO_CONTROL;
    f.negrita = true;
    f.color = PaletaUI::textoTenue();
    return TextoUI::crear(nombre, padre, QRectF(X_ETIQUETA, y, ANCHO_ETIQUETA, BotonCrearMesa::ALTO), f);
}

// Columns are one button width plus a gap of 6 apart. The value given here is what
// cargarDatosGuardados compares stored text with for batida and trinca.
BotonCrearMesa* crearBoton(const QString& nombre, platform::View* padre, int columna, double y,
                           const QString& valor)
{
    auto* b = new BotonCrearMesa(nombre, BotonCrearMesa::ANCHO, padre);
    b->setPos(X_BOTONES + columna * (BotonCrearMesa::ANCHO + 6), y);
    b->setValor(valor);
    return b;
}
} // namespace

CrearMesaParticular::CrearMesaParticular(const QString& name, platform::View* parent)
    : platform::View(name, parent)
{
    etiquetaBatida_ = etiqueta(QStringLiteral("etiquetaBatida"), this, 0);
    batidaLimpia_ = crearBoton(QStringLiteral("botonBatidaLimpia"), this, 0, 0, QStringLiteral("1"));
    batidaSucia_ = crearBoton(QStringLiteral("botonBatidaSucia"), this, 1, 0, QStringLiteral("0"));
    etiquetaTrinca_ = etiqueta(QStringLiteral("etiquetaTrinca"), this, PASO_FILA);
    trincaSi_ = crearBoton(QStringLiteral("botonTrincaSi"), this, 0, PASO_FILA, QStringLiteral("1"));
    trincaNo_ = crearBoton(QStringLiteral("botonTrincaNo"), this, 1, PASO_FILA, QStringLiteral("0"));
    etiquetaCartas_ = etiqueta(QStringLiteral("etiquetaCartasTurno"), this, 2 * PASO_FILA);
    cartas1_ = crearBoton(QStringLiteral("botonCartas1"), this, 0, 2 * PASO_FILA, QStringLiteral("1"));
    cartas2_ = crearBoton(QStringLiteral("botonCartas2"), this, 1, 2 * PASO_FILA, QStringLiteral("2"));
    // Registered last, when the labels and buttons that etiquetar uses all exist.
    Idioma::registrar(this, &CrearMesaParticular::etiquetar);
}

void CrearMesaParticular::etiquetar()
{
    etiquetaBatida_->setText(Idioma::getEtiqueta("Batida") + QStringLiteral(":"));
    etiquetaTrinca_->setText(Idioma::getEtiqueta("Trinca") + QStringLiteral(":"));
    etiquetaCartas_->setText(Idioma::getEtiqueta("cartasRobar") + QStringLiteral(":"));
    batidaLimpia_->etiquetar(Idioma::getEtiqueta("limpia"));
    batidaSucia_->etiquetar(Idioma::getEtiqueta("sucia"));
    trincaSi_->etiquetar(Idioma::getEtiqueta("Si"));
    trincaNo_->etiquetar(Idioma::getEtiqueta("No"));
    cartas1_->etiquetar(QStringLiteral("1"));
    cartas2_->etiquetar(QStringLiteral("2"));
}

// Connects each button to its own pair and then selects batida sucia, trinca yes and one card,
// replacing whatever was selected before.
void CrearMesaParticular::agregarListeners()
{
    const QList<QList<BotonCrearMesa*>> grupos{
        {batidaLimpia_, batidaSucia_}, {trincaSi_, trincaNo_}, {cartas1_, cartas2_}};
    for (const QList<BotonCrearMesa*>& grupo : grupos)
        for (BotonCrearMesa* b : grupo)
            b->addEventListener(
                E::MOUSE_DOWN, this,
                [grupo, b](const platform::Event&) { BotonCrearMesa::elegirEn(grupo, b); },
                platform::Hold::Weak, CLAVE_GRUPO);
    BotonCrearMesa::elegirEn({batidaLimpia_, batidaSucia_}, batidaSucia_);
    BotonCrearMesa::elegirEn({trincaSi_, trincaNo_}, trincaSi_);
    BotonCrearMesa::elegirEn({cartas1_, cartas2_}, cartas1_);
}

void CrearMesaParticular::sacarListeners()
{
    for (BotonCrearMesa* b : {batidaLimpia_, batidaSucia_, trincaSi_, trincaNo_, cartas1_, cartas2_})
        b->removeEventListener(E::MOUSE_DOWN, this, CLAVE_GRUPO);
    deseleccionarTodo();
}

// Leaves each pair with no button selected, a state that a click cannot produce. obtenerSeleccion
// would then give "0" for trinca and batida, and two cards if the table allows them.
void CrearMesaParticular::deseleccionarTodo()
{
    for (BotonCrearMesa* b : {batidaLimpia_, batidaSucia_, trincaSi_, trincaNo_, cartas1_, cartas2_})
        b->deseleccionar();
}

// The arguments come as batida, trinca, cards, while the stored order has trinca first. Text that
// matches neither button selects sucia, trinca yes and two cards; an absent cards value therefore
// means two.
void CrearMesaParticular::cargarDatosGuardados(const QString& batida, const QString& trinca,
                                               const QString& cartas)
{
    BotonCrearMesa::elegirEn({batidaLimpia_, batidaSucia_},
                             batida == batidaLimpia_->getValor() ? batidaLimpia_ : batidaSucia_);
    BotonCrearMesa::elegirEn({trincaSi_, trincaNo_}, trinca == trincaNo_->getValor() ? trincaNo_ : trincaSi_);
    BotonCrearMesa::elegirEn({cartas1_, cartas2_}, cartas == QLatin1String("1") ? cartas1_ : cartas2_);
}

// Appends four texts in a fixed order: trinca, batida, open pile, cards. With trinca yes, sucia
// and two cards, a two-seat table whose rules allow it gives 1,0,1,2; the same choices with four
// seats give 1,0,1,1.
void CrearMesaParticular::obtenerSeleccion(QStringList& params, int asientos, bool dosCartas) const
{
    params << (trincaSi_->isSeleccionado() ? QStringLiteral("1") : QStringLiteral("0"));
    params << (batidaLimpia_->isSeleccionado() ? QStringLiteral("1") : QStringLiteral("0"));
    params << QStringLiteral("1"); // open pile
    // The cards button counts only for two seats and with the rules' consent, so a choice left on
    // a hidden button cannot reach a larger table.
    const bool dos = asientos == 2 && dosCartas && !cartas1_->isSeleccionado();
    params << (dos ? QStringLiteral("2") : QStringLiteral("1"));
}

// Changes visibility only; the selected cards button stays selected and returns as it was.
void CrearMesaParticular::mostrarCartas(bool visibles)
{
    etiquetaCartas_->setVisible(visibles);
    cartas1_->setVisible(visibles);
    cartas2_->setVisible(visibles);
}

BotonCrearMesa* CrearMesaParticular::boton(const QString& nombre) const
{
    return child<BotonCrearMesa>(nombre);
}
