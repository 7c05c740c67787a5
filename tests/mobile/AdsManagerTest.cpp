/*
 * Checks the life of the app's adverts: start, loading, showing, retrying and claiming a reward.
 * AdsManager asks a recording advert service for loads, and the tests answer with notify, as the
 * service would, so each state change is made by hand. An advert must be loaded before it can be
 * shown or offered, and showing it uses it up. A finished video leads to an HTTP claim, whose time
 * and random number come from replaceable sources. Start parameters and the salt must be in place
 * before init.
 */
#include "MobileFixture.h"
#include "config/ParametrosInicio.h"

#include <QUrlQuery>
#include <cmath>
#include <numbers>

using Kind = platform::Ads::Kind;
using Status = platform::Ads::Status;

// Adverts on the app after the start parameters, with a recording offer window.
class AdsTest : public MobileFixture {
protected:
    static constexpr auto ENDPOINT = "https://pay.example/v4vc";

    void SetUp() override
    {
        MobileFixture::SetUp();
        fx.device.appId = "com.example.cards";
        Despliegue::aplicar(QVariantMap{{Despliegue::SALT_RECOMPENSA, "ABCDEFGHIJ"}});
        // The units are given in order, the interstitial first and the rewarded video second.
        QVariantMap vars{{"modalidadWeb", "conga"},
                         {"adList", "unit-i|unit-r"},
                         {"rewardVideoURL", ENDPOINT},
                         {"idJugadorWeb", "77"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        // Stands in for the offer window: it keeps the view to check who closes it, and the
        // acceptance to call it as the user's click would.
        AdsManager::setAbrirOferta([this](platform::View* donde, std::function<void()> ok) {
            auto* v = new platform::View("oferta", donde);
            ofertas << v;
            aceptar = std::move(ok);
            return v;
        });
    }

    void iniciar() { AdsManager::init("pub-1"); }
    int cargas(Kind k) const
    {
        int n = 0;
        // The comparison adds 1 for a matching kind and 0 otherwise.
        for (const auto& l : fx.ads.loads)
            n += l.kind == k;
        return n;
    }

    platform::View lobby{"lobby"};
    QList<QPointer<platform::View>> ofertas;
    std::function<void()> aceptar;
};

TEST_F(AdsTest, anEmptyPublisherIdOrTheWebBuildNeverStartsTheFacility)
{
    AdsManager::init("");
    // Without a start these calls must be ignored, not begin a load on their own.
    AdsManager::showAd();
    AdsManager::offerV4VC(&lobby);
    AdsManager::loadNextInterstitial();
    EXPECT_TRUE(fx.ads.initIds.isEmpty());
    EXPECT_FALSE(AdsManager::inited());
    EXPECT_TRUE(fx.ads.loads.isEmpty());

    // The publisher ID is valid this time, so the web build alone is what prevents the start.
    Opciones::setIsApp(false);
    AdsManager::init("pub-1");
    EXPECT_TRUE(fx.ads.initIds.isEmpty());
}

TEST_F(AdsTest, initStartsOnceAndLoadsAnInterstitialThenAVideoFromTheirUnits)
{
    iniciar();
    // The second call must change nothing: one ID recorded and two loads, not four.
    iniciar();
    EXPECT_EQ(fx.ads.initIds, QStringList{"pub-1"});
    ASSERT_EQ(fx.ads.loads.size(), 2);
    EXPECT_EQ(fx.ads.loads[0].kind, Kind::Interstitial);
    EXPECT_EQ(fx.ads.loads[0].unitId, "unit-i");
    EXPECT_EQ(fx.ads.loads[1].kind, Kind::RewardedVideo);
    EXPECT_EQ(fx.ads.loads[1].unitId, "unit-r");
}

TEST_F(AdsTest, anInterstitialIsShownOnlyWhenLoadedAndTheNextLoadsWhenItCloses)
{
    iniciar();
    // Asking too early shows nothing and adds no load, because the first one is still on its way.
    AdsManager::showAd();
    EXPECT_TRUE(fx.ads.shows.isEmpty());
    EXPECT_EQ(fx.ads.loads.size(), 2);

    fx.ads.notify(Kind::Interstitial, Status::Loaded);
    AdsManager::showAd();
    // The first call used up the loaded advert, so this one has nothing to show. The next load
    // waits for the close.
    AdsManager::showAd();
    EXPECT_EQ(fx.ads.shows, QList<Kind>{Kind::Interstitial});
    EXPECT_FALSE(AdsManager::interstitialListo());
    fx.ads.notify(Kind::Interstitial, Status::Closed);
    EXPECT_EQ(cargas(Kind::Interstitial), 2);
    EXPECT_EQ(cargas(Kind::RewardedVideo), 1); // still loading: not asked twice
}

TEST_F(AdsTest, theOfferNeedsALoadedVideoAndLeavesOneWindowOpen)
{
    iniciar();
    AdsManager::offerV4VC(&lobby);
    EXPECT_TRUE(ofertas.isEmpty());

    fx.ads.notify(Kind::RewardedVideo, Status::Loaded);
    AdsManager::offerV4VC(&lobby);
    // A second offer closes the first window before it leaves its own, so the lobby never holds
    // two.
    AdsManager::offerV4VC(&lobby);
    ASSERT_EQ(ofertas.size(), 2);
    EXPECT_EQ(ofertas[0]->parentView(), nullptr);
    EXPECT_EQ(ofertas[1]->parentView(), &lobby);
    EXPECT_EQ(AdsManager::ventanaOferta(), ofertas[1].data());

    // Accepting forgets and closes the window, shows the video and clears its ready state.
    aceptar();
    EXPECT_EQ(AdsManager::ventanaOferta(), nullptr);
    EXPECT_EQ(ofertas[1]->parentView(), nullptr);
    EXPECT_EQ(fx.ads.shows, QList<Kind>{Kind::RewardedVideo});
    EXPECT_FALSE(AdsManager::recompensaListo());
}

TEST_F(AdsTest, aFailingLoadIsTriedAgainAfterDoublingWaitsUpToAMinute)
{
    iniciar();
    // The wait doubles from 1 s; after 32 s it would be 64 s and is held at 60 s from then on.
    const QList<int> esperas{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    for (int i = 0; i < esperas.size(); ++i) {
        fx.ads.notify(Kind::Interstitial, Status::LoadFailed);
        fx.scheduler.advance(esperas[i] - 1);
        // The load made by init plus i retries are i + 1. One millisecond before the wait ends
        // there must be no more.
        EXPECT_EQ(cargas(Kind::Interstitial), i + 1) << "attempt " << i << " came early";
        fx.scheduler.advance(1);
        ASSERT_EQ(cargas(Kind::Interstitial), i + 2) << "attempt " << i;
    }
    // A load that succeeds starts the waits again from the first.
    fx.ads.notify(Kind::Interstitial, Status::Loaded);
    AdsManager::showAd();
    fx.ads.notify(Kind::Interstitial, Status::Closed);
    fx.ads.notify(Kind::Interstitial, Status::LoadFailed);
    fx.scheduler.advance(1000);
    // One load from init, eight retries, one after the close and one after the new first wait: 11
    // = 8 + 3.
    EXPECT_EQ(cargas(Kind::Interstitial), int(esperas.size()) + 3);
    EXPECT_EQ(fx.ads.shows, QList<Kind>{Kind::Interstitial});
    EXPECT_EQ(cargas(Kind::RewardedVideo), 1);
}

TEST_F(AdsTest, theRewardIsClaimedWithTheVerifierOverSaltAndFields)
{
    // Fixed sources make the claim repeatable: 900499 ms round down to 900 s, and a random 0.0
    // gives the number 0.
    AdsManager::setFuentes([] { return qint64(900499); }, [] { return 0.0; });
    iniciar();
    fx.ads.notify(Kind::RewardedVideo, Status::Rewarded, 10);
    ASSERT_EQ(fx.http.requests().size(), 1);
    const auto& pedido = fx.http.requests()[0];
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.url.toString(), "https://pay.example/v4vc?game=com.example.cards");
    // The verifier covers salt, player, app, game, time, number and amount, joined without
    // separators: the final 900010 is 900, 0 and 10. A change in the order or in how a number is
    // written changes the hash.
    const platform::FormFields esperados{
        {"custom_id", "77"},
        {"time", "900"},
        {"txnID", "0"},
        {"amount", "10"},
        // sha256 of "ABCDEFGHIJ77com.example.cardsconga900010", computed independently.
        {"verifier", "1601a3ef55058b4c63387632852300ccc1f4b58847f126f0c310b92729b9cfc6"},
    };
    EXPECT_EQ(pedido.fields, esperados);
}

TEST_F(AdsTest, theClaimTimeIsRoundedAndItsNumberStaysBelowPi)
{
    // Half a second rounds up, so 900500 ms become 901. The random value is the largest double
    // below 1, which puts the number as near to pi as it can get.
    AdsManager::setFuentes([] { return qint64(900500); }, [] { return std::nextafter(1.0, 0.0); });
    iniciar();
    fx.ads.notify(Kind::RewardedVideo, Status::Rewarded, 10);
    ASSERT_EQ(fx.http.requests().size(), 1);
    EXPECT_EQ(fx.http.requests()[0].field("time"), "901");
    const double txn = fx.http.requests()[0].field("txnID").toDouble();
    EXPECT_GE(txn, 3.14);
    // Also holds the written form to the limit: digits rounded up in the field could otherwise
    // reach pi.
    EXPECT_LT(txn, std::numbers::pi);
}

TEST_F(AdsTest, withoutTheSaltOrASecureEndpointNoClaimIsSent)
{
    iniciar();
    // A null value removes the salt set up by the fixture, while the endpoint is still good.
    Despliegue::aplicar(QVariantMap{{Despliegue::SALT_RECOMPENSA, QVariant()}});
    fx.ads.notify(Kind::RewardedVideo, Status::Rewarded, 10);
    // The salt returns before the address changes, so the second reward is held back by the plain
    // http address alone. One empty list at the end covers both cases.
    Despliegue::aplicar(QVariantMap{{Despliegue::SALT_RECOMPENSA, "ABCDEFGHIJ"}});
    QVariantMap vars{{"modalidadWeb", "conga"}, {"rewardVideoURL", "http://pay.example/v4vc"}};
    ParametrosInicio::validateStartVars(vars);
    Opciones::fromStartVars(vars);
    fx.ads.notify(Kind::RewardedVideo, Status::Rewarded, 10);
    EXPECT_TRUE(fx.http.requests().isEmpty());
}
