#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace testkit {

// A small HTTP/1.1 server on 127.0.0.1 for tests of the real network code: answers each path
// from a table (404 otherwise), one request per connection, and records what it received.
class LoopbackHttpServer final : public QObject {
    Q_OBJECT
public:
    struct Response {
        Response(int status = 200, QByteArray body = {}, QByteArray contentType = "application/octet-stream")
            : status(status), body(std::move(body)), contentType(std::move(contentType))
        {
        }
        // Without Content-Length: the body ends when the connection closes.
        Response& withoutLength()
        {
            sendLength = false;
            return *this;
        }
        // Announces this Content-Length instead of the real one.
        Response& claiming(qint64 length)
        {
            claimedLength = length;
            return *this;
        }
        Response& redirectingTo(const QByteArray& address)
        {
            location = address;
            return *this;
        }
        static Response never()
        {
            Response r;
            r.silent = true;
            return r;
        }

        int status;
        QByteArray body;
        QByteArray contentType;
        bool sendLength = true;
        qint64 claimedLength = -1;
        bool silent = false; // never answer
        QByteArray location;
    };
    struct Received {
        QByteArray method;
        QByteArray target;                     // path and query as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    // Answers a request from what it carries.
    using Handler = std::function<Response(const Received& request)>;

    // Listens on 127.0.0.1 at `port` (0: any free port).
    explicit LoopbackHttpServer(quint16 port = 0);
    ~LoopbackHttpServer() override;

    bool isListening() const;
    quint16 port() const;
    QUrl url(const QString& pathAndQuery) const;
    // The answer for a path (the query is ignored when matching).
    void route(const QString& path, Response response);
    // The answer for a path made by a handler (it wins over a fixed route of the same path).
    void handle(const QString& path, Handler handler);
    const QList<Received>& received() const { return received_; }

private:
    void onConnection();
    void onData(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Received& request);

    QTcpServer* server_;
    QHash<QString, Response> routes_;
    QHash<QString, Handler> handlers_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<Received> received_;
};

} // namespace testkit
