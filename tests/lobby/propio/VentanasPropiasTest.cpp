// The nickname, out-of-lives and credits windows: the nickname rules on the text as typed, one
// change on its way at a time, one out-of-lives window, and the free recharge over loopback.
#include "LoopbackHttpServer.h"
#include "PropioFixture.h"
#include "SpinUntil.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/OurTextInput.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/VentanaCambioNick.h"
#include "UI/lobby/VentanaCreditos.h"
#include "UI/lobby/VentanaVidasInsuficientes.h"
#include "ViewHelpers.h"
#include "platform/QtHttp.h"
#include "platform/Services.h"
#include "platform/TextField.h"

namespace {

class Nick : public PropioTest {
protected:
    // Balance and price are stored before the window is built, since one test expects the error
    // and the disabled controls right after opening, with no update event in between. The window
    // is also handed to panelJugarAhora, and the tests give it the server's answers through the
    // shell rather than directly.
    VentanaCambioNick* abrir(double saldo, double precio)
    {
        Usuario::setSaldo(saldo);
        Opciones::setCostoCambioNick(precio);
        auto* v = new VentanaCambioNick();
        shell->lobby()->addChild(v);
        shell->lobby()->panelJugarAhora()->setVentanaCambioNick(v);
        return v;
    }
    QString error(VentanaCambioNick* v) const { return v->campo(QStringLiteral("campoError"))->text(); }
};

TEST_F(Nick, theRulesApplyInOrderToTheTextAsTyped)
{
    const QString actual = Usuario::nickname();
    // Each case pairs a text with the key of the rule it breaks; an empty key means accepted.
    // Lengths sit on both sides of the limits: 7 fails and 8 passes, 25 passes and 26 fails. Outer
    // spaces count: " abcdefg " has 9 characters and passes, though trimmed to 7 it would be too
    // short. An e followed by a combining accent is refused, while the single characters ñ and Ü
    // pass. The comparison with the current nickname is case sensitive, so its upper-case form is
    // accepted.
    const std::pair<QString, const char*> casos[] = {
        {QStringLiteral("abcdefg"), "minimo8caracteres"},
        {QStringLiteral("abcdefgh"), ""},
        {QString(25, QLatin1Char('a')), ""},
        {QString(26, QLatin1Char('a')), "maximo25caracteres"},
        {QStringLiteral("abc-defg"), "caracteresNoPermitidos"},
        {QStringLiteral("abc'defg"), "caracteresNoPermitidos"},
        {QStringLiteral("abc defg"), ""},
        {QStringLiteral(u"abcñdefg"), ""},
        {QStringLiteral(u"abcÜdefg"), ""},
        {QStringLiteral(u"abce\u0301defg"), "caracteresNoPermitidos"},
        {QStringLiteral("abc|defg"), "caracteresNoPermitidos"},
        {QStringLiteral(" abcdef"), "minimo8caracteres"},
        {QStringLiteral(" abcdefg "), ""},
        {actual, "yaTienesEseNick"},
        {actual.toUpper(), ""},
    };
    for (const auto& [nick, regla] : casos)
        EXPECT_EQ(VentanaCambioNick::reglaIncumplida(nick, actual), QLatin1String(regla))
            << nick.toStdString();
}

TEST_F(Nick, aGoodNickIsSentExactlyAndAcceptStaysOffUntilTheAnswer)
{
    // A balance equal to the price is enough: 500 against 500 leaves Accept enabled.
    VentanaCambioNick* v = abrir(500, 500);
    EXPECT_TRUE(v->botonAceptar()->enabled());
    // Five characters fail the length rule in the window itself, so the error shows and no 400
    // message leaves.
    v->inputNick()->setText(QStringLiteral("corto"));
    testkit::press(v->botonAceptar());
    EXPECT_EQ(error(v), Idioma::getEtiqueta("minimo8caracteres"));
    EXPECT_TRUE(link->sent("400").isEmpty());
    // The outer spaces travel with the nickname, so the message ends in a blank and has one right
    // after the bar.
    v->inputNick()->setText(QStringLiteral(" Nuevo Nick "));
    testkit::press(v->botonAceptar());
    EXPECT_EQ(link->sent("400"), QStringList{"400| Nuevo Nick "});
    EXPECT_TRUE(v->pendiente());
    EXPECT_FALSE(v->botonAceptar()->enabled());
    // Neither a second press nor Enter charges twice.
    testkit::press(v->botonAceptar());
    testkit::pressEnter(v->inputNick()->etiqueta());
    EXPECT_EQ(link->sent("400").size(), 1);
    // The refusal ends the wait and leaves the text in the field, so Enter alone can send it
    // again. The list of sent messages grows through the test: 1 before this, then 2, and 3 after
    // the next refusal.
    shell->informarErrorNickYaExiste();
    EXPECT_EQ(error(v), Idioma::getEtiqueta("nickYaExiste"));
    EXPECT_TRUE(v->botonAceptar()->enabled());
    testkit::pressEnter(v->inputNick()->etiqueta());
    EXPECT_EQ(link->sent("400").size(), 2);
    // Another refusal on the channel shows nothing but lets the user try again.
    shell->informarErrorCambioNick();
    EXPECT_EQ(error(v), Idioma::getEtiqueta("nickYaExiste"));
    testkit::press(v->botonAceptar());
    EXPECT_EQ(link->sent("400").size(), 3);
    // Success both closes the window and takes it out of its parent. Both checks read v
    // afterwards, so the object has to outlive its own closing.
    shell->exitoCambioNick();
    EXPECT_TRUE(v->cerrada());
    EXPECT_EQ(v->parentView(), nullptr);
}

TEST_F(Nick, aBalanceBelowThePriceSendsNothing)
{
    // One below the price is already too little: 499 against 500.
    VentanaCambioNick* v = abrir(499, 500);
    EXPECT_EQ(error(v), Idioma::getEtiqueta("saldoInsuficiente"));
    EXPECT_FALSE(v->botonAceptar()->enabled());
    EXPECT_FALSE(v->inputNick()->enabled());
    // These 16 characters break no nickname rule, so it is the balance that holds the message
    // back.
    v->inputNick()->setText(QStringLiteral("Otro nick valido"));
    testkit::press(v->botonAceptar());
    EXPECT_TRUE(link->sent("400").isEmpty());
    EXPECT_EQ(v->campo(QStringLiteral("campoCosto"))->text(), "500");
    testkit::press(v->botonCancelar());
    EXPECT_TRUE(v->cerrada());
}

using SinVidas = PropioTest;

TEST_F(SinVidas, theOffersSendTheirPurchaseAndCloseAndOneWindowIsOpenAtATime)
{
    shell->informarVidasInsuficientes();
    VentanaVidasInsuficientes* v = VentanaVidasInsuficientes::abierta();
    ASSERT_NE(v, nullptr);
    // No prices yet.
    EXPECT_EQ(v->campo(QStringLiteral("campoMonedas1"))->text(), "-");
    EXPECT_EQ(v->campo(QStringLiteral("pie"))->text(), Idioma::getAccion("esperaRegeneracionVidas"));
    shell->informarVidasInsuficientes();
    EXPECT_EQ(VentanaVidasInsuficientes::abierta(), v);
    int abiertas = 0;
    // An unchanged pointer would not reveal a second window added beside the first, so the shell's
    // children are counted as well.
    for (platform::View* h : shell->childViews())
        abiertas += dynamic_cast<VentanaVidasInsuficientes*>(h) != nullptr;
    EXPECT_EQ(abiertas, 1);
    // Offer 2 sends FULL and closes the window; offer 1, further down, sends ONE.
    testkit::press(v->botonIntercambiar(2));
    EXPECT_EQ(link->sent("497"), QStringList{"497|FULL"});
    EXPECT_EQ(VentanaVidasInsuficientes::abierta(), nullptr);
    // Qt carries out deleteLater when control returns to an event loop, which this test body does
    // not do by itself. Delivering the deferred deletions here lets a closed window go before the
    // next one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Opciones::setTipoCambioVidas({10, 45});
    shell->informarVidasInsuficientes();
    v = VentanaVidasInsuficientes::abierta();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->campo(QStringLiteral("campoMonedas1"))->text(), "10");
    EXPECT_EQ(v->campo(QStringLiteral("campoMonedas2"))->text(), "45");
    testkit::press(v->botonIntercambiar(1));
    EXPECT_EQ(link->sent("497"), (QStringList{"497|FULL", "497|ONE"}));
}

class Creditos : public PropioTest {
protected:
    // The player id holds a blank and an ampersand so that the address test can see them encoded
    // as %20 and %26. Both handlers read respuesta when a request arrives, so a test has to set it
    // before opening the window.
    void SetUp() override
    {
        PropioTest::SetUp();
        preparar(true, {{"idJugadorWeb", "a b&c"}});
        platform::Services::setHttp(std::make_unique<platform::QtHttp>(fx.scheduler));
        servidor.handle(QStringLiteral("/API/askGratis.php"), [this](const auto&) { return respuesta; });
        servidor.handle(QStringLiteral("/API/gratis.php"), [this](const auto&) { return respuesta; });
    }
    // Balance and base address must be in place before the window is built and set up, because the
    // first question to the server goes out on opening, without a click.
    VentanaCreditos* abrir(double saldo, const QString& base)
    {
        Usuario::setSaldo(saldo);
        Opciones::fromMobileVars({{"SERVER_URL", base}});
        auto* v = new VentanaCreditos();
        shell->addChild(v);
        v->setup();
        return v;
    }
    // The HTTP client was built on the fixture's scheduler, so the scheduler is flushed on each
    // turn of the wait. With no request under way the condition holds at once, so this belongs
    // after the step that starts one.
    bool esperar(VentanaCreditos* v)
    {
        return testkit::spinUntil([&] {
            fx.scheduler.flush();
            return !v->pidiendo();
        });
    }
    QString estado(VentanaCreditos* v) const
    {
        auto* c = v->campo(QStringLiteral("campoRecargaGratuita"));
        return c->isVisible() ? c->text() : QString();
    }
    testkit::LoopbackHttpServer servidor;
    testkit::LoopbackHttpServer::Response respuesta{200, "0", "text/plain"};
};

TEST_F(Creditos, repliesAreReadAgainstZero)
{
    // Of these replies, just the plain 1 with status 200 offers the recharge. An empty body, a web
    // page around the 1 and a 1 sent with status 500 all count as zero, and blanks around a 0 are
    // ignored. After a zero the balance picks the message: 0 credits gives
    // yaUtilizasteRecargaGratuita, 500 gives yaTienesCreditos.
    const struct {
        QByteArray cuerpo;
        int status;
        double saldo;
        const char* estado; // empty: the recharge is offered
    } casos[] = {
        {"0", 200, 0, "yaUtilizasteRecargaGratuita"},
        {"0", 200, 500, "yaTienesCreditos"},
        {"1", 200, 0, ""},
        {"", 200, 0, "yaUtilizasteRecargaGratuita"},
        {" 0\n", 200, 500, "yaTienesCreditos"},
        {"<html><body>1</body></html>", 200, 0, "yaUtilizasteRecargaGratuita"},
        {"1", 500, 0, "yaUtilizasteRecargaGratuita"},
    };
    for (const auto& c : casos) {
        respuesta = {c.status, c.cuerpo, "text/plain"};
        VentanaCreditos* v = abrir(c.saldo, servidor.url(QStringLiteral("/")).toString());
        ASSERT_TRUE(esperar(v)) << c.cuerpo.toStdString();
        const QString esperado = *c.estado ? Idioma::getEtiqueta(QString::fromLatin1(c.estado)) : QString();
        EXPECT_EQ(estado(v), esperado) << c.cuerpo.toStdString() << c.status;
        // The button and the message exclude each other: it is visible exactly when the expected
        // key is empty.
        EXPECT_EQ(v->botonCompraItem6()->isVisible(), !*c.estado) << c.cuerpo.toStdString();
        v->close();
    }
}

TEST_F(Creditos, theAddressesAreExactAndOneRequestRunsAtATime)
{
    respuesta = {200, "1", "text/plain"};
    VentanaCreditos* v = abrir(0, servidor.url(QStringLiteral("/")).toString());
    EXPECT_EQ(v->campo(QStringLiteral("campoSaldo"))->text(), "0");
    ASSERT_TRUE(esperar(v));
    ASSERT_TRUE(v->botonCompraItem6()->isVisible());
    testkit::click(v->botonCompraItem6());
    // This second click lands while the first one's request is under way and must not start
    // another.
    testkit::click(v->botonCompraItem6());
    ASSERT_TRUE(esperar(v));
    // A stray extra request could still be travelling, so pending work is run before counting. One
    // question on opening and one recharge make 2.
    testkit::spinPending();
    ASSERT_EQ(servidor.received().size(), 2);
    EXPECT_EQ(servidor.received()[0].target, "/API/askGratis.php?jugador=a%20b%26c");
    EXPECT_EQ(servidor.received()[1].target, "/API/gratis.php?jugador=a%20b%26c");
    // The balance follows the player while the window is open.
    Usuario::setSaldo(1234567);
    actualizar();
    EXPECT_EQ(v->campo(QStringLiteral("campoSaldo"))->text(), "1234567");
}

TEST_F(Creditos, onlyHttpsBasesJoinedByOneSlash)
{
    // The base gives the same form of address with or without its final slash.
    EXPECT_EQ(VentanaCreditos::direccion("https://juego.example/", VentanaCreditos::GRATIS, "7").toString(),
              "https://juego.example/API/gratis.php?jugador=7");
    EXPECT_EQ(
        VentanaCreditos::direccion("https://juego.example", VentanaCreditos::ASK_GRATIS, "7").toString(),
        "https://juego.example/API/askGratis.php?jugador=7");
    // A refused base yields an empty address; http is not turned into https.
    EXPECT_TRUE(VentanaCreditos::direccion("http://juego.example", VentanaCreditos::GRATIS, "7").isEmpty());
    EXPECT_TRUE(VentanaCreditos::direccion("file:///etc", VentanaCreditos::GRATIS, "7").isEmpty());
    EXPECT_TRUE(VentanaCreditos::direccion("", VentanaCreditos::GRATIS, "7").isEmpty());
    // An unsafe base sends nothing and offers nothing.
    VentanaCreditos* v = abrir(0, QStringLiteral("http://juego.example"));
    EXPECT_FALSE(v->pidiendo());
    EXPECT_FALSE(v->botonCompraItem6()->isVisible());
}

} // namespace
