#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// The start options: game mode, language and language list, web addresses, stakes and fees,
// advert ids, version. One holder behind static accessors; reading it before it is filled throws
// std::logic_error("Opciones no configuradas!"). The platform facts (isApp, isIOS, isAndroid) do
// not need the holder.
class Opciones {
public:
    static constexpr auto NO_CONFIGURADAS = "Opciones no configuradas!";
    static constexpr auto VERSION_WEB = "WEB_0.0.1";
    // Base name of the language files packaged with the app.
    static constexpr auto BASE_IDIOMAS_APP = "idioma";
    static constexpr auto MEDALLON_APP = "medallon.png";
    // Title colours of the first and second team in the trick-game score tables.
    static constexpr unsigned ROJO = 0xDE221A;
    static constexpr unsigned AZUL = 0x2FB6E8;

    // Prices of lives (server answer 496).
    struct PreciosVidas {
        int one = 0;
        int full = 0;
    };

    // Fills the holder from the validated start parameters, making it when there is none (an
    // existing one keeps the language base and list it already holds).
    static void fromStartVars(const QVariantMap& vars);
    // A new holder from the validated game data of the installed app.
    static void fromMobileVars(const QVariantMap& datos);
    // Opens the store address found by the update check; the new-version window's button.
    static void Upgrade();
    static bool configurado();
    // Drops the holder (tests, shutdown).
    static void reiniciar();

    static QString idioma();
    static void setIdioma(const QString& codigo);
    static QString modalidad();
    static QString xmlIdiomas();
    static QString listaIdiomas();
    static QString urlAnimaciones();
    static QString urlRanking();
    static QString rewardVideoURL();
    static QString AdMob_ID();
    static QString gameName();
    // Entry 0 the interstitial unit, entry 1 the rewarded-video unit (either may be missing).
    static QStringList getAds();
    static int rozamiento();
    static int rozamientoGrande();
    static int apuestaBase();
    static QStringList multiplicadorPuntos();
    static QString version();
    static bool needsUpdate();
    static QString PackageName();
    static QString SERVER_URL();
    static QString FACEBOOK_APP_ID();
    static PreciosVidas tipoCambioVidas();
    static void setTipoCambioVidas(PreciosVidas precios);
    static double costoCambioNick();
    static void setCostoCambioNick(double precio);
    // The operator's web site (deployment setting "urlWeb").
    static QString urlWeb();

    // Platform facts. isApp is set once by the executable (installed-app start) before anything
    // reads it; false in the web build.
    static bool isApp();
    static void setIsApp(bool app);
    static bool isIOS();
    static bool isAndroid();
    // The game's medal: the packaged file on the app, an https address on the game host on the
    // web build (needs the server settings too).
    static QString MedallonUrl();

    // Update check: whether the store's major.minor.patch is newer than the app's.
    static bool necesitaActualizar(const QString& versionTienda, const QString& versionApp);

private:
    static Opciones& datos();
    void tomarVersion(const QVariantMap& vars);

    QString idioma_;
    QString modalidad_;
    QString xmlIdiomas_;
    QString listaIdiomas_;
    QString urlAnimaciones_;
    QString urlRanking_;
    QString rewardVideoURL_;
    QString adMobId_;
    QString gameName_;
    QStringList ads_;
    int rozamiento_ = 0;
    int rozamientoGrande_ = 0;
    int apuestaBase_ = 0;
    QStringList multiplicadorPuntos_;
    QString version_ = QString::fromLatin1(VERSION_WEB);
    bool needsUpdate_ = false;
    QString storeUrl_;
    QString packageName_;
    QString serverUrl_;
    QString facebookAppId_;
    PreciosVidas tipoCambioVidas_;
    double costoCambioNick_ = 0;

    static std::unique_ptr<Opciones> instancia_;
    static bool isApp_;
};
