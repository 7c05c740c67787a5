// peer: a local stand-in for the game server, so the client can be run against it by hand.
//
//   peer --key KEY [--port N] [--prefix C] [--exit-when-done] [SCRIPT]
//
// Listens on 127.0.0.1 (port N, default 0: any free port) and prints the port it listens on as
// the first line of stdout, so a script can start it on a free port and read the number. Speaks
// the server's side of the protocol: frames, numbering from 0, the scrambler with KEY (the same
// seven-letter key the client is given; nothing is built in), identify, resume and ping answers,
// and every code behind the prefix character C (default "x"). Then it plays SCRIPT, one step a
// line, in order:
//
//   wait-connection            wait for the client's next connection
//   expect CODE                wait for a client message with this code, whatever its arguments
//   expect TEXT                wait for a client message with exactly this code and arguments
//   expect-frame TYPE          wait for a client frame of this type (I, R, P, C, E, M)
//   send TEXT                  a numbered message
//   send-exact TEXT            a numbered message whose text goes exactly as written (no prefix)
//   send-b TEXT                an unnumbered message ("B" frame)
//   raw TEXT                   TEXT as one frame, with its zero byte
//   gap [N]                    hold back the next N numbered messages (default 1): a gap
//   repeat                     write the last numbered message again
//   ping                       a ping frame "P###"
//   close                      a close frame "C###"
//   error [TEXT]               an error frame "E###TEXT"
//   drop                       close the connection
//   silent on|off              stop / go on answering identify, resume and ping frames
//   resume accept|new|ignore   how to answer resumes: accept, start a new session, or ignore
//   resume number N            answer resumes naming N as the last client message held
//   pause MS                   wait MS milliseconds
//
// TEXT is a message text, "code|arg|arg", with the code as the client reads it. Blank lines and
// lines that begin with "#" are skipped. Everything sent and received is logged on stderr (the
// login's password masked). Without --exit-when-done the peer goes on serving after the script.

#include "ScriptedPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("peer");

    QCommandLineParser cli;
    cli.setApplicationDescription("A local game-server peer that plays a script.");
    cli.addHelpOption();
    const QCommandLineOption key("key", "The scrambler key shared with the client.", "KEY");
    const QCommandLineOption port("port", "Port on 127.0.0.1 (0: any free port).", "N", "0");
    const QCommandLineOption prefix("prefix", "Character written before every code.", "C", "x");
    const QCommandLineOption exitWhenDone("exit-when-done", "Quit once the script has run.");
    cli.addOptions({key, port, prefix, exitWhenDone});
    cli.addPositionalArgument("script", "The script file to play.");
    cli.process(app);

    QTextStream err(stderr);
    if (!cli.isSet(key) || cli.value(key).isEmpty()) {
        err << "peer: --key is required\n";
        return 2;
    }
    bool ok = false;
    const uint portNumber = cli.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535 || cli.value(prefix).size() != 1) {
        err << "peer: bad --port or --prefix\n";
        return 2;
    }

    testkit::ScriptedPeer peer(cli.value(key));
    peer.setPrefix(cli.value(prefix).at(0));
    peer.setLog([&err](const QString& line) {
        err << line << '\n';
        err.flush();
    });

    const QStringList args = cli.positionalArguments();
    if (!args.isEmpty()) {
        QFile file(args.first());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "peer: cannot read " << args.first() << '\n';
            return 2;
        }
        QString error;
        if (!peer.loadScript(QString::fromUtf8(file.readAll()), &error)) {
            err << "peer: " << args.first() << ": " << error << '\n';
            return 2;
        }
    }
    if (!peer.listen(quint16(portNumber))) {
        err << "peer: cannot listen on 127.0.0.1:" << portNumber << '\n';
        return 1;
    }
    std::printf("%u\n", unsigned(peer.port()));
    std::fflush(stdout);

    if (cli.isSet(exitWhenDone)) {
        const auto quitIfDone = [&peer] {
            if (peer.done()) {
                peer.flush();
                QCoreApplication::quit();
            }
        };
        QObject::connect(&peer, &testkit::ScriptedPeer::activity, &app, quitIfDone, Qt::QueuedConnection);
        QMetaObject::invokeMethod(&app, quitIfDone, Qt::QueuedConnection);
    }
    return app.exec();
}
