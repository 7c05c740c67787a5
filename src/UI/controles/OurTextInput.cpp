#include "UI/controles/OurTextInput.h"

#include "UI/ConstantesControles.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

namespace E = platform::ViewEvents;

namespace {
constexpr double MARGEN_X = 8;
constexpr double MARGEN_Y = 4;
} // namespace

OurTextInput::OurTextInput(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    fondo_->setMouseEnabled(false);
    dibujarFondo();
    campo_ = new platform::TextField(QStringLiteral("etiqueta"), this);
    platform::TextFormat f;
    f.size = TextoUI::TAMANIO_CONTROL;
    f.color = PaletaUI::textoClaro();
    campo_->setDefaultFormat(f);
    campo_->setInput(true);
    campo_->setPos(MARGEN_X, MARGEN_Y);
    campo_->setSize(ANCHO - 2 * MARGEN_X, ALTO - 2 * MARGEN_Y);
    campo_->setRestrict(sinSeparador({}));
    campo_->addEventListener(E::ENTER, this, [this](const platform::Event&) {
        dispatchViewEvent(platform::ViewEvent(E::ENTER, this, false));
    });
    setEnabled(true);
}

QString OurTextInput::sinSeparador(const QString& permitidos)
{
    // After an odd number of unescaped "^" the list is excluding, so "|" joins that list.
    bool excluyendo = false;
    QString base = permitidos;
    for (qsizetype i = 0; i < permitidos.size(); ++i) {
        if (permitidos[i] == QLatin1Char('\\')) {
            if (i + 1 == permitidos.size())
                base += QLatin1Char('\\'); // a lone last backslash is literal; keep it so
            ++i;
        } else if (permitidos[i] == QLatin1Char('^')) {
            excluyendo = !excluyendo;
        }
    }
    return base + (excluyendo ? QLatin1String("|") : QLatin1String("^|"));
}

QString OurTextInput::text() const
{
    return campo_->text();
}

void OurTextInput::setText(const QString& plain)
{
    campo_->setText(plain);
}

void OurTextInput::setHtmlText(const QString& markup)
{
    campo_->setHtmlText(markup);
}

bool OurTextInput::enabled() const
{
    return campo_->mouseEnabled();
}

void OurTextInput::setEnabled(bool on)
{
    campo_->setMouseEnabled(on);
    fondo_->setAlpha(on ? ConstantesControles::ALPHA_DESHABILITADO : ConstantesControles::ALPHA_HABILITADO);
    if (!on)
        campo_->blurInput();
}

void OurTextInput::setDisplayAsPassword(bool on)
{
    campo_->setDisplayAsPassword(on);
}

void OurTextInput::setRestrict(const QString& permitidos)
{
    campo_->setRestrict(sinSeparador(permitidos));
}

void OurTextInput::setMaxChars(int n)
{
    campo_->setMaxChars(n);
}

void OurTextInput::focus()
{
    campo_->focusInput();
}

void OurTextInput::setWidth(double w)
{
    w = std::max(0.0, w);
    const double campo = tamFondo_.width() > 0 ? w * campo_->size().width() / tamFondo_.width() : w;
    campo_->setSize(campo, campo_->size().height());
    tamFondo_.setWidth(w);
    dibujarFondo();
}

void OurTextInput::setHeight(double h)
{
    h = std::max(0.0, h);
    const double campo = tamFondo_.height() > 0 ? h * campo_->size().height() / tamFondo_.height() : h;
    campo_->setSize(campo_->size().width(), campo);
    tamFondo_.setHeight(h);
    dibujarFondo();
}

void OurTextInput::dibujarFondo()
{
    const QRectF caja(QPointF(0, 0), tamFondo_);
    ArteUI::pintar(fondo_, caja, QStringLiteral("entrada/fondo"),
                   [caja](QPainter& p) { DibujoUI::campo(p, caja, std::min(8.0, caja.height() / 3)); });
}
