#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

// The server's side of a demo script (demo/NAME.peer) as a corpus of messages: what it sends, in
// order, with the pauses between them. Each demo seats the user and plays a hand of its game, so
// its messages are the family's codes with well-formed arguments to start mutating from.
struct PasoDemo {
    QString codigo;
    QStringList argumentos;
    int pausaMs = 0; // a pause before this message
};

struct CorpusDemo {
    QString modo; // the script's "# modalidad:" line
    QList<PasoDemo> pasos;

    bool vacio() const { return pasos.isEmpty(); }

    static CorpusDemo leer(const QString& nombre)
    {
        CorpusDemo c;
        QFile f(QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/") + nombre + QStringLiteral(".peer"));
        if (!f.open(QIODevice::ReadOnly))
            return c;
        int pausa = 0;
        for (const QString& linea : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QString l = linea.trimmed();
            if (l.startsWith(QLatin1String("# modalidad: ")))
                c.modo = l.mid(13).section(QLatin1Char(' '), 0, 0);
            else if (l.startsWith(QLatin1String("pause ")))
                pausa += l.mid(6).toInt();
            else if (l.startsWith(QLatin1String("send "))) {
                QStringList campos = l.mid(5).split(QLatin1Char('|'));
                const QString codigo = campos.takeFirst();
                c.pasos.append({codigo, campos, pausa});
                pausa = 0;
            }
        }
        return c;
    }

    // The steps from the first that seats the user (message 23 or 19 naming the user) on.
    QList<PasoDemo> desdeLaMesa(const QString& usuario) const
    {
        for (qsizetype i = 0; i < pasos.size(); ++i) {
            const PasoDemo& p = pasos[i];
            if ((p.codigo == QLatin1String("23") && p.argumentos.value(1) == usuario) ||
                p.codigo == QLatin1String("19") || p.codigo == QLatin1String("15"))
                return pasos.mid(i);
        }
        return {};
    }

    QStringList codigos() const
    {
        QStringList r;
        for (const PasoDemo& p : pasos)
            if (!r.contains(p.codigo))
                r << p.codigo;
        return r;
    }
};
