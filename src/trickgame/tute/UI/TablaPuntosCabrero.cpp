/*
 * Runs a two to four column score sheet with a countdown beside it. setMode picks the columns,
 * then empties and relabels them; cargarDatos later fills the hands row and sets the countdown,
 * while the points arrive through the base's puntajeRonda.
 */
#include "trickgame/tute/UI/TablaPuntosCabrero.h"

#include "UI/Idioma.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "platform/TextField.h"

#include <algorithm>

using platform::TextField;

TablaPuntosCabrero::TablaPuntosCabrero(platform::View* parent) : HojaPuntosTrick(2, parent)
{
    avisoTimerMano_ = new CountdownSiguienteMano(this);
    avisoTimerMano_->setName(QStringLiteral("avisoTimerMano"));
    avisoTimerMano_->setPos(SITIO_CUENTA);
    avisoTimerMano_->setTimer(0);
    // These states have an empty painter and serve only as names to go to; usarColumnas draws the
    // panel.
    for (int c = 2; c <= MAX_COLUMNAS; ++c)
        addState(QStringLiteral("modo%1jugadores").arg(c), QRectF(), [](QPainter&) {});
    Idioma::registrar(this, &TablaPuntosCabrero::etiquetar);
    setVisible(false);
}

void TablaPuntosCabrero::etiquetar()
{
    etiquetarFilas();
}

void TablaPuntosCabrero::setMode(int columnas)
{
    usarColumnas(columnas);
    // The name is built from the count the base now holds, not from the argument, so state and
    // columns agree.
    gotoState(QStringLiteral("modo%1jugadores").arg(this->columnas()));
    limpiar();
    etiquetar();
}

void TablaPuntosCabrero::etiquetarHeader(const QString& a, const QString& b, const QString& c,
                                         const QString& d)
{
    const QString textos[] = {a, b, c, d};
    // The first two headings are written even when null. A null third or fourth text leaves its
    // heading as it was, while an empty but non-null one blanks it.
    for (int i = 0; i < MAX_COLUMNAS; ++i)
        if (TextField* t = campo(QStringLiteral("titulo%1").arg(i + 1)); t && (i < 2 || !textos[i].isNull()))
            t->setText(textos[i]);
}

void TablaPuntosCabrero::limpiar()
{
    HojaPuntosTrick::limpiar();
    vaciarValores();
}

void TablaPuntosCabrero::setTimer(int segundos)
{
    avisoTimerMano_->setTimer(segundos);
}

void TablaPuntosCabrero::cargarDatos(int ms, int, const QVariantList& filas)
{
    // A negative time becomes 0, and the integer division drops part seconds: 999 ms gives 0.
    setTimer(std::clamp(ms, 0, ConstantesPaneles::MAX_MS) / 1000);
    escribirRondas(filas);
}

void TablaPuntosCabrero::ocultar()
{
    mostrar();
    setTimer(0);
}
