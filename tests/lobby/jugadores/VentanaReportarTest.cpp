/*
 * Drives the report form from its field checks to its closing, with posts going through a real
 * HTTP client to a loopback server while timers run on a scheduler the tests move by hand. The
 * formulario helper builds a filled form under raiz, and the tests count raiz's children to see
 * whether it has closed. A refused form never starts sending, a failed one stays open for another
 * try, and a sent one closes after a delay.
 */
#include "UI/lobby/VentanaReportar.h"

#include "FakeServices.h"
#include "LoopbackHttpServer.h"
#include "ReinicioCliente.h"
#include "SpinUntil.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurTextInput.h"
#include "UsuarioDePrueba.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "platform/QtAssets.h"
#include "platform/QtHttp.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class ReportarTest : public ::testing::Test {
protected:
    // The form posts through the global service, so the real client has to be in place before a
    // test calls enviar.
    void SetUp() override { platform::Services::setHttp(std::make_unique<platform::QtHttp>(fx.scheduler)); }
    void TearDown() override
    {
        delete raiz;
        testkit::reiniciarCliente();
        // No event loop runs here, so deferred deletions are carried out by hand, before the
        // fixture's services are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    VentanaReportar* formulario(const QString& mailer)
    {
        // configurarAna expects a client that was reset, and a test may call this helper more than
        // once.
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"mailerDaemonWeb", mailer}});
        configurarAna();
        auto* f = new VentanaReportar(raiz);
        f->setIDReportado("200");
        // The name holds markup characters on purpose: the subject must carry them escaped.
        f->setNombreReportado("Bob <i>&");
        f->campoMensaje()->setText("insultos");
        f->campoMail()->setText("ana@mail.com");
        return f;
    }
    bool spin(const std::function<bool()>& cond)
    {
        return testkit::spinUntil([&] {
            // Waiting for the socket does not move the hand-driven scheduler, so it is flushed on
            // each poll before the condition is read.
            fx.scheduler.flush();
            return cond();
        });
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    testkit::LoopbackHttpServer servidor;
    platform::View* raiz = new platform::View(QStringLiteral("raiz"));
};

TEST_F(ReportarTest, theChecksRefuseEmptyFieldsAndAddressesWithoutAtOrDot)
{
    servidor.route("/r", {200, "ok"});
    VentanaReportar* f = formulario(servidor.url("/r").toString());
    const struct {
        const char *mail, *mensaje, *error;
    } casos[] = {{"", "x", "Please fill all blanks."},
                 {"a@b.c", "", "Please fill all blanks."},
                 {"a@bc", "x", "Invalid e-mail address."},
                 {"ab.c", "x", "Invalid e-mail address."}};
    // One form serves all the cases, so a refusal must leave it usable. Empty fields are reported
    // before the address is judged; "a@bc" then fails for its missing dot and "ab.c" for its
    // missing at sign.
    for (const auto& c : casos) {
        f->campoMail()->setText(c.mail);
        f->campoMensaje()->setText(c.mensaje);
        f->enviar();
        EXPECT_EQ(f->campoError()->text(), c.error) << c.mail;
        EXPECT_FALSE(f->enviando());
    }
    f->campoMail()->setText(".x@"); // both characters, in any order
    f->campoMensaje()->setText("x");
    f->enviar();
    EXPECT_TRUE(f->enviando());
}

TEST_F(ReportarTest, aSentReportCarriesTheExactSubjectAndClosesThreeSecondsLater)
{
    servidor.route("/r", {200, "ok"});
    VentanaReportar* f = formulario(servidor.url("/r").toString());
    f->comboRazon()->setSelectedIndex(1);
    testkit::press(f->botonAceptar());
    // Nothing has let the network run since the press, so this is the state while the post is
    // under way.
    EXPECT_EQ(f->campoError()->text(), "Sending...");
    EXPECT_FALSE(f->botonAceptar()->enabled());
    ASSERT_TRUE(spin([&] { return !f->enviando(); }));
    EXPECT_EQ(f->campoError()->text(), "Sent! We'll be looking at your report shortly.");
    ASSERT_EQ(servidor.received().size(), 1);
    const QUrlQuery q(QString::fromUtf8(servidor.received().first().body));
    const auto valor = [&](const char* k) {
        // QUrlQuery leaves '+' as it is, so it is turned into a space here. A real plus sign in a
        // value would be changed too.
        return q.queryItemValue(k, QUrl::FullyDecoded).replace('+', ' ');
    };
    EXPECT_EQ(valor("subject"),
              "<b>Han reportado al usuario: </b>200(Bob &lt;i&gt;&amp;)<br>&nbsp;Motivo: Cheating");
    EXPECT_EQ(valor("sender"), "100");
    EXPECT_EQ(valor("email"), "ana@mail.com");
    EXPECT_EQ(valor("mensaje"), "insultos");
    // One millisecond short of the delay the form is still there; the next one closes it.
    fx.scheduler.advance(VentanaReportar::CIERRE_MS - 1);
    EXPECT_EQ(raiz->numChildren(), 1);
    fx.scheduler.advance(1);
    EXPECT_EQ(raiz->numChildren(), 0);
}

TEST_F(ReportarTest, anErrorStatusOrARefusedConnectionIsTheRedFailure)
{
    servidor.route("/r", {500, "no"});
    // Port 1 on loopback stands for the refused connection, the 500 for a server that answers with
    // an error. Both must end in the same message.
    for (const QString& mailer : {servidor.url("/r").toString(), QString("http://127.0.0.1:1/r")}) {
        VentanaReportar* f = formulario(mailer);
        f->enviar();
        ASSERT_TRUE(spin([&] { return !f->enviando(); })) << mailer.toStdString();
        EXPECT_EQ(f->campoError()->text(), "Something went wrong. Please try again later.");
        EXPECT_EQ(f->campoError()->defaultFormat().color, QColor(0xFF0000));
        EXPECT_TRUE(f->botonAceptar()->enabled());
        EXPECT_EQ(f->campoMensaje()->text(), "insultos");
        f->cancelar();
    }
}

TEST_F(ReportarTest, withoutASafeMailerTheFormSaysSoAndKeepsTheTexts)
{
    // Plain http to a remote host is turned down just like an empty mailer, although the other
    // tests post over plain http to 127.0.0.1.
    for (const char* mailer : {"", "http://mail.example.org/f.php"}) {
        VentanaReportar* f = formulario(QString::fromLatin1(mailer));
        f->enviar();
        EXPECT_EQ(f->campoError()->text(), "Reports cannot be sent from this installation.");
        EXPECT_FALSE(f->enviando());
        EXPECT_EQ(f->campoMail()->text(), "ana@mail.com");
        f->cancelar();
    }
    EXPECT_TRUE(servidor.received().isEmpty());
}

TEST_F(ReportarTest, cancelWhileSendingClosesAtOnceAndTheAnswerShowsNothing)
{
    servidor.route("/r", {200, "ok"});
    VentanaReportar* f = formulario(servidor.url("/r").toString());
    f->enviar();
    f->cancelar();
    EXPECT_EQ(raiz->numChildren(), 0);
    // The form owned the post: whatever the network does next touches nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testkit::spinPending();
    // Well past the three seconds after which a sent report closes, so a leftover closing timer
    // would have fired by now.
    fx.scheduler.advance(5000);
    EXPECT_EQ(raiz->numChildren(), 0);
}

} // namespace
