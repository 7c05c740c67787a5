/*
 * Wraps a single text field that is created in the constructor and fills the given size. Text,
 * markup, measurements and sizes pass straight to that field, which holds all the state; only
 * scrolling by pixels needs a calculation, turning a distance into a line number.
 */
#include "UI/scroll/ContenedorTextArea.h"

#include "UI/ConstantesControles.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <cmath>

ContenedorTextArea::ContenedorTextArea(const QString& name, const QSizeF& tamanio, platform::View* parent)
    : platform::View(name, parent)
{
    TextoUI::Formato f;
    f.tamanio = 12;
    f.color = PaletaUI::textoTenue();
    f.multilinea = true;
    campo_ = TextoUI::crear(QStringLiteral("campoTexto"), this, QRectF(QPointF(0, 0), tamanio), f);
    campo_->setMouseEnabled(true);
    campo_->setWholeLines(true);
}

QString ContenedorTextArea::text() const
{
    return campo_->text();
}

void ContenedorTextArea::setText(const QString& plain)
{
    campo_->setText(plain);
}

QString ContenedorTextArea::htmlText() const
{
    return campo_->htmlText();
}

void ContenedorTextArea::setHtmlText(const QString& markup)
{
    campo_->setHtmlText(markup);
}

int ContenedorTextArea::length() const
{
    return campo_->length();
}

double ContenedorTextArea::textHeight() const
{
    return campo_->textHeight();
}

int ContenedorTextArea::getLineLength(int linea) const
{
    return campo_->lineLength(linea);
}

void ContenedorTextArea::setWidth(double w)
{
    campo_->setSize(w, campo_->size().height());
}

void ContenedorTextArea::setHeight(double h)
{
    campo_->setSize(campo_->size().width(), h);
}

void ContenedorTextArea::scrollY(int px)
{
    const int tamanio = campo_->defaultFormat().size;
    // A format size of zero or less would break the division below, so a default line size stands
    // in.
    const int s = tamanio > 0 ? tamanio : ConstantesControles::TAMANIO_LINEA_DEFECTO;
    campo_->setScrollV(1 + int(std::ceil(double(px) / s)));
}

void ContenedorTextArea::scrollToBottom()
{
    campo_->scrollToEnd();
}
