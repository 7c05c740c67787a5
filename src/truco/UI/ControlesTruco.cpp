#include "truco/UI/ControlesTruco.h"

#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "platform/TextField.h"

using platform::TextField;
using platform::View;

ControlesTruco::ControlesTruco(View* parent) : View(QStringLiteral("controles"), parent)
{
    construir();
}

ControlesTruco::~ControlesTruco() = default;

void ControlesTruco::construir()
{
    auto boton = [this](const char* nombre, View* padre) {
        return new BotonComun(QString::fromLatin1(nombre), {80, 24}, EstiloBoton::Secundario, false, padre);
    };
    cantos_ = new View(QStringLiteral("cantos"), this);
    toques_ = new View(QStringLiteral("toques"), this);
    promptConsulta_ = new View(QStringLiteral("promptConsulta"), this);
    titulo_ = new TextField(QStringLiteral("titulo"), promptConsulta_);
    botonQuiero_ = boton("botonQuiero", promptConsulta_);
    botonNoQuiero_ = boton("botonNoQuiero", promptConsulta_);
    botonEnvido_ = boton("botonEnvido", toques_);
    botonRealEnvido_ = boton("botonRealEnvido", toques_);
    botonFaltaEnvido_ = boton("botonFaltaEnvido", toques_);
    botonFlor_ = boton("botonFlor", cantos_);
    botonContraFlor_ = boton("botonContraFlor", cantos_);
    botonFlorEnvido_ = boton("botonFlorEnvido", cantos_);
    botonMiaFlor_ = boton("botonMiaFlor", cantos_);
    botonTruco_ = new BotonPresionable(QStringLiteral("botonTruco"), {80, 26}, true, false, this);
    botonToques_ = new BotonPresionable(QStringLiteral("botonToques"), {80, 26}, true, false, this);
    botonCantos_ = new BotonPresionable(QStringLiteral("botonCantos"), {80, 26}, true, false, this);
    botonCartaTapada_ = new BotonPresionable(QStringLiteral("botonCartaTapada"), {50, 26}, true, false, this);
    botonCalcularPuntos_ = boton("botonCalcularPuntos", this);
    botonEcharPerros_ = boton("botonEcharPerros", this);
    botonIrseMazo_ = boton("botonIrseMazo", this);
    puntosCartas_ = new View(QStringLiteral("puntosCartas"), this);
    puntos_ = new TextField(QStringLiteral("puntos"), puntosCartas_);
    puntosCartas_->setVisible(false);
    botonVoy_ = boton("botonVoy", this);
    botonVeni_ = boton("botonVeni", this);
    botonGrita_ = boton("botonGrita", this);
    botonToca_ = boton("botonToca", this);
    for (auto* b : {botonVoy_, botonVeni_, botonGrita_, botonToca_})
        b->setVisible(false);
}

void ControlesTruco::etiquetar() {}
void ControlesTruco::habilitarPeticion(const QString&) {}
void ControlesTruco::deshabilitarControles() {}
void ControlesTruco::reset() {}
void ControlesTruco::mostrarPuntos(const QString&) {}
void ControlesTruco::habilitarBotonesDialogo() {}
void ControlesTruco::deshabilitarBotonesDialogo() {}
void ControlesTruco::togglePromptQuiero(const QString&) {}
bool ControlesTruco::isCartaTapada() const
{
    return botonCartaTapada_->isSeleccionado();
}
void ControlesTruco::setPerrosEchados(bool echados)
{
    perrosEchados_ = echados;
}
