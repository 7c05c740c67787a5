/*
 * Builds a small search form from child views and turns its state into a Busqueda value. The
 * constructor makes the controls, wires their clicks and registers etiquetar, which sets the texts
 * through Idioma. A click on accept runs aceptar, which has busqueda read the controls at that
 * moment and hands the result to the owner's callback. Nothing typed is copied into members: the
 * controls themselves are the state.
 */
#include "UI/lobby/PanelBusquedaAvanzada.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/CheckboxCustom.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurTextInput.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QRegularExpression>

namespace {
constexpr double X_CAMPO = 84;
} // namespace

PanelBusquedaAvanzada::PanelBusquedaAvanzada(std::function<void(const Busqueda&)> alAceptar,
                                             std::function<void()> alCancelar, platform::View* parent)
    : platform::View(QStringLiteral("panelBusquedaAvanzada"), parent), alAceptar_(std::move(alAceptar)),
      alCancelar_(std::move(alCancelar))
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    // The painter runs after the constructor has returned, so it holds caja by value.
    setPainter(caja, [caja](QPainter& p) { DibujoUI::panelOscuro(p, caja, 10); });
    setHitArea(caja);
    TextoUI::Formato f;
    f.tamanio = 14;
    f.negrita = true;
    titulo_ = TextoUI::crear(QStringLiteral("titulo"), this, QRectF(10, 6, ANCHO - 20, 20), f);
    // etiqueta captures f by reference, so the labels take the format as it stands when they are
    // made. The title has already been created in bold 14.
    f.tamanio = 12;
    f.negrita = false;
    const auto etiqueta = [&](const char* nombre, double x, double y, double w) {
        return TextoUI::crear(QString::fromLatin1(nombre), this, QRectF(x, y, w, 20), f);
    };
    const auto campo = [this](const char* nombre, double x, double y) {
        auto* c = new OurTextInput(QString::fromLatin1(nombre), this);
        c->setWidth(50);
        c->setHeight(22);
        // Lets in what numeroInicial can read: digits, a sign and blanks. With four characters the
        // typed numbers run from -999 to 9999.
        c->setRestrict(QStringLiteral("0-9\\-+ "));
        c->setMaxChars(4);
        c->setPos(x, y);
        return c;
    };
    etiquetaEdadMin_ = etiqueta("etiquetaEdadMin", 10, 34, 80);
    edadMin_ = campo("campoEdadMin", X_CAMPO, 32);
    etiquetaEdadMax_ = etiqueta("etiquetaEdadMax", 10, 60, 80);
    edadMax_ = campo("campoEdadMax", X_CAMPO, 58);
    etiquetaSexo_ = etiqueta("etiquetaSexo", 10, 88, 80);
    checkF_ = new CheckboxCustom(QStringLiteral("checkF"), 46, this);
    checkF_->setPos(X_CAMPO, 86);
    checkM_ = new CheckboxCustom(QStringLiteral("checkM"), 52, this);
    checkM_->setPos(X_CAMPO + 70, 86);
    // marcar does the toggling, and a second toggle on the same click would undo it, so the boxes'
    // own listeners come off before the panel adds these.
    for (CheckboxCustom* c : {checkF_, checkM_})
        c->sacarListeners();
    checkF_->addEventListener(platform::ViewEvents::CLICK, this,
                              [this](const platform::Event&) { marcar(checkF_, checkM_); });
    checkM_->addEventListener(platform::ViewEvents::CLICK, this,
                              [this](const platform::Event&) { marcar(checkM_, checkF_); });
    etiquetaNivel_ = etiqueta("etiquetaNivel", 10, 116, 80);
    nivel_ = new OurComboBox(QStringLiteral("comboNivel"), this);
    nivel_->setPos(X_CAMPO, 114);
    const char* niveles[][2] = {{"-", "-"}, {"A", "0"}, {"B", "1"}, {"C", "2"}, {"D", "3"}, {"E", "4"}};
    for (const auto& n : niveles)
        nivel_->addItemData(QString::fromLatin1(n[0]), QString::fromLatin1(n[1]));
    nivel_->setWidth(90);
    nivel_->setHeight(20);
    nivel_->setUp();
    aceptar_ = new BotonComun(QStringLiteral("botonAceptar"), {100, 30}, EstiloBoton::Principal, false, this);
    aceptar_->setPos(10, ALTO - 40);
    cancelar_ =
        new BotonComun(QStringLiteral("botonCancelar"), {100, 30}, EstiloBoton::Secundario, false, this);
    cancelar_->setPos(ANCHO - 110, ALTO - 40);
    aceptar_->addEventListener(platform::ViewEvents::CLICK, this,
                               [this](const platform::Event&) { aceptar(); });
    cancelar_->addEventListener(platform::ViewEvents::CLICK, this,
                                [this](const platform::Event&) { cancelar(); });
    // etiquetar dereferences the labels, boxes and buttons, so it is registered once they all
    // exist.
    Idioma::registrar(this, &PanelBusquedaAvanzada::etiquetar);
}

void PanelBusquedaAvanzada::etiquetar()
{
    const auto conDosPuntos = [](const char* clave) { return Idioma::getEtiqueta(clave) + QLatin1Char(':'); };
    titulo_->setText(Idioma::getEtiqueta("busquedaAvanzada"));
    etiquetaEdadMin_->setText(conDosPuntos("EdadMin"));
    etiquetaEdadMax_->setText(conDosPuntos("EdadMax"));
    etiquetaSexo_->setText(conDosPuntos("Sexo"));
    etiquetaNivel_->setText(conDosPuntos("Nivel"));
    checkF_->etiquetar(Idioma::getEtiqueta("F"));
    checkM_->etiquetar(Idioma::getEtiqueta("M"));
    aceptar_->etiquetar(Idioma::getEtiqueta("Aceptar"));
    cancelar_->etiquetar(Idioma::getEtiqueta("cancelar"));
}

void PanelBusquedaAvanzada::marcar(CheckboxCustom* caja, CheckboxCustom* otra)
{
    // Clearing the other box first keeps at most one ticked. With F ticked, a click on M leaves M
    // alone; a second click on M leaves neither, which busqueda reports as "-".
    otra->setChecked(false);
    caja->setChecked(!caja->checked());
}

double PanelBusquedaAvanzada::numeroInicial(const QString& texto, double defecto)
{
    // Anchored at the start, so what follows the digits is ignored: " 25" gives 25 and "12-3"
    // gives 12. An empty text or "+ 5" does not match and gives the default.
    static const QRegularExpression inicio(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = inicio.match(texto);
    if (!m.hasMatch())
        return defecto;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);
    return ok ? v : defecto;
}

PanelBusquedaAvanzada::Busqueda PanelBusquedaAvanzada::busqueda() const
{
    QString sexo = QStringLiteral("-");
    if (checkF_->checked())
        sexo = QStringLiteral("F");
    else if (checkM_->checked())
        sexo = QStringLiteral("M");
    // The limits go out as typed: an empty minimum counts as 0 and an empty maximum as 255.
    return {numeroInicial(edadMin_->text(), EDAD_MIN_DEFECTO),
            numeroInicial(edadMax_->text(), EDAD_MAX_DEFECTO), sexo, nivel_->getSelectedValue().toString()};
}

void PanelBusquedaAvanzada::aceptar()
{
    if (alAceptar_)
        alAceptar_(busqueda());
}

void PanelBusquedaAvanzada::cancelar()
{
    // The panel is already hidden when the owner's callback runs. The check matters because
    // calling an empty std::function throws.
    setVisible(false);
    if (alCancelar_)
        alCancelar_();
}
