// The executable's command line: read before any display is needed, English, status 2 on a bad
// argument.
#include "QtPrinters.h"
#include "UI/MainLineaComandos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
using R = MainLineaComandos::Resultado;

MainLineaComandos leer(QStringList args)
{
    args.prepend("cardclient");
    return MainLineaComandos::leer(args);
}

// Runs the built program with these arguments: its exit status (-1 when it did not end normally),
// and everything it wrote in `salida`.
int correr(const QString& programa, const QProcessEnvironment& env, const QStringList& args,
           QByteArray* salida)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    *salida = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
} // namespace

TEST(LineaComandos, theOptionsAreReadAndTheToolkitsOwnAreLeftToIt)
{
    const auto cli = leer({"--params", "p.json", "--param", "a=1", "--param", "b=2", "--deployment", "d.json",
                           "--app", "--screenshot", "s.png", "--after-ms", "4000", "-platform", "offscreen"});
    ASSERT_EQ(cli.resultado, R::Seguir) << cli.texto.toStdString();
    EXPECT_EQ(cli.params, "p.json");
    EXPECT_EQ(cli.param, QStringList({"a=1", "b=2"}));
    EXPECT_EQ(cli.deployment, "d.json");
    EXPECT_TRUE(cli.app);
    EXPECT_EQ(cli.screenshot, "s.png");
    EXPECT_EQ(cli.afterMs, 4000);
    EXPECT_EQ(leer({}).afterMs, 0);
}

TEST(LineaComandos, helpNamesTheProgramAndEveryOption)
{
    for (const char* opcion : {"--help", "-h"}) {
        const auto cli = leer({opcion});
        ASSERT_EQ(cli.resultado, R::Ayuda) << opcion;
        EXPECT_TRUE(cli.texto.startsWith("Usage: cardclient [options]")) << cli.texto.toStdString();
        for (const char* o : {"--params", "--param", "--deployment", "--app", "--screenshot", "--after-ms",
                              "--log", "--gallery"})
            EXPECT_TRUE(cli.texto.contains(o)) << o;
        EXPECT_FALSE(cli.texto.contains("-platform"));
    }
}

TEST(LineaComandos, aBadArgumentSaysWhyInEnglishAndPointsAtHelp)
{
    const QList<std::pair<QStringList, QString>> casos = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"--params"}, "Missing value after '--params'."},
        {{"--after-ms", "soon"}, "--after-ms takes a number of milliseconds, not 'soon'."},
        {{"--after-ms", "-5"}, "--after-ms takes a number of milliseconds, not '-5'."},
        {{"extra.json"}, "Unexpected argument 'extra.json'."},
    };
    for (const auto& [args, motivo] : casos) {
        const auto cli = leer(args);
        EXPECT_EQ(cli.resultado, R::Error) << args.join(' ').toStdString();
        EXPECT_EQ(cli.texto, motivo + "\nTry 'cardclient --help'.") << args.join(' ').toStdString();
    }
}

// The built program itself, where the build tree has it beside the tests: with a display platform
// and no display, --help still answers and a bad argument still ends with status 2.
TEST(LineaComandos, theProgramAnswersHelpAndBadArgumentsWithoutADisplay)
{
    const QString programa = QCoreApplication::applicationDirPath() + "/../app/cardclient";
    if (!QFileInfo::exists(programa))
        GTEST_SKIP() << "no program at " << programa.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("CARDCLIENT_DEPLOYMENT");
    env.insert("QT_QPA_PLATFORM", "xcb");
    QByteArray salida;
    EXPECT_EQ(correr(programa, env, {"--help"}, &salida), 0);
    EXPECT_TRUE(salida.startsWith("Usage: cardclient")) << salida.toStdString();
    EXPECT_EQ(correr(programa, env, {"--no-such-option"}, &salida), MainLineaComandos::ESTADO_ERROR);
    EXPECT_TRUE(salida.contains("Unknown option 'no-such-option'.")) << salida.toStdString();
    // The files it names are read before the display as well, and their errors speak English.
    EXPECT_EQ(correr(programa, env, {"--deployment", "/no/such/deployment.json"}, &salida),
              MainLineaComandos::ESTADO_ERROR);
    EXPECT_TRUE(salida.contains("cannot read the deployment file /no/such/deployment.json"))
        << salida.toStdString();
    EXPECT_EQ(correr(programa, env, {"--params", "/no/such/params.json"}, &salida),
              MainLineaComandos::ESTADO_ERROR);
    EXPECT_TRUE(salida.contains("cannot read the parameters file /no/such/params.json"))
        << salida.toStdString();
}

// A log or screenshot file that cannot be written is named with the system's reason; the client
// goes on without its log, and a screenshot it cannot write ends it with status 2.
TEST(LineaComandos, anUnwritableLogOrScreenshotIsNamedWithTheReason)
{
    const QString programa = QCoreApplication::applicationDirPath() + "/../app/cardclient";
    if (!QFileInfo::exists(programa))
        GTEST_SKIP() << "no program at " << programa.toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("CARDCLIENT_DEPLOYMENT");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QByteArray salida;
    EXPECT_EQ(correr(programa, env,
                     {"--log", "/no/such/dir/cardclient.log", "--params", "/no/such/params.json"}, &salida),
              MainLineaComandos::ESTADO_ERROR);
    EXPECT_TRUE(
        salida.contains("cannot open the log file /no/such/dir/cardclient.log: No such file or directory"))
        << salida.toStdString();
    EXPECT_EQ(correr(programa, env, {"--screenshot", "/no/such/dir/shot.png", "--after-ms", "0"}, &salida),
              MainLineaComandos::ESTADO_ERROR);
    EXPECT_TRUE(
        salida.contains("cannot write the screenshot /no/such/dir/shot.png: No such file or directory"))
        << salida.toStdString();
}
