/*
 * Holds a gift while the buttons of occupied seats wait for a click. pedirDestinatario stores the
 * gift and arms those buttons; a click leads to elegir, which asks again who sits there, disarms
 * them all through ocultar and hands gift and player to enviar_.
 */
#include "UI/mesa/DestinatariosRegalo.h"

#include "UI/mesa/BotonInvisible.h"
#include "platform/Log.h"

namespace E = platform::ViewEvents;

DestinatariosRegalo::DestinatariosRegalo(const QList<BotonInvisible*>& botones, Ocupante ocupante,
                                         Enviar enviar, QObject* parent)
    : QObject(parent), ocupante_(std::move(ocupante)), enviar_(std::move(enviar))
{
    for (BotonInvisible* b : botones)
        botones_.append(b);
}

void DestinatariosRegalo::pedirDestinatario(const QString& regalo)
{
    regalo_ = regalo;
    for (const QPointer<BotonInvisible>& b : botones_) {
        if (!b)
            continue;
        const bool ocupado = ocupante_ && ocupante_(b->puesto());
        b->setVisible(ocupado);
        // Without this, a second request would add a second listener and one click could send
        // twice.
        b->removeEventListener(E::CLICK, this);
        if (ocupado) {
            BotonInvisible* boton = b;
            b->addEventListener(E::CLICK, this, [this, boton](const platform::Event&) { elegir(boton); });
        }
    }
}

void DestinatariosRegalo::ocultar()
{
    for (const QPointer<BotonInvisible>& b : botones_) {
        if (!b)
            continue;
        b->setVisible(false);
        b->removeEventListener(E::CLICK, this);
    }
}

void DestinatariosRegalo::elegir(BotonInvisible* boton)
{
    Jugador* destinatario = ocupante_ ? ocupante_(boton->puesto()) : nullptr;
    // A copy, so that a new request made from inside enviar_ cannot change the gift being sent.
    const QString regalo = regalo_;
    ocultar();
    if (!destinatario) {
        qCDebug(lcMesa) << "gift not sent: seat" << boton->puesto() << "is empty now";
        return;
    }
    if (enviar_)
        enviar_(regalo, destinatario);
}
