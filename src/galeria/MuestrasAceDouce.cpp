/*
 * Builds sample Ace-Deuce views in fixed states and hands them to the gallery. A small table of
 * cases takes the bet controls through setupBet and, where marked, doubleBet. A second loop makes
 * pots from a number of bets, and each view gets a cell name, a caption and an area.
 */
#include "galeria/MuestrasAceDouce.h"

#include "acedouce/UI/ControlesAceDouce.h"
#include "acedouce/UI/MonedasPozo.h"
#include "galeria/Galeria.h"

void MuestrasAceDouce::mesa(Galeria& g)
{
    g.seccion(QStringLiteral("Ace-Deuce"));
    const QSizeF area(ControlesAceDouce::ANCHO + 20, ControlesAceDouce::ALTO + 20);
    struct Caso {
        const char* nombre;
        const char* rotulo;
        double pozo;
        bool doblado;
    };
    const Caso casos[] = {
        {"ControlesAceDouce/abiertos", "ControlesAceDouce · pozo 600, apuesta 100", 600, false},
        {"ControlesAceDouce/doblados", "ControlesAceDouce · doblado a 200", 600, true},
        {"ControlesAceDouce/pasar", "ControlesAceDouce · pozo 250: sólo pasar", 250, false},
    };
    for (const Caso& c : casos) {
        auto* controles = new ControlesAceDouce();
        // A balance of 1000: the sheet has no user of its own.
        controles->setupBet(100, c.pozo, 1000);
        // Doubling comes after setupBet because it works on that stake: 100 becomes the 200 in the
        // caption.
        if (c.doblado)
            controles->doubleBet();
        g.celda(QString::fromLatin1(c.nombre), QString::fromUtf8(c.rotulo), controles, area);
    }
    // At 100 a bet, the pots read 300, 1200 and 3000.
    for (int apuestas : {3, 12, 30}) {
        auto* pozo = new MonedasPozo();
        pozo->setBet(100);
        pozo->setText(QString::number(apuestas * 100));
        g.celda(QStringLiteral("MonedasPozo/%1").arg(apuestas),
                QStringLiteral("MonedasPozo · %1 apuestas").arg(apuestas), pozo, {170, 170}, true,
                Galeria::Centrado::Propio);
    }
}
