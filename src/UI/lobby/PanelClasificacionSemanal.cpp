/*
 * Shows the weekly ranking held by the Ranking store and counts down to its close. Between
 * addListeners and removeListeners, the store's update event runs update, which restarts the timer
 * and fills the main rows, and its show event runs mostrarGanadores, which fills a second set of
 * rows in a popup. Both sets are built by crearFila and filled by llenar. The countdown keeps a
 * target time instead of a remaining time, and tick works out the difference on each call.
 */
#include "UI/lobby/PanelClasificacionSemanal.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/ArtePropio.h"
#include "UI/lobby/PanelLobby.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/Ranking.h"
#include "model/RankingItem.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr double ESCALA_FOTO = 0.7;
constexpr double ALTO_FILA = 40;
constexpr double Y_FILAS = PanelLobby::ALTO_TITULO + 8;

platform::TextField* texto(const QString& nombre, platform::View* padre, const QRectF& caja, int tamanio,
                           bool negrita, QColor color, Qt::Alignment al = Qt::AlignLeft)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.color = color;
    f.alineacion = al;
    // The row texts are 35 high and may wrap, as may the 58 high notice; the countdown at exactly
    // 30 and the lower titles stay on one line.
    f.multilinea = caja.height() > 30;
    return TextoUI::crear(nombre, padre, caja, f);
}

// A popup over the panel, hidden, that a click hides again.
platform::View* popUp(const QString& nombre, platform::View* padre, const QRectF& caja)
{
    auto* v = padre->add(new platform::View(nombre));
    ArteUI::pintar(v, caja, QStringLiteral("PanelClasificacionSemanal.") + nombre, [caja](QPainter& p) {
        DibujoUI::panel(p, caja, PaletaUI::tonosMesa(QStringLiteral("azul")), 12);
    });
    v->setVisible(false);
    v->setHandCursor(true);
    // The popup owns its click listener and captures just itself, so hiding it needs nothing from
    // the panel.
    v->addEventListener(platform::ViewEvents::CLICK, v,
                        [v](const platform::Event&) { v->setVisible(false); });
    return v;
}
} // namespace

PanelClasificacionSemanal::PanelClasificacionSemanal(platform::View* parent)
    : platform::View(QStringLiteral("panelClasificacion"), parent)
{
    // Views made later are drawn over earlier siblings, so the rows and countdown come before the
    // two popups that have to cover them.
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    for (int n = 1; n <= PUESTOS; ++n)
        filas_[n - 1] = crearFila(this, n, Y_FILAS + (n - 1) * ALTO_FILA);
    auto* countdown = add(new View(QStringLiteral("countdown")));
    const QRectF cajaCuenta(0, 0, ANCHO - 24, 30);
    ArteUI::pintar(countdown, cajaCuenta, QStringLiteral("PanelClasificacionSemanal.cuenta"),
                   [cajaCuenta](QPainter& p) { DibujoUI::campo(p, cajaCuenta, 9); });
    countdown->setPos(12, ALTO - 42);
    tiempo_ = texto(QStringLiteral("time_txt"), countdown, cajaCuenta, 15, true, PaletaUI::ambarClaro(),
                    Qt::AlignHCenter);
    tiempo_->setText(QStringLiteral("-"));

    popUpSugerencia_ = popUp(QStringLiteral("popUpSugerencia"), this, QRectF(0, 0, ANCHO - 40, 70));
    popUpSugerencia_->setPos(20, 60);
    texto(QStringLiteral("texto"), popUpSugerencia_, QRectF(10, 6, ANCHO - 60, 58), 12, true,
          PaletaUI::textoClaro(), Qt::AlignHCenter);

    popUpGanadores_ = popUp(QStringLiteral("popUpGanadoresRanking"), this, QRectF(0, 0, ANCHO, ALTO));
    texto(QStringLiteral("titulo"), popUpGanadores_, QRectF(10, 4, ANCHO - 20, 22), 14, true,
          PaletaUI::ambarClaro(), Qt::AlignHCenter);
    texto(QStringLiteral("ganadoresSemana"), popUpGanadores_, QRectF(10, 26, ANCHO - 20, 18), 11, false,
          PaletaUI::textoTenue(), Qt::AlignHCenter);
    // The winners' rows reuse the names of the main rows, such as "nombre1", but hang from the
    // popup. The Fila pointers tell the two sets apart without a search by name.
    for (int n = 1; n <= PUESTOS; ++n)
        filasGanadores_[n - 1] = crearFila(popUpGanadores_, n, 48 + (n - 1) * ALTO_FILA);

    // Whenever the panel comes on the screen its popups start hidden.
    connect(this, &QGraphicsObject::visibleChanged, this, [this] {
        // The signal also fires when the panel is hidden, and then the popups are left alone.
        if (isVisible()) {
            popUpSugerencia_->setVisible(false);
            popUpGanadores_->setVisible(false);
        }
    });
    Idioma::registrar(this, &PanelClasificacionSemanal::etiquetar);
}

PanelClasificacionSemanal::Fila PanelClasificacionSemanal::crearFila(platform::View* padre, int n, double y)
{
    // The position is a fixed number and is written here once. The three parts that depend on the
    // entry go back in the Fila for llenar.
    Fila f;
    const double lado = 50 * ESCALA_FOTO;
    texto(QStringLiteral("posicion%1").arg(n), padre, QRectF(10, y, 18, lado), 14, true,
          PaletaUI::ambarClaro())
        ->setText(QString::number(n));
    f.foto = padre->add(new PortaThumb(QStringLiteral("portaFoto%1").arg(n)));
    f.foto->setScaleXY(ESCALA_FOTO);
    f.foto->setPos(30, y);
    f.nombre = texto(QStringLiteral("nombre%1").arg(n), padre, QRectF(72, y, 110, lado), 14, true,
                     PaletaUI::textoClaro());
    f.puntos = texto(QStringLiteral("puntos%1").arg(n), padre, QRectF(182, y, 62, lado), 14, true,
                     PaletaUI::exito(), Qt::AlignRight);
    return f;
}

void PanelClasificacionSemanal::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("clasificacionSemanal"));
    popUpSugerencia_->child<platform::TextField>(QStringLiteral("texto"))
        ->setText(Idioma::getEtiqueta("sugerenciaRanking"));
    popUpGanadores_->child<platform::TextField>(QStringLiteral("titulo"))
        ->setText(Idioma::getEtiqueta("clasificacionSemanal"));
    popUpGanadores_->child<platform::TextField>(QStringLiteral("ganadoresSemana"))
        ->setText(Idioma::getEtiqueta("ganadoresSemanaAnterior"));
}

void PanelClasificacionSemanal::addListeners()
{
    escuchando_ = true;
    // Both listeners are registered with this panel as their owner, which is what lets
    // removeListeners drop them in one call.
    Ranking::addEventListener(QString::fromLatin1(Ranking::EVENT_UPDATED), this,
                              [this](const platform::Event&) { update(); });
    Ranking::addEventListener(QString::fromLatin1(Ranking::EVENT_SHOW), this,
                              [this](const platform::Event&) { mostrarGanadores(); });
}

void PanelClasificacionSemanal::removeListeners()
{
    escuchando_ = false;
    Ranking::removeListenersOf(this);
}

void PanelClasificacionSemanal::llenar(const Fila& f, const RankingItem& item)
{
    f.foto->setUrlFoto(item.foto());
    f.foto->setUrlPerfil(item.profile);
    f.puntos->setText(QString::number(item.points));
    // Another player's text: plain, first word only.
    f.nombre->setText(item.nickname.section(QLatin1Char(' '), 0, 0));
}

void PanelClasificacionSemanal::update()
{
    // The old timer goes first. Otherwise each update would leave one more repeating timer
    // running, and timer_ could cancel just the latest.
    pararCuenta();
    const double s = Ranking::countdown();
    // A countdown that is NaN, infinite or negative starts no timer and shows "-".
    if (std::isfinite(s) && s >= 0) {
        auto& reloj = platform::Services::scheduler();
        // The seconds are capped before the conversion, as a double outside the range of qint64
        // has no defined result; 1e12 seconds give 1e15 ms, which fits. Fractions are dropped, so
        // 90.7 seconds count as 90000 ms.
        fechaTarget_ = reloj.now() + qint64(std::min(s, 1e12)) * 1000;
        timer_ = reloj.every(
            TICK_MS, [this] { tick(); }, this);
    } else {
        tiempo_->setText(QStringLiteral("-"));
    }
    const QList<RankingItem>& lista = Ranking::actual();
    // Stops at the shorter of the two, so a list of one entry fills the first row and a longer one
    // fills three.
    for (int i = 0; i < PUESTOS && i < lista.size(); ++i)
        llenar(filas_[i], lista[i]);
    // The entries carry no player id: the leader is recognised by the nickname.
    if (!lista.isEmpty() && Usuario::configurado() && lista.first().nickname == Usuario::nickname())
        popUpSugerencia_->setVisible(true);
}

QString PanelClasificacionSemanal::textoCuenta(qint64 ms, bool conSegundos)
{
    if (ms < 0)
        return QStringLiteral("-");
    // Each unit is a whole division of the one before, and the remainders are taken below.
    // 93784000 ms are 93784 s, 1563 min, 26 h and 1 day, which reads "01 : 02 : 03 : 04" with
    // seconds and "01 : 02 : 03" without.
    const qint64 s = ms / 1000, m = s / 60, h = m / 60, d = h / 24;
    const auto dos = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QStringList partes{dos(d), dos(h % 24), dos(m % 60)};
    if (conSegundos)
        partes << dos(s % 60);
    return partes.join(QStringLiteral(" : "));
}

void PanelClasificacionSemanal::tick()
{
    const qint64 resta = fechaTarget_ - platform::Services::scheduler().now();
    // At exactly 0 the text is still all zeros and the timer goes on; the first negative rest
    // stops it and turns the text into "-".
    if (resta < 0)
        pararCuenta();
    tiempo_->setText(textoCuenta(resta, !Opciones::isApp()));
}

void PanelClasificacionSemanal::pararCuenta()
{
    platform::Services::scheduler().cancel(timer_);
    // Zero stands for no timer, which is what cuentaCorriendo tests.
    timer_ = 0;
}

void PanelClasificacionSemanal::mostrarGanadores()
{
    popUpGanadores_->setVisible(true);
    // Brought to the front so that it also covers the notice popup if that is open.
    popUpGanadores_->bringToFront();
    const QList<RankingItem>& lista = Ranking::anterior();
    for (int i = 0; i < PUESTOS && i < lista.size(); ++i)
        llenar(filasGanadores_[i], lista[i]);
}
