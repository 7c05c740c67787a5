#include "truco/UI/TablaPuntosChica.h"

#include "platform/TextField.h"

using platform::TextField;
using platform::View;

TablaPuntosChica::TablaPuntosChica(View* parent) : View(QStringLiteral("tablaPuntosSimple"), parent)
{
    titulo1_ = new TextField(QStringLiteral("titulo1"), this);
    titulo2_ = new TextField(QStringLiteral("titulo2"), this);
    puntosEquipo1_ = new TextField(QStringLiteral("puntosEquipo1"), this);
    puntosEquipo2_ = new TextField(QStringLiteral("puntosEquipo2"), this);
}

TablaPuntosChica::~TablaPuntosChica() = default;

void TablaPuntosChica::mostrarPuntos(int, int) {}
void TablaPuntosChica::reset() {}
void TablaPuntosChica::tick(int) {}
void TablaPuntosChica::detener(int) {}
