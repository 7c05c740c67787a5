#pragma once

#include "UI/Login.h"
#include "core/RaizJuego.h"
#include "platform/View.h"

#include <QJsonValue>
#include <QMap>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <memory>

class Factory;
class FondoFijo;
class Juego;
class MobileHandler;

namespace platform {
class Assets;
}

// The client's main view and single instance. It starts the client (the web start from the page's
// parameters, or the installed app's start from its packaged game data), fills the settings,
// requests the language file and shows the login screen; when the login view announces UI_READY
// it registers the factory of the game mode's family and creates the running game. It also
// restarts the client in place and changes the room.
//
// Two screens: "Loader" (from creation until the settings are read, and at the start of every
// restart) and "Login", which holds the lobby shell ("lobby") and the login view ("login"), both
// made anew at every entry.
class Main : public platform::View, public RaizJuego {
    Q_OBJECT
public:
    static constexpr auto UI_READY = "Main.UI_READY";
    static constexpr auto PANTALLA_LOADER = "Loader";
    static constexpr auto PANTALLA_LOGIN = "Login";
    // The installed app's packaged game data.
    static constexpr auto ARCHIVO_DATOS_JUEGO = ":/app/gamedata.json";
    // The deployment setting that names the hosting page's room-change function.
    static constexpr auto FUNCION_CAMBIO_SALA = "funcionCambioSala";

    explicit Main(platform::View* parent = nullptr);
    ~Main() override;

    // The single main view; null while there is none.
    static Main* getInstance();
    // Registers the views the scenes create by name ("Logout") in the asset library.
    static void registrarVistas(platform::Assets& assets);

    // The client module has finished loading: the web build starts with the page's parameters,
    // iOS with the mobile start; the installed app elsewhere waits for its launcher.
    void alCargarModulo();

    // ---- web start ----
    // Runs once per client life; later calls change nothing.
    void startGame(const QVariantMap& parametros);
    static QVariantMap& validateStartVars(QVariantMap& vars);
    static QVariantMap validateMobileVars(const QJsonValue& datos);

    // ---- installed app ----
    void loadMobileGame();
    // Fills the options from the game data, requests the language file and makes the mobile
    // handler (kept across restarts), which on UI_READY runs the social login and the
    // start-parameter request and then calls onUIReady itself.
    void mobileStartGame(const QVariantMap& datosJuego);
    void onMobileUIReady(const platform::Event& e);
    MobileHandler* mobileHandler() const;

    // ---- the game ----
    // The game-mode table: a mode's family factory and its class name. The executable, the one
    // place that knows every family, installs it before the first start.
    struct Modalidades {
        std::unique_ptr<Factory> (*crear)(const QString& modalidad) = nullptr;
        QString (*nombre)(const QString& modalidad) = nullptr;
    };
    static void setModalidades(Modalidades tabla);
    // Registers the factory of the current game mode (none without a game-mode table).
    void setupFactory();
    // From UI_READY (the listener removes itself) or called directly by the mobile handler: the
    // factory, then a new running game. A start whose settings cannot connect (no user id or
    // password, no host, key or port) shows why on the login view instead.
    void onUIReady(const platform::Event* e = nullptr);
    // The full restart (the goodbye view's reconnect button).
    void reload();
    void reloadImpl(bool completo) override;
    // The room becomes the current one (as its position in the room list, which picks the port)
    // and the client restarts in place. An id the room list does not hold is refused (false).
    bool gotoSala(const QString& sala) override;
    // Whether the room list holds the room id.
    static bool salaConocida(const QString& sala);
    // The web build's room change through the hosting page: its room-change function (named by
    // the deployment) is called with the room id as its only argument, for a known room only.
    bool pedirCambioSalaAPagina(const QString& sala);
    void rescale();

    // Why a start cannot connect (nothing when it can), as lines of the login view.
    static QList<Login::Linea> errorInicio();

    platform::View* vistaRaiz() override { return this; }
    QString pantalla() const { return pantalla_; }
    // The login view, which stores itself here just before it announces UI_READY.
    Login* login() const;
    void setLogin(Login* vista);
    FondoFijo* lobby() const;
    Juego* juego() const;
    bool started() const { return started_; }

private:
    void mostrarLoader();
    void mostrarLogin();
    void quitarPantallaLogin();
    void escucharUIReady(bool movil);
    void alUIReady(const platform::Event& e);

    QString pantalla_;
    QPointer<Juego> juego_;
    QPointer<Login> login_;
    QPointer<MobileHandler> mobileHandler_;
    bool started_ = false;
    bool escuchaMovil_ = false;
};
