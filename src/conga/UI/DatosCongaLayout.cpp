/*
 * Draws a small two-row badge, an icon above and a label with a count below, and fills it from the
 * values passed in. Building is kept apart from registering with the language service, so a
 * subclass can choose when its labelling starts. The base registers on construction, the subclass
 * after its first load of data. From then on the virtual etiquetar decides how the label reads.
 */
#include "conga/UI/DatosCongaLayout.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/ArteLobby.h"
#include "conga/UI/DatosMesaConga.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;

namespace {

TextField* linea(const QString& nombre, platform::View* padre, const QRectF& caja, bool valor)
{
    return TextoUI::lineaDato(nombre, padre, caja, valor);
}

QString reenganches()
{
    return Idioma::getEtiqueta(QStringLiteral("Reenganches"));
}

} // namespace

// Registration comes after the delegated constructor has run construir, so etiqueta_ exists by the
// time etiquetar can be called.
DatosCongaLayout::DatosCongaLayout(platform::View* parent) : DatosCongaLayout(SinEtiquetar{}, parent)
{
    Idioma::registrar(this, &DatosCongaLayout::etiquetar);
}

DatosCongaLayout::DatosCongaLayout(SinEtiquetar, platform::View* parent)
    : platform::View(QStringLiteral("datosConga"), parent)
{
    construir();
}

void DatosCongaLayout::construir()
{
    ArteUI::pintar(this, QRectF(0, 0, ANCHO, ALTO), QStringLiteral("datosConga/fondo"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(0, 0, ANCHO, ALTO), 7, 7);
        // The separator between the joker and the re-entries.
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        // The half pixel puts the 1-pixel pen between y 20 and 21, one whole row, so antialiasing
        // does not smear it over two.
        p.drawLine(QPointF(6, 20.5), QPointF(ANCHO - 6, 20.5));
    });
    comodin_ = new platform::View(QStringLiteral("comodin"), this);
    ArteUI::pintar(comodin_, QRectF(0, 0, 14, 17), QStringLiteral("datosConga/comodin"),
                   [](QPainter& p) { ArteLobby::comodin(p, QRectF(0, 0, 14, 17)); });
    comodin_->setPos(8, 2);
    etiqueta_ = linea(QStringLiteral("etiquetaReenganches"), this, QRectF(6, 21, 98, 17), false);
    campo_ = linea(QStringLiteral("campoReenganches"), this, QRectF(106, 21, 22, 17), true);
}

// The label is written here without the colon; the base's etiquetar is what adds it.
void DatosCongaLayout::cargarDatos(bool comodines, int n)
{
    comodin_->setVisible(comodines);
    campo_->setText(QString::number(n));
    etiqueta_->setText(reenganches());
}

void DatosCongaLayout::setReenganches(int n)
{
    campo_->setText(QString::number(n));
}

void DatosCongaLayout::etiquetar()
{
    etiqueta_->setText(reenganches() + QLatin1Char(':'));
}

// The tag constructor skips the base's registration, which would otherwise start the labelling
// before any data is loaded.
DatosMesaConga::DatosMesaConga(platform::View* parent) : DatosCongaLayout(SinEtiquetar{}, parent) {}

void DatosMesaConga::cargarDatos(bool comodines, int n)
{
    DatosCongaLayout::cargarDatos(comodines, n);
    // A tile can be loaded again with new data; the flag keeps a second load from registering the
    // same object twice.
    if (!registrado_) {
        registrado_ = true;
        Idioma::registrar(this, &DatosMesaConga::etiquetar);
    }
}

void DatosMesaConga::etiquetar()
{
    etiquetaReenganches()->setText(reenganches());
}
