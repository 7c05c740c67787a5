/*
 * Shows the Truco call panel in three situations, then the score boards and the dogs window. Each
 * panel starts from one helper that installs a silent destination, disables the controls and
 * enables just the listed calls; the caller then adds what is special to its variant, settles the
 * tweens and makes the cell. The destination answers the panel's question about the last call, so
 * a reply prompt can be shown without a game behind it.
 */
#include "galeria/MuestrasPanelTruco.h"

#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/CheckboxCustom.h"
#include "galeria/Galeria.h"
#include "platform/Tween.h"
#include "truco/UI/ColumnaPuntos.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/TablaPuntosChica.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/VentanaPerrosEchados.h"

using platform::View;

namespace {

// A panel that sends nothing and names a fixed last call.
class DestinoMuestra : public ControlesTruco::Destino {
public:
    explicit DestinoMuestra(QString codigo) : codigo_(std::move(codigo)) {}
    void enviarPeticion(const QString&) override {}
    void enviarRespuestaManoDeOnce(const QString&) override {}
    void echarPerros() override {}
    void cancelarPerros() override {}
    void calcularPuntos() override {}
    // The caller's name is fixed and the code is what the panel was built with; it is empty for
    // samples where no call is pending.
    std::pair<QString, QString> ultimaAccion() const override { return {QStringLiteral("Rulo"), codigo_}; }

private:
    QString codigo_;
};

void asentar(View* v)
{
    // Ends tweens on the view and then on its descendants. It must run after the clicks and
    // changes that start them, just before the cell is made.
    platform::Tween::killTweensOf(v);
    for (View* hijo : v->childViews())
        asentar(hijo);
}

// The order counts: the controls are disabled first and the listed codes enabled afterwards, since
// the reverse would undo them. The dogs and face-down card buttons start hidden, and a variant
// that has them must show them again.
ControlesTruco* panel(const QStringList& codigos, const QString& ultima)
{
    auto* c = new ControlesTruco();
    c->setDestino(std::make_unique<DestinoMuestra>(ultima));
    c->deshabilitarControles();
    c->botonEcharPerros()->setVisible(false);
    c->botonCartaTapada()->setVisible(false);
    for (const QString& codigo : codigos)
        c->habilitarPeticion(codigo);
    return c;
}

} // namespace

void MuestrasPanelTruco::panel(Galeria& g)
{
    g.seccion(QStringLiteral("Truco: panel de cantos, tableros y perros"));
    const QSizeF areaPanel(400, 190);

    // The leading :: is required. Inside this member function a plain panel would find
    // MuestrasPanelTruco::panel and not the helper.
    ControlesTruco* abierto = ::panel({"T", "E", "RE", "F", "CF", "Q", "NQ", "I"}, QStringLiteral("E"));
    abierto->botonToques()->seleccionar();
    abierto->habilitarBotonesDialogo();
    // Both sub-panels open beside the prompt, as the user sees them when answering an envido.
    for (View* b : {static_cast<View*>(abierto->botonToques()), static_cast<View*>(abierto->botonCantos())})
        b->dispatchViewEvent(platform::PointerEvent(platform::ViewEvents::MOUSE_DOWN, b, true));
    asentar(abierto);
    g.celda("ControlesTruco/abierto", "ControlesTruco · envido y flor abiertos, respuesta", abierto,
            areaPanel);

    ControlesTruco* uy = ::panel({"RT", "EP", "I"}, {});
    uy->setPerrosEchados(true);
    uy->botonEcharPerros()->setVisible(true);
    // The three buttons share one row here, with the dogs button at 61 between the other two at 7
    // and 122.5.
    uy->botonCalcularPuntos()->setX(7);
    uy->botonEcharPerros()->setX(61);
    uy->botonIrseMazo()->setX(122.5);
    uy->mostrarPuntos(QStringLiteral("Tienes 33 de envido"));
    asentar(uy);
    g.celda("ControlesTruco/uy", "ControlesTruco · truco_uy: perros echados, puntos", uy, areaPanel);

    ControlesTruco* pa = ::panel({"CC", "MO"}, {});
    // This variant hides the calls, the raises and the points button altogether, not just disables
    // them; the face-down card button, hidden by the helper, is brought back below.
    for (View* v : {pa->cantos(), pa->toques(), static_cast<View*>(pa->botonCantos()),
                    static_cast<View*>(pa->botonToques()), static_cast<View*>(pa->botonCalcularPuntos())})
        v->setVisible(false);
    pa->botonCartaTapada()->setVisible(true);
    pa->botonCartaTapada()->seleccionar();
    asentar(pa);
    g.celda("ControlesTruco/pa", "ControlesTruco · truco_pa: carta tapada, mano de once", pa, areaPanel);

    const QSizeF areaTabla(200, TablaPuntosGrande::ALTO + 20);
    auto* tabla = new TablaPuntosGrande();
    // The separator is set before the scores, and completar runs on both sides last, once their
    // points are in. The second board repeats this order with side 1 at the full 40.
    tabla->setSeparador(30);
    tabla->mostrarPuntos(1, 12);
    tabla->mostrarPuntos(2, 7);
    tabla->equipo1()->completar();
    tabla->equipo2()->completar();
    g.celda("TablaPuntosGrande", "TablaPuntosGrande · 12 a 7, a 30", tabla, areaTabla);

    auto* lleno = new TablaPuntosGrande();
    lleno->setSeparador(40);
    lleno->mostrarPuntos(1, 40);
    lleno->mostrarPuntos(2, 23);
    lleno->equipo1()->completar();
    lleno->equipo2()->completar();
    g.celda("TablaPuntosGrande/40", "TablaPuntosGrande · 40 a 23, a 40", lleno, areaTabla);

    auto* chica = new TablaPuntosChica();
    chica->mostrarPuntos(1, 0);
    g.celda("TablaPuntosChica", "TablaPuntosChica · al empezar", chica, {200, 100});

    auto* perros = new VentanaPerrosEchados();
    // The window is loaded for the call first; the box is ticked afterwards.
    perros->cargarDatos(QStringLiteral("CF"));
    perros->checkbox1()->setChecked(true);
    g.celda("VentanaPerrosEchados", "VentanaPerrosEchados · contraflor al resto", perros,
            {VentanaPerrosEchados::ANCHO + 30, VentanaPerrosEchados::ALTO + 30});
}
