/*
 * Plays the server's side of a connection from a queue of steps, and answers identify, resume and
 * ping frames by itself. Incoming bytes are cut into frames, recorded in received_, and then
 * pump() runs steps until one has to wait. Waiting steps search the record from a shared cursor,
 * and sending steps write to the newest connection. Numbered messages also stay in outLog_, from
 * which a resume sends them again. New steps, socket events and timers drive the queue, so waiting
 * steps need a running event loop.
 */
#include "ScriptedPeer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace testkit {

namespace {

// Made-up frame types recorded among the real ones, so that a step can wait for a connection in
// the same way as for a frame. frameTypes() filters both out.
const QString OPEN = QStringLiteral("open");
const QString CLOSED = QStringLiteral("closed");

QByteArray terminated(const QString& text)
{
    return text.toUtf8() + '\0';
}

// The login's password never reaches the peer's own log.
QString masked(const QString& code, QStringList args)
{
    // args is a copy, so only the log line is masked; the recorded frame keeps the argument for
    // the steps to compare.
    if (code == QLatin1String("0") && args.size() > 2)
        args[2] = QStringLiteral("***");
    return (QStringList{code} + args).join(QLatin1Char('|'));
}

QString cut(const QString& line)
{
    return line.size() > 300 ? line.left(300) + QStringLiteral("...") : line;
}

} // namespace

ScriptedPeer::ScriptedPeer(QString key, QObject* parent)
    : QObject(parent), key_(std::move(key)), server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &ScriptedPeer::onConnection);
}

ScriptedPeer::~ScriptedPeer() = default;

bool ScriptedPeer::listen(quint16 port)
{
    // Accepts local connections only. With port 0 the system picks a free one, which port() then
    // reports; false means that listening failed.
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 ScriptedPeer::port() const
{
    return server_->serverPort();
}

bool ScriptedPeer::isConnected() const
{
    return current_ && current_->state() == QAbstractSocket::ConnectedState;
}

void ScriptedPeer::flush()
{
    // Pushes out what the socket still buffers. A caller that quits right after the last step
    // needs this, or the final frame may not leave.
    if (current_)
        current_->flush();
}

QString ScriptedPeer::currentStep() const
{
    return steps_.empty() ? QString() : steps_.front().what;
}

// ---- steps ----

ScriptedPeer& ScriptedPeer::add(QString what, std::function<bool()> run)
{
    steps_.push_back({std::move(what), std::move(run)});
    // A step may run before add() returns. A send queued while no client is connected is therefore
    // used up with nothing written, so a script should wait for the connection first.
    pump();
    return *this;
}

ScriptedPeer& ScriptedPeer::action(QString what, std::function<void()> fn)
{
    return add(std::move(what), [fn = std::move(fn)] {
        fn();
        return true;
    });
}

void ScriptedPeer::pump()
{
    // A step can reach pump() again, for example by adding steps. The inner call returns at once
    // and the outer loop picks up the new steps, so no step is started twice.
    if (pumping_)
        return;
    pumping_ = true;
    while (!steps_.empty()) {
        // Copies, because the step may change steps_ while it runs.
        const auto run = steps_.front().run;
        const QString what = steps_.front().what;
        // A step that returns false stays at the front and is tried again on the next pump, so its
        // function must bear being called many times.
        if (!run())
            break;
        steps_.pop_front();
        say(QStringLiteral("step done: ") + what);
    }
    pumping_ = false;
    // Sent after every outer pump, even if no step finished; a listener has to check done()
    // itself.
    emit activity();
}

bool ScriptedPeer::consume(const std::function<bool(const Frame&)>& match)
{
    // The search starts after the last match and moves the cursor only on success. With open, I, M
    // recorded, waiting for the connection moves it to 1 and expecting the message moves it to 3.
    // Frames passed over on the way can't satisfy a later step.
    for (int i = cursor_; i < received_.size(); ++i) {
        if (match(received_[i])) {
            cursor_ = i + 1;
            return true;
        }
    }
    return false;
}

ScriptedPeer& ScriptedPeer::expect(const QString& code)
{
    // Repeated messages don't count, so a message the client sends again after a resume can't
    // satisfy a second expect.
    return add(QStringLiteral("expect ") + code, [this, code] {
        return consume(
            [&](const Frame& f) { return f.type == QLatin1String("M") && !f.repeated && f.code == code; });
    });
}

ScriptedPeer& ScriptedPeer::expect(const QString& code, const QStringList& args)
{
    // The arguments must match in number, order and text.
    return add(QStringLiteral("expect ") + (QStringList{code} + args).join(QLatin1Char('|')),
               [this, code, args] {
                   return consume([&](const Frame& f) {
                       return f.type == QLatin1String("M") && !f.repeated && f.code == code && f.args == args;
                   });
               });
}

ScriptedPeer& ScriptedPeer::expectFrame(const QString& type)
{
    // Unlike expect(), this takes repeated messages too when the type is M.
    return add(QStringLiteral("expect frame ") + type,
               [this, type] { return consume([&](const Frame& f) { return f.type == type; }); });
}

ScriptedPeer& ScriptedPeer::waitConnection()
{
    // Looks for the recorded opening and not for a live socket, so a connection made before this
    // step ran still counts, and each one satisfies a single wait.
    return add(QStringLiteral("wait for a connection"),
               [this] { return consume([](const Frame& f) { return f.type == OPEN; }); });
}

ScriptedPeer& ScriptedPeer::send(const QString& code, const QStringList& args)
{
    return sendText(withPrefix(code, args));
}

ScriptedPeer& ScriptedPeer::sendText(const QString& text)
{
    return action(QStringLiteral("send ") + cut(text), [this, text] { writeNumbered(text); });
}

ScriptedPeer& ScriptedPeer::sendUnnumbered(const QString& code, const QStringList& args)
{
    return sendUnnumberedText(withPrefix(code, args));
}

ScriptedPeer& ScriptedPeer::sendUnnumberedText(const QString& text)
{
    return action(QStringLiteral("send unnumbered ") + cut(text), [this, text] { writeUnnumbered(text); });
}

ScriptedPeer& ScriptedPeer::sendRaw(const QByteArray& bytes)
{
    // The bytes go out as given: the caller supplies the closing zero byte, and nothing is
    // numbered, scrambled or logged for a resume.
    return action(QStringLiteral("send %1 raw bytes").arg(bytes.size()), [this, bytes] { write(bytes); });
}

ScriptedPeer& ScriptedPeer::gap(int count)
{
    // Counts add up. After gap(2), three numbered sends hold back the first two and write the
    // third; unnumbered messages are not affected.
    return action(QStringLiteral("gap %1").arg(count), [this, count] { gapPending_ += count; });
}

ScriptedPeer& ScriptedPeer::repeatLast()
{
    return action(QStringLiteral("repeat the last message"), [this] {
        // The last entry may be one that a gap held back, since those are logged too; this step
        // then delivers it. It keeps its old number. With an empty log the step ends without
        // writing.
        if (!outLog_.isEmpty())
            write(outLog_.last().frame);
    });
}

ScriptedPeer& ScriptedPeer::drop()
{
    return action(QStringLiteral("drop the connection"), [this] {
        if (!current_)
            return;
        current_->flush();
        current_->disconnectFromHost();
        // Cleared here because the disconnected signal may come later; the next step must already
        // see that there is no connection.
        current_ = nullptr;
    });
}

ScriptedPeer& ScriptedPeer::silent(bool on)
{
    // Silence stops only the answers: frames are still recorded and can still satisfy steps.
    return action(on ? QStringLiteral("go silent") : QStringLiteral("answer again"),
                  [this, on] { silent_ = on; });
}

ScriptedPeer& ScriptedPeer::resumeWith(Resume mode, qint64 number)
{
    // The mode holds for all later resumes until it is changed. Accept, NewSession and Ignore
    // don't use the number.
    return action(QStringLiteral("resume mode %1 %2").arg(int(mode)).arg(number), [this, mode, number] {
        resume_ = mode;
        resumeNumber_ = number;
    });
}

ScriptedPeer& ScriptedPeer::closeFrame()
{
    return action(QStringLiteral("close frame"), [this] { write(terminated(QStringLiteral("C###"))); });
}

ScriptedPeer& ScriptedPeer::errorFrame(const QString& text)
{
    return action(QStringLiteral("error frame"),
                  [this, text] { write(terminated(QStringLiteral("E###") + text)); });
}

ScriptedPeer& ScriptedPeer::pingFrame()
{
    return action(QStringLiteral("ping frame"), [this] { write(terminated(QStringLiteral("P###"))); });
}

ScriptedPeer& ScriptedPeer::pause(int ms)
{
    // Shared, because pump() runs a copy of the step's function: with a plain captured value each
    // retry would start a new timer.
    auto state = std::make_shared<int>(0); // 0 not started, 1 waiting, 2 over
    return add(QStringLiteral("pause %1 ms").arg(ms), [this, ms, state] {
        if (*state == 0) {
            *state = 1;
            // The peer is the timer's context, so the callback is dropped if the peer is destroyed
            // first. The timer has to call pump() itself, as no socket event may come to do it.
            QTimer::singleShot(ms, this, [this, state] {
                *state = 2;
                pump();
            });
        }
        return *state == 2;
    });
}

ScriptedPeer& ScriptedPeer::run(std::function<void()> fn)
{
    // Steps that fn adds go to the end of the queue, behind those already waiting.
    return action(QStringLiteral("call"), std::move(fn));
}

// ---- records ----

QList<ScriptedPeer::Frame> ScriptedPeer::messages() const
{
    QList<Frame> out;
    for (const Frame& f : received_)
        if (f.type == QLatin1String("M") && !f.repeated)
            out.append(f);
    return out;
}

QStringList ScriptedPeer::codes() const
{
    QStringList out;
    for (const Frame& f : messages())
        out.append(f.code);
    return out;
}

QStringList ScriptedPeer::frameTypes(int connection) const
{
    QStringList out;
    // Connections are numbered from 1, which leaves 0 free to mean all of them.
    for (const Frame& f : received_)
        if (f.type != OPEN && f.type != CLOSED && (connection == 0 || f.connection == connection))
            out.append(f.type);
    return out;
}

int ScriptedPeer::count(const QString& type) const
{
    // Counts repeated messages as well, unlike messages().
    return int(
        std::count_if(received_.begin(), received_.end(), [&](const Frame& f) { return f.type == type; }));
}

void ScriptedPeer::record(Frame frame)
{
    received_.append(std::move(frame));
}

void ScriptedPeer::say(const QString& line) const
{
    if (log_)
        log_(line);
}

// ---- the wire ----

QString ScriptedPeer::withPrefix(const QString& code, const QStringList& args) const
{
    // With prefix "x", code "5" and arguments "a" and "b" the text is "x5|a|b". Only outgoing
    // codes get the prefix.
    return (QStringList{prefix_ + code} + args).join(QLatin1Char('|'));
}

void ScriptedPeer::onConnection()
{
    // Several clients may be waiting when the signal arrives, so the loop empties the queue.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        clients_.push_back({socket, ++connections_, {}});
        // Both lambdas below keep this pointer, so clients_ must not move or erase its elements
        // while the peer lives.
        Client* client = &clients_.back();
        // The newest connection takes over all writing. Older sockets stay open and are still
        // read.
        current_ = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, client] { onRead(client); });
        connect(socket, &QTcpSocket::disconnected, this, [this, client] {
            Frame f;
            f.connection = client->connection;
            f.type = CLOSED;
            record(f);
            say(QStringLiteral("connection %1 closed").arg(client->connection));
            // An older connection may close after a newer one has opened, and must not clear the
            // newer one.
            if (current_ == client->socket)
                current_ = nullptr;
            if (client->socket)
                client->socket->deleteLater();
            pump();
        });
        Frame f;
        f.connection = client->connection;
        f.type = OPEN;
        record(f);
        say(QStringLiteral("connection %1 open").arg(client->connection));
        pump();
    }
}

void ScriptedPeer::onRead(Client* client)
{
    if (!client->socket)
        return;
    client->pending += client->socket->readAll();
    qsizetype zero;
    // The stream may split or join frames. If "P###", a zero byte and "I#" arrive together, one
    // frame is handled and "I#" waits in pending for the rest.
    while ((zero = client->pending.indexOf('\0')) >= 0) {
        const QByteArray bytes = client->pending.left(zero);
        client->pending.remove(0, zero + 1);
        onFrame(client, bytes);
    }
    pump();
}

void ScriptedPeer::onFrame(Client* client, const QByteArray& bytes)
{
    Frame f;
    f.connection = client->connection;
    f.raw = QString::fromUtf8(bytes);
    // "M##5#47,8," splits into M, an empty field, 5 and the payload. The scrambled payload has
    // only digits and commas, so it can't be split by mistake. value() gives an empty string for a
    // missing field.
    const QStringList fields = f.raw.split(QLatin1Char('#'));
    f.type = fields.value(0);
    if (f.type == QLatin1String("M")) {
        f.number = fields.value(2).toLongLong();
        onMessage(f, fields.value(3));
        return;
    }
    say(QStringLiteral("<- %1: %2").arg(client->connection).arg(cut(f.raw)));
    record(f);
    // Checked after recording, so that a silent peer still keeps what the client sent.
    if (silent_)
        return;
    if (f.type == QLatin1String("I")) {
        newSession();
        write(terminated(QStringLiteral("I#%1##").arg(session_)));
    } else if (f.type == QLatin1String("R")) {
        onResume(fields);
    } else if (f.type == QLatin1String("P")) {
        write(terminated(QStringLiteral("P###")));
    }
}

void ScriptedPeer::onMessage(Frame& f, const QString& payload)
{
    f.text = unscramble(payload, key_);
    const QStringList parts = f.text.split(QLatin1Char('|'));
    f.code = parts.value(0);
    f.args = parts.mid(1);
    // held_ is 0 in a new session, so the client's first new message needs a number of at least 1.
    // After 1 and 2, another 2 is marked as repeated. A jump is accepted: 5 after 2 is new and
    // becomes the held number.
    f.repeated = f.number <= held_;
    if (!f.repeated)
        held_ = f.number;
    say(QStringLiteral("<- %1: M %2%3 %4")
            .arg(f.connection)
            .arg(f.number)
            .arg(f.repeated ? QStringLiteral(" (again)") : QString())
            .arg(cut(masked(f.code, f.args))));
    record(f);
}

void ScriptedPeer::onResume(const QStringList& fields)
{
    const QString id = fields.value(1);
    const qint64 last = fields.value(2).toLongLong();
    // A local copy, so falling back to a new session for this one resume leaves the configured
    // mode as it was.
    Resume mode = resume_;
    if (mode == Resume::Ignore)
        return;
    if (mode == Resume::Accept && (session_.isEmpty() || id != session_))
        mode = Resume::NewSession; // a session this peer does not know
    if (mode == Resume::NewSession) {
        newSession();
        write(terminated(QStringLiteral("I#%1##").arg(session_)));
        return;
    }
    // Accept names the highest client number received in this session; the remaining mode names
    // the number the script gave, which may differ from it.
    const qint64 named = mode == Resume::Accept ? held_ : resumeNumber_;
    write(terminated(QStringLiteral("R##%1#").arg(named)));
    // Sends again everything after the client's last number, including messages held back by a
    // gap. With 0 to 3 logged and 1 as the last, 2 and 3 go out with their old numbers.
    for (const Sent& s : outLog_)
        if (s.number > last)
            write(s.frame);
}

void ScriptedPeer::newSession()
{
    // Sessions are named S1, S2 and so on. Numbers and the log start afresh, so nothing from the
    // old session is sent again, while received_, cursor_ and gapPending_ carry over.
    session_ = QStringLiteral("S%1").arg(++sessions_);
    nextOut_ = 0;
    held_ = 0;
    outLog_.clear();
}

void ScriptedPeer::writeNumbered(const QString& text)
{
    // The number is taken and the frame logged before the gap and the connection are looked at, so
    // a message that isn't written still uses its number and can go out on a resume.
    const qint64 number = nextOut_++;
    const QByteArray frame = terminated(QStringLiteral("M##%1#").arg(number) + scramble(text, key_));
    outLog_.append({number, frame});
    if (gapPending_ > 0) {
        --gapPending_;
        say(QStringLiteral("-> M %1 held back (gap): %2").arg(number).arg(cut(text)));
        return;
    }
    say(QStringLiteral("-> M %1 %2").arg(number).arg(cut(text)));
    write(frame);
}

void ScriptedPeer::writeUnnumbered(const QString& text)
{
    say(QStringLiteral("-> B %1").arg(cut(text)));
    write(terminated(QStringLiteral("B###") + scramble(text, key_)));
}

void ScriptedPeer::write(const QByteArray& frame)
{
    // The frame is dropped with a log line and the step still counts as done.
    if (!isConnected()) {
        say(QStringLiteral("not connected: frame not written"));
        return;
    }
    current_->write(frame);
}

// ---- the scrambler ----

QString ScriptedPeer::scramble(const QString& text, const QString& key)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The key is read from its seventh character on and then round again. With key "abcdefg",
        // "Hi" gives 72 ^ 103 = 47 and 105 ^ 97 = 8, so "47,8,". An empty key leaves the codes as
        // they are and avoids a division by zero.
        const int k = key.isEmpty() ? 0 : key[(6 + i) % key.size()].unicode();
        out += QString::number(text[i].unicode() ^ k) + QLatin1Char(',');
    }
    return out;
}

QString ScriptedPeer::unscramble(const QString& payload, const QString& key)
{
    QStringList pieces = payload.split(QLatin1Char(','));
    // Every number ends with a comma, so "47,8," splits into 47, 8 and an empty piece, which is
    // removed here. An empty payload gives one empty piece and so an empty text.
    pieces.removeLast();
    QString out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Must use the same key offset as scramble(), since applying the same XOR twice is what
        // restores the character.
        const int k = key.isEmpty() ? 0 : key[(6 + i) % key.size()].unicode();
        out += QChar(char16_t(pieces[i].toInt() ^ k));
    }
    return out;
}

} // namespace testkit
