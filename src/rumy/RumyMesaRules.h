#pragma once

#include "core/mesa/MesaRules.h"
#include "model/Carta.h"
#include "model/Mesa.h"

#include <QList>

// The table rules of the rummy games: Buraco in all its forms and every mode without rules of its
// own. The create-table form shows the rummy options and the tiles their badge.
class RumyMesaRules : public MesaRules {
public:
    bool hayParamsParticularesRummy() const override { return true; }
    bool permiteParametro2Cartas() const override { return false; }

    // ---- the rummy switches of each game: rummy table rules ----

    // The registered rules when they are rummy rules, else none.
    static RumyMesaRules* rumyRules();

    // The requests the server allows now (1008); the rummy scene writes all four on every one.
    bool puedeRobarCarta = false;
    bool puedeRobarPozo = false;
    bool puedeTirarCarta = false;
    bool puedePasarTurno = false;

    // The card falls under the red-three rule: it never enters the hand.
    virtual bool aplicaRegla3Rojo(const Carta& carta) const;
    // The table area calls them when the user's turn starts and ends.
    virtual void iniciarTurno(LayoutParticularJuego* area);
    virtual void terminarTurno(LayoutParticularJuego* area);

    // The index in the hand's sound list (getSonido) that each hand event plays; the flag is true
    // when the user is the one who takes the dead hand.
    virtual int getSonidoRobarMuerto(bool usuario = false) const;
    virtual int getSonidoRobarCarta(bool flag = false) const;
    virtual int getSonidoOrdenarCartas(bool flag = false) const;
    virtual int getSonidoRepartirCartas(bool flag = false) const;
    virtual int getSonidoRobarPozo(bool flag = false) const;
    virtual int getSonidoColocarCarta(bool flag = false) const;
    virtual int getSonidoExponerJuego(bool flag = false) const;

    // A click on an own meld with no hand card selected chooses it for taking the pile.
    virtual bool seleccinarJuegoPropio() const { return false; }
    // The discard pile's layout: step between cards, whole pile, crosswise cards, open-pile size.
    virtual int distanciaEntreCartasPozo() const { return 15; }
    virtual bool forzarDesplegarPozoCompleto() const { return false; }
    virtual bool desplieguePozoEspecial(const Carta& carta) const;
    virtual int pozoSize() const { return 10; }
    // Caption key of the score sheet's special row.
    virtual QString getEtiquetaPuntosEspecial() const;
    virtual int cantMuertos() const { return 2; }

    void setUp(LayoutParticularJuego* area) override;

    // One pile card as laid out: its index in the pile, its step from the pile's place, and
    // whether it lies crosswise (turned 90 degrees, lifted by GIRO_ALTURA).
    struct CartaDesplegada {
        int indice;
        int x;
        bool cruzada;
    };
    static constexpr int GIRO_ALTURA = 40;
    static constexpr int GIRO_GRADOS = 90;
    // The table's pile is open (option 4 is "1"); a table without that option has a closed pile.
    static bool pozoAbierto(const Mesa& mesa);
    // The cards drawn a turn (option 5), 1 when the table has no such option or it is not a count.
    static int cartasPorTurno(const Mesa& mesa);
    // The pile cards to lay out, bottom first, for a pile open or closed (option 4 not "1").
    QList<CartaDesplegada> desplieguePozo(const QList<Carta>& pozo, bool pozoAbierto) const;

protected:
    void populateTipoMesa() override;

    // Helpers for the games' set-ups: a named view of the table area shown or hidden.
    static void mostrarEnArea(LayoutParticularJuego* area, const char* nombre, bool mostrar);
    // The hand's start and end of turn, for the Canasta family.
    static void avisoTurnoMano(LayoutParticularJuego* area, bool inicio);
    // Jokers, every 2 and red 3s: the cards the Canasta family lays crosswise.
    static bool esEspecialCanasta(const Carta& carta);
    static bool esTresRojo(const Carta& carta);
};
