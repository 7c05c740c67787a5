#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"

VentanaSeleccionTriunfoTarneeb::VentanaSeleccionTriunfoTarneeb(platform::View* parent)
    : View(QStringLiteral("seleccionTriunfo"), parent)
{
}

void VentanaSeleccionTriunfoTarneeb::mostrar()
{
    setVisible(true);
}

void VentanaSeleccionTriunfoTarneeb::ocultar()
{
    setVisible(false);
}

void VentanaSeleccionTriunfoTarneeb::etiquetar() {}

platform::View* VentanaSeleccionTriunfoTarneeb::boton(int n) const
{
    return child(QStringLiteral("boton%1").arg(n));
}

QString VentanaSeleccionTriunfoTarneeb::paloDeBoton(int n)
{
    static const char* palos[] = {"P", "C", "T", "D"};
    return n >= 1 && n <= 4 ? QString::fromLatin1(palos[n - 1]) : QString();
}

void VentanaSeleccionTriunfoTarneeb::btnPicked(int) {}
