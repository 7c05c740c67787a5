// paramstub: a local stand-in for the game's start-parameter web service, so the installed-app
// start (`cardclient --app`) can be run by hand against tools/peer.
//
//   paramstub --game-port P [--port N] [--game-host H] [--mode M] [--script F]
//
// Listens on 127.0.0.1 (port N, default 0: any free port) and prints the port as the first line of
// stdout. Answers the POST of the social profile at "/API/<F>" (default flashvars.php) with start
// parameters that send the client to the game server at H (default 127.0.0.1) port P, one room,
// and two ranking lists; it names its own "/reward" address as the rewarded-video endpoint and
// records the claims sent there. The shared secret the client must send comes from the environment
// variable PARAMSTUB_SECRET (required; secrets never go on the command line); with PARAMSTUB_SALT
// set, the claims' verifiers are checked against it. M is the client's game mode, used for that
// check. What it serves is logged on stderr, without the secret or the token.

#include "StartParamsStub.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("paramstub");

    QCommandLineParser cli;
    cli.setApplicationDescription("A local start-parameter service for the installed-app start.");
    cli.addHelpOption();
    const QCommandLineOption port("port", "Port on 127.0.0.1 (0: any free port).", "N", "0");
    const QCommandLineOption gamePort("game-port", "The game server's port (tools/peer).", "P");
    const QCommandLineOption gameHost("game-host", "The game server's host.", "H", "127.0.0.1");
    const QCommandLineOption mode("mode", "The client's game mode, for checking reward claims.", "M");
    const QCommandLineOption script("script", "The script's file name under API/.", "F", "flashvars.php");
    cli.addOptions({port, gamePort, gameHost, mode, script});
    cli.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const uint portNumber = cli.value(port).toUInt(&ok);
    bool gameOk = false;
    const uint gamePortNumber = cli.value(gamePort).toUInt(&gameOk);
    if (!ok || portNumber > 65535 || !gameOk || gamePortNumber == 0 || gamePortNumber > 65535) {
        err << "paramstub: bad --port or --game-port\n";
        return 2;
    }
    testkit::StartParamsStub::Config config;
    config.secret = qEnvironmentVariable("PARAMSTUB_SECRET");
    config.salt = qEnvironmentVariable("PARAMSTUB_SALT");
    if (config.secret.isEmpty()) {
        err << "paramstub: set PARAMSTUB_SECRET to the secret the client is deployed with\n";
        return 2;
    }
    config.gameHost = cli.value(gameHost);
    config.gamePort = quint16(gamePortNumber);
    config.claimMode = cli.value(mode);
    config.script = cli.value(script);

    testkit::StartParamsStub stub(config, quint16(portNumber));
    if (!stub.isListening()) {
        err << "paramstub: cannot listen on 127.0.0.1:" << portNumber << '\n';
        return 1;
    }
    stub.setLog([&err](const QString& line) {
        err << "paramstub: " << line << '\n';
        err.flush();
    });
    std::printf("%u\n", unsigned(stub.port()));
    std::fflush(stdout);
    return app.exec();
}
