/*
 * Reads a request from each accepted socket, picks an answer by path and closes the connection
 * after sending it. Bytes gather per socket in buffers_ until the headers and the announced body
 * are complete; only then is the request recorded and passed to respond(). Qt signals drive all of
 * this, so the server's thread needs a running event loop.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace testkit {

LoopbackHttpServer::LoopbackHttpServer(quint16 port) : server_(new QTcpServer(this))
{
    // The outcome of listen() is read through isListening(). With port 0, port() gives the number
    // the system chose, and url() builds on it.
    server_->listen(QHostAddress::LocalHost, port);
    connect(server_, &QTcpServer::newConnection, this, &LoopbackHttpServer::onConnection);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::isListening() const
{
    return server_->isListening();
}

quint16 LoopbackHttpServer::port() const
{
    return server_->serverPort();
}

QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(pathAndQuery));
}

void LoopbackHttpServer::route(const QString& path, Response response)
{
    routes_.insert(path, std::move(response));
}

void LoopbackHttpServer::handle(const QString& path, Handler handler)
{
    handlers_.insert(path, std::move(handler));
}

void LoopbackHttpServer::onConnection()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onData(QTcpSocket* socket)
{
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Received r;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes off
    // below.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    r.method = requestLine.value(0);
    r.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = r.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank-line separator: with headerEnd 60 and Content-Length 5 the request is
    // complete at 69 bytes. Until then each readyRead parses the headers afresh.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    r.body = buffer.mid(headerEnd + 4, length);
    // Cleared before respond(), because closing the socket there can emit disconnected, whose
    // handler removes this buffer and leaves the reference dangling.
    buffer.clear();
    received_.append(r);
    respond(socket, r);
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Received& request)
{
    const QString path = QString::fromUtf8(request.target).section(QLatin1Char('?'), 0, 0);
    const auto handler = handlers_.constFind(path);
    const Response res =
        handler != handlers_.cend() ? (*handler)(request) : routes_.value(path, Response(404, "not found"));
    // Nothing is written and the socket stays open, so the client waits until it gives up.
    if (res.silent)
        return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(res.status) + " Status\r\n";
    out += "Content-Type: " + res.contentType + "\r\n";
    if (res.sendLength)
        out += "Content-Length: " +
               QByteArray::number(res.claimedLength >= 0 ? res.claimedLength : res.body.size()) + "\r\n";
    if (!res.location.isEmpty())
        out += "Location: " + res.location + "\r\n";
    out += "Connection: close\r\n\r\n";
    socket->write(out);
    socket->write(res.body);
    // Closes only once the bytes written above have gone out.
    socket->disconnectFromHost();
}

} // namespace testkit
