/*
 * Checks the lobby's balance label, connection notice, reward notice and support form. Balance
 * tests store an amount and dispatch the player's update event, then read the label and the count
 * of sounds played. Notice tests move the scheduler by hand to step through slides and waits.
 * Support form tests first call the validator alone, then post through a real HTTP client to a
 * loopback server and watch whether the form leaves its parent view.
 */
#include "LoopbackHttpServer.h"
#include "MesasFixture.h"
#include "SpinUntil.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/OurTextInput.h"
#include "UI/lobby/AvisoProblemasConexion.h"
#include "UI/lobby/Saldo.h"
#include "UI/lobby/SoporteTecnico.h"
#include "UI/lobby/VentanaReward.h"
#include "config/Configuracion.h"
#include "event/JugadorEvent.h"
#include "platform/QtHttp.h"
#include "platform/Services.h"

#include <QUrlQuery>
#include <cmath>

namespace {

using AvisosLobbyTest = MesasFixture;

void saldoNuevo(double v)
{
    // The amount is stored before the event goes out, so a listener that reads the balance finds
    // the new one.
    Usuario::setSaldo(v);
    Usuario::jugador()->dispatchEvent(
        JugadorEvent(QString::fromLatin1(Jugador::EVENT_UPDATED), Usuario::jugador()));
}

TEST_F(AvisosLobbyTest, theBalanceShowsInFullAtRegistrationThenShort)
{
    Saldo saldo;
    Usuario::setSaldo(1250000);
    // Registration writes the amount in full even above a million; the short form comes only with
    // later updates.
    saldo.registerSaldo();
    EXPECT_EQ(saldo.etiquetaSaldo()->text(), "1250000");
    // Shortening starts at 1000000 and cuts after two decimals instead of rounding: 999999999
    // stays "999.99M" where rounding would give 1000.00M, and 2345678901 gives "2.34B", not 2.35B.
    const std::pair<double, const char*> casos[] = {
        {50, "50"},         {999999, "999999"},     {1000000, "1.00M"},    {1050000, "1.05M"},
        {1234567, "1.23M"}, {999999999, "999.99M"}, {1000000000, "1.00B"}, {2345678901, "2.34B"},
    };
    for (const auto& [v, texto] : casos) {
        saldoNuevo(v);
        EXPECT_EQ(saldo.etiquetaSaldo()->text(), texto) << v;
    }
    // A balance that is no number leaves the label.
    saldoNuevo(NAN);
    EXPECT_EQ(saldo.etiquetaSaldo()->text(), "2.34B");
}

TEST_F(AvisosLobbyTest, theCoinSoundPlaysOnlyOnARiseFromANumericLabel)
{
    Saldo saldo;
    Usuario::setSaldo(500);
    saldo.registerSaldo();
    auto cobros = [&] { return fx.sound.count(QString::fromLatin1(Saldo::SONIDO_COBRO)); };
    saldoNuevo(600);
    EXPECT_EQ(cobros(), 1);
    saldoNuevo(500);
    EXPECT_EQ(cobros(), 1);
    Configuracion::setSONIDO_ON(false);
    // A rise with the sound switched off, so the count must stay at 1.
    saldoNuevo(700);
    EXPECT_EQ(cobros(), 1);
    Configuracion::setSONIDO_ON(true);
    // The label before this update is still a plain number, so the rise is heard even though the
    // new text is "2.00M".
    saldoNuevo(2000000);
    EXPECT_EQ(cobros(), 2);
    saldoNuevo(3000000); // from "2.00M": no number, no sound
    EXPECT_EQ(cobros(), 2);
}

TEST_F(AvisosLobbyTest, theConnectionNoticeSlidesInAndOutFourSecondsAfterTheRestore)
{
    AvisoProblemasConexion aviso;
    EXPECT_FALSE(aviso.isVisible());
    EXPECT_EQ(aviso.y(), AvisoProblemasConexion::Y_OCULTO);
    aviso.problemasConexion();
    EXPECT_TRUE(aviso.isVisible());
    EXPECT_EQ(aviso.texto()->text(), Idioma::getEtiqueta("teniendoProblemasConexion"));
    fx.scheduler.advance(AvisoProblemasConexion::MS_DESLIZAR);
    EXPECT_EQ(aviso.pos(), QPointF(523, 32));

    // The wait starts here, and the cable animation is at its expected frame without the clock
    // moving.
    aviso.restablecidaConexion();
    EXPECT_EQ(aviso.texto()->text().trimmed(), Idioma::getEtiqueta("conexionReestablecida"));
    EXPECT_EQ(aviso.animacionCables()->currentStateNumber(), AvisoProblemasConexion::CUADROS_CABLES);
    fx.scheduler.advance(AvisoProblemasConexion::MS_ESPERA);
    // The slide out only begins when the wait ends, so the notice is still visible now and is
    // hidden once that slide is done.
    EXPECT_TRUE(aviso.isVisible());
    EXPECT_EQ(aviso.animacionTic()->currentStateNumber(), AvisoProblemasConexion::CUADROS_TIC);
    fx.scheduler.advance(AvisoProblemasConexion::MS_DESLIZAR);
    // 100 above the shown position of 32.
    EXPECT_EQ(aviso.y(), -68);
    EXPECT_FALSE(aviso.isVisible());
}

TEST_F(AvisosLobbyTest, troubleDuringTheWaitKeepsTheNoticeInView)
{
    AvisoProblemasConexion aviso;
    aviso.problemasConexion();
    // No time has passed since the first notice, so its slide in has not run yet.
    aviso.restablecidaConexion();
    fx.scheduler.advance(2000);
    aviso.problemasConexion();
    // Enough for the abandoned four-second wait and its slide out to have run; the new trouble
    // must have cancelled them.
    fx.scheduler.advance(10000);
    EXPECT_TRUE(aviso.isVisible());
    EXPECT_EQ(aviso.y(), 32);
    EXPECT_EQ(aviso.texto()->text(), Idioma::getEtiqueta("teniendoProblemasConexion"));
}

TEST_F(AvisosLobbyTest, theRewardNoticeShowsTheBagForAnAmountAndClosesForGood)
{
    auto* raizV = new platform::View(QStringLiteral("raiz"));
    stage->add(raizV);
    auto* v = new VentanaReward(raizV);
    EXPECT_EQ(v->botonCerrar()->etiqueta()->text(), Idioma::getEtiqueta("Aceptar"));
    // A zero amount hides the bag, and the text is read as HTML, so the tags do not show up in
    // text().
    v->cargarDatos(0, QStringLiteral("<b>Nada</b>"));
    EXPECT_FALSE(v->bolsa()->isVisible());
    EXPECT_EQ(v->texto()->text(), "Nada");
    v->cargarDatos(5, QStringLiteral("Premio"));
    EXPECT_TRUE(v->bolsa()->isVisible());
    testkit::press(v->botonCerrar());
    EXPECT_EQ(raizV->numChildren(), 0);
    // The whole list is compared, so loading data twice must have sent nothing; only the close
    // button sends a message.
    EXPECT_EQ(link->sent(), QStringList{"300|rewardStatus|false"});
}

TEST_F(AvisosLobbyTest, theSupportFormChecksInOrder)
{
    struct Caso {
        const char* email;
        const char* asunto;
        const char* mensaje;
        const char* error;
    };
    const Caso casos[] = {
        {"a@b", "s", "m", "debeIntroducirMail"},
        {"juaN@mail.com", "s", "m", "email_incorrecto"},
        {"juan@Mail.com", "s", "m", "email_incorrecto"},
        {"Juan@mail.com", "s", "m", ""},
        {"juan@mail.abcdef", "s", "m", ""},
        {"juan@mail.com", "", "m", "debeIntroducirAsunto"},
        {"juan@mail.com", "s", "", "debeIntroducirMensaje"},
        {"abc", "", "", "debeIntroducirMail"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SoporteTecnico::validar(c.email, c.asunto, c.mensaje), c.error) << c.email;
}

class SoporteTest : public MesasFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the real HTTP client then takes over as the global service
        // for the forms built later.
        MesasFixture::SetUp();
        platform::Services::setHttp(std::make_unique<platform::QtHttp>(fx.scheduler));
        raizV = new platform::View(QStringLiteral("raiz"));
        stage->add(raizV);
    }
    SoporteTecnico* formulario(const QString& mailer)
    {
        Despliegue::aplicar(QVariantMap{{"mailerDaemonWeb", mailer}});
        configurar({});
        auto* f = new SoporteTecnico(raizV);
        f->inputEmail()->setText("ana@mail.com");
        // The line break is deliberate: the subject that is sent must have a space in its place.
        f->inputAsunto()->setText("Hola\nmundo");
        f->inputComentario()->setText("No puedo entrar");
        return f;
    }
    bool spin(const std::function<bool()>& cond)
    {
        return testkit::spinUntil([&] {
            // Flushed on each poll because the hand-driven scheduler does not follow the real time
            // spent waiting for the socket.
            fx.scheduler.flush();
            return cond();
        });
    }
    testkit::LoopbackHttpServer servidor;
    platform::View* raizV = nullptr;
};

TEST_F(SoporteTest, aSentMessageCarriesTheExactFieldsAndA2xxClosesTheForm)
{
    servidor.route("/feedback", {200, "ok"});
    SoporteTecnico* f = formulario(servidor.url("/feedback").toString());
    testkit::press(f->botonEnviar());
    testkit::press(f->botonEnviar()); // on its way: nothing more leaves
    // Unlike the report form, this one closes without the scheduler being advanced.
    ASSERT_TRUE(spin([&] { return raizV->numChildren() == 0; }));
    ASSERT_EQ(servidor.received().size(), 1);
    const QUrlQuery q(QString::fromUtf8(servidor.received().first().body));
    EXPECT_EQ(q.queryItemValue("email", QUrl::FullyDecoded), "ana@mail.com");
    // Compared without replacing '+', so the spaces in the message must not travel as plus signs.
    EXPECT_EQ(q.queryItemValue("mensaje", QUrl::FullyDecoded), "No puedo entrar");
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded).replace('+', ' '),
              "Han comentado en buraco v" + Opciones::version() + " para Linux 6.1 --- Asunto: Hola mundo");
    EXPECT_EQ(q.queryItemValue("sender", QUrl::FullyDecoded).replace('+', ' '), "Yo Mismo -- idJugador: 100");
}

TEST_F(SoporteTest, anErrorStatusKeepsTheFormAndWhatWasTyped)
{
    servidor.route("/feedback", {500, "no"});
    SoporteTecnico* f = formulario(servidor.url("/feedback").toString());
    testkit::press(f->botonEnviar());
    // The form stays open on failure, so the end of sending is the condition to wait for, not the
    // parent's child count.
    ASSERT_TRUE(spin([&] { return !f->enviando(); }));
    EXPECT_EQ(f->campoError()->text(), Idioma::getError("errorEnviar"));
    EXPECT_EQ(f->inputComentario()->text(), "No puedo entrar");
    EXPECT_EQ(raizV->numChildren(), 1);
}

TEST_F(SoporteTest, withoutASafeMailerNothingLeaves)
{
    for (const char* mailer : {"", "http://mail.example.org/f.php", "ftp://x/y"}) {
        SoporteTecnico* f = formulario(QString::fromLatin1(mailer));
        testkit::press(f->botonEnviar());
        EXPECT_EQ(f->campoError()->text(), Idioma::getError("envioNoDisponible")) << mailer;
        EXPECT_FALSE(f->enviando());
        // Going back must still work after a refusal, and it empties raizV before the next
        // mailer's form is built.
        testkit::press(f->botonRegreso());
        EXPECT_EQ(raizV->numChildren(), 0);
    }
    EXPECT_TRUE(servidor.received().isEmpty());
}

} // namespace
