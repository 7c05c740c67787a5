#pragma once

#include "JuegoParticular/UI/ReglasManoRumy.h"
#include "core/mesa/MesaRules.h"
#include "model/Carta.h"
#include "model/Mesa.h"

#include <QList>

// The table rules of the rummy games: Buraco in all its forms and every mode without rules of its
// own. The create-table form shows the rummy options and the tiles their badge.
class RumyMesaRules : public MesaRules, public ReglasManoRumy {
public:
    bool hayParamsParticularesRummy() const override { return true; }
    bool permiteParametro2Cartas() const override { return false; }

    // ---- the rummy switches of each game: rummy table rules ----

    // The registered rules when they are rummy rules, else none.
    static RumyMesaRules* rumyRules();

    // The own hand's questions (ReglasManoRumy), with the rummy games' common answers.
    bool aplicaRegla3Rojo(const Carta& carta) const override;
    void iniciarTurno(LayoutParticularJuego* area) override;
    void terminarTurno(LayoutParticularJuego* area) override;
    int getSonidoRobarMuerto(bool usuario = false) const override;
    int getSonidoRobarCarta(bool flag = false) const override;
    int getSonidoOrdenarCartas(bool flag = false) const override;
    int getSonidoRepartirCartas(bool flag = false) const override;
    int getSonidoRobarPozo(bool flag = false) const override;
    int getSonidoColocarCarta(bool flag = false) const override;
    int getSonidoExponerJuego(bool flag = false) const override;
    bool seleccinarJuegoPropio() const override { return false; }
    int distanciaEntreCartasPozo() const override { return 15; }
    bool forzarDesplegarPozoCompleto() const override { return false; }
    bool desplieguePozoEspecial(const Carta& carta) const override;
    int pozoSize() const override { return 10; }
    QString getEtiquetaPuntosEspecial() const override;
    int cantMuertos() const override { return 2; }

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
