/*
 * Follows the handler through login, profile query, request and answer, and through the ways each
 * can fail. A test usually prepares the fakes, calls hastaElPedido, answers the waiting POST and
 * then checks the view, the statuses and the settings. Where one test runs several rounds on the
 * same handler, Facebook::reiniciar clears the social state between them so that setup starts
 * afresh.
 */
#include "HandlerFixture.h"

#include <QUrlQuery>

using Outcome = platform::SocialLogin::Outcome;

TEST_F(HandlerTest, setupShowsTheClockAndStatusHidesTheButtonAndStartsTheNetworkOnce)
{
    // Holding the ready notice back makes the state between setup and ready visible; otherwise a
    // flush would pass straight through it.
    fx.social.autoReady = false;
    handler->setup();
    EXPECT_TRUE(trabajando());
    EXPECT_TRUE(visible("fondoBotonFacebook"));
    EXPECT_TRUE(visible("campoMensaje"));
    EXPECT_EQ(fx.social.initAppIds, QStringList{"app-123"});
    ASSERT_EQ(fx.ratePrompt.setups.size(), 1);
    EXPECT_EQ(fx.ratePrompt.setups[0].daysUntilPrompt, 1);
    EXPECT_EQ(fx.ratePrompt.setups[0].title, "Rate Our App");
    EXPECT_EQ(fx.ratePrompt.setups[0].message,
              "If you enjoy using this app, would you mind taking a moment to rate it?\n"
              "It won't take more than a minute. Thank you for your support!");
    // Without a held token the notice only swaps the clock for the button; no login begins until
    // the user taps.
    fx.social.fireReady();
    EXPECT_TRUE(esperaAlUsuario());
    EXPECT_TRUE(fx.social.logins.isEmpty());
}

TEST_F(HandlerTest, theTapLogsInWithThePermissionsQueriesTheProfileAndPostsItOnce)
{
    hastaElPedido();
    ASSERT_EQ(fx.social.logins.size(), 1);
    EXPECT_EQ(fx.social.logins[0], QStringList({"public_profile", "email", "user_birthday", "user_friends",
                                                "user_gender", "user_link"}));
    ASSERT_EQ(fx.social.queries.size(), 1);
    EXPECT_EQ(fx.social.queries[0].path, "/me");
    EXPECT_EQ(fx.social.queries[0].params,
              (QMap<QString, QString>{{"fields", "birthday,gender,name,locale,email,friends"}}));

    const auto enviados = posts();
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_EQ(enviados[0].method, "POST");
    ASSERT_EQ(enviados[0].fields.size(), 1);
    EXPECT_EQ(enviados[0].fields[0].first, "data");
    // The second word of the name becomes the last name, so "López" appears only in the full name.
    // The value "50" is not the number of friends listed, which is two. Comparing whole objects
    // also catches members that should not be there.
    const QJsonObject esperado{
        {"token", "token-1"},  {"idJugador", "1001"},      {"gender", "female"}, {"name", "Ana María López"},
        {"first_name", "Ana"}, {"last_name", "María"},     {"locale", "es_ES"},  {"email", "ana@example.org"},
        {"cant_amigos", "50"}, {"birthday", "01/02/1990"}, {"amigos", "11,12"},  {"moviles_secret", SECRETO},
        {"os", "Qt android"},
    };
    EXPECT_EQ(enviado(enviados[0]), esperado);
    EXPECT_EQ(handler->idJugador(), "1001");
    // The POST has no answer yet, so the clock stays and the button remains hidden.
    EXPECT_TRUE(trabajando());
    EXPECT_EQ(statuses, QStringList{"conectandoServidor"});
}

TEST_F(HandlerTest, aTokenHeldAtTheReadyNoticeLogsInWithoutAskingTheUser)
{
    // The token must be there before the ready notice is handled, since that is when the handler
    // chooses between going on and showing the button.
    fx.social.setToken("held-token");
    handler->setup();
    fx.scheduler.flush();
    EXPECT_TRUE(fx.social.logins.isEmpty());
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(enviado(posts()[0]).value("token").toString(), "held-token");
    EXPECT_EQ(Facebook::AuthToken(), "held-token");
}

TEST_F(HandlerTest, aFailedOrCancelledLoginShowsTheButtonWithTheFailureStatus)
{
    for (Outcome salida : {Outcome::Failed, Outcome::Cancelled}) {
        // The whole list is compared below, so statuses from the previous round have to go.
        statuses.clear();
        fx.social.loginResult = platform::SocialLogin{salida, {}, "nope"};
        // Despite its name, the helper stops short of the POST here, because the login result ends
        // the attempt.
        hastaElPedido();
        EXPECT_TRUE(esperaAlUsuario());
        EXPECT_EQ(statuses, QStringList{"pedidoFallado"});
        EXPECT_TRUE(posts().isEmpty());
        Facebook::reiniciar();
    }
}

TEST_F(HandlerTest, aRefusedOrIdlessProfileLogsOutAndWaitsForTheUser)
{
    // Two unusable profiles: one carries an error in place of data, the other a name but no id.
    for (const char* respuesta : {R"({"error":{"message":"expired"}})", R"({"name":"Sin Id"})"}) {
        const int antes = fx.social.logouts;
        fx.social.answers.insert("/me", respuesta);
        hastaElPedido();
        // Logouts add up over the rounds, so each round checks for exactly one more than before.
        EXPECT_EQ(fx.social.logouts, antes + 1) << respuesta;
        // With the token forgotten, the next start cannot pick up the same rejected login and has
        // to wait for a tap.
        EXPECT_EQ(Facebook::AuthToken(), "");
        EXPECT_TRUE(esperaAlUsuario());
        EXPECT_TRUE(posts().isEmpty());
        Facebook::reiniciar();
    }
}

TEST_F(HandlerTest, theAnswerFillsTheSettingsKeepsTheGameDataModeAndStartsTheGame)
{
    fx.ratePrompt.due = true;
    hastaElPedido();
    ASSERT_TRUE(fx.http.reply(SERVICIO, testkit::FakeHttp::ok(RESPUESTA)));
    EXPECT_EQ(arranques, 1);
    // The answer says "conga", but the mode from the game data is kept.
    EXPECT_EQ(Opciones::modalidad(), "burako");
    EXPECT_EQ(Opciones::idioma(), "en");
    EXPECT_EQ(Opciones::gameName(), "Burako");
    EXPECT_EQ(Servidor::host(), "juego.example");
    // Room "2" is the current one and maps to 9002, so the 9001 of room "1" is passed over.
    EXPECT_EQ(Servidor::puerto(), 9002);
    EXPECT_EQ(Servidor::semilla(), "abcdefg");
    // The id comes from the social profile, not from the "999" in the answer.
    EXPECT_EQ(Usuario::ID(), "1001");
    EXPECT_EQ(Usuario::nickname(), "Ana");
    EXPECT_EQ(Usuario::password(), "pw");
    // The ranking is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(Ranking::getRankingAmigos().has_value());
    EXPECT_EQ(Ranking::getRankingAmigos()->size(), 1);
    EXPECT_EQ(Ranking::getRankingGlobal()->at(1).toObject().value("nick").toString(), "G2");
    // A successful start counts as one use, and the prompt is shown because the fake reports it as
    // due.
    EXPECT_EQ(fx.ratePrompt.uses, 1);
    EXPECT_EQ(fx.ratePrompt.shows, 1);
    EXPECT_FALSE(handler->pedidoEnCurso());
}

TEST_F(HandlerTest, anAnswerThatIsNoJsonLogsItsFaultButNotItsTextAndStaysConnecting)
{
    // The recorder has to exist before the request is made, so that lines logged on the way are
    // checked for the secret and the token too.
    RegistroMovil registro;
    hastaElPedido();
    // The closing brace is missing, so parsing fails after the password has already been read; the
    // log may name the fault but not quote it.
    ASSERT_TRUE(fx.http.reply(SERVICIO, testkit::FakeHttp::ok(R"({"passwordWeb":"hunter2")")));
    EXPECT_EQ(arranques, 0);
    EXPECT_FALSE(Servidor::configurado());
    EXPECT_TRUE(trabajando());
    EXPECT_EQ(statuses.last(), "conectandoServidor");
    EXPECT_TRUE(registro.contiene("Error JSON")) << registro.lineas.join('\n').toStdString();
    EXPECT_FALSE(registro.contiene("hunter2"));
    EXPECT_FALSE(registro.contiene(SECRETO));
    EXPECT_FALSE(registro.contiene("token-1"));
}

TEST_F(HandlerTest, aFailedRequestIsTriedAgainWithDoublingWaitsUpToAMinute)
{
    hastaElPedido();
    // The wait doubles from 1000 to 32000; the next doubling would give 64000 and is held at
    // 60000, where it stays.
    const QList<int> esperas{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    for (int i = 0; i < esperas.size(); ++i) {
        ASSERT_TRUE(fx.http.reply(SERVICIO, testkit::FakeHttp::failed("connection refused", 0)));
        EXPECT_EQ(statuses.last(), "pedidoFallado");
        EXPECT_TRUE(trabajando());
        // Stopping one short of the wait shows that the retry is not early. For i = 0 there is one
        // request at 999 and a second at 1000.
        fx.scheduler.advance(esperas[i] - 1);
        EXPECT_EQ(posts().size(), i + 1) << "retry " << i << " came early";
        fx.scheduler.advance(1);
        // A retry queries the profile again before posting, and that answer arrives through the
        // scheduler.
        fx.scheduler.flush();
        ASSERT_EQ(posts().size(), i + 2) << "retry " << i;
    }
    // With the token held, a retry goes straight to the profile and a new request.
    EXPECT_EQ(fx.social.logins.size(), 1);
    ASSERT_TRUE(fx.http.reply(SERVICIO, testkit::FakeHttp::ok(RESPUESTA)));
    EXPECT_EQ(arranques, 1);
    // Success puts the wait back to its first value, so a later failure does not begin at a
    // minute.
    EXPECT_EQ(handler->proximaEspera(), 1000);
}

TEST_F(HandlerTest, onlyOneRequestIsInFlight)
{
    hastaElPedido();
    // A second profile answer arrives while the POST is still waiting and is dropped, so no
    // duplicate request goes out.
    handler->onFriendsResponse(QJsonDocument::fromJson(PERFIL).object());
    EXPECT_EQ(posts().size(), 1);
}

TEST_F(HandlerTest, aFullRestartDoesNotStartTheNetworkAgainAndTheTapAsksForThePermissions)
{
    hastaElPedido();
    ASSERT_TRUE(fx.http.reply(SERVICIO, testkit::FakeHttp::ok(RESPUESTA)));
    Facebook::logout(); // the goodbye scene
    // A restart brings a new view while the handler stays the same, so setup has to work on
    // whatever view the callback returns now.
    login = vistaLogin();
    handler->setup();
    // The network was already started, so no new ready notice is awaited: the button is there
    // straight after setup, without a flush.
    EXPECT_EQ(fx.social.initAppIds.size(), 1);
    EXPECT_TRUE(esperaAlUsuario());
    tocarBoton();
    fx.scheduler.flush();
    // The logout dropped the token, so the tap needs a second login before the second POST.
    EXPECT_EQ(fx.social.logins.size(), 2);
    EXPECT_EQ(posts().size(), 2);
}

TEST_F(HandlerTest, withoutTheSecretOrASecureServiceNothingIsPosted)
{
    // A null value takes the secret away while the other deployment entries stay. The attempt then
    // ends at the button, with no retry in progress.
    Despliegue::aplicar(QVariantMap{{Despliegue::SECRETO_SERVICIO, QVariant()}});
    hastaElPedido();
    EXPECT_TRUE(fx.http.requests().isEmpty());
    EXPECT_TRUE(esperaAlUsuario());
    EXPECT_EQ(statuses.last(), "pedidoFallado");

    Facebook::reiniciar();
    Despliegue::aplicar(
        QVariantMap{{Despliegue::SECRETO_SERVICIO, SECRETO}, {"SERVER_URL", "http://juego.example/"}});
    // The options are filled again after the address changes, so the handler meets the plain http
    // address with a valid secret in place.
    Opciones::fromMobileVars(ParametrosInicio::validateMobileVars(QJsonObject{}));
    hastaElPedido();
    EXPECT_TRUE(fx.http.requests().isEmpty());
}

TEST_F(HandlerTest, theDeploymentMayNameTheScript)
{
    // Only the script name is added; the secret and the service address from the set-up still
    // apply.
    Despliegue::aplicar(QVariantMap{{Despliegue::ARCHIVO_PARAMETROS, "params.php"}});
    hastaElPedido();
    EXPECT_EQ(fx.http.count("https://juego.example/API/params.php"), 1);
}
