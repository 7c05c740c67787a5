/*
 * Builds a handler whose network, social and device sides are fakes, so each step of the login can
 * be held or answered by a test. Deployment settings come first, then the mobile options, then the
 * handler, which takes the same data map. After hastaElPedido a successful login leaves one POST
 * waiting in the fake HTTP, and the test decides how it is answered.
 */
#pragma once

#include "MobileFixture.h"
#include "ViewHelpers.h"
#include "config/ParametrosInicio.h"
#include "core/MobileHandler.h"

#include <QJsonDocument>

// A mobile handler on the fakes, after the mobile start's game data (mode "burako"), with a
// login view of plain elements and a record of the statuses set and of the game starts.
class HandlerTest : public MobileFixture {
protected:
    static constexpr auto SECRETO = "aB3wI4kQ0hC5fT0nO5pC2oT0rS7cA3gK2bV1vN4nM6";
    static constexpr auto SERVICIO = "https://juego.example/API/flashvars.php";
    static constexpr auto PERFIL = R"({"id":"1001","name":"Ana María López","gender":"female",
        "locale":"es_ES","email":"ana@example.org","birthday":"01/02/1990",
        "friends":{"data":[{"id":"11"},{"id":"12"}]}})";
    // The mode "conga" and id "999" differ from the game data's "burako" and the profile's "1001",
    // so a test can tell which source wins. The current room "2" selects port 9002. The leading
    // byte order mark has to be removed before the text is parsed.
    static constexpr auto RESPUESTA =
        "\xEF\xBB\xBF"
        R"({"modalidadWeb":"conga","idiomaWeb":"en","servidorWeb":"juego.example",
        "salas":{"1":9001,"2":9002},"salaActual":"2","idJugadorWeb":"999","nickWeb":"Ana","passwordWeb":"pw",
        "gameName":"Burako","rankingAmigos":[{"nick":"A","nivel":"1","picture":"","posicion_ranking":"1"}],
        "rankingGlobal":[{"nick":"G1","nivel":"4","picture":"","posicion_ranking":"1"},
                         {"nick":"G2","nivel":"3","picture":"","posicion_ranking":"2"}]})";

    void SetUp() override
    {
        MobileFixture::SetUp();
        Despliegue::aplicar(QVariantMap{{Despliegue::SECRETO_SERVICIO, SECRETO},
                                        {"SERVER_URL", "https://juego.example/"},
                                        {"fbAppID", "app-123"},
                                        {Despliegue::SEMILLA, "abcdefg"}});
        datos = ParametrosInicio::validateMobileVars(QJsonObject{{"modalidad", "burako"}});
        Opciones::fromMobileVars(datos);
        fx.social.answers.insert("/me", PERFIL);
        fx.device.maker = "Qt android";
        handler = std::make_unique<MobileHandler>(
            MobileHandler::Enlace{[this] { return login.get(); }, [this](const QString& k) { statuses << k; },
                                  [this] { ++arranques; }},
            datos);
    }
    void TearDown() override
    {
        // The handler goes before the view, the status list and the counter that its callbacks
        // reach.
        handler.reset();
        MobileFixture::TearDown();
    }

    bool visible(const char* elemento) const { return login->child(QLatin1String(elemento))->isVisible(); }
    // This and trabajando() each need one element shown and the other hidden, so both are false
    // when button and clock are in the same state.
    bool esperaAlUsuario() const { return visible("botonFacebook") && !visible("reloj"); }
    bool trabajando() const { return !visible("botonFacebook") && visible("reloj"); }
    void tocarBoton() { testkit::click(login->child("botonFacebook")); }

    QList<testkit::FakeHttp::Request> posts() const { return fx.http.requestsTo(SERVICIO); }
    static QJsonObject enviado(const testkit::FakeHttp::Request& r)
    {
        // Text that is not a JSON object gives an empty object, so a malformed body fails the
        // value checks instead of crashing.
        return QJsonDocument::fromJson(r.field("data").toUtf8()).object();
    }
    // setup, the facility's ready notice without a token, and the user's tap up to the POST.
    void hastaElPedido()
    {
        handler->setup();
        fx.scheduler.flush();
        // The flush before the tap delivers the ready notice that brings up the button; the one
        // after it lets the login and the profile query finish.
        tocarBoton();
        fx.scheduler.flush();
    }

    QVariantMap datos;
    std::unique_ptr<platform::View> login = vistaLogin();
    std::unique_ptr<MobileHandler> handler;
    QStringList statuses;
    int arranques = 0;
};
