/*
 * Ranks the players of a finished match in rows with photo, name, points and balance change, and
 * works out whether the user won. Two entries fill the same rows: setData reads the message
 * fields, runs a countdown and offers publish and rematch, while setIRData takes ready values and
 * hides the clock and both buttons. mostrar wraps setData with the placing and a delayed showing.
 * Rows are built once by the constructor and afterwards only shown, hidden or rewritten. Places
 * are numbered from 1 but stored in lugares_ from 0, hence the k - 1 throughout.
 */
#include "UI/mesa/PanelGanadoresOrdenados.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/FormatoPaneles.h"
#include "UI/mesa/LecturaFinPartido.h"
#include "UI/mesa/PiezasPaneles.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>
#include <cmath>

namespace C = ConstantesPaneles;
namespace E = platform::ViewEvents;
using platform::TextField;
using platform::View;

namespace {
// The top of place k is 74 + (k - 1) * 64, so place 1 starts at 74 and place 3 at 202. The crowns
// and the clock are placed from the same two numbers.
constexpr double Y_LUGARES = 74;
constexpr double ALTO_LUGAR = 64;
} // namespace

QList<View*> PanelGanadoresOrdenados::Lugar::partes() const
{
    // mostrarLugar shows and hides a row through this list, so a piece added to Lugar must be
    // added here too or it stays on screen when its row is hidden.
    return {foto, pos, nombre, puntos, etiquetaPuntos, difSaldo, monedas};
}

PanelGanadoresOrdenados::PanelGanadoresOrdenados(View* parent)
    : View(QStringLiteral("panelGanadoresOrdenados"), parent)
{
    const QRectF r = panel();
    fondo_ = ArtePaneles::fondo(this, r, QStringLiteral("ordenados"));
    titulo_ =
        ArtePaneles::texto(QStringLiteral("titulo"), this, QRectF(50, 18, r.width() - 100, 40), 28, true);
    titulo_->setTextColor(PaletaUI::ambarClaro());
    for (int k = 1; k <= C::LUGARES_ORDENADOS; ++k)
        construirLugar(k);
    corona1_ = ArtePaneles::corona(QStringLiteral("corona1"), this, QRectF(0, 0, 30, 22), true);
    corona1_->setPos(58, Y_LUGARES - 14);
    corona2_ = ArtePaneles::corona(QStringLiteral("corona2"), this, QRectF(0, 0, 30, 22), false);
    corona2_->setPos(58, Y_LUGARES + ALTO_LUGAR - 14);

    // Room for four rows: 74 + 4 * 64 + 8 = 338. More places would run into the clock unless this
    // factor grows with them.
    const double yReloj = Y_LUGARES + 4 * ALTO_LUGAR + 8;
    etiquetaTiempo_ = ArtePaneles::texto(QStringLiteral("etiquetaTiempo"), this, QRectF(30, yReloj, 220, 40),
                                         16, true, Qt::AlignRight);
    ArtePaneles::esferaReloj(this, QRectF(262, yReloj, 40, 40));
    displayReloj_ =
        ArtePaneles::texto(QStringLiteral("displayReloj"), this, QRectF(252, yReloj, 60, 40), 17, true);
    displayReloj_->setTextColor(PaletaUI::ambarClaro());
    const double yBotones = r.bottom() - 22 - BotonComun::ALTO;
    botonPublicar_ = new BotonComun(QStringLiteral("botonPublicar"), {BotonComun::ANCHO, BotonComun::ALTO},
                                    EstiloBoton::Secundario, true, this);
    botonPublicar_->setPos(r.center().x() - 8 - BotonComun::ANCHO, yBotones);
    botonRevancha_ = new BotonComun(QStringLiteral("botonRevancha"), {BotonComun::ANCHO, BotonComun::ALTO},
                                    EstiloBoton::Principal, true, this);
    botonRevancha_->setPos(r.center().x() + 8, yBotones);
    botonCerrar_ = BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(r.right() - 40, 12, 28, 28),
                                         Icono::Cerrar, FormaBoton::Circulo, this);
    botonPublicar_->addEventListener(E::CLICK, this, [this](const platform::Event&) { publicar(); });
    botonRevancha_->addEventListener(E::CLICK, this, [this](const platform::Event&) { revancha(); });
}

void PanelGanadoresOrdenados::construirLugar(int k)
{
    const double y = Y_LUGARES + (k - 1) * ALTO_LUGAR;
    const QString n = QString::number(k);
    Lugar l;
    // A faint band behind every other place helps the eye along the row.
    if (k % 2 == 1) {
        // Made before the row's other pieces so that it lies beneath them. Its name carries the
        // place number, by which mostrarLugar finds it again.
        auto* banda = new View(QStringLiteral("banda") + n, this);
        // The band starts 4 above the row and is 60 high, 4 less than the row pitch. For place 1
        // it covers 70 to 130.
        const QRectF caja(16, y - 4, panel().width() - 32, ALTO_LUGAR - 4);
        ArteUI::pintar(banda, caja, QStringLiteral("paneles/banda"), [caja](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 38));
            p.drawPath(DibujoUI::redondeado(caja, 10));
        });
    }
    l.pos = ArtePaneles::texto(QStringLiteral("pos") + n, this, QRectF(22, y, 30, 52), 22, true);
    l.pos->setText(n);
    l.foto = new PortaThumb(QStringLiteral("portaFoto") + n, this);
    l.foto->setPos(58, y + 2);
    l.nombre = ArtePaneles::texto(QStringLiteral("nombre") + n, this, QRectF(120, y + 2, 168, 24), 16, true,
                                  Qt::AlignLeft);
    l.etiquetaPuntos = ArtePaneles::texto(QStringLiteral("etiquetaPuntos") + n, this,
                                          QRectF(120, y + 26, 60, 22), 13, false, Qt::AlignLeft);
    l.puntos = ArtePaneles::texto(QStringLiteral("puntos") + n, this, QRectF(176, y + 26, 100, 22), 14, true,
                                  Qt::AlignLeft);
    l.difSaldo = ArtePaneles::texto(QStringLiteral("difSaldo") + n, this, QRectF(272, y + 12, 88, 28), 17,
                                    true, Qt::AlignRight);
    l.monedas = ArtePaneles::monedas(QStringLiteral("monedas") + n, this, QRectF(0, 0, 44, 30));
    l.monedas->setPos(366, y + 10);
    // Like the drawing: the first place's change in the winning colour, the last places' in the losing one.
    l.difSaldo->setTextColor(QColor::fromRgb(k == 1 ? COLOR_GANA : k == 2 ? COLOR_NEUTRO : COLOR_PIERDE));
    // Stores a copy holding only pointers; the views themselves are children of the panel.
    // Appending in order of k is what makes index k - 1 valid.
    lugares_.append(l);
}

View* PanelGanadoresOrdenados::parte(const QString& nombre, int lugar) const
{
    // Relies on the names given in construirLugar, such as "puntos" and 2 giving "puntos2"; a
    // renamed piece can no longer be found.
    return child(nombre + QString::number(lugar));
}

TextField* PanelGanadoresOrdenados::texto(const QString& nombre, int lugar) const
{
    // Null both for a missing piece and for one that is not a text field, such as "portaFoto".
    return dynamic_cast<TextField*>(parte(nombre, lugar));
}

void PanelGanadoresOrdenados::mostrarLugar(int k, bool si)
{
    // k must lie between 1 and the number of rows built, as the index is not checked.
    for (View* v : lugares_[k - 1].partes())
        v->setVisible(si);
    // Only odd places own a band, so the lookup finds nothing for the even ones.
    if (View* banda = child(QStringLiteral("banda") + QString::number(k)))
        banda->setVisible(si);
}

void PanelGanadoresOrdenados::setData(const QStringList& campos)
{
    ArtePaneles::aplicarColorMesa(fondo_, {etiquetaTiempo_});
    const LecturaFinPartido::Ordenados d = LecturaFinPartido::leerOrdenados(campos);
    segundos_ = d.segundos;
    const bool dos = d.ganadores >= 2;
    corona1_->setVisible(true);
    corona2_->setVisible(dos);
    // The second place changes sides with the number of winners, so its colour is set again on
    // each message, replacing the neutral one from construction.
    lugares_[1].difSaldo->setTextColor(QColor::fromRgb(dos ? COLOR_GANA : COLOR_PIERDE));
    // Caps the message at the rows that exist, which keeps lugares_[k - 1] in range; rows beyond
    // the players are hidden.
    const int jugadores = std::min(int(d.puestos.size()), C::LUGARES_ORDENADOS);
    for (int k = 1; k <= C::LUGARES_ORDENADOS; ++k)
        mostrarLugar(k, k <= jugadores);
    gano_ = false;
    for (int k = 1; k <= jugadores; ++k) {
        const LecturaFinPartido::Puesto& p = d.puestos[k - 1];
        const Lugar& l = lugares_[k - 1];
        // A place whose player is not in the registry keeps its row visible but writes nothing
        // into it, and it cannot set gano_.
        Jugador* j = JugadoresOnline::getById(p.idJugador);
        if (!j)
            continue;
        l.foto->fotoJugador(j);
        // Nicknames are the players' own texts: plain.
        l.nombre->setText(j->nickname());
        l.puntos->setText(QString::number(p.puntos));
        const bool esUsuario = PiezasPaneles::esUsuario(j);
        // The user's own change is read from Usuario, not from the Jugador object. For the others,
        // a change of 0 counts as not known and falls through to the stake.
        if (esUsuario)
            l.difSaldo->setText(FormatoPaneles::corto(FormatoPaneles::saldo(Usuario::difSaldo())));
        else if (std::isfinite(j->difSaldo()) && j->difSaldo() != 0)
            l.difSaldo->setText(FormatoPaneles::corto(FormatoPaneles::saldo(j->difSaldo())));
        else
            // No known change yet (none, or none recorded): the stake at play.
            l.difSaldo->setText(QLatin1Char('-') + FormatoPaneles::corto(apuesta_));
        // The user wins in first place, or in second when the message names exactly two winners.
        // Second place with one winner leaves gano_ false.
        if (esUsuario && (k == 1 || (k == 2 && d.ganadores == 2)))
            gano_ = true;
    }
    titulo_->setText(Idioma::getResultado(gano_ ? "ganaste" : "perdiste"));
    // Brings the clock back after a setIRData, which hides these three pieces.
    for (View* v : {static_cast<View*>(etiquetaTiempo_), static_cast<View*>(displayReloj_),
                    child(QStringLiteral("esferaReloj"))})
        if (v)
            v->setVisible(true);
    displayReloj_->setText(QString::number(segundos_));
    // The old count is stopped even when the new one is 0, since its steps would go on changing
    // segundos_.
    cuenta_.detener();
    if (segundos_ > 0)
        cuenta_.iniciar([this] { paso(); });
    etiquetarCaptions();
}

void PanelGanadoresOrdenados::mostrar(const QStringList& campos, int demoraMs)
{
    // Must come first: a showing left from an earlier call would otherwise reveal this panel
    // before its own delay is over.
    cancelarProgramados();
    setPos(X, Y);
    // Filled now, not when shown, so the countdown already runs during the delay. With 10 seconds
    // and a delay of 3000 ms, the panel appears with about 7 left.
    setData(campos);
    alFrenteId_ = PiezasPaneles::alFrente(this);
    setVisible(false);
    mostrarId_ = platform::Services::scheduler().callLater(
        demoraMs, [this] { setVisible(true); }, this);
}

void PanelGanadoresOrdenados::cancelarProgramados()
{
    platform::Scheduler& s = platform::Services::scheduler();
    s.cancel(mostrarId_);
    s.cancel(alFrenteId_);
    mostrarId_ = alFrenteId_ = 0;
}

void PanelGanadoresOrdenados::etiquetarCaptions()
{
    etiquetaTiempo_->setText(Idioma::getEtiqueta("tiempoRestante") + QLatin1Char(':'));
    for (const Lugar& l : lugares_)
        l.etiquetaPuntos->setText(Idioma::getEtiqueta("Puntos").toLower());
    botonRevancha_->etiquetar(Idioma::getEtiqueta("aceptarRevancha"));
    botonPublicar_->etiquetar(Idioma::getEtiqueta("aceptarPublicar"));
}

void PanelGanadoresOrdenados::paso()
{
    // The count lives in segundos_ and the display merely copies it. It never drops below 0, and 0
    // is shown before the timer stops.
    segundos_ = std::max(segundos_ - 1, 0);
    displayReloj_->setText(QString::number(segundos_));
    if (segundos_ == 0)
        cuenta_.detener();
}

void PanelGanadoresOrdenados::setIRData(int resultado, const QList<Jugador*>& jugadores,
                                        const QStringList& puntos, const QList<double>& cambios)
{
    ArtePaneles::aplicarColorMesa(fondo_, {etiquetaTiempo_});
    // A count left from setData would keep ticking behind the hidden clock.
    cuenta_.detener();
    for (View* v : {static_cast<View*>(botonPublicar_), static_cast<View*>(botonRevancha_),
                    static_cast<View*>(etiquetaTiempo_), static_cast<View*>(displayReloj_), corona2_})
        v->setVisible(false);
    if (View* esfera = child(QStringLiteral("esferaReloj")))
        esfera->setVisible(false);
    // Clears all rows first, so a shorter list leaves none of the previous players standing.
    for (int k = 1; k <= C::LUGARES_ORDENADOS; ++k)
        mostrarLugar(k, false);
    // A tie, resultado 0, has no crown. 1 is the user's win, and any other value is titled as a
    // loss.
    corona1_->setVisible(resultado != 0);
    gano_ = resultado == 1;
    titulo_->setText(resultado == 0   ? Idioma::getEtiqueta("empata")
                     : resultado == 1 ? Idioma::getEtiqueta("ganaste")
                                      : Idioma::getEtiqueta("perdiste"));
    const int n = std::min(int(jugadores.size()), C::LUGARES_ORDENADOS);
    for (int k = 1; k <= n; ++k) {
        const Lugar& l = lugares_[k - 1];
        mostrarLugar(k, true);
        // Has to follow mostrarLugar, which shows the place number together with the rest of the
        // row.
        l.pos->setVisible(false);
        Jugador* j = jugadores[k - 1];
        if (!j)
            continue;
        l.foto->fotoJugador(j);
        l.nombre->setText(j->nickname());
        // The lists may be shorter than the players: missing points give an empty text, and a
        // missing change counts as 0 in the neutral colour.
        l.puntos->setText(puntos.value(k - 1));
        const double cambio = cambios.value(k - 1, 0);
        l.difSaldo->setTextColor(QColor::fromRgb(cambio == 0  ? COLOR_NEUTRO
                                                 : cambio > 0 ? COLOR_GANA
                                                              : COLOR_PIERDE));
        l.difSaldo->setText(FormatoPaneles::corto(FormatoPaneles::saldo(cambio)));
    }
    for (const Lugar& l : lugares_)
        l.etiquetaPuntos->setText(Idioma::getEtiqueta("Puntos").toLower());
}

void PanelGanadoresOrdenados::publicar()
{
    // gano_ comes from whichever of setData or setIRData ran last.
    PiezasPaneles::publicarResultado(enlace_, gano_);
}

void PanelGanadoresOrdenados::revancha()
{
    // Accepts the rematch and hides the panel before the points marker is reset; that last
    // callback is optional and is tested first.
    enlace_.responder(true);
    setVisible(false);
    if (enlace_.reiniciarMarcadorPuntos)
        enlace_.reiniciarMarcadorPuntos();
}
