/*
 * Builds one achievement card and fills it with values. The constructor creates the children once,
 * at fixed places, with the parts that depend on the state hidden; cargarDatos then writes the
 * texts and switches visibility by level, reward and redeemability. Text fields are not kept as
 * members but found by name through campo, so a name used in cargarDatos must match the one given
 * in the constructor.
 */
#include "UI/lobby/Logro.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ArtePropio.h"
#include "UI/lobby/BarraProgresoLogro.h"
#include "UI/lobby/DiamanteLogros.h"
#include "UI/lobby/EstrellasLogros.h"
#include "platform/TextField.h"

#include <QPainter>

namespace {
platform::TextField* texto(const QString& nombre, platform::View* padre, const QRectF& caja, int tamanio,
                           bool negrita, QColor color)
{
    // What is not set here keeps the default of Formato.
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.color = color;
    return TextoUI::crear(nombre, padre, caja, f);
}
} // namespace

Logro::Logro(platform::View* parent) : platform::View(QStringLiteral("logro"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("Logro.fondo"),
                   [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 12); });
    texto(QStringLiteral("titulo"), this, QRectF(14, 8, 200, 22), 15, true, PaletaUI::textoClaro());
    texto(QStringLiteral("descripcion"), this, QRectF(14, 30, 160, 18), 12, false, PaletaUI::textoTenue());
    estrellas_ = add(new EstrellasLogros());
    estrellas_->setPos(ANCHO - 124, 10);
    diamante_ = add(new DiamanteLogros());
    diamante_->setPos(ANCHO - 44, 6);
    // Stays hidden until cargarDatos gets a level that calls for it.
    diamante_->setVisible(false);
    barra_ = add(new BarraProgresoLogro());
    barra_->setPos(14, 56);
    texto(QStringLiteral("etiquetaPremio"), this, QRectF(14, 82, 80, 18), 11, false, PaletaUI::textoTenue())
        ->setText(Idioma::getEtiqueta("premio") + QLatin1Char(':'));
    texto(QStringLiteral("txtPremioExp"), this, QRectF(14, 100, 70, 20), 13, true, PaletaUI::ambarClaro());
    auto* moneda = add(new View(QStringLiteral("moneda")));
    const QRectF m(0, 0, 16, 16);
    ArteUI::pintar(moneda, m, QStringLiteral("Logro.moneda"), [m](QPainter& p) { ArtePropio::moneda(p, m); });
    moneda->setPos(90, 102);
    texto(QStringLiteral("txtPremioCreditos"), this, QRectF(110, 100, 80, 20), 13, true,
          PaletaUI::ambarClaro());
    // Takes the same place as the progress bar, at (14, 56). The top level shows this label and
    // hides the bar, so the two do not overlap.
    auto* completado = texto(QStringLiteral("etiquetaLogroCompletado"), this, QRectF(14, 56, 200, 20), 13,
                             true, PaletaUI::exito());
    completado->setText(Idioma::getEtiqueta("logroCompletado"));
    completado->setVisible(false);
    canjear_ = add(new BotonComun(QStringLiteral("botonCanjear"), {100, 30}));
    // With a width of 100 and a height of 30, the button ends 14 from the right edge and 12 from
    // the bottom.
    canjear_->setPos(ANCHO - 114, ALTO - 42);
    canjear_->etiquetar(Idioma::getEtiqueta("canjear"));
    canjear_->setVisible(false);
}

platform::TextField* Logro::campo(const QString& nombre) const
{
    // cargarDatos uses the result without a check, so the name has to be that of a text field
    // created in the constructor.
    return child<platform::TextField>(nombre);
}

// idioma: etiquetas logro_titulo_partidas logro_titulo_victorias logro_nivel_bronce logro_nivel_plata
// logro_nivel_oro logro_nivel_diamante
void Logro::cargarDatos(const QString& id, int progreso, int objetivo, const QString& nivel, int premioExp,
                        int premioCreditos, bool canjeable)
{
    // The key is built from the id: "partidas" looks up logro_titulo_partidas. A new id or level
    // needs its own label under the matching prefix.
    campo(QStringLiteral("titulo"))->setText(Idioma::getEtiqueta(QStringLiteral("logro_titulo_") + id));
    campo(QStringLiteral("descripcion"))
        ->setText(Idioma::getEtiqueta(QStringLiteral("logro_nivel_") + nivel));
    // Bronze, silver and gold give one, two and three stars. A level outside these four names
    // matches no branch and leaves stars and diamond as they are.
    if (nivel == QLatin1String("bronce")) {
        estrellas_->setCantidadVisible(1);
    } else if (nivel == QLatin1String("plata")) {
        estrellas_->setCantidadVisible(2);
    } else if (nivel == QLatin1String("oro")) {
        estrellas_->setCantidadVisible(3);
        // The comparison is strict: at gold, 100 of 100 leaves the diamond hidden and 101 of 100
        // shows it. It is not marked as achieved here; that happens only at the top level.
        if (progreso > objetivo)
            diamante_->setVisible(true);
    } else if (nivel == QLatin1String("diamante")) {
        // At the top level the diamond replaces the stars, and there is no further goal to
        // measure, so the bar goes too.
        estrellas_->setVisible(false);
        diamante_->setVisible(true);
        diamante_->setConseguido(true);
        child(QStringLiteral("etiquetaLogroCompletado"))->setVisible(true);
        child(QStringLiteral("etiquetaPremio"))->setVisible(false);
        barra_->setVisible(false);
    }
    barra_->progreso(progreso, objetivo);
    campo(QStringLiteral("txtPremioCreditos"))->setText(QString::number(premioCreditos));
    campo(QStringLiteral("txtPremioExp"))->setText(QString::number(premioExp) + QStringLiteral(" XP"));
    // The coin and its number share one condition, so a reward of 0 credits leaves no lone icon.
    // The experience text is judged separately.
    child(QStringLiteral("moneda"))->setVisible(premioCreditos >= 1);
    campo(QStringLiteral("txtPremioCreditos"))->setVisible(premioCreditos >= 1);
    campo(QStringLiteral("txtPremioExp"))->setVisible(premioExp >= 1);
    // Comes after the level branches, so a redeemable card shows the button and no bar whatever
    // its level.
    canjear_->setVisible(canjeable);
    if (canjeable)
        barra_->setVisible(false);
}
