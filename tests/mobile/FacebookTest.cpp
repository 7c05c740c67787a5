/*
 * These tests check what sharing, inviting and logging out hand to the social network, as recorded
 * by the fake. The set-up takes a handler through login, request and answer, because the nickname
 * and game name used in the texts come from that answer. Labels serve as templates whose marks $1
 * and $2 are filled with those two values.
 */
#include "HandlerFixture.h"

#include <QUrlQuery>

// Sharing and inviting, after a social login on the app.
class FacebookTest : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Despliegue::aplicar(QVariantMap{{Despliegue::URL_APP_SOCIAL, "https://apps.social.example"}});
        Facebook::setEtiquetas([](const QString& id) {
            // The second template repeats $1 on purpose: only the first occurrence is filled, so
            // the message ends in a literal "$1".
            return id == "estaJugando"     ? QString("$1 juega a $2")
                   : id == "teInvitoJugar" ? QString("$1 te invita a $2 $1")
                                           : id;
        });
        hastaElPedido();
        ASSERT_TRUE(fx.http.reply(SERVICIO, testkit::FakeHttp::ok(RESPUESTA)));
    }
};

TEST_F(FacebookTest, shareOpensTheGamePageWithCaptionDescriptionAndImage)
{
    // The link's caption comes from the label and its image is the medallion, so the "img" and
    // "caption" passed here do not appear in the checked fields. The description is used twice, in
    // the link and as the quote.
    Facebook::share("img", "Gané 3 a 1", "caption", 7);
    ASSERT_EQ(fx.social.shares.size(), 1);
    const QUrl enlace = fx.social.shares[0].link;
    EXPECT_EQ(enlace.adjusted(QUrl::RemoveQuery).toString(), "https://apps.social.example/app-123");
    const QUrlQuery q(enlace);
    EXPECT_EQ(q.queryItemValue("caption", QUrl::FullyDecoded), "Ana juega a Burako");
    EXPECT_EQ(q.queryItemValue("descripcion", QUrl::FullyDecoded), "Gané 3 a 1");
    EXPECT_EQ(q.queryItemValue("imagen", QUrl::FullyDecoded),
              "https://juego.example/imagenes/nuevoMedallon.png");
    EXPECT_EQ(fx.social.shares[0].quote, "Gané 3 a 1");
}

TEST_F(FacebookTest, theInvitationComesOnceByItselfAndOnEveryRequestOfTheUser)
{
    // False marks the automatic invitation, which is sent once however often it is called; true
    // marks the user's own request, which goes out regardless.
    Facebook::inviteFriends(false);
    Facebook::inviteFriends(false);
    ASSERT_EQ(fx.social.gameRequests.size(), 1);
    EXPECT_EQ(fx.social.gameRequests[0].title, "invitarAmigos");
    EXPECT_EQ(fx.social.gameRequests[0].message, "Ana te invita a Burako $1");
    Facebook::inviteFriends(true);
    EXPECT_EQ(fx.social.gameRequests.size(), 2);
}

TEST_F(FacebookTest, theWebBuildNeitherSharesNorInvitesAndItsLogoutOnlyForgetsTheToken)
{
    Opciones::setIsApp(false);
    Facebook::share("img", "d", "c", 0);
    Facebook::inviteFriends(true);
    // The set-up may already have caused logouts, so the count is compared with its earlier value
    // instead of zero.
    const int antes = fx.social.logouts;
    Facebook::logout();
    EXPECT_TRUE(fx.social.shares.isEmpty());
    EXPECT_TRUE(fx.social.gameRequests.isEmpty());
    EXPECT_EQ(fx.social.logouts, antes);
    EXPECT_EQ(Facebook::AuthToken(), "");
}

TEST_F(FacebookTest, withoutASecurePageAddressNothingIsShared)
{
    // The address differs from the set-up's only in its scheme, http instead of https, and that
    // alone stops the share.
    Despliegue::aplicar(QVariantMap{{Despliegue::URL_APP_SOCIAL, "http://apps.social.example"}});
    Facebook::share("img", "d", "c", 0);
    EXPECT_TRUE(fx.social.shares.isEmpty());
}

TEST_F(FacebookTest, aNicknameHoldingAMarkIsWrittenAsItIs)
{
    // Filling $1 first and $2 afterwards over the result would put the game name inside the
    // nickname, giving "AnaBurako te invita a $2 $1". The expected text shows that inserted values
    // are not searched for marks.
    QVariantMap vars{{"idJugadorWeb", "1001"}, {"nickWeb", "Ana$2"}, {"passwordWeb", "pw"}};
    ParametrosInicio::validateStartVars(vars);
    Usuario::fromStartVars(vars);
    Facebook::inviteFriends(true);
    ASSERT_FALSE(fx.social.gameRequests.isEmpty());
    EXPECT_EQ(fx.social.gameRequests.last().message, "Ana$2 te invita a Burako $1");
}
