#pragma once

#include <QString>

class Carta;
class LayoutParticularJuego;

// What the own hand, its pile, the stock and the table area ask of a rummy game's table rules.
// The rummy rules implement it; the bases here never name the rummy family.
class ReglasManoRumy {
public:
    virtual ~ReglasManoRumy() = default;

    // The registered table rules when they are rummy rules, else none.
    static ReglasManoRumy* activas();

    // The requests the server allows now (1008); the rummy scene writes all four on every one.
    bool puedeRobarCarta = false;
    bool puedeRobarPozo = false;
    bool puedeTirarCarta = false;
    bool puedePasarTurno = false;

    // The card falls under the red-three rule: it never enters the hand.
    virtual bool aplicaRegla3Rojo(const Carta& carta) const = 0;
    // The table area calls them when the user's turn starts and ends.
    virtual void iniciarTurno(LayoutParticularJuego* area) = 0;
    virtual void terminarTurno(LayoutParticularJuego* area) = 0;

    // The index in the hand's sound list (getSonido) that each hand event plays; the flag is true
    // when the user is the one who takes the dead hand.
    virtual int getSonidoRobarMuerto(bool usuario = false) const = 0;
    virtual int getSonidoRobarCarta(bool flag = false) const = 0;
    virtual int getSonidoOrdenarCartas(bool flag = false) const = 0;
    virtual int getSonidoRepartirCartas(bool flag = false) const = 0;
    virtual int getSonidoRobarPozo(bool flag = false) const = 0;
    virtual int getSonidoColocarCarta(bool flag = false) const = 0;
    virtual int getSonidoExponerJuego(bool flag = false) const = 0;

    // A click on an own meld with no hand card selected chooses it for taking the pile.
    virtual bool seleccinarJuegoPropio() const = 0;
    // The discard pile's layout: step between cards, whole pile, crosswise cards, open-pile size.
    virtual int distanciaEntreCartasPozo() const = 0;
    virtual bool forzarDesplegarPozoCompleto() const = 0;
    virtual bool desplieguePozoEspecial(const Carta& carta) const = 0;
    virtual int pozoSize() const = 0;
    // Caption key of the score sheet's special row.
    virtual QString getEtiquetaPuntosEspecial() const = 0;
    virtual int cantMuertos() const = 0;
};
