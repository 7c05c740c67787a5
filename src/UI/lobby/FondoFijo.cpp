#include "UI/lobby/FondoFijo.h"

#include "UI/Idioma.h"
#include "UI/LoginArte.h"
#include "UI/Medallon.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/lobby/AvisoProblemasConexion.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/CrearMesa.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "UI/lobby/Saldo.h"
#include "UI/ventanas/Ventana.h"
#include "UI/ventanas/VentanaGrande.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/formatAmount.h"
#include "platform/DeviceFacts.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/TopWindows.h"
#include "platform/ViewEvents.h"

#include <QPainter>

using platform::TextField;
using platform::View;

namespace {
// The welcome panel keeps to the left of the table list.
constexpr QRectF PANEL(10, 175, 196, 250);
constexpr QPointF CENTRO_MEDALLON(108, 175);
constexpr QPointF POS_LISTA_MESAS(218, 96);
constexpr QPointF POS_SALDO(14, 40);
const QColor CREMA(0xF4, 0xEE, 0xDC);
const QColor ORO(0xE8, 0xC0, 0x5A);
// The table error balloon shows this long.
constexpr int MS_ERROR_MESA = 4000;

TextField* texto(View* parent, const QString& nombre, const QRectF& caja, int tamanio, const QColor& color)
{
    auto* t = new TextField(nombre, parent);
    t->setPos(caja.topLeft());
    t->setSize(caja.width(), caja.height());
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setAlign(Qt::AlignHCenter);
    t->setFontSize(tamanio);
    t->setTextColor(color);
    return t;
}

// The room's name as the room list holds it, or its id when the list has no name for it.
QString nombreSala()
{
    if (!Servidor::configurado())
        return {};
    const QString sala = Servidor::salaActual();
    const QStringList pares = Servidor::salas();
    bool ok = false;
    const int i = sala.toInt(&ok) - 1;
    if (ok && i >= 0 && 2 * i + 1 < pares.size())
        return pares.at(2 * i + 1);
    return sala;
}
} // namespace

FondoFijo::FondoFijo(View* parent) : View(QStringLiteral("lobby"), parent)
{
    construir();
    for (View* v : childViews())
        if (v->name() != QLatin1String("fondoLobby") && v != aviso_ && v != mantenimiento_ && v != errorMesa_)
            paginaLobby_ << v;
    mesaLayout_ = new LayoutJuegoGral();
    addChildAt(mesaLayout_, 1);
    Idioma::registrar(this, &FondoFijo::etiquetar);
}

VistaMesa* FondoFijo::mesaLayout()
{
    return mesaLayout_;
}

FondoFijo::~FondoFijo() = default;

Ventana* FondoFijo::cartel() const
{
    return cartel_;
}

void FondoFijo::construir()
{
    auto* fondo = new View(QStringLiteral("fondoLobby"), this);
    fondo->setPainter(LoginArte::escenario(), [](QPainter& p) {
        LoginArte::dibujarFondo(p, LoginArte::escenario());
        LoginArte::dibujarPanel(p, PANEL);
    });
    LoginArte::crearMarcoMedallon(this, CENTRO_MEDALLON);
    auto* medallon = add(new Medallon());
    medallon->setPos(CENTRO_MEDALLON - QPointF(Medallon::LADO / 2, Medallon::LADO / 2));
    saludo_ = texto(this, QStringLiteral("saludo"),
                    QRectF(PANEL.left() + 10, PANEL.top() + 78, PANEL.width() - 20, 56), 20, ORO);
    datos_ = texto(this, QStringLiteral("datos"),
                   QRectF(PANEL.left() + 10, PANEL.top() + 140, PANEL.width() - 20, 100), 15, CREMA);
    platform::TextFormat formato = datos_->defaultFormat();
    formato.leading = 10;
    datos_->setDefaultFormat(formato);
    mantenimiento_ = texto(this, QStringLiteral("mensajeMantenimiento"), QRectF(175, 120, 400, 30), 15, ORO);
    mantenimiento_->setVisible(false);
    errorMesa_ = texto(this, QStringLiteral("globoDialogoError1"), QRectF(175, 440, 400, 46), 15, CREMA);
    errorMesa_->setBackground(QColor(0x5A, 0x1E, 0x16, 220));
    errorMesa_->setVisible(false);
    construirMesas();
}

// The lobby page's table views, hosted here until the lobby page holds them.
void FondoFijo::construirMesas()
{
    contenedorMesas_ = new ContenedorMesas(this);
    contenedorMesas_->setPos(POS_LISTA_MESAS);
    saldo_ = new Saldo(this);
    saldo_->setPos(POS_SALDO);
    crearMesa_ = new CrearMesa(this);
    aviso_ = new AvisoProblemasConexion(this);
    contenedorMesas_->addEventListener(QString::fromLatin1(ContenedorMesas::EVENT_MOSTRAR_CREAR_MESA), this,
                                       [this](const platform::Event&) { crearMesa_->mostrar(); });
}

void FondoFijo::etiquetar()
{
    refrescar();
    if (mantenimiento_->isVisible())
        mantenimiento_->setText(Idioma::getEtiqueta("aviso"));
}

void FondoFijo::registerSaldo()
{
    saldo_->registerSaldo();
    if (usuario_)
        usuario_->removeListenersOf(this);
    usuario_ = Usuario::configurado() ? Usuario::jugador() : nullptr;
    if (usuario_)
        usuario_->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                                   [this](const platform::Event&) { refrescar(); });
    refrescar();
}

void FondoFijo::refrescar()
{
    if (!usuario_) {
        saludo_->setText({});
        datos_->setText({});
        return;
    }
    // The nickname is the player's own text: plain, never markup.
    saludo_->setText(
        Idioma::reemplazar(Idioma::getEtiqueta("bienvenido"), QStringLiteral("$1"), usuario_->nickname()));
    QStringList lineas;
    lineas << Idioma::getEtiqueta("saldo") + QStringLiteral(": ") + formatAmount(usuario_->saldo());
    lineas << Idioma::getEtiqueta("sala") + QStringLiteral(": ") + nombreSala();
    if (frame_ == 10 && mesa_)
        lineas << Idioma::getEtiqueta("enMesa") + QStringLiteral(": ") + mesa_->nombre();
    datos_->setText(lineas.join(u'\n'));
}

void FondoFijo::agregarArriba(View* v)
{
    // Above whatever covers the stage now (the login view too), not only above the shell.
    platform::addOnTop(v, this);
}

void FondoFijo::informarErrorConectar(std::function<void()> alAceptar)
{
    auto* ventana = new Ventana();
    ventana->setearTipoVentana(Ventana::ERROR_CONECTAR);
    ventana->botonAceptar()->addEventListener(platform::ViewEvents::CLICK, this,
                                              [alAceptar](const platform::Event&) {
                                                  if (alAceptar)
                                                      alAceptar();
                                              });
    agregarArriba(ventana);
}

void FondoFijo::informarProblemasConexion()
{
    aviso_->bringToFront();
    aviso_->problemasConexion();
}

void FondoFijo::informarConexonRestablecida()
{
    aviso_->bringToFront();
    aviso_->restablecidaConexion();
}

void FondoFijo::informarReconexionAltoNivel(std::function<void()> alReconectar)
{
    if (huboReconexion_)
        return;
    huboReconexion_ = true;
    alReconectar_ = std::move(alReconectar);
    auto* ventana = new Ventana();
    ventana->setearTipoVentana(Ventana::RECONEXION_ALTO_NIVEL);
    ventana->botonGrande()->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                             [this](const platform::Event&) {
                                                 if (cartel_)
                                                     cartel_->cerrarVentana();
                                                 cartel_ = nullptr;
                                                 if (auto fn = std::exchange(alReconectar_, {}))
                                                     fn();
                                             });
    cartel_ = ventana;
    segundos_ = SEGUNDOS_RECONEXION;
    escribirCuenta();
    agregarArriba(ventana);
    if (!Opciones::isApp())
        platform::Services::device().setFullScreen(false);
    cuenta_ = platform::Services::scheduler().every(
        1000, [this] { tickReconexion(); }, this);
}

void FondoFijo::escribirCuenta()
{
    if (cartel_)
        cartel_->descripcion()->setText(Idioma::getEtiqueta("laConexionTrataraDeReestablecerseEn") +
                                        QStringLiteral("... ") + QString::number(segundos_));
}

void FondoFijo::tickReconexion()
{
    if (segundos_ > 0) {
        --segundos_;
        escribirCuenta();
        return;
    }
    // The count is over: the window, if the user left it up, goes and the client restarts.
    platform::Services::scheduler().cancel(cuenta_);
    if (cartel_) {
        cartel_->cerrarVentana();
        cartel_ = nullptr;
        if (auto fn = std::exchange(alReconectar_, {}))
            fn();
    }
}

void FondoFijo::avisoChatSuspendido(int dias)
{
    auto* notice = new VentanaGrande();
    notice->setearTipoVentana(VentanaGrande::AVISO_CHAT_SUSPENDIDO, {}, dias);
    ventanaGrande_ = notice;
    agregarArriba(notice);
}

void FondoFijo::setCartelMantenimiento(bool visible)
{
    mantenimiento_->setText(Idioma::getEtiqueta("aviso"));
    mantenimiento_->setVisible(visible);
}

bool FondoFijo::cartelMantenimiento() const
{
    return mantenimiento_->isVisible();
}

void FondoFijo::informarFormatoIncorrecto()
{
    errorMesa_->setText(Idioma::getError("formatoIncorrecto"));
    errorMesa_->setVisible(true);
    platform::Scheduler& reloj = platform::Services::scheduler();
    reloj.cancel(ocultarError_);
    ocultarError_ = reloj.callLater(
        MS_ERROR_MESA, [this] { errorMesa_->setVisible(false); }, this);
}

void FondoFijo::irAVistaMesa()
{
    frame_ = 10;
    refrescar();
}

void FondoFijo::jugar(Mesa* mesa)
{
    contenedorMesas_->jugar();
    crearMesa_->esconder();
    mesa_ = mesa;
    frame_ = 10;
    refrescar();
    // Until the lobby scene builds the table area, the first table does.
    if (!mesaLayout_->layoutParticular() && Factory::registrada())
        mesaLayout_->setupLayout();
    for (View* v : std::as_const(paginaLobby_))
        v->setVisible(false);
    mesaLayout_->setUp(mesa);
}

void FondoFijo::dejoDeJugar()
{
    contenedorMesas_->dejoDeJugar();
    mesa_ = nullptr;
    frame_ = 1;
    refrescar();
    mesaLayout_->tearDown();
    for (View* v : std::as_const(paginaLobby_))
        v->setVisible(true);
}

void FondoFijo::initListaMesas()
{
    contenedorMesas_->init();
}

void FondoFijo::agregarMesa(Mesa* mesa)
{
    contenedorMesas_->agregarMesa(mesa);
}

void FondoFijo::mesaCerrada(Mesa* mesa)
{
    contenedorMesas_->mesaCerrada(mesa);
}

void FondoFijo::cargarValoresCrearMesa()
{
    if (MesaRules::registradas())
        crearMesa_->crearMesaGral()->setPuntosTag(MesaRules::instance().etiquetaPuntos());
    crearMesa_->cargarValores();
}
