/*
 * Two end-to-end tests drive the app from its splash to a game login and to a claimed advert
 * reward. The fixture keeps the manual scheduler but puts real HTTP and desktop services in place
 * of the fakes. The peer and the stub must listen before the deployment settings are applied,
 * because the peer's port goes into the stub's answer and the stub's address into the settings.
 * The handler and the game link are made inside callbacks, so a non-null pointer tells a test that
 * the start has got that far. Tests advance the scheduler for delays and spin the event loop for
 * traffic.
 */
#include "lanzador/ArranqueApp.h"

#include "ComunicacionLogicaServidor/BajoNivel.h"
#include "MobileFixture.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "StartParamsStub.h"
#include "ViewHelpers.h"
#include "config/ParametrosInicio.h"
#include "core/MobileHandler.h"
#include "platform/DesktopAds.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/Limits.h"
#include "platform/QtHttp.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QFile>
#include <QTemporaryDir>

// The whole installed-app start over loopback: the launcher loads a client whose mobile start
// makes the mobile handler, the desktop social network reads a local profile, the real Http posts
// it to the start-parameter stub, and the settings from its answer take the game link to the
// scripted peer, which receives the login of the social user. Socket and HTTP traffic run on the
// Qt event loop, every delay on the manual scheduler.
class ArranqueAppTest : public MobileFixture {
protected:
    static constexpr auto KEY = "abcdefg";
    static constexpr auto SECRETO = "aB3wI4kQ0hC5fT0nO5pC2oT0rS7cA3gK2bV1vN4nM6";
    static constexpr auto SALT = "QWERTYUIOP";

    void SetUp() override
    {
        MobileFixture::SetUp();
        // The peer is built with the same key that the deployment settings carry further down, so
        // both ends of the game link work from one seed.
        peer = std::make_unique<testkit::ScriptedPeer>(KEY);
        ASSERT_TRUE(peer->listen());
        testkit::StartParamsStub::Config config;
        config.secret = SECRETO;
        config.salt = SALT;
        // The port is known only once the peer listens, so the stub's configuration has to come
        // after listen().
        config.gamePort = peer->port();
        config.claimMode = "burako";
        stub = std::make_unique<testkit::StartParamsStub>(config);
        ASSERT_TRUE(stub->isListening());

        // These replace the fakes for HTTP, social network and adverts. They share the fixture's
        // scheduler, so their delays still move only when a test flushes or advances it.
        platform::Services::setHttp(std::make_unique<platform::QtHttp>(fx.scheduler));
        auto social = std::make_unique<platform::DesktopSocialNetwork>(fx.scheduler);
        social->setProfilePath({}); // named by the start parameter below
        platform::Services::setSocial(std::move(social));
        platform::Services::setAds(std::make_unique<platform::DesktopAds>(fx.scheduler));
        fx.device.appId = "com.example.cards";

        ASSERT_TRUE(dir.isValid());
        QFile perfil(dir.filePath("perfil.json"));
        ASSERT_TRUE(perfil.open(QIODevice::WriteOnly));
        perfil.write(R"({"id":"1001","name":"Ana López","email":"ana@example.org",
                         "friends":{"data":[{"id":"11"},{"id":"12"}]}})");
        // Closing writes out the buffered bytes, so the complete profile is on disk before its
        // path is handed to the app.
        perfil.close();

        // Secret and salt repeat the stub's own. If either differed, the two sides would no longer
        // work from the same values and the checks on refused requests and verified claims would
        // fail.
        Despliegue::aplicar(QVariantMap{{Despliegue::SEMILLA, KEY},
                                        {"SERVER_URL", stub->serverUrl()},
                                        {"fbAppID", "local-app"},
                                        {Despliegue::SECRETO_SERVICIO, SECRETO},
                                        {Despliegue::SALT_RECOMPENSA, SALT}});
        stage = std::make_unique<platform::Stage>();
        ArranqueApp::preparar(*stage, {{ArranqueApp::PARAM_PERFIL, dir.filePath("perfil.json")}});
    }

    void TearDown() override
    {
        // The order matters: the link goes while its peer still exists, and the handler goes
        // before the stage and the servers. Events still pending are run before the base class
        // resets the shared state.
        enlace.reset();
        handler.reset();
        stage.reset();
        stub.reset();
        peer.reset();
        testkit::spinPending();
        MobileFixture::TearDown();
    }

    // What the main view's mobile start does, on a plain main view with a login view.
    Splash::Cliente cliente()
    {
        auto* main = new platform::View("main");
        // The unique_ptr gives the view up and the fixture keeps only a QPointer, which turns null
        // when the view is destroyed. The handler's callback then returns null instead of a
        // dangling pointer.
        login = vistaLogin().release();
        main->addChild(login);
        // Only the view tree is built at once. The lambda runs later, during the start, and that
        // is when the handler comes into being.
        return Splash::Cliente{main, [this] {
                                   const QVariantMap datos = ParametrosInicio::validateMobileVars(
                                       QJsonObject{{"modalidad", "burako"}});
                                   // The options get the game data before the handler is made from
                                   // the same map, so the mode "burako" is in place when the
                                   // server's answer arrives.
                                   Opciones::fromMobileVars(datos);
                                   handler = std::make_unique<MobileHandler>(
                                       MobileHandler::Enlace{[this] { return login.data(); },
                                                             [this](const QString& k) { statuses << k; },
                                                             [this] { conectar(); }},
                                       datos);
                                   handler->setup(); // the login view's UI_READY
                               }};
    }

    // The running game's part: the network dealer's link from the settings.
    void conectar()
    {
        // The handler calls this once the answer has filled the settings. Host, port, seed, user
        // id and password are read at that moment, so an earlier call would build a link from
        // settings not yet filled.
        enlace =
            std::make_unique<BajoNivel>(DatosEnlace{Servidor::host(), quint16(Servidor::puerto()),
                                                    Servidor::semilla(), Usuario::ID(), Usuario::password()});
    }

    // Waits for a condition that depends on real traffic. Each pass flushes the scheduler first,
    // because a reply may queue work there that the condition needs. Flushing does not move the
    // clock, so a retry delay stays pending however long this spins. The result is false if the
    // condition does not hold within the limit.
    bool spin(const std::function<bool()>& cond)
    {
        return testkit::spinUntil(
            [&] {
                fx.scheduler.flush();
                return cond();
            },
            15000);
    }

    // Declared first and so destroyed last of these members; the profile file stays on disk while
    // the others are taken down.
    QTemporaryDir dir;
    std::unique_ptr<testkit::ScriptedPeer> peer;
    std::unique_ptr<testkit::StartParamsStub> stub;
    std::unique_ptr<platform::Stage> stage;
    QPointer<platform::View> login;
    std::unique_ptr<MobileHandler> handler;
    std::unique_ptr<BajoNivel> enlace;
    QStringList statuses;
};

TEST_F(ArranqueAppTest, theInstalledAppStartsFromTheSplashToTheGameServerLogin)
{
    // The script is laid down before the app starts, so the peer is ready whenever the link
    // connects: it expects code "0" and answers "0" with "OK".
    peer->waitConnection().expect("0").send("0", {"OK"});
    Splash* splash = ArranqueApp::iniciar(*stage, [this] { return cliente(); });
    fx.scheduler.flush();
    ASSERT_TRUE(handler);
    // The splash is hidden, not deleted, when the client takes over, so the pointer can still be
    // read here.
    EXPECT_FALSE(splash->isVisible());

    // No token is held: the user taps the social login button.
    ASSERT_TRUE(spin([&] { return login->child("botonFacebook")->isVisible(); }));
    // The next request is made to fail, which sends the start through its retry path before it
    // succeeds.
    stub->failNext(1);
    testkit::click(login->child("botonFacebook"));
    // Both conditions are needed: the stub counts the request on arrival, while the handler still
    // treats it as running until the failed answer gets back.
    ASSERT_TRUE(spin([&] { return stub->requests().size() == 1 && !handler->pedidoEnCurso(); }));
    EXPECT_EQ(statuses.last(), "pedidoFallado");
    // The first retry waits 1000 on the manual clock. At 999 there is still one request, and one
    // step more releases the second without another tap.
    fx.scheduler.advance(999);
    EXPECT_EQ(stub->requests().size(), 1);
    fx.scheduler.advance(1);
    ASSERT_TRUE(spin([&] { return enlace != nullptr; }));

    // This is the retried request; the failed one stands before it in the list.
    const QJsonObject enviado = stub->requests().last();
    EXPECT_EQ(enviado.value("idJugador").toString(), "1001");
    // The first word of "Ana López" becomes the first name, and the two friend ids are joined with
    // a comma.
    EXPECT_EQ(enviado.value("first_name").toString(), "Ana");
    EXPECT_EQ(enviado.value("amigos").toString(), "11,12");
    EXPECT_EQ(enviado.value("token").toString(), "desktop-1001");
    // The failure ordered with failNext is not counted as a refusal, so zero means that neither
    // request was rejected for its contents.
    EXPECT_EQ(stub->refused(), 0);
    EXPECT_EQ(Opciones::modalidad(), "burako");
    EXPECT_EQ(Servidor::puerto(), peer->port());
    EXPECT_EQ(Ranking::getRankingGlobal()->size(), 4);

    ASSERT_TRUE(spin([&] { return peer->done(); }));
    const auto mensajes = peer->messages();
    ASSERT_FALSE(mensajes.isEmpty());
    EXPECT_EQ(mensajes[0].code, "0");
    // The size is asserted before indexing, since the checks below read positions 1 and 2.
    ASSERT_GE(mensajes[0].args.size(), 3);
    EXPECT_EQ(mensajes[0].args[1], "1001");
    // The stub works out its answer for the same request again, so this comparison relies on equal
    // requests getting equal passwords.
    EXPECT_EQ(mensajes[0].args[2], stub->answerFor(enviado).value("passwordWeb").toString());
}

TEST_F(ArranqueAppTest, aWatchedVideoIsClaimedAtTheEndpointWithAVerifierItAccepts)
{
    ArranqueApp::iniciar(*stage, [this] { return cliente(); });
    fx.scheduler.flush();
    ASSERT_TRUE(spin([&] { return login->child("botonFacebook")->isVisible(); }));
    testkit::click(login->child("botonFacebook"));
    // The link exists only after the settings have arrived, and the advert id and the user id used
    // below depend on them.
    ASSERT_TRUE(spin([&] { return enlace != nullptr; }));

    // The lobby's set-up starts the adverts; the table's tear-down offers the video.
    auto* lobby = new platform::View("lobby");
    stage->add(lobby);
    AdsManager::init(Opciones::AdMob_ID(), stage.get());
    fx.scheduler.flush();
    ASSERT_TRUE(AdsManager::recompensaListo());
    AdsManager::offerV4VC(lobby);
    // A null window ends the test here, before it is searched for the accept button.
    ASSERT_NE(AdsManager::ventanaOferta(), nullptr);
    auto* aceptar = AdsManager::ventanaOferta()->findDescendant("botonAceptar");
    ASSERT_NE(aceptar, nullptr);
    EXPECT_TRUE(testkit::click(aceptar));
    fx.scheduler.flush();
    auto* ads = dynamic_cast<platform::DesktopAds*>(&platform::Services::ads());
    ASSERT_NE(ads->placeholder(), nullptr);
    // The placeholder stands in for the video until the whole showing time has passed on the
    // manual clock; then it goes and the claim is sent.
    fx.scheduler.advance(platform::limits::DESKTOP_AD_SHOW_MS);
    EXPECT_EQ(ads->placeholder(), nullptr);
    // The claim travels over real HTTP, so advancing the scheduler alone would not bring it to the
    // stub.
    ASSERT_TRUE(spin([&] { return stub->claims().size() == 1; }));
    EXPECT_TRUE(stub->claims()[0].verified);
    EXPECT_EQ(stub->claims()[0].fields.value("custom_id"), "1001");
    // The game in the query is the application id set on the fake device in SetUp.
    EXPECT_EQ(stub->claims()[0].target, "/reward?game=com.example.cards");
}
