/*
 * Shows who won a finished match, at once through mostrar or after a delay through
 * programarMostrar, which ends in the same mostrar. Both go through etiquetar, which writes the
 * texts, plays the sound and stores gano_ for a later publish. The rematch countdown runs apart
 * from this and keeps its value in the text of displayReloj_, so that text also decides whether
 * mostrar shows the clock. Pending timers are held as ids, and cancelarProgramados must run before
 * a table is reused.
 */
#include "UI/mesa/PanelGanadores.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/FormatoPaneles.h"
#include "UI/mesa/IndicadorStat.h"
#include "UI/mesa/PiezasPaneles.h"
#include "config/Configuracion.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/TextField.h"

#include <algorithm>

namespace C = ConstantesPaneles;
namespace E = platform::ViewEvents;

PanelGanadores::PanelGanadores(platform::View* parent)
    : platform::View(QStringLiteral("panelGanadores"), parent)
{
    const QRectF r = panel();
    fondo_ = ArtePaneles::fondo(this, r, QStringLiteral("ganadores"));
    titulo_ = ArtePaneles::texto(QStringLiteral("titulo"), this,
                                 QRectF(r.left() + 60, r.top() + 20, r.width() - 120, 42), 30, true);
    titulo_->setTextColor(PaletaUI::ambarClaro());
    texto_ = ArtePaneles::texto(QStringLiteral("texto"), this,
                                QRectF(r.left() + 28, r.top() + 72, r.width() - 56, 76), 15, false,
                                Qt::AlignHCenter, true);
    banderaNivel_ = ArtePaneles::banderaNivel(this, QPointF(r.right() - 58, r.top() + 14));
    bolsaMonedas_ = ArtePaneles::bolsaMonedas(this, QRectF(r.left() + 34, r.top() + 160, 82, 88));
    cifras_ = CifrasPanel::construir(this, QPointF(r.left() + 136, r.top() + 164));
    PiezasPaneles::reloj(this, QRectF(r.left() + 40, r.top() + 284, r.width() - 80, 56), &etiquetaTiempo_,
                         &displayReloj_);
    // Has to follow reloj(), since mostrarReloj finds the clock's pieces by name among the
    // children.
    mostrarReloj(false);
    const double y = r.bottom() - 24 - BotonComun::ALTO;
    botonAbandonar_ = PiezasPaneles::botonSalida(this, QPointF(r.left() + 40, y));
    botonPublicar_ = new BotonComun(QStringLiteral("botonPublicar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                    EstiloBoton::Secundario, true, this);
    botonPublicar_->setPos(r.left() + 100, y);
    botonRevancha_ = new BotonComun(QStringLiteral("botonRevancha"), {BotonComun::ANCHO, BotonComun::ALTO},
                                    EstiloBoton::Principal, true, this);
    botonRevancha_->setPos(r.left() + 246, y);

    botonPublicar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { publicar(); });
    // The frame's own handler on the same click answers the rematch: this one sends nothing.
    botonAbandonar_->addEventListener(E::CLICK, this, [this](const platform::Event&) {
        setVisible(false);
        cuenta_.detener();
    });
    setVisible(false);
}

QString PanelGanadores::frase(const QList<Jugador*>& ganadores, bool gano)
{
    QStringList otros;
    for (Jugador* j : ganadores)
        if (j && !PiezasPaneles::esUsuario(j))
            otros << j->nickname();
    const QString tu = Idioma::getEtiqueta("Tu");
    const QString y = Idioma::getEtiqueta("y");
    const QString han = Idioma::getResultado("hanGanado");
    // n counts null entries too, while otros leaves them out along with the user. A win shared by
    // two with one unknown player therefore still takes the plural form, with an empty name from
    // value(0).
    const int n = int(ganadores.size());
    QStringList partes;
    if (gano) {
        // gano comes from the caller and is not checked against the list. A win among three reads
        // as the user, a comma, the first other, "y" and the second other; with four or more
        // winners the further names are left out.
        if (n <= 1)
            partes << Idioma::getResultado("eresGanador");
        else if (n == 2)
            partes << tu << y << otros.value(0) << han;
        else
            partes << tu + QLatin1Char(',') << otros.value(0) << y << otros.value(1) << han;
    } else {
        // Indexes the list directly, so each branch may ask only for positions below its own n. A
        // loss with no winners, or with more than three, yields an empty sentence.
        auto nick = [&](int i) { return ganadores[i] ? ganadores[i]->nickname() : QString(); };
        if (n == 1)
            partes << nick(0) << Idioma::getResultado("esGanador");
        else if (n == 2)
            partes << nick(0) << y << nick(1) << han;
        else if (n == 3)
            partes << nick(0) + QLatin1Char(',') << nick(1) << y << nick(2) << han;
    }
    return partes.join(QLatin1Char(' '));
}

void PanelGanadores::etiquetar(const QList<Jugador*>& ganadores, bool gano, double)
{
    gano_ = gano;
    ArtePaneles::aplicarColorMesa(fondo_,
                                  {texto_, etiquetaTiempo_, cifras_.campoSaldo, cifras_.campoRanking});
    titulo_->setText(Idioma::getResultado(gano ? "ganaste" : "perdiste").toUpper());
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(QString::fromLatin1(gano ? "cheerGanaste" : "cheerPerdiste"));
    bolsaMonedas_->setVisible(gano);
    ArtePaneles::aplicarNivel(banderaNivel_);
    // Nicknames are the players' own texts: the field takes them as plain text.
    texto_->setText(frase(ganadores, gano) + QStringLiteral("\n\n") + Idioma::getEtiqueta("eligeOpcion"));
    botonPublicar_->etiquetar(Idioma::getEtiqueta("aceptarPublicar"));
    botonRevancha_->etiquetar(Idioma::getEtiqueta("aceptarRevancha"));
    etiquetaTiempo_->setText(Idioma::getEtiqueta("tiempoRestante") + QLatin1Char(':'));
    // Undoes an earlier ocultarBotones, as the same panel object serves one match after another.
    botonPublicar_->setVisible(true);
    botonRevancha_->setVisible(true);
    botonAbandonar_->setVisible(true);
}

void PanelGanadores::mostrar(const QList<Jugador*>& ganadores, bool gano, double apuesta)
{
    etiquetar(ganadores, gano, apuesta);
    // A countdown started before the panel is shown stays visible; after detenerCountdown the text
    // is empty and the clock stays hidden.
    mostrarReloj(!displayReloj_->text().isEmpty());
    setPos(X, Y);
    setVisible(true);
    platform::Services::scheduler().cancel(alFrenteId_);
    alFrenteId_ = PiezasPaneles::alFrente(this);
}

void PanelGanadores::programarMostrar(const QList<Jugador*>& ganadores, bool gano, double apuesta,
                                      int demoraMs)
{
    // Leaves at most one delayed showing pending: a second call replaces the first along with its
    // winners and outcome.
    cancelarProgramados();
    // The players may be destroyed during the delay. QPointer turns null in that case, where a raw
    // pointer would dangle.
    QList<QPointer<Jugador>> guardados;
    for (Jugador* j : ganadores)
        guardados << j;
    mostrarId_ = platform::Services::scheduler().callLater(
        demoraMs,
        [this, guardados, gano, apuesta] {
            // Cleared before mostrar runs, so mostrarPendiente no longer reports a showing that
            // has already fired.
            mostrarId_ = 0;
            // A player the registry dropped meanwhile counts as an unnamed winner.
            QList<Jugador*> vivos;
            for (const QPointer<Jugador>& j : guardados)
                vivos << j.data();
            mostrar(vivos, gano, apuesta);
        },
        this);
}

void PanelGanadores::cancelarProgramados()
{
    platform::Scheduler& s = platform::Services::scheduler();
    s.cancel(mostrarId_);
    s.cancel(alFrenteId_);
    mostrarId_ = alFrenteId_ = 0;
}

bool PanelGanadores::mostrarPendiente() const
{
    return mostrarId_ != 0 && platform::Services::scheduler().isPending(mostrarId_);
}

void PanelGanadores::iniciarCountdown(int ms)
{
    // Negative times become 0 and long ones stop at MAX_MS. Dividing by 1000.0 keeps the fraction,
    // so 12500 ms starts at 12.5.
    ms = std::clamp(ms, 0, C::MAX_MS);
    displayReloj_->setText(FormatoPaneles::corto(ms / 1000.0));
    mostrarReloj(true);
    cuenta_.iniciar([this] { paso(); });
}

void PanelGanadores::detenerCountdown()
{
    cuenta_.detener();
    // Emptying the text matters as much as stopping the timer, because mostrar reads it to decide
    // on the clock.
    displayReloj_->setText({});
    mostrarReloj(false);
}

void PanelGanadores::mostrarReloj(bool si)
{
    // An empty ring under "Tiempo restante:" promises a countdown that no message started.
    for (const char* nombre : {"etiquetaTiempo", "esferaReloj", "displayReloj"})
        if (platform::View* v = child(QLatin1String(nombre)))
            v->setVisible(si);
}

// Reads the count back from the display, so other code writing there changes the countdown. From 3
// it shows 2, then 1; the next step reaches 0, stops the timer and leaves the 1 standing.
void PanelGanadores::paso()
{
    // The whole-number start of what is shown: 12.5 steps to 11.
    const int valor = int(displayReloj_->text().toDouble()) - 1;
    if (valor > 0)
        displayReloj_->setText(QString::number(valor));
    else
        cuenta_.detener();
}

void PanelGanadores::informarPerdioAlAbandonar()
{
    titulo_->setText(Idioma::getResultado("perdiste").toUpper() + QLatin1Char('!'));
    // The buttons stay hidden until the next etiquetar brings them back.
    ocultarBotones();
    if (Configuracion::SONIDO_ON())
        platform::Services::sound().play(QStringLiteral("cheerPerdiste"));
}

void PanelGanadores::ocultarBotones()
{
    botonPublicar_->setVisible(false);
    botonRevancha_->setVisible(false);
    botonAbandonar_->setVisible(false);
}

void PanelGanadores::publicar()
{
    // Uses the outcome of the last etiquetar; before any labelling gano_ is false.
    PiezasPaneles::publicarResultado(enlace_, gano_);
}
