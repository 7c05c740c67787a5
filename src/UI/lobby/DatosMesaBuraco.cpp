/*
 * Fills and relabels a small badge of rummy options, working from two language keys instead of
 * from finished texts. The constructor builds the fixed parts; cargarDatos then picks the keys,
 * looks up their texts and uses the length of one label to tell whether the language has arrived.
 * If it has not, the bare keys go on screen and etiquetar is registered to write the texts later
 * from the same stored keys.
 */
#include "UI/lobby/DatosMesaBuraco.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ArteLobby.h"
#include "core/mesa/MesaRules.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;

namespace {

// Below this many characters the batida label counts as missing from the language file.
constexpr int MINIMO_ETIQUETA = 4;

TextField* linea(const QString& nombre, platform::View* padre, const QRectF& caja, bool valor)
{
    return TextoUI::lineaDato(nombre, padre, caja, valor);
}

// The language text of a key, or the key itself when the file has none.
QString textoDe(const QString& clave)
{
    const QString t = Idioma::getEtiqueta(clave);
    return t.isEmpty() ? clave : t;
}

} // namespace

// The dark plate is painted on the view itself, and the fields are laid out over it in three rows
// starting at y 3, 20 and 37.
DatosMesaBuraco::DatosMesaBuraco(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    ArteUI::pintar(this, QRectF(0, 0, ANCHO, ALTO), QStringLiteral("datosBuraco/fondo"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(0, 0, ANCHO, ALTO), 7, 7);
    });
    etiquetaTrinca_ = linea(QStringLiteral("etiquetaTrinca"), this, QRectF(6, 3, 56, 17), false);
    cTrinca_ = linea(QStringLiteral("cTrinca"), this, QRectF(60, 3, 42, 17), true);
    etiquetaBatida_ = linea(QStringLiteral("etiquetaBatida"), this, QRectF(6, 20, 56, 17), false);
    campoBatidaLimpia_ = linea(QStringLiteral("campoBatidaLimpia"), this, QRectF(60, 20, 42, 17), true);
    iconoDosCartas_ = new platform::View(QStringLiteral("iconoDosCartas"), this);
    ArteUI::pintar(iconoDosCartas_, QRectF(0, 0, 18, 16), QStringLiteral("datosBuraco/dosCartas"),
                   [](QPainter& p) { ArteLobby::dosCartas(p, QRectF(0, 0, 18, 16)); });
    iconoDosCartas_->setPos(8, 38);
    campoCartas_ = linea(QStringLiteral("campoCartas"), this, QRectF(30, 37, 30, 17), true);
}

void DatosMesaBuraco::cargarDatos(bool trinca, bool batidaLimpia, bool, int cartasPorTurno, bool)
{
    // registradas() is asked first because the rules instance is read only once rules exist.
    // Without rules the card count is left empty and its icon hidden.
    const bool mostrarCartas = MesaRules::registradas() && MesaRules::instance().permiteParametro2Cartas();
    claveTrinca_ = trinca ? QStringLiteral("Si") : QStringLiteral("No");
    claveBatida_ = batidaLimpia ? QStringLiteral("limpia") : QStringLiteral("sucia");
    cTrinca_->setText(Idioma::getEtiqueta(claveTrinca_));
    campoBatidaLimpia_->setText(Idioma::getEtiqueta(claveBatida_));
    campoCartas_->setText(mostrarCartas ? QString::number(cartasPorTurno) : QString());
    iconoDosCartas_->setVisible(mostrarCartas);
    etiquetaBatida_->setText(Idioma::getEtiqueta("Batida") + QStringLiteral(": "));
    etiquetaTrinca_->setText(Idioma::getEtiqueta("Trinca") + QStringLiteral(": "));
    // The label already ends in ": ", so a missing text still has length 2 and fails the test,
    // while "Batida: " has 8 and passes. This one label decides for all four texts.
    if (etiquetaBatida_->length() >= MINIMO_ETIQUETA)
        return;
    // The texts are missing: the keys show until a language load brings them. The keys are
    // kept, so every later load looks up the same keys (not the texts shown meanwhile).
    cTrinca_->setText(claveTrinca_);
    campoBatidaLimpia_->setText(claveBatida_);
    etiquetaBatida_->setText(QStringLiteral("Batida"));
    etiquetaTrinca_->setText(QStringLiteral("Trinca"));
    // cargarDatos can run again while texts are still missing; the flag keeps the badge from
    // registering a second time. A later call only has to change the keys, since etiquetar reads
    // them when it runs.
    if (!conClaves_) {
        conClaves_ = true;
        Idioma::registrar(this, &DatosMesaBuraco::etiquetar);
    }
}

void DatosMesaBuraco::etiquetar()
{
    cTrinca_->setText(textoDe(claveTrinca_));
    campoBatidaLimpia_->setText(textoDe(claveBatida_));
    etiquetaBatida_->setText(textoDe(QStringLiteral("Batida")) + QStringLiteral(": "));
    etiquetaTrinca_->setText(textoDe(QStringLiteral("Trinca")) + QStringLiteral(": "));
}
