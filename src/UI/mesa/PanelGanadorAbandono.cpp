/*
 * Builds and fills the panel that ends a match someone has left, with its own countdown and
 * buttons to leave, publish and close. The constructor makes the pieces once and hides the panel;
 * mostrar writes the texts, and mostrarEnMarco adds the placing, the user's figures and the
 * showing. The outcome passed to mostrar stays in gano_, which publicar hands on later, so mostrar
 * must run before a publish click. Answers leave through enlace_, which is set from outside.
 */
#include "UI/mesa/PanelGanadorAbandono.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/PiezasPaneles.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <algorithm>

namespace C = ConstantesPaneles;
namespace E = platform::ViewEvents;

namespace {
// Three such buttons fill one row of the 420-wide panel: 14 + 124 = 138, 148 + 124 = 272, 282 +
// 124 = 406. That leaves gaps of 10 and a right margin of 14, so a new width means new x offsets
// for all three.
constexpr double ANCHO_BOTON = 124;
}

PanelGanadorAbandono::PanelGanadorAbandono(platform::View* parent)
    : platform::View(QStringLiteral("panelGanadorAbandono"), parent)
{
    const QRectF r = panel();
    fondo_ = ArtePaneles::fondo(this, r, QStringLiteral("abandono"));
    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this,
                                 QRectF(r.left() + 60, r.top() + 20, r.width() - 120, 42), 30, true);
    titulo_->setTextColor(PaletaUI::ambarClaro());
    descripcion_ = ArtePaneles::texto(QStringLiteral("descripcion"), this,
                                      QRectF(r.left() + 28, r.top() + 76, r.width() - 56, 52), 16, false,
                                      Qt::AlignHCenter, true);
    banderaNivel_ = ArtePaneles::banderaNivel(this, QPointF(r.left() + 18, r.top() + 14));
    bolsaMonedas_ = ArtePaneles::bolsaMonedas(this, QRectF(r.left() + 34, r.top() + 146, 82, 88));
    cifras_ = CifrasPanel::construir(this, QPointF(r.left() + 136, r.top() + 152));
    PiezasPaneles::reloj(this, QRectF(r.left() + 40, r.top() + 256, r.width() - 80, 56), &etiquetaTiempo_,
                         &displayReloj_);
    // The ring is looked up by name because reloj() hands back just the caption and the digits;
    // mostrarReloj copes with a null here.
    esferaReloj_ = child(QStringLiteral("esferaReloj"));
    const double y = r.bottom() - 24 - BotonComun::ALTO;
    botonAbandonar_ = new BotonComun(QStringLiteral("botonAbandonar"), {ANCHO_BOTON, BotonComun::ALTO},
                                     EstiloBoton::Alerta, true, this);
    botonAbandonar_->setPos(r.left() + 14, y);
    botonPublicar_ = new BotonComun(QStringLiteral("botonPublicar"), {ANCHO_BOTON, BotonComun::ALTO},
                                    EstiloBoton::Secundario, true, this);
    botonPublicar_->setPos(r.left() + 148, y);
    botonCerrar_ =
        BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(r.right() - 42, r.top() + 14, 28, 28),
                              Icono::Cerrar, FormaBoton::Circulo, this);
    // The rematch button belongs to the state "revancha"; "comun" has none. It stands over the
    // panel's background, to be seen and pressed.
    setStateLayersInFront(true);
    addState(QString::fromLatin1(COMUN), [](platform::View&) {});
    // r and y are captured by value because this builder can run long after the constructor has
    // returned.
    addState(QString::fromLatin1(REVANCHA), [r, y](platform::View& capa) {
        auto* b = new BotonComun(QStringLiteral("botonRevancha"), {ANCHO_BOTON, BotonComun::ALTO},
                                 EstiloBoton::Principal, true, &capa);
        b->setPos(r.left() + 282, y);
    });

    botonAbandonar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { abandonar(); });
    botonPublicar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { publicar(); });
    botonCerrar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { removeFromParent(); });
    mostrarReloj(false);
    setVisible(false);
}

BotonComun* PanelGanadorAbandono::botonRevancha()
{
    // Gives null as long as the state's layer or its button does not exist, so callers must check
    // the result.
    platform::View* capa = stateLayer(stateNumber(QString::fromLatin1(REVANCHA)));
    return capa ? capa->child<BotonComun>(QStringLiteral("botonRevancha")) : nullptr;
}

void PanelGanadorAbandono::mostrar(bool gano)
{
    gano_ = gano;
    if (enlace_.ocultarTablaPuntaje)
        enlace_.ocultarTablaPuntaje();
    etiquetaTiempo_->setText(Idioma::getEtiqueta("tiempoRestante"));
    botonPublicar_->etiquetar(Idioma::getEtiqueta("aceptarPublicar"));
    botonAbandonar_->etiquetar(Idioma::getEtiqueta("abandonarMesa"));
    // registradas() is tested first so that instance() is reached only with rules in place.
    // Without rules the match counts as one without teams, and a loss then names the opponent.
    const bool equipos = MesaRules::registradas() && MesaRules::instance().porEquipos();
    if (gano) {
        descripcion_->setText(Idioma::getEtiqueta("contrincanteHaAbandonado"));
        titulo_->setText(Idioma::getResultado("ganaste").toUpper());
    } else {
        descripcion_->setText(
            Idioma::getEtiqueta(equipos ? "companieroHaAbandonado" : "contrincanteHaAbandonado"));
        titulo_->setText(Idioma::getResultado("perdiste"));
    }
    bolsaMonedas_->setVisible(gano);
    ArtePaneles::aplicarColorMesa(fondo_,
                                  {descripcion_, etiquetaTiempo_, cifras_.campoSaldo, cifras_.campoRanking});
    ArtePaneles::aplicarNivel(banderaNivel_);
}

void PanelGanadorAbandono::mostrarEnMarco(bool gano)
{
    // The old raise is cancelled before its id is overwritten, as afterwards nothing could cancel
    // it. Showing comes last, so the panel appears with its new texts and figures.
    cancelarProgramados();
    alFrenteId_ = PiezasPaneles::alFrente(this);
    agregarListeners();
    mostrar(gano);
    setPos(X, Y);
    escribirCifrasUsuario();
    setVisible(true);
}

void PanelGanadorAbandono::cancelarProgramados()
{
    // Covers the pending raise alone: the countdown lives in paso_ and is ended with setTimer(0).
    platform::Services::scheduler().cancel(alFrenteId_);
    alFrenteId_ = 0;
}

void PanelGanadorAbandono::setTimer(int segundos)
{
    platform::Scheduler& s = platform::Services::scheduler();
    // Each step calls setTimer again with one second less, so dropping the pending step first
    // keeps a single chain alive. setTimer(3) shows 3, 2 and 1, then writes 0 and hides the clock
    // in the same call.
    s.cancel(paso_);
    paso_ = 0;
    segundos = std::min(segundos, C::MAX_SEGUNDOS);
    displayReloj_->setText(QString::number(segundos));
    if (segundos <= 0) {
        mostrarReloj(false);
        return;
    }
    mostrarReloj(true);
    paso_ = s.callLater(
        C::PASO_CUENTA_MS, [this, segundos] { setTimer(segundos - 1); }, this);
}

void PanelGanadorAbandono::mostrarReloj(bool si)
{
    displayReloj_->setVisible(si);
    etiquetaTiempo_->setVisible(si);
    if (esferaReloj_)
        esferaReloj_->setVisible(si);
}

void PanelGanadorAbandono::abandonar()
{
    // The refusal is sent only while the panel sits in a parent view; hiding happens either way.
    if (parentView())
        enlace_.responder(false);
    setVisible(false);
}

void PanelGanadorAbandono::publicar()
{
    PiezasPaneles::publicarResultado(enlace_, gano_);
}
