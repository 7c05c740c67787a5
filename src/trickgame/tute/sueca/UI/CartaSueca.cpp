#include "trickgame/tute/sueca/UI/CartaSueca.h"

void CartaSueca::valorCarta(const Carta* carta, const QString& modo)
{
    if (!carta || carta->mazo != QLatin1String("0")) {
        CartaFrancesaC::valorCarta(carta, modo);
        return;
    }
    bool ok = false;
    const int valor = carta->valor.toInt(&ok);
    // Only the three court cards move; a value beyond them is outside the deck and is shown (or
    // refused) as it is.
    if (!ok || valor < 10 || valor > 12) {
        CartaFrancesaC::valorCarta(carta, modo);
        return;
    }
    // The caller's card (a list of the server's, a card of the hand) stays as it is.
    Carta cara(QString::number(valor + 1), carta->palo, QLatin1String(MAZO_DESPLAZADO));
    CartaFrancesaC::valorCarta(&cara, modo);
}

const Carta* CartaSueca::carta() const
{
    const Carta* propia = CartaFrancesaC::carta();
    if (!propia || propia->mazo != QLatin1String(MAZO_DESPLAZADO))
        return propia;
    leida_ = Carta(QString::number(propia->valor.toInt() - 1), propia->palo, QStringLiteral("0"));
    return &*leida_;
}
