#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace testkit {

// The game server's side of the protocol on 127.0.0.1, for tests and for tools/peer. It speaks the
// real frames and scrambler (its own implementation, so a fault in the client's is not mirrored):
// it answers the identify frame "I###" with a new session id, pings with "P###", and a resume
// "R#id#n#" as told (accept with the last client number it holds and resend its own messages
// after n; start a new session with "I"; ignore it; or name a given number). Its own numbered
// messages count from 0 per session and are kept for resending; every code is written behind the
// prefix character.
//
// A script is a queue of steps run in order: actions run at once, waits (expect a client message,
// a frame type, a connection) complete when what they wait for has arrived since the last wait
// that completed. Steps added while the queue is empty run at once, so a test can also drive the
// peer step by step. Everything received is recorded.
class ScriptedPeer : public QObject {
    Q_OBJECT
public:
    enum class Resume { Accept, NewSession, Ignore, Number };

    // One received frame, or a connection event (type "open" or "closed").
    struct Frame {
        int connection = 0; // 1 for the first connection accepted
        QString type;
        QString raw;           // the frame text
        qint64 number = -1;    // "M": the client's number
        QString text;          // "M": the message text
        QString code;          // "M": the code
        QStringList args;      // "M": the arguments
        bool repeated = false; // "M": a number already held (a resend)
    };

    explicit ScriptedPeer(QString key, QObject* parent = nullptr);
    ~ScriptedPeer() override;

    bool listen(quint16 port = 0);
    quint16 port() const;
    QString key() const { return key_; }
    void setPrefix(QChar prefix) { prefix_ = prefix; }
    // Receives one line for everything sent and received (the login password masked).
    void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }

    // ---- steps ----
    ScriptedPeer& expect(const QString& code);
    ScriptedPeer& expect(const QString& code, const QStringList& args);
    ScriptedPeer& expectFrame(const QString& type);
    ScriptedPeer& waitConnection();
    // A numbered message: the code behind the prefix, then the arguments.
    ScriptedPeer& send(const QString& code, const QStringList& args = {});
    // A numbered message whose text goes exactly as given (no prefix added).
    ScriptedPeer& sendText(const QString& text);
    ScriptedPeer& sendUnnumbered(const QString& code, const QStringList& args = {});
    ScriptedPeer& sendUnnumberedText(const QString& text);
    // Bytes written as they are; add the terminating zero yourself.
    ScriptedPeer& sendRaw(const QByteArray& bytes);
    // The next `count` numbered messages are numbered and kept, but not written: a gap.
    ScriptedPeer& gap(int count = 1);
    // Writes the last numbered message again under its own number.
    ScriptedPeer& repeatLast();
    ScriptedPeer& drop();
    // Silent: no automatic answer to identify, resume or ping frames.
    ScriptedPeer& silent(bool on = true);
    ScriptedPeer& resumeWith(Resume mode, qint64 number = 0);
    ScriptedPeer& closeFrame();
    ScriptedPeer& errorFrame(const QString& text = {});
    ScriptedPeer& pingFrame();
    // Waits in real time (for the tool; tests use the scheduler instead).
    ScriptedPeer& pause(int ms);
    ScriptedPeer& run(std::function<void()> fn);

    // Appends the steps of a script in the tools/peer format; false (and the line) on an error.
    bool loadScript(const QString& script, QString* error = nullptr);

    // Hands what was written to the current connection over to the system at once.
    void flush();

    bool done() const { return steps_.empty(); }
    int stepsLeft() const { return int(steps_.size()); }
    QString currentStep() const;

    // ---- records ----
    const QList<Frame>& received() const { return received_; }
    // Numbered client messages that were new to the peer, in order.
    QList<Frame> messages() const;
    QStringList codes() const;
    QStringList frameTypes(int connection = 0) const; // 0: every connection
    int count(const QString& type) const;
    int connections() const { return connections_; }
    bool isConnected() const;
    QString sessionId() const { return session_; }
    qint64 lastNumberSent() const { return nextOut_ - 1; }
    qint64 clientNumberHeld() const { return held_; }

    // The scrambler, written here from the protocol's rule and nothing of the client.
    static QString scramble(const QString& text, const QString& key);
    static QString unscramble(const QString& payload, const QString& key);

signals:
    void activity();

private:
    struct Step {
        QString what;
        std::function<bool()> run; // true when done
    };
    struct Sent {
        qint64 number;
        QByteArray frame;
    };
    struct Client {
        QPointer<QTcpSocket> socket;
        int connection;
        QByteArray pending;
    };

    ScriptedPeer& add(QString what, std::function<bool()> run);
    ScriptedPeer& action(QString what, std::function<void()> fn);
    void pump();
    bool consume(const std::function<bool(const Frame&)>& match);

    void onConnection();
    void onRead(Client* client);
    void onFrame(Client* client, const QByteArray& bytes);
    void onMessage(Frame& frame, const QString& payload);
    void onResume(const QStringList& fields);
    void newSession();
    void writeNumbered(const QString& text);
    void writeUnnumbered(const QString& text);
    void write(const QByteArray& frame);
    void record(Frame frame);
    void say(const QString& line) const;
    QString withPrefix(const QString& code, const QStringList& args) const;

    QString key_;
    QChar prefix_ = QLatin1Char('x');
    QTcpServer* server_;
    std::deque<Client> clients_;
    QPointer<QTcpSocket> current_;
    int connections_ = 0;

    std::deque<Step> steps_;
    bool pumping_ = false;
    int cursor_ = 0;
    QList<Frame> received_;

    QString session_;
    int sessions_ = 0;
    qint64 nextOut_ = 0;
    qint64 held_ = 0;
    QList<Sent> outLog_;
    int gapPending_ = 0;
    bool silent_ = false;
    Resume resume_ = Resume::Accept;
    qint64 resumeNumber_ = 0;
    std::function<void(const QString&)> log_;
};

} // namespace testkit
