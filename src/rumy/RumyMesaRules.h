#pragma once

#include "core/mesa/MesaRules.h"
#include "model/Carta.h"

#include <QString>

class BazaPropiaParticularJuego;
class LayoutParticularJuego;
namespace platform {
class View;
}

// The table rules of the rummy games: Buraco in all its forms and every mode without rules of its
// own. The create-table form shows the rummy options and the tiles their badge. The own hand, the
// stock, the table area and the score sheet read the rummy switches below.
class RumyMesaRules : public MesaRules {
public:
    bool hayParamsParticularesRummy() const override { return true; }
    bool permiteParametro2Cartas() const override { return false; }

    // What the server allows now; the rummy scene sets them from every list of enabled requests.
    bool puedeRobarCarta = false;
    bool puedeRobarPozo = false;
    bool puedeTirarCarta = false;
    bool puedePasarTurno = false;

    // A card the hand keeps out of the hand when dealt or drawn, put first when it starts a meld.
    virtual bool aplicaRegla3Rojo(const Carta& carta) const;
    // The user's turn starts and ends at the table area.
    virtual void iniciarTurno(LayoutParticularJuego* area);
    virtual void terminarTurno(LayoutParticularJuego* area);
    // The sound of each hand event: an index of the hand's sound table.
    virtual int getSonidoRobarMuerto(bool usuario = false) const;
    virtual int getSonidoRobarCarta(bool = false) const { return 2; }
    virtual int getSonidoOrdenarCartas(bool = false) const { return 2; }
    virtual int getSonidoRepartirCartas(bool = false) const { return 3; }
    virtual int getSonidoRobarPozo(bool = false) const { return 5; }
    virtual int getSonidoColocarCarta(bool = false) const { return 4; }
    virtual int getSonidoExponerJuego(bool = false) const { return 1; }
    // A press on an own meld card with no hand card selected chooses that meld for the pile.
    virtual bool seleccinarJuegoPropio() const { return false; }
    virtual int distanciaEntreCartasPozo() const { return 15; }
    virtual bool forzarDesplegarPozoCompleto() const { return false; }
    virtual bool desplieguePozoEspecial(const Carta&) const { return false; }
    // The score sheet's second row caption, ready to show.
    virtual QString getEtiquetaPuntosEspecial() const;
    virtual int cantMuertos() const { return 2; }
    virtual int pozoSize() const { return 10; }

    // The registered rules when they are rummy rules, else none.
    static RumyMesaRules* actuales();

protected:
    void populateTipoMesa() override;
};
