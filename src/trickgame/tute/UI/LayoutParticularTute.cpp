/*
 * Arranges the table area around the hand, the score sheet and the stock, and hands announcement
 * states down to the hand's buttons. The typed getters cast what the base class holds and give
 * null when the object is of another kind, so callers here test the result before using it.
 * Setting a table up puts the sheet in two-column mode. Clearing a table switches the buttons off
 * first, then lets the base clear the rest.
 */
#include "trickgame/tute/UI/LayoutParticularTute.h"

#include "JuegoParticular/UI/PiezasArea.h"
#include "UI/mesa/MesaRedonda.h"
#include "model/Mesa.h"
#include "trickgame/tute/TuteMesaScene.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"
#include "trickgame/tute/UI/TuteBaza.h"

LayoutParticularTute::LayoutParticularTute(platform::View* parent) : LayoutParticularTrickGame(parent)
{
    showMazo();
}

TuteMesaScene* LayoutParticularTute::tuteDelegate() const
{
    return qobject_cast<TuteMesaScene*>(trickGameDelegate.data());
}

TuteBaza* LayoutParticularTute::tuteBaza() const
{
    return qobject_cast<TuteBaza*>(bazaPropia());
}

TablaPuntosCabrero* LayoutParticularTute::tuteTablaPuntos() const
{
    return qobject_cast<TablaPuntosCabrero*>(tablaPuntaje());
}

void LayoutParticularTute::componenteCreado()
{
    LayoutParticularTrickGame::componenteCreado();
    // The sheet's constructor leaves it hidden, so it has to be shown here.
    if (TablaPuntosCabrero* hoja = tuteTablaPuntos())
        hoja->mostrar();
    if (platform::View* boton = child(QStringLiteral("botonVerPuntos")))
        boton->setVisible(false);
    if (platform::View* fondo = mesaRedonda())
        fondo->setVisible(false);
    if (platform::View* mazo = child(QStringLiteral("graficoMazo")))
        mazo->setX(X_MAZO);
}

void LayoutParticularTute::setUp(Mesa* mesa)
{
    LayoutParticularTrickGame::setUp(mesa);
    if (TablaPuntosCabrero* hoja = tuteTablaPuntos())
        hoja->setMode(2);
}

void LayoutParticularTute::limpiarMesa()
{
    disableAllCantos();
    LayoutParticularTrickGame::limpiarMesa();
}

void LayoutParticularTute::disableAllCantos()
{
    for (const char* tipo : {"O", "C", "E", "B", "M", "T"})
        disableCanto(QLatin1String(tipo));
}

void LayoutParticularTute::disableCanto(const QString& tipo)
{
    if (TuteBaza* mano = tuteBaza())
        if (ControlesTute* c = mano->controles())
            c->disable(tipo);
}

// Only an exact 0 switches off; a negative count would enable the button with that count. Without
// a hand or buttons the call does nothing.
void LayoutParticularTute::setCanto(const QString& tipo, int cantidad)
{
    TuteBaza* mano = tuteBaza();
    ControlesTute* c = mano ? mano->controles() : nullptr;
    if (!c)
        return;
    if (cantidad != 0)
        c->enable(tipo, cantidad);
    else
        disableCanto(tipo);
}

void LayoutParticularTute::cantJugadores()
{
    // Any maximum other than 2 counts as teams, so 4 seats give true, and no table gives false.
    // The flag is set first so that the base step already runs with the new value.
    teams = mesa() && mesa()->maxJugadores() != 2;
    LayoutParticularTrickGame::cantJugadores();
}

void LayoutParticularTute::mostrarRevancha(int ms)
{
    if (TuteMesaScene* escena = tuteDelegate())
        escena->mostrarRevancha(ms);
}
