/*
 * Turns the argument list into a plain result for the caller to act on. Nothing here prints or
 * exits: help and errors come back as text with their kind in resultado. The checks run in a fixed
 * order, first syntax, then help, stray arguments and the delay, and the remaining options are
 * copied only once all of them have passed.
 */
#include "UI/MainLineaComandos.h"

#include <QCommandLineParser>

namespace {
constexpr auto PROGRAMA = "cardclient";

// The toolkit's own options: they stay on the command line for it, hidden from the usage.
void opcionesDelToolkit(QCommandLineParser& cli)
{
    // These take a value. The value name makes the parser consume the next argument: in "-platform
    // offscreen" the second word would otherwise count as a stray argument and be refused.
    for (const char* nombre :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "style", "stylesheet",
          "session", "qwindowgeometry", "qwindowtitle", "qwindowicon", "qwindowcursor"}) {
        QCommandLineOption o(QString::fromLatin1(nombre), {}, QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        cli.addOption(o);
    }
    // Plain switches without a value, so the argument after them is left alone.
    for (const char* nombre : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption o(QString::fromLatin1(nombre));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        cli.addOption(o);
    }
}
} // namespace

MainLineaComandos MainLineaComandos::leer(const QStringList& argumentos)
{
    QCommandLineParser cli;
    // Makes "-platform" one long name instead of a run of one-letter options; "-h" still matches
    // the name "h".
    cli.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    cli.setApplicationDescription(QStringLiteral("The card-game client."));
    const QCommandLineOption ayuda({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Show this help and exit."));
    const QCommandLineOption params(QStringLiteral("params"),
                                    QStringLiteral("Start parameters: a JSON object of names to texts."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption param(
        QStringLiteral("param"), QStringLiteral("One start parameter (repeatable, applied after --params)."),
        QStringLiteral("name=value"));
    const QCommandLineOption deployment(
        QStringLiteral("deployment"),
        QStringLiteral("Deployment settings: a JSON object (else $CARDCLIENT_DEPLOYMENT)."),
        QStringLiteral("FILE"));
    const QCommandLineOption app(QStringLiteral("app"), QStringLiteral("Start like the installed app."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the stage to FILE (PNG) and exit."),
                                        QStringLiteral("FILE"));
    // The default "0" lets the number check below pass when the option is absent.
    const QCommandLineOption afterMs(QStringLiteral("after-ms"),
                                     QStringLiteral("Delay before the screenshot, in milliseconds."),
                                     QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Write the debug output to FILE."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption gallery(
        QStringLiteral("gallery"), QStringLiteral("Render every control and window to FILE (PNG) and exit."),
        QStringLiteral("FILE"));
    cli.addOptions({ayuda, params, param, deployment, app, screenshot, afterMs, log, gallery});
    // Has to precede parse(), which fails on any option not declared.
    opcionesDelToolkit(cli);

    MainLineaComandos r;
    // Marks the shared result as failed and returns a copy, so each check can leave with a single
    // return.
    const auto error = [&r](const QString& motivo) {
        r.resultado = Resultado::Error;
        r.texto = motivo + QStringLiteral("\nTry '%1 --help'.").arg(QLatin1String(PROGRAMA));
        return r;
    };
    // Runs before the help check, so "--help" next to an unknown option gives the error, not the
    // help.
    if (!cli.parse(argumentos))
        return error(cli.errorText());
    if (cli.isSet(ayuda)) {
        r.resultado = Resultado::Ayuda;
        // The usage line names the program as it is installed, whatever the path it ran from.
        const QString ayudaQt = cli.helpText();
        // Replaces only the first line of the generated help; the rest is kept from its line break
        // onwards.
        r.texto = QStringLiteral("Usage: %1 [options]").arg(QLatin1String(PROGRAMA)) +
                  ayudaQt.mid(ayudaQt.indexOf(u'\n'));
        return r;
    }
    if (!cli.positionalArguments().isEmpty())
        return error(QStringLiteral("Unexpected argument '%1'.").arg(cli.positionalArguments().constFirst()));
    bool ok = false;
    r.afterMs = cli.value(afterMs).toInt(&ok);
    // Text such as "abc", or a number too large for an int, clears ok; "-5" converts but is caught
    // by the sign test.
    if (!ok || r.afterMs < 0)
        return error(
            QStringLiteral("--after-ms takes a number of milliseconds, not '%1'.").arg(cli.value(afterMs)));
    // value() gives the last occurrence of a repeated option and an empty string for an absent
    // one.
    r.params = cli.value(params);
    // values() keeps every occurrence in order: "--param a=1 --param a=2" yields both, and
    // leerParametros() lets the later one win.
    r.param = cli.values(param);
    r.deployment = cli.value(deployment);
    r.app = cli.isSet(app);
    r.screenshot = cli.value(screenshot);
    r.log = cli.value(log);
    r.gallery = cli.value(gallery);
    return r;
}
