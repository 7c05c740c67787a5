/*
 * Holds the link between the table area and its scene, and adapts the common trick-game area to
 * Ace-Deuce. The scene sets the link at set-up and clears it at tear-down; the QPointer also turns
 * null if the scene is destroyed first, so callers must test it.
 */
#include "acedouce/UI/AceDouceLayout.h"

#include "UI/mesa/MesaRedonda.h"
#include "acedouce/AceDouceMesaScene.h"
#include "acedouce/UI/AceDouceBaza.h"
#include "acedouce/UI/MonedasPozo.h"

AceDouceLayout::AceDouceLayout(platform::View* parent) : LayoutParticularTrickGame(parent) {}

AceDouceMesaScene* AceDouceLayout::A2Delegate() const
{
    return A2Delegate_;
}

void AceDouceLayout::setA2Delegate(AceDouceMesaScene* escena)
{
    A2Delegate_ = escena;
}

AceDouceBaza* AceDouceLayout::A2Baza() const
{
    return dynamic_cast<AceDouceBaza*>(bazaPropia());
}

void AceDouceLayout::componenteCreado()
{
    LayoutParticularTrickGame::componenteCreado();
    if (mesaRedonda())
        mesaRedonda()->setVisible(true);
    // Looked up by name, and a child that does not exist is skipped.
    for (const char* nombre : {"botonVerPuntos", "puntos"})
        if (platform::View* v = child(QString::fromLatin1(nombre)))
            v->setVisible(false);
}

void AceDouceLayout::tearDown()
{
    LayoutParticularTrickGame::tearDown();
    // The pot's text is read back as a number when the controls open, so an old pot must not stay
    // in it.
    if (AceDouceBaza* b = A2Baza())
        b->POZO()->setText(QStringLiteral("0"));
}
