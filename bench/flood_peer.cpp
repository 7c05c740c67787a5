// flood_peer: a hostile game server on 127.0.0.1, for watching the client's memory under load.
//
//   flood_peer --key KEY [--port N] [--seconds S] [--rate R] [--ids N]
//
// Prints the port it listens on as the first line of stdout, logs the client in as the demo
// session does (login answer, the user's profile), and then writes R frames a second (default 200)
// for S seconds (default 240): multi-megabyte messages, huge argument lists, repeats, a few
// numbering gaps, broken frames, unknown codes, extreme numbers and player and table ids drawn from
// N different ones (default 100,000,000: nearly every one new). Then it quits by itself. It listens
// on loopback only.

#include "ScriptedPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <random>

namespace {

const QString YO = QStringLiteral("100");
const QStringList EXTREMOS{"-2147483648", "2147483647", "99999999999", "-1", "abc", ""};

class Inundacion {
public:
    explicit Inundacion(testkit::ScriptedPeer& peer) : peer_(peer) {}

    // One frame of the mix; `n` counts the frames written so far.
    void uno(qint64 n)
    {
        const qint64 segundo = n / ritmo_;
        const int k = int(n % ritmo_);
        if (k == 0 && segundo % 2 == 0)
            return grande();
        if (k == ritmo_ / 2 && segundo % 30 == 29) {
            peer_.sendRaw(QByteArray(5 * 1024 * 1024, '7') + '\0'); // beyond the frame limit
            return;
        }
        if (k == 1 && segundo > 0 && segundo % 40 == 0 && gaps_ < 3) {
            ++gaps_;
            peer_.gap(1);
        }
        switch (k % 12) {
        case 0:
            return lista("4", 4, 3000, [this](QStringList& a) {
                a << id() << nick() << "0"
                  << "f";
            });
        case 1:
            return lista("58", 5, 2000, [this](QStringList& a) {
                a << nick() << extremo() << extremo() << "http://x/y.png"
                  << "p";
            });
        case 2:
            peer_.repeatLast();
            return;
        case 3:
            peer_.send("2", {conocido(), nick(), QString(2000, QChar(u'z'))});
            return;
        case 4:
            peer_.send("5", {id(), nick(), "0", "f"});
            return;
        case 5:
            peer_.send("26", {YO, "jugada", extremo(), extremo()});
            return;
        case 6:
            peer_.send("666", {"17E000", extremo(), nick()});
            return;
        case 7:
            return basura();
        case 8:
            peer_.send("13", {mesa(), "0", id(), "", extremo(), "", extremo(), "1", extremo(), "", extremo(),
                              "http://x/y.png"});
            return;
        case 9:
            peer_.send("7", {id(), nick(), QString(500, QChar(u'q'))});
            return;
        case 10:
            peer_.send(QString::number(1000 + rng_() % 9000), {nick(), extremo()});
            return;
        default:
            peer_.send("37", {id(), nick(), "P", "1990-01-01", "F", extremo(), extremo(), extremo(),
                              extremo(), "", "", extremo(), extremo(), extremo(), extremo(), "1", "1"});
            return;
        }
    }

    void setRitmo(int r) { ritmo_ = r; }
    void setIds(quint32 n) { ids_ = n; }

private:
    // A lobby chat line of about three megabytes, below the frame limit.
    void grande() { peer_.sendUnnumbered("2", {conocido(), nick(), QString(900 * 1024, QChar(u'a'))}); }

    void lista(const QString& code, int campos, int n, const std::function<void(QStringList&)>& registro)
    {
        QStringList a;
        a.reserve(campos * n);
        for (int i = 0; i < n; ++i)
            registro(a);
        peer_.sendUnnumbered(code, a);
    }

    void basura()
    {
        // Broken frames that neither open a numbering gap nor decode to a logout.
        static const QList<QByteArray> rotos{
            QByteArray("M##abc#1,2,", 12), QByteArray("B###-5,-7,", 11), QByteArray("Z###", 5),
            QByteArray("B###7", 6),        QByteArray("M##-3#", 7),      QByteArray("\xff\xfe", 3),
        };
        peer_.sendRaw(rotos[rng_() % rotos.size()]);
    }

    QString id() { return QString::number(1000 + rng_() % ids_); }
    QString conocido() { return QString::number(1000 + rng_() % 50); }
    QString mesa() { return QStringLiteral("m%1").arg(rng_() % ids_); }
    QString nick() { return QStringLiteral("n%1").arg(rng_() % 100000); }
    QString extremo() { return EXTREMOS[rng_() % EXTREMOS.size()]; }

    testkit::ScriptedPeer& peer_;
    int ritmo_ = 200;
    quint32 ids_ = 100'000'000;
    int gaps_ = 0;
    std::mt19937 rng_{42};
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription("A hostile loopback game server that floods the client, then quits.");
    cli.addHelpOption();
    const QCommandLineOption key("key", "The scrambler key shared with the client.", "KEY");
    const QCommandLineOption port("port", "Port on 127.0.0.1 (0: any free port).", "N", "0");
    const QCommandLineOption seconds("seconds", "How long to flood.", "S", "240");
    const QCommandLineOption rate("rate", "Frames a second.", "R", "200");
    const QCommandLineOption ids("ids", "Different player and table ids named.", "N", "100000000");
    cli.addOptions({key, port, seconds, rate, ids});
    cli.process(app);
    const int segundos = qBound(1, cli.value(seconds).toInt(), 3600);
    const int ritmo = qBound(1, cli.value(rate).toInt(), 1000);
    if (cli.value(key).isEmpty()) {
        std::fprintf(stderr, "flood_peer: --key is required\n");
        return 2;
    }

    testkit::ScriptedPeer peer(cli.value(key));
    peer.waitConnection()
        .expect("0")
        .send("0", {"OK"})
        .expect("37")
        .send("37", {YO, "-", "Demo", "1990-01-01", "F", "1250000", "120", "64", "3", "", "", "2", "1850",
                     "40", "12", "1", "1"});
    if (!peer.listen(quint16(cli.value(port).toUInt()))) {
        std::fprintf(stderr, "flood_peer: cannot listen\n");
        return 1;
    }
    std::printf("%u\n", unsigned(peer.port()));
    std::fflush(stdout);

    Inundacion inundacion(peer);
    inundacion.setRitmo(ritmo);
    inundacion.setIds(qBound(1u, cli.value(ids).toUInt(), 100'000'000u));
    qint64 escritos = 0;
    const qint64 total = qint64(segundos) * ritmo;
    QTimer reloj;
    // Ten ticks a second, each writing its share of frames.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        if (!peer.done())
            return; // still logging in
        for (int i = 0; i < ritmo / 10 && escritos < total; ++i)
            inundacion.uno(escritos++);
        peer.flush();
        if (escritos >= total)
            QCoreApplication::quit();
    });
    reloj.start(100);
    return app.exec();
}
