#pragma once

#include "core/net/NetDealerMsg.h"
#include "model/Carta.h"

#include <QList>
#include <QStringList>

// The Conga family's game messages as they travel: the request words, the family's own codes,
// the readers of the card lists the server sends and the cut text the user's cut sends.
//
// A card on the wire is suit, value and (mostly) deck. Only whole cards with a known suit letter
// and decimal value and deck are read: they go back to the server in requests. A trailing
// incomplete card is dropped.
class CongaNetMsg : public NetDealerMsg {
public:
    static constexpr QLatin1StringView MSG_PETICION{"1010"};
    static constexpr QLatin1StringView MSG_RESPUESTA_REENGANCHE{"1025"};
    static constexpr QLatin1StringView MSG_VALIDATE{"1016"};
    static constexpr QLatin1StringView MSG_INVALIDATE{"1047"};
    static constexpr QLatin1StringView MSG_VALIDATE_KNOCK{"1046"};
    static constexpr QLatin1StringView MSG_VALIDATE_BAJADA{"1050"};
    static constexpr QLatin1StringView MSG_GIN_ROBAR_POZO{"1048"};
    static constexpr QLatin1StringView MSG_INDIAN_MUESTRA{"1337"};
    static constexpr QLatin1StringView MSG_INDIAN_PUNTOS{"1338"};
    static constexpr QLatin1StringView MSG_FIN_PARTIDO{"1339"};
    static constexpr QLatin1StringView MSG_ABANDONAR_MANO{"1340"};
    // Laying down and placing go out under the codes the server announces them with.
    static constexpr QLatin1StringView MSG_BAJAR_JUEGO{"1014"};
    static constexpr QLatin1StringView MSG_COLOCAR_CARTAS{"1015"};

    static constexpr QLatin1StringView PARAM_CARTA_MAZO{"CM"};
    static constexpr QLatin1StringView PARAM_ROBAR_CARTA{"RC"};
    static constexpr QLatin1StringView PARAM_TIRAR_CARTA{"TC"};
    static constexpr QLatin1StringView PARAM_BAJAR_JUEGO{"BJ"};
    static constexpr QLatin1StringView PARAM_CORTAR{"C"};
    static constexpr QLatin1StringView PARAM_COLOCAR{"CO"};
    static constexpr QLatin1StringView PARAM_PASAR{"P"};

    // Table options the family reads (Mesa::params).
    static constexpr int OPCION_TIPO = 1;
    static constexpr int OPCION_COMODINES = 2;
    static constexpr int OPCION_REENGANCHES = 3;
    // The most re-entries a table offers; a larger option reads as this.
    static constexpr int MAX_REENGANCHES = 3;

    // A known suit letter, Spanish or French, or the joker.
    static bool esPalo(const QString& s);
    // Plain decimal digits, a few of them.
    static bool esDecimal(const QString& s);

    // The cards from `desde` on, each `paso` fields (2: suit and value, deck "0"; 3: with deck).
    static QList<Carta> leerCartas(const QStringList& args, int desde, int paso);
    // The step of a list starting at `desde`: 3 when the field that would be the first card's deck
    // is numeric, else 2.
    static int pasoDe(const QStringList& args, int desde);
    // 1006: the dealt hand.
    static QList<Carta> leerReparto(const QStringList& args);
    // 1014: the meld's cards from argument 2 on; triples only with five arguments or more.
    static QList<Carta> leerJuegoExpuesto(const QStringList& args);
    // 1015: the meld's cards from argument 3 on, each with its marker last; groups of four when
    // there are seven arguments or more and the sixth is numeric, else three. A card marked "N"
    // has its `nueva` flag set.
    static QList<Carta> leerColocadas(const QStringList& args);

    // The option of the table's re-entries: 0 when absent or not a number, at most MAX_REENGANCHES.
    static int reenganches(const QStringList& params);
    static bool comodines(const QStringList& params);

    // The cut text: the cut card, then the private melds' cards in order, then the other hand
    // cards. Without melds every card is followed by "|"; with melds every card after the first
    // is preceded by it.
    static QString textoCorte(const Carta& corte, const QList<QList<Carta>>& juegos,
                              const QList<Carta>& mano);
    // The fields of a cut text as they go out (the transport joins them with "|" again); empty
    // when a field is not a suit or number, so nothing unchecked reaches the request.
    static QStringList camposCorte(const QString& texto);
    // The fields of a card list: suit, value, deck per card.
    static QStringList aCampos(const QList<Carta>& cartas);
};
