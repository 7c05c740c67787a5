#include "UI/Main.h"

#include "UI/Idioma.h"
#include "UI/Login.h"
#include "UI/LoginArte.h"
#include "UI/Logout.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/PanelDatosJugador.h"
#include "UI/ventanas/ColorMesa.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/Juego.h"
#include "core/MobileHandler.h"
#include "core/net/NetDealer.h"
#include "core/scenes/LogoutScene.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/Assets.h"
#include "platform/DeviceFacts.h"
#include "platform/HostPage.h"
#include "platform/Log.h"
#include "platform/PackagedResources.h"
#include "platform/Services.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPainter>

using platform::View;

namespace {
Main* instancia = nullptr;
const QByteArray CLAVE_UI_READY = QByteArrayLiteral("Main.onUIReady");
constexpr QPointF CENTRO_RELOJ_LOADER(375, 305);
} // namespace

Main::Main(View* parent) : View(QStringLiteral("main"), parent)
{
    instancia = this;
    // A login answered with a room redirect moves the client to that room. The restart closes the
    // dealer whose handler is running, so it comes on the next turn of the loop.
    NetDealer::setIrASala([this](const QString& sala) {
        platform::Services::scheduler().callLater(
            0, [this, sala] { gotoSala(sala); }, this);
    });
    // The windows painted in the table colours read the user's preference "mesa"; a lookup of a
    // value not yet held asks the server for it.
    ColorMesa::setConsulta([]() -> std::optional<QString> {
        if (!Usuario::configurado())
            return std::nullopt;
        return Usuario::getMeta(QString::fromLatin1(Usuario::META_MESA));
    });
    mostrarLoader();
}

Main::~Main()
{
    NetDealer::setIrASala({});
    if (juego_) {
        juego_->dispose();
        delete juego_;
    }
    if (instancia == this) {
        instancia = nullptr;
        ColorMesa::setConsulta({});
    }
}

Main* Main::getInstance()
{
    return instancia;
}

void Main::registrarVistas(platform::Assets& assets)
{
    assets.registerView(QLatin1String(LogoutScene::VISTA_DESPEDIDA), [] { return new Logout(); });
    assets.registerView(QLatin1String(TarjetaPerfil::NOMBRE_ASSET), [] { return new PanelDatosJugador(); });
}

void Main::alCargarModulo()
{
    if (!Opciones::isApp())
        startGame(ParametrosInicio::desdeTextos(platform::Services::hostPage().parameters()));
    else if (Opciones::isIOS())
        loadMobileGame();
}

// ---- screens ----

void Main::mostrarLoader()
{
    quitarPantallaLogin();
    pantalla_ = QString::fromLatin1(PANTALLA_LOADER);
    if (child(QStringLiteral("loader")))
        return;
    auto* loader = new View(QStringLiteral("loader"), this);
    loader->setPainter(LoginArte::escenario(),
                       [](QPainter& p) { LoginArte::dibujarFondo(p, LoginArte::escenario()); });
    LoginArte::crearReloj(loader, CENTRO_RELOJ_LOADER, QStringLiteral("reloj"));
    loader->sendToBack();
}

void Main::quitarPantallaLogin()
{
    // A restart may come from a button inside these views: they go on the next turn of the loop.
    for (const char* nombre : {"login", "lobby"}) {
        if (View* v = child(QLatin1String(nombre))) {
            v->removeFromParent();
            v->deleteLater();
        }
    }
}

void Main::mostrarLogin()
{
    if (View* loader = child(QStringLiteral("loader"))) {
        loader->removeFromParent();
        loader->deleteLater();
    }
    quitarPantallaLogin();
    pantalla_ = QString::fromLatin1(PANTALLA_LOGIN);
    // The shell first, under the login view; the login view announces UI_READY once it is added.
    auto* lobby = new FondoFijo();
    addChildAt(lobby, 0);
    auto* vistaLogin = new Login();
    addChildAt(vistaLogin, 1);
}

Juego* Main::juego() const
{
    return juego_;
}

Login* Main::login() const
{
    return login_;
}

void Main::setLogin(Login* vista)
{
    login_ = vista;
}

FondoFijo* Main::lobby() const
{
    return child<FondoFijo>(QStringLiteral("lobby"));
}

// ---- web start ----

QVariantMap& Main::validateStartVars(QVariantMap& vars)
{
    return ParametrosInicio::validateStartVars(vars);
}

QVariantMap Main::validateMobileVars(const QJsonValue& datos)
{
    return ParametrosInicio::validateMobileVars(datos);
}

void Main::startGame(const QVariantMap& parametros)
{
    if (started_)
        return;
    started_ = true;
    QVariantMap vars = parametros;
    validateStartVars(vars);
    Opciones::fromStartVars(vars);
    Servidor::fromStartVars(vars);
    Usuario::fromStartVars(vars);
    escucharUIReady(false);
    mostrarLogin();
    Idioma::getInstance().cambiarIdioma(Opciones::idioma());
    rescale();
}

// ---- installed app ----

void Main::loadMobileGame()
{
    rescale();
    platform::initPackagedResources();
    QJsonValue contenido;
    QFile archivo(QString::fromLatin1(ARCHIVO_DATOS_JUEGO));
    if (archivo.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(archivo.readAll(), &error);
        if (error.error == QJsonParseError::NoError && doc.isObject())
            contenido = doc.object();
        else
            qCWarning(lcStart) << "the packaged game data is not a JSON object; the defaults are used";
    } else {
        qCWarning(lcStart) << "no packaged game data; the defaults are used";
    }
    mobileStartGame(validateMobileVars(contenido));
}

void Main::mobileStartGame(const QVariantMap& datosJuego)
{
    Opciones::fromMobileVars(datosJuego);
    Idioma::getInstance().cambiarIdioma(Opciones::idioma());
    if (!mobileHandler_) {
        MobileHandler::Enlace enlace;
        enlace.login = [this]() -> View* { return login(); };
        enlace.setStatus = [this](const QString& clave) {
            if (Login* vista = login())
                vista->setStatus(clave);
        };
        enlace.onUIReady = [this] { onUIReady(); };
        mobileHandler_ = new MobileHandler(std::move(enlace), datosJuego, this);
    }
    escucharUIReady(true);
    mostrarLogin();
}

MobileHandler* Main::mobileHandler() const
{
    return mobileHandler_;
}

void Main::onMobileUIReady(const platform::Event&)
{
    removeEventListener(QString::fromLatin1(UI_READY), this, CLAVE_UI_READY);
    if (mobileHandler_)
        mobileHandler_->setup();
    else
        qCWarning(lcStart) << "the installed app's start handler is missing";
}

// ---- the game ----

void Main::escucharUIReady(bool movil)
{
    escuchaMovil_ = movil;
    // One listener at a time: a second registration under the same key is ignored.
    addEventListener(
        QString::fromLatin1(UI_READY), this, [this](const platform::Event& e) { alUIReady(e); },
        platform::Hold::Weak, CLAVE_UI_READY);
}

void Main::alUIReady(const platform::Event& e)
{
    if (escuchaMovil_)
        onMobileUIReady(e);
    else
        onUIReady(&e);
}

namespace {
Main::Modalidades& tablaModalidades()
{
    static Main::Modalidades tabla;
    return tabla;
}
} // namespace

void Main::setModalidades(Modalidades tabla)
{
    tablaModalidades() = tabla;
}

void Main::setupFactory()
{
    const QString modo = Opciones::modalidad();
    const Modalidades& tabla = tablaModalidades();
    if (!tabla.crear || !tabla.nombre) {
        qCWarning(lcStart) << "no game-mode table installed: no factory for" << modo;
        return;
    }
    qCDebug(lcStart) << "game mode" << modo << "plays with" << tabla.nombre(modo);
    Factory::registerFactory(tabla.crear(modo));
}

namespace {
// The login view's words for a server setting that cannot connect.
// idioma: etiquetas inicioFaltaServidorJuego inicioClaveInvalida inicioSalaSinPuerto inicioPuertoInvalido
Login::Linea lineaDe(const Servidor::Problema& problema)
{
    QStringList valores;
    for (int n : problema.numeros)
        valores << QString::number(n);
    switch (problema.tipo) {
    case Servidor::Problema::FaltaServidor:
        return {QStringLiteral("inicioFaltaServidorJuego"), valores};
    case Servidor::Problema::ClaveInvalida:
        return {QStringLiteral("inicioClaveInvalida"), valores};
    case Servidor::Problema::SalaSinPuerto:
        return {QStringLiteral("inicioSalaSinPuerto"), valores};
    case Servidor::Problema::PuertoInvalido:
        break;
    }
    return {QStringLiteral("inicioPuertoInvalido"), valores};
}
} // namespace

QList<Login::Linea> Main::errorInicio()
{
    // idioma: etiquetas inicioFaltaUsuario inicioFaltaPassword inicioFaltanDatosServidor
    QList<Login::Linea> problemas;
    if (!Usuario::configurado() || Usuario::ID().isEmpty())
        problemas.append(Login::Linea{QStringLiteral("inicioFaltaUsuario"), {}});
    if (!Usuario::configurado() || Usuario::password().isEmpty())
        problemas.append(Login::Linea{QStringLiteral("inicioFaltaPassword"), {}});
    if (!Servidor::configurado())
        problemas.append(Login::Linea{QStringLiteral("inicioFaltanDatosServidor"), {}});
    else
        for (const Servidor::Problema& p : Servidor::errorConfiguracion())
            problemas.append(lineaDe(p));
    return problemas;
}

void Main::onUIReady(const platform::Event* e)
{
    if (e)
        removeEventListener(QString::fromLatin1(UI_READY), this, CLAVE_UI_READY);
    const QList<Login::Linea> error = errorInicio();
    if (!error.isEmpty()) {
        QStringList claves;
        for (const Login::Linea& l : error)
            claves << l.clave + (l.valores.isEmpty() ? QString() : u' ' + l.valores.join(u' '));
        qCWarning(lcStart).noquote() << "cannot start:" << claves.join(QStringLiteral(", "));
        if (Login* vista = login())
            // idioma: etiquetas errorConfiguracion
            vista->mostrarError(QStringLiteral("errorConfiguracion"), error);
        return;
    }
    setupFactory();
    juego_ = new Juego(*this);
}

void Main::reload()
{
    reloadImpl(true);
}

void Main::reloadImpl(bool completo)
{
    mostrarLoader();
    JugadoresOnline::clear();
    MesasOnline::clear();
    if (NetDealer::hayInstancia())
        NetDealer::instance().closeConnection();
    if (juego_) {
        juego_->dispose();
        juego_->deleteLater();
        juego_ = nullptr;
    }
    escucharUIReady(Opciones::isApp() && completo);
    mostrarLogin();
}

namespace {
// The 1-based position of a room id in the room list, 0 when the list does not hold it.
int posicionSala(const QString& sala)
{
    if (sala.isEmpty() || !Servidor::configurado())
        return 0;
    const QStringList pares = Servidor::salas();
    for (qsizetype i = 0; i + 1 < pares.size(); i += 2)
        if (pares.at(i) == sala)
            return int(i / 2) + 1;
    return 0;
}
} // namespace

bool Main::salaConocida(const QString& sala)
{
    return posicionSala(sala) > 0;
}

bool Main::gotoSala(const QString& sala)
{
    const int posicion = posicionSala(sala);
    if (posicion == 0) {
        qCDebug(lcStart) << "room change to a room not in the room list refused";
        return false;
    }
    // The current room is its position, which picks the port (the ids are the positions in the
    // page's lists; the app's room object has keys of its own).
    Servidor::setSalaActual(QString::number(posicion));
    reloadImpl(false);
    return true;
}

bool Main::pedirCambioSalaAPagina(const QString& sala)
{
    const QString funcion = Despliegue::texto(QLatin1String(FUNCION_CAMBIO_SALA));
    if (funcion.isEmpty() || !salaConocida(sala)) {
        qCDebug(lcStart) << "room change through the page refused";
        return false;
    }
    platform::Services::hostPage().call(funcion, {sala});
    return true;
}

void Main::rescale()
{
    // The stage itself fits the 750 x 610 design to the window, keeping its proportions and
    // centring it; the main view therefore stays at scale 1 in the design's corner.
    setScaleXY(1);
    setPos(0, 0);
}
