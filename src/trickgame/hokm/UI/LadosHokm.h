#pragma once

class LayoutJuegoGral;
class LayoutParticularJuego;
class Mesa;
class TablaPuntosHokm;

// The two sides of the Hokm and Sueca tables: the sheet's side titles (S / N at two seats, NS /
// EO otherwise, in red and blue), the seats' name plates in the sides' colours, and the gift
// button and panel moved clear of the sheet.
class LadosHokm {
public:
    static void titular(TablaPuntosHokm* hoja, const Mesa* mesa);
    static void colorear(TablaPuntosHokm* hoja);
    static void placas(LayoutJuegoGral* marco, LayoutParticularJuego* area, const Mesa* mesa);
};
