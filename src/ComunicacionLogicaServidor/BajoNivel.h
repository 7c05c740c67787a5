#pragma once

#include "ComunicacionLogicaServidor/DatosEnlace.h"
#include "ComunicacionLogicaServidor/DivisorTramas.h"
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"
#include "platform/Scheduler.h"

#include <QAbstractSocket>
#include <deque>

class QTcpSocket;
class Trama;

// The socket transport: one TCP connection to the game server of the current room, carrying
// zero-terminated frames. Numbers every outgoing message and keeps the last ones for resending,
// checks the numbering of the server's messages, pings, reconnects by itself and resumes the
// numbered stream; when it cannot, it gives up and raises EVENT_RECONEXION_ALTO_NIVEL. It starts
// connecting when it is created and is never reused after it gave up or was closed. Every delay
// runs through the platform Scheduler.
class BajoNivel : public ManejoComunicacion {
    Q_OBJECT
public:
    explicit BajoNivel(const DatosEnlace& datos, QObject* parent = nullptr);
    ~BajoNivel() override;

    using ManejoComunicacion::EnviarMensaje;
    void EnviarMensaje(const QString& codigo, const QStringList& argumentos) override;
    void closeConnection(bool cambioSala = false) override;
    void cambiarSala() override;

    // Frames handled so far, of every type (diagnostics).
    quint64 tramasRecibidas() const { return tramasRecibidas_; }
    // The number of the last numbered message handled in this session; -1 before the first.
    qint64 ultimoRecibido() const { return ultimo_recibido; }

private:
    struct MensajeEnviado {
        qint64 numero = 0;
        QString msg; // the scrambled payload
    };

    // Connection.
    void reLogin();
    void conectar();
    void soltarSocket(bool ordenado);
    void handleConnect();
    void handleError(QAbstractSocket::SocketError error);
    void handleReadyRead();
    void reconectar();
    void reconexionAltoNivel();
    void errorDeProtocolo();
    void rellenarIntentos();

    // Frames.
    void handleData(const QByteArray& bytes);
    void recibirDatos(const Trama& trama);
    void recibirIdentificador(const Trama& trama);
    void recibirReanudacion(const Trama& trama);
    void Login();
    void SendMsg(const QString& payload);
    void reenviar(const MensajeEnviado& entrada);
    void reportar(const QString& texto);
    void escribirReanudacion();
    bool escribir(const QByteArray& trama);

    // Timers.
    void keepAlive();
    void iniciarPing();
    void detenerPing();
    void programarIntento(int ms);
    void cancelarIntento();
    void esperarReanudacion();
    void cancelarEsperaReanudacion();
    void cancelar(platform::TimerId& id);

    QTcpSocket* socket_ = nullptr;
    DivisorTramas divisor_;
    quint64 tramasRecibidas_ = 0;
    quint64 generacion_ = 0; // grows whenever the socket is let go; frames of an old one are dropped
    platform::TimerId ping_ = 0;
    platform::TimerId intento_ = 0;
    platform::TimerId esperaReanudacion_ = 0;
    bool rendido_ = false;   // gave up: starts nothing more
    bool terminado_ = false; // closed and let go of its socket: does nothing more

    QString Identificador;
    qint64 ultimo_enviado = 0;
    qint64 ultimo_recibido = -1;
    std::deque<MensajeEnviado> MensajesEnviados;
    bool permitidoEnviar = false;
    int numIntentos;
    int tramasExcedidas_ = 0; // frames beyond the limit in the link's life; never forgiven
    int cantidad_reconexiones = 0;
    int topePing = 0;
    bool llegoMensaje = false;
    int intentosPerdidas;
    bool reconectoBruto = false;
    bool deslogeoVoluntario = false;
};
