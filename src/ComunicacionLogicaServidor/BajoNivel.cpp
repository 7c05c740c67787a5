#include "ComunicacionLogicaServidor/BajoNivel.h"

#include "ComunicacionLogicaServidor/LimitesEnlace.h"
#include "ComunicacionLogicaServidor/MensajeTexto.h"
#include "ComunicacionLogicaServidor/Trama.h"
#include "platform/Log.h"
#include "platform/Services.h"

#include <QPointer>
#include <QTcpSocket>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr QLatin1StringView CODIGO_LOGIN{"0"};
constexpr QLatin1StringView CODIGO_LOGOUT{"3"};
constexpr QLatin1StringView ARGUMENTO_FIN{"fin"};

constexpr QLatin1StringView REPORTE_HUECO{"nuevoRecibido > esperado"};
constexpr QLatin1StringView REPORTE_REPETIDO{"nuevoRecibido < esperado"};
constexpr QLatin1StringView REPORTE_BUFFER{"Problemas con el buffer"};
constexpr QLatin1StringView REPORTE_REANUDADO{"Logro reconectar satisfactoriamente paso a activar el ping."};
constexpr QLatin1StringView REPORTE_PINGS{"RECONECTA POR PINGS"};
constexpr QLatin1StringView ERROR_BUFFER{
    "El buffer del cliente tiene menos mensajes de los que necesita enviar al servidor"};
constexpr QLatin1StringView ERROR_NO_RECONOCIDO{"Mensaje no reconocido por el cliente"};

// Pings sent without an answer before the next silent tick reconnects.
constexpr int MAX_PINGS_SIN_RESPUESTA = 2;

platform::Scheduler& reloj()
{
    return platform::Services::scheduler();
}

// A frame of megabytes passes through several buffers of its size. The allocator keeps the room
// they leave for later, fragmented among smaller blocks, so a stream of large frames would raise
// the resident memory for good; after one the free room goes back to the system.
class DevolverMemoria {
public:
    void tras(qsizetype bytes) { grande_ = grande_ || bytes >= LimitesEnlace::TRAMA_GRANDE_BYTES; }
    ~DevolverMemoria()
    {
#if defined(__GLIBC__)
        if (grande_)
            malloc_trim(0);
#endif
    }

private:
    bool grande_ = false;
};

} // namespace

BajoNivel::BajoNivel(const DatosEnlace& datos, QObject* parent)
    : ManejoComunicacion(parent), numIntentos(LimitesEnlace::CANT_MAX_INTENTOS),
      intentosPerdidas(LimitesEnlace::INTENTOS_PERDIDAS)
{
    urlHost = datos.host;
    puerto = datos.puerto;
    semilla = datos.semilla;
    idJug = datos.idJug;
    pass = datos.pass;
    reLogin();
}

// A listener may destroy the link from inside one of the socket's own signals, so the socket is
// never deleted on the spot.
BajoNivel::~BajoNivel()
{
    if (!socket_)
        return;
    socket_->disconnect(this);
    socket_->setParent(nullptr);
    socket_->abort();
    socket_->deleteLater();
}

// ---- sending ----

void BajoNivel::EnviarMensaje(const QString& codigo, const QStringList& argumentos)
{
    if (terminado_) {
        qCDebug(lcNet) << "message" << codigo << "not sent: the link is closed";
        return;
    }
    QString texto = MensajeTexto::armar(codigo, argumentos);
    if (codigo != MensajeTexto::CODIGO_REPORTE)
        qCDebug(lcNet).noquote() << ">>>>>" << MensajeTexto::paraDiagnostico(codigo, argumentos);
    if (texto.isEmpty())
        texto = MensajeTexto::TEXTO_MENSAJE_VACIO;
    SendMsg(encriptar(texto));
}

void BajoNivel::SendMsg(const QString& payload)
{
    ++ultimo_enviado;
    if (MensajesEnviados.size() > size_t(LimitesEnlace::largo_buffer_mensajes))
        MensajesEnviados.pop_front();
    MensajesEnviados.push_back({ultimo_enviado, payload});
    if (permitidoEnviar)
        escribir(Trama::datos(ultimo_enviado, payload));
}

void BajoNivel::reenviar(const MensajeEnviado& entrada)
{
    if (permitidoEnviar)
        escribir(Trama::datos(entrada.numero, entrada.msg));
}

void BajoNivel::reportar(const QString& texto)
{
    EnviarMensaje(MensajeTexto::CODIGO_REPORTE, {texto});
}

void BajoNivel::Login()
{
    permitidoEnviar = true;
    EnviarMensaje(CODIGO_LOGIN, datosLogin());
}

void BajoNivel::escribirReanudacion()
{
    escribir(Trama::reanudacion(Identificador, ultimo_recibido));
}

bool BajoNivel::escribir(const QByteArray& trama)
{
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcNet) << "write failed: no open connection";
        return false;
    }
    if (socket_->write(trama) != trama.size()) {
        qCDebug(lcNet) << "write failed:" << socket_->errorString();
        return false;
    }
    return true;
}

// ---- closing ----

void BajoNivel::closeConnection(bool cambioSala)
{
    if (terminado_ || deslogeoVoluntario)
        return;
    const QPointer<BajoNivel> self(this);
    deslogeoVoluntario = true;
    if (!cambioSala)
        escribir(Trama::control('C'));
    EnviarMensaje(CODIGO_LOGOUT, {ARGUMENTO_FIN});
    if (!cambioSala) {
        avisar(ComunicacionEvent::EVENT_TAPA_FINAL);
        if (!self)
            return;
    }
    detenerPing();
    cancelarIntento();
    cancelarEsperaReanudacion();
    soltarSocket(true);
    terminado_ = true;
    deslogeoVoluntario = false;
}

void BajoNivel::cambiarSala()
{
    closeConnection(true);
}

// ---- connection ----

void BajoNivel::reLogin()
{
    if (terminado_ || rendido_)
        return;
    if (numIntentos <= 0) {
        reconexionAltoNivel();
        return;
    }
    --numIntentos;
    conectar();
    programarIntento(LimitesEnlace::ESPERA_REINTENTO_MS);
}

void BajoNivel::conectar()
{
    soltarSocket(false);
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, &BajoNivel::handleConnect);
    connect(socket_, &QTcpSocket::errorOccurred, this, &BajoNivel::handleError);
    connect(socket_, &QTcpSocket::readyRead, this, &BajoNivel::handleReadyRead);
    qCDebug(lcNet) << "connecting to" << urlHost << puerto;
    socket_->connectToHost(urlHost, puerto);
}

// Lets go of the socket: an orderly close still delivers what was written to it; frames that
// arrive on it afterwards are never read.
void BajoNivel::soltarSocket(bool ordenado)
{
    if (!socket_)
        return;
    QTcpSocket* viejo = std::exchange(socket_, nullptr);
    ++generacion_;
    divisor_.limpiar();
    viejo->disconnect(this);
    if (ordenado && viejo->state() == QAbstractSocket::ConnectedState) {
        connect(viejo, &QAbstractSocket::disconnected, viejo, &QObject::deleteLater);
        viejo->disconnectFromHost();
        if (viejo->state() == QAbstractSocket::UnconnectedState)
            viejo->deleteLater();
        return;
    }
    viejo->abort();
    viejo->deleteLater();
}

void BajoNivel::handleConnect()
{
    qCDebug(lcNet) << "connected";
    cancelarIntento();
    if (reconectoBruto) {
        if (intentosPerdidas <= 0) {
            reconexionAltoNivel();
            return;
        }
        --intentosPerdidas;
        reconectoBruto = false;
        escribirReanudacion();
        esperarReanudacion();
        return;
    }
    // The attempts are not refilled here: a server that takes the connection but never answers
    // would otherwise keep the link connecting for ever. Only an answer refills them.
    if (cantidad_reconexiones == 0 || Identificador.isEmpty()) {
        // A first connection starts a new stream: nothing of an earlier one may be replayed into it.
        ultimo_enviado = 0;
        ultimo_recibido = -1;
        MensajesEnviados.clear();
        escribir(Trama::control('I'));
        topePing = 0;
        iniciarPing();
    } else {
        escribirReanudacion();
        esperarReanudacion();
    }
}

void BajoNivel::handleError(QAbstractSocket::SocketError error)
{
    const QString texto = socket_ ? socket_->errorString() : QString();
    if (error == QAbstractSocket::RemoteHostClosedError) {
        // Nothing at once: the ping silence starts the reconnection.
        qCDebug(lcNet) << "the server closed the connection";
        return;
    }
    if (error == QAbstractSocket::SocketAccessError) {
        qCDebug(lcNet) << "connection refused by the network policy:" << texto;
        return;
    }
    qCDebug(lcNet) << "socket error:" << error << texto;
    if (deslogeoVoluntario || terminado_ || rendido_)
        return;
    reconectar();
}

void BajoNivel::handleReadyRead()
{
    const QPointer<BajoNivel> self(this);
    const quint64 generacion = generacion_;
    DevolverMemoria devolver;
    while (socket_ && socket_->bytesAvailable() > 0) {
        divisor_.agregar(socket_->read(LimitesEnlace::TROZO_LECTURA_BYTES));
        while (std::optional<QByteArray> trama = divisor_.siguiente()) {
            devolver.tras(trama->size());
            handleData(*trama);
            if (!self || generacion != generacion_)
                return;
        }
        if (divisor_.excedido()) {
            devolver.tras(LimitesEnlace::MAX_TRAMA_BYTES);
            errorDeProtocolo();
            return;
        }
    }
}

void BajoNivel::reconectar()
{
    qCDebug(lcNet) << "reconnecting";
    permitidoEnviar = false;
    detenerPing();
    cancelarEsperaReanudacion();
    ++cantidad_reconexiones;
    programarIntento(LimitesEnlace::ESPERA_REINTENTO_MS);
    avisar(ComunicacionEvent::EVENT_PROBLEMAS_CONEXION);
}

void BajoNivel::reconexionAltoNivel()
{
    qCDebug(lcNet) << "giving up the connection";
    detenerPing();
    cancelarIntento();
    cancelarEsperaReanudacion();
    cantidad_reconexiones = 0;
    soltarSocket(true);
    rendido_ = true;
    avisar(ComunicacionEvent::EVENT_RECONEXION_ALTO_NIVEL);
}

// A frame beyond every limit: the stream cannot be trusted, so it is dropped and the link
// reconnects and resumes as after a socket error. A server that sends it again on every resume
// would keep the link reconnecting for ever, so each such frame counts as a failed attempt that no
// later answer gives back: after as many as there are attempts the link gives up.
void BajoNivel::errorDeProtocolo()
{
    ++tramasExcedidas_;
    numIntentos = qMin(numIntentos, LimitesEnlace::CANT_MAX_INTENTOS - tramasExcedidas_);
    qCDebug(lcNet) << "frame longer than" << LimitesEnlace::MAX_TRAMA_BYTES << "bytes: reconnecting,"
                   << numIntentos << "attempts left";
    soltarSocket(false);
    reconectar();
}

void BajoNivel::rellenarIntentos()
{
    numIntentos = LimitesEnlace::CANT_MAX_INTENTOS - tramasExcedidas_;
}

// ---- frames ----

void BajoNivel::handleData(const QByteArray& bytes)
{
    llegoMensaje = true;
    ++tramasRecibidas_;
    const Trama trama(bytes);
    const QStringView tipo = trama.tipo();
    if (tipo == u"B") {
        if (trama.tieneCampo(3))
            mensajeRecibido(trama.bytes(3));
        else
            qCDebug(lcNet) << "unnumbered frame without payload skipped";
    } else if (tipo == u"M") {
        recibirDatos(trama);
    } else if (tipo == u"I") {
        recibirIdentificador(trama);
    } else if (tipo == u"R") {
        recibirReanudacion(trama);
    } else if (tipo == u"P") {
        topePing = 0;
    } else if (tipo == u"C" || tipo == u"E") {
        if (!deslogeoVoluntario)
            reconexionAltoNivel();
    } else {
        qCDebug(lcNet) << "unrecognised frame type" << tipo.left(8);
        escribir(Trama::error(ERROR_NO_RECONOCIDO));
    }
}

void BajoNivel::recibirDatos(const Trama& trama)
{
    const qint64 nuevo = Trama::numero(trama.campo(2));
    const qint64 esperado = ultimo_recibido + 1;
    if (nuevo == esperado) {
        ultimo_recibido = nuevo;
        if (trama.tieneCampo(3))
            mensajeRecibido(trama.bytes(3));
        else
            qCDebug(lcNet) << "numbered frame without payload skipped";
    } else if (nuevo > esperado) {
        qCDebug(lcNet) << "numbering gap: got" << nuevo << "expected" << esperado;
        reportar(REPORTE_HUECO);
        soltarSocket(true);
        reconectoBruto = true;
        conectar();
    } else {
        qCDebug(lcNet) << "repeated message" << nuevo << "dropped";
        reportar(REPORTE_REPETIDO);
    }
}

void BajoNivel::recibirIdentificador(const Trama& trama)
{
    Identificador = trama.campo(1).toString();
    cancelarEsperaReanudacion();
    // The server starts a new session, also when it answers a resume this way: both numberings
    // start afresh and nothing of the old session is replayed into the new one.
    ultimo_enviado = 0;
    ultimo_recibido = -1;
    MensajesEnviados.clear();
    cantidad_reconexiones = 0;
    rellenarIntentos();
    Login();
    if (!ping_) {
        topePing = 0;
        iniciarPing();
    }
}

void BajoNivel::recibirReanudacion(const Trama& trama)
{
    permitidoEnviar = true;
    cancelarIntento();
    cancelarEsperaReanudacion();
    const qint64 numero = Trama::numero(trama.campo(2));
    const auto guardado = std::find_if(MensajesEnviados.begin(), MensajesEnviados.end(),
                                       [numero](const MensajeEnviado& m) { return m.numero == numero; });
    if (guardado == MensajesEnviados.end()) {
        escribir(Trama::error(ERROR_BUFFER));
        reportar(REPORTE_BUFFER);
        reconexionAltoNivel();
        return;
    }
    cantidad_reconexiones = 0;
    rellenarIntentos();
    const std::vector<MensajeEnviado> pendientes(std::next(guardado), MensajesEnviados.end());
    for (const MensajeEnviado& m : pendientes)
        reenviar(m);
    reportar(REPORTE_REANUDADO);
    topePing = 0;
    iniciarPing();
    avisar(ComunicacionEvent::EVENT_CONEXION_REESTABLECIDA);
}

// ---- timers ----

void BajoNivel::keepAlive()
{
    if (llegoMensaje) {
        topePing = 0;
        llegoMensaje = false;
        iniciarPing();
        return;
    }
    if (topePing > MAX_PINGS_SIN_RESPUESTA) {
        reportar(REPORTE_PINGS);
        reconectar();
        return;
    }
    escribir(Trama::control('P'));
    ++topePing;
    iniciarPing();
}

void BajoNivel::iniciarPing()
{
    cancelar(ping_);
    ping_ = reloj().callLater(
        LimitesEnlace::TIMER_PING,
        [this] {
            ping_ = 0;
            keepAlive();
        },
        this);
}

void BajoNivel::detenerPing()
{
    cancelar(ping_);
}

void BajoNivel::programarIntento(int ms)
{
    cancelar(intento_);
    intento_ = reloj().callLater(
        ms,
        [this] {
            intento_ = 0;
            reLogin();
        },
        this);
}

void BajoNivel::cancelarIntento()
{
    cancelar(intento_);
}

// The server's answer to a resume is awaited no longer than a silent ping would be, and running out
// of it is handled as ping silence is.
void BajoNivel::esperarReanudacion()
{
    cancelar(esperaReanudacion_);
    esperaReanudacion_ = reloj().callLater(
        LimitesEnlace::ESPERA_REANUDACION_MS,
        [this] {
            esperaReanudacion_ = 0;
            qCDebug(lcNet) << "no answer to the resume";
            reportar(REPORTE_PINGS);
            reconectar();
        },
        this);
}

void BajoNivel::cancelarEsperaReanudacion()
{
    cancelar(esperaReanudacion_);
}

void BajoNivel::cancelar(platform::TimerId& id)
{
    if (id)
        reloj().cancel(id);
    id = 0;
}
