/*
 * Puts a numeric counter where the tally board stands in the common Truco table area, and carries
 * the mano de once exchange to the user. The field count of the first notice picks the path: none
 * or seven enables the request on the own hand's call panel, while any other count only shows a
 * waiting message. The answer notice then shows the outcome and toggles off a prompt still active.
 * Messages go through the frame and requests through the hand, and each step is skipped when its
 * target is absent.
 */
#include "truco/UI/LayoutTrucoPA.h"

#include "UI/Idioma.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "config/Configuracion.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "truco/LectorCartasTruco.h"
#include "truco/TrucoNetMsg.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/TablaPuntosChica.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"
#include "truco/VocesTruco.h"

namespace {
// Fields of message 1026 that ask the user and show the partner's three cards.
constexpr int CAMPOS_CON_CARTAS = 7;
// The counter where the tally board stands: under the frame's header row, over the left seat.
constexpr QPointF SITIO_CONTADOR{4, 28};
} // namespace

LayoutTrucoPA::LayoutTrucoPA(platform::View* parent) : LayoutParticularTruco(parent)
{
    // The board is hidden, not deleted, because the base class keeps its pointer and still hands
    // it out.
    tablaPuntosTruco()->setVisible(false);
    tablaPuntosSimple_ = new TablaPuntosChica(this);
    tablaPuntosSimple_->setName(QStringLiteral("tablaPuntosSimple"));
    tablaPuntosSimple_->setPos(SITIO_CONTADOR);
}

void LayoutTrucoPA::limpiarMesa()
{
    LayoutParticularTruco::limpiarMesa();
    // The base class has no link to this counter. Left unreset, it would keep the old number when
    // the next total is lower.
    tablaPuntosSimple_->reset();
}

void LayoutTrucoPA::avisoManoDeOnce(const QStringList& campos)
{
    const int n = int(campos.size());
    // The voice depends on the configured user's sex, so it needs a user; the seven-field form
    // stays silent.
    if (n != CAMPOS_CON_CARTAS && Configuracion::SONIDO_ON() && Usuario::configurado() && Usuario::jugador())
        VocesTruco::getInstance().reproducir(QString(TrucoNetMsg::PARAM_MANO_DE_ONCE),
                                             Usuario::jugador()->sexo());
    LayoutJuegoGral* marco = layoutGral();
    const QString titulo = Idioma::getEtiqueta(QStringLiteral("manoDeOnce"));
    if (n == 0 || n == CAMPOS_CON_CARTAS) {
        if (marco)
            marco->nuevoMensajeJuego(titulo);
        if (TrucoBaza* baza = trucoBaza())
            baza->controles()->habilitarPeticion(QString(TrucoNetMsg::PARAM_MANO_DE_ONCE));
    } else if (marco) {
        marco->nuevoMensajeJuego(titulo, Idioma::getEtiqueta(QStringLiteral("manoDeOnceEspera")));
    }
    // Seven fields have indices 0 to 6, so the reads at 1, 3 and 5 are in range only under this
    // count.
    if (n == CAMPOS_CON_CARTAS && marco)
        if (PuestoJugador* p = marco->getPuestoAt(2))
            p->mostrarCartasGrandes(LectorCartasTruco::cartaEn(campos, 1),
                                    LectorCartasTruco::cartaEn(campos, 3),
                                    LectorCartasTruco::cartaEn(campos, 5), true);
}

void LayoutTrucoPA::avisoRespuestaManoDeOnce(const QString& respuesta)
{
    // Anything but PARAM_QUIERO, unknown codes included, is shown as not playing.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevoMensajeJuego(Idioma::getEtiqueta(QStringLiteral("manoDeOnce")),
                                 Idioma::getEtiqueta(respuesta == TrucoNetMsg::PARAM_QUIERO
                                                         ? QStringLiteral("manoDeOnceJuega")
                                                         : QStringLiteral("manoDeOnceNoJuega")));
    if (TrucoBaza* baza = trucoBaza())
        if (baza->controles()->getPromptActivo())
            baza->controles()->togglePromptQuiero();
}
