#pragma once

#include <QChar>
#include <QStringList>
#include <algorithm>
#include <random>

// Seeded mutations of a server message's arguments, the kinds a broken or hostile server writes:
// arguments dropped, repeated or added (counts off), numbers at and beyond the edges, seats out of
// range, cards outside every deck, empty fields, huge texts and lone surrogates. The same seed
// gives the same messages.
class MutadorMensajes {
public:
    explicit MutadorMensajes(quint32 semilla, QStringList jugadores)
        : rng_(semilla), jugadores_(std::move(jugadores))
    {
    }

    int bajo(int n) { return n <= 0 ? 0 : int(rng_() % unsigned(n)); }
    bool chance(int porCien) { return bajo(100) < porCien; }

    QStringList mutar(QStringList a)
    {
        for (int k = 0, n = 1 + bajo(3); k < n; ++k) {
            const int i = bajo(int(a.size()) + 1);
            switch (bajo(12)) {
            case 0: // fewer arguments
                if (!a.isEmpty())
                    a = a.mid(0, bajo(int(a.size())));
                break;
            case 1: // one dropped
                if (i < a.size())
                    a.removeAt(i);
                break;
            case 2: // more: a repeated run
                a << a.mid(bajo(int(a.size()) + 1), 1 + bajo(12));
                break;
            case 3:
                a.insert(i, extremo());
                break;
            default:
                if (a.isEmpty())
                    a << extremo();
                else
                    a[qMin<qsizetype>(i, a.size() - 1)] = reemplazo(a[qMin<qsizetype>(i, a.size() - 1)]);
                break;
            }
        }
        return a;
    }

private:
    QString extremo()
    {
        static const QStringList numeros{"2147483647",
                                         "-2147483648",
                                         "2147483648",
                                         "99999999999",
                                         "-99999999999",
                                         "-1",
                                         "0",
                                         "1e308",
                                         "-1e308",
                                         "nan",
                                         "inf",
                                         "4294967296",
                                         "9223372036854775807",
                                         "-0",
                                         "+7"};
        return numeros[bajo(int(numeros.size()))];
    }

    QString reemplazo(const QString& actual)
    {
        static const QStringList asientos{"6", "7", "-1", "100", "0", "5", "65536"};
        static const QStringList palos{"X", "J", "", "ZZ", "p", "O", "E", "B", "C", "D", "T", "P", "N"};
        static const QStringList valores{"0", "14", "13", "99", "-5", "1", "12", "99999999999", "-1"};
        bool numero = false;
        // Held well inside the type, so the changes below cannot overflow here.
        const qlonglong v = std::clamp<qlonglong>(actual.toLongLong(&numero), -(1LL << 40), 1LL << 40);
        switch (bajo(14)) {
        case 0:
            return extremo();
        case 1:
            return asientos[bajo(int(asientos.size()))];
        case 2:
            return palos[bajo(int(palos.size()))];
        case 3:
            return valores[bajo(int(valores.size()))];
        case 4:
            return QString();
        case 5:
            return jugadores_[bajo(int(jugadores_.size()))];
        case 6: // a lone surrogate inside a text
            return actual + QChar(char16_t(bajo(2) ? 0xD800 : 0xDC00)) + actual;
        case 7: // a huge text, now and then
            return chance(20) ? QString(20000 + bajo(60000), QChar(u'a' + bajo(26))) : actual + actual;
        case 8:
            return numero ? QString::number(v + (bajo(2) ? 1 : -1)) : actual;
        case 9:
            return numero ? QString::number(-v) : actual;
        case 10: // separators a field should not hold
            return actual + QStringLiteral(";:=,") + actual;
        case 11:
            return QStringLiteral("<b>") + actual + QStringLiteral("</b>");
        case 12:
            return numero ? QString::number(v * 1000) : extremo();
        default:
            return actual.left(bajo(int(actual.size()) + 1));
        }
    }

    std::mt19937 rng_;
    QStringList jugadores_;
};
