/*
 * Plays one demo script in a real window and reports whether it came through. start() launches the
 * X server, whose display number lets the peer start, whose port lets the client start; xdotool
 * then finds the client's window. From there the peer's log drives the run: its lines count steps
 * and messages, and a planned moment queues a resize, sometimes with presses. After the last step
 * settle() checks the counts, and stop() and stopped() end the processes one by one before onDone_
 * is called. Everything is asynchronous, with stopping_ telling an expected end from a failure.
 */
#include "WindowedDemo.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

namespace {

// The design's own size; the points below are given in it and windowPoint() turns them into window
// pixels.
constexpr double DESIGN_WIDTH = 750;
constexpr double DESIGN_HEIGHT = 610;
// The sizes a player drags the window through, in turn: larger, smaller, wide (bars beside the
// design), tall (a bar under it), a little wider, and the design's own size.
const QList<QSize> SIZES = {{1125, 915}, {560, 455}, {1280, 640}, {640, 880}, {980, 600}, {750, 610}};
// The lobby shell's "Opciones" button, and the sound switch of the options panel it opens.
const QPointF OPTIONS_BUTTON(636, 22);
const QPointF SOUND_SWITCH(476, 278);
// Time for the last panels to come up after the script's last step, the window resized under them.
constexpr int SETTLE_MS = 2500;
// Beyond the script's own pauses: starting the client (slow under the sanitizers) and the steps.
constexpr qint64 SLACK_MS = 90000;
constexpr int TAIL_LINES = 30;

// Captures the message's code, with one character that is no digit allowed before it: both "-> M 7
// 1006" and "-> M 7 x1006" give "1006".
const QRegularExpression SENT(QStringLiteral("^-> M \\d+ \\D?(\\d+)"));
// A line of the peer's log for a message that came from the client; onPeerLine() counts one turn
// of the sound for each.
const QRegularExpression SOUND_TURNED(QStringLiteral("^<- \\d+: M \\d+ 300\\|optAudio\\|"));
// Matched against the whole script at once, so the multiline option is needed for "^" to find the
// header below the first line.
const QRegularExpression MODE(QStringLiteral("^# modalidad: *([a-z0-9_]+) *([A-Za-z0-9_]+)"),
                              QRegularExpression::MultilineOption);
// Qt's own complaints about scenes, items, painters and widgets.
const QRegularExpression QT_WARNING(QStringLiteral("\\bQ(Graphics\\w+|Painter|Widget|BackingStore)::\\w+"));
// Looked for anywhere in a line, since process numbers or file positions may come before them.
const QStringList SANITIZER = {
    QStringLiteral("ERROR: AddressSanitizer"),       QStringLiteral("ERROR: LeakSanitizer"),
    QStringLiteral("AddressSanitizer:DEADLYSIGNAL"), QStringLiteral("runtime error:"),
    QStringLiteral("pure virtual method called"),    QStringLiteral("terminate called")};

void keepTail(QStringList& tail, const QString& line)
{
    tail.append(line);
    if (tail.size() > TAIL_LINES)
        tail.removeFirst();
}

} // namespace

// Reads the script ahead to learn how many steps to wait for and how long its pauses last. Blank
// lines and lines starting with "#" are no steps; a pause is one, and "pause 1500" adds 1500 ms
// besides. A script that cannot be opened leaves the count at 0, which start() reports.
WindowedDemo::WindowedDemo(DemoPlan plan, Programs programs, QString demoDir, QString logDir,
                           std::function<void()> onDone)
    : plan_(std::move(plan)), programs_(std::move(programs)), demoDir_(std::move(demoDir)),
      logDir_(std::move(logDir)), onDone_(std::move(onDone))
{
    QFile script(demoDir_ + plan_.name + QStringLiteral(".peer"));
    if (script.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString& raw : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            ++scriptSteps_;
            if (line.startsWith(QLatin1String("pause ")))
                pausesMs_ += line.mid(6).toLongLong();
        }
    deadline_.setSingleShot(true);
    settle_.setSingleShot(true);
    QObject::connect(&settle_, &QTimer::timeout, [this] { settle(); });
}

WindowedDemo::~WindowedDemo()
{
    // The processes go with their QProcess, killed; nothing calls back any more.
    onDone_ = nullptr;
    // A QProcess destroyed while running is killed and can still emit finished. The members go
    // after this body, so the signals are cut here, before a handler could run on a half-destroyed
    // object.
    stopping_ = true;
    for (auto* p : {&xdoRunning_, &client_, &peer_, &xserver_})
        if (*p)
            (*p)->disconnect();
}

// The smaller of the two ratios makes the design fit whole. It is centred across but stands at the
// top, so only x gets an offset. In a window of 1280 by 640 the scale is about 1.049, the design
// about 787 wide and each side bar about 247.
QPointF WindowedDemo::windowPoint(const QPointF& design, const QSize& window)
{
    const double s = std::min(window.width() / DESIGN_WIDTH, window.height() / DESIGN_HEIGHT);
    return {(window.width() - DESIGN_WIDTH * s) / 2 + design.x() * s, design.y() * s};
}

// Prepares a process without starting it, so that callers can first connect its signals or change
// its environment.
std::unique_ptr<QProcess> WindowedDemo::process(const QString& program, const QStringList& args)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Still empty for the X server itself; the peer, the client and xdotool are made later and so
    // get the private display.
    if (!display_.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display_);
    p->setProcessEnvironment(env);
    p->setProgram(program);
    p->setArguments(args);
    QObject::connect(p.get(), &QProcess::errorOccurred, [this, program](QProcess::ProcessError e) {
        // A process that never starts emits no finished signal, so this is where it must be
        // caught. Crashes and kills do reach finished and are judged there.
        if (e == QProcess::FailedToStart)
            fail(QStringLiteral("cannot start ") + program);
    });
    return p;
}

void WindowedDemo::start()
{
    // Started before the first possible fail(), whose report gives the time elapsed.
    clock_.start();
    if (scriptSteps_ == 0) {
        // With no process running yet, this goes straight through stop() and stopped(), so onDone_
        // is called before start() returns.
        fail(QStringLiteral("cannot read its script"));
        return;
    }
    QObject::connect(&deadline_, &QTimer::timeout, [this] {
        fail(QStringLiteral("a hang: the script did not finish in %1 s (%2 of %3 steps done)")
                 .arg((pausesMs_ + SLACK_MS) / 1000)
                 .arg(stepsDone_)
                 .arg(scriptSteps_));
    });
    // A script with 30 s of pauses gets 120 s in all.
    deadline_.start(int(pausesMs_ + SLACK_MS));

    // The X server picks a free display itself and writes its number on its output.
    xserver_ = process(programs_.xserver,
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1600x1200x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    // Keeps error text out of the output the display number is read from, and keeps it for the
    // report if the server ends early.
    xserver_->setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(xserver_.get(), &QProcess::readyReadStandardOutput, [this] {
        // Output may arrive in pieces, so a whole line is awaited; once the display is known,
        // further output must not start a second peer. A line "99" becomes ":99".
        if (!display_.isEmpty() || !xserver_->canReadLine())
            return;
        display_ = QLatin1Char(':') + QString::fromLatin1(xserver_->readLine().trimmed());
        startPeer();
    });
    QObject::connect(xserver_.get(), &QProcess::finished, [this](int code, QProcess::ExitStatus) {
        if (!stopping_)
            fail(QStringLiteral("the X server ended (status %1): %2")
                     .arg(code)
                     .arg(QString::fromLocal8Bit(xserver_->readAllStandardError()).right(400)));
    });
    xserver_->start();
}

void WindowedDemo::startPeer()
{
    QFile deployment(demoDir_ + QStringLiteral("deployment.json"));
    deployment.open(QIODevice::ReadOnly);
    const QString key = QJsonDocument::fromJson(deployment.readAll()).object().value("semilla").toString();
    // Port 0 lets the system choose a free one, so that demos side by side do not collide. The
    // first line the peer prints is then taken as the port.
    peer_ = process(programs_.peer, {QStringLiteral("--key"), key, QStringLiteral("--port"),
                                     QStringLiteral("0"), demoDir_ + plan_.name + QStringLiteral(".peer")});
    QObject::connect(peer_.get(), &QProcess::readyReadStandardOutput, [this] {
        if (portRead_ || !peer_->canReadLine())
            return;
        portRead_ = true;
        startClient(QString::fromLatin1(peer_->readLine().trimmed()));
    });
    QObject::connect(peer_.get(), &QProcess::readyReadStandardError, [this] { onPeerOutput(); });
    QObject::connect(peer_.get(), &QProcess::finished, [this](int code, QProcess::ExitStatus) {
        if (!stopping_)
            fail(QStringLiteral("the peer ended (status %1)").arg(code));
    });
    peer_->start();
}

void WindowedDemo::startClient(const QString& port)
{
    QStringList args = {QStringLiteral("--deployment"), demoDir_ + QStringLiteral("deployment.json"),
                        QStringLiteral("--params"),     demoDir_ + QStringLiteral("params.json"),
                        QStringLiteral("--param"),      QStringLiteral("puertos=%1|%1|%1").arg(port)};
    QFile script(demoDir_ + plan_.name + QStringLiteral(".peer"));
    script.open(QIODevice::ReadOnly | QIODevice::Text);
    // Only a script whose header names a mode adds these two parameters.
    if (const auto m = MODE.match(QString::fromUtf8(script.readAll())); m.hasMatch())
        args << QStringLiteral("--param") << QStringLiteral("modalidadWeb=") + m.captured(1)
             << QStringLiteral("--param") << QStringLiteral("gameName=") + m.captured(2);
    client_ = process(programs_.client, args);
    // Taken from the process, not from the system, so that the DISPLAY set by process() is kept.
    QProcessEnvironment env = client_->processEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("CARDCLIENT_PASSWORD"), QStringLiteral("demo"));
    // The client's own debug lines go to its log, for the report of a failure.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;cardclient.*.debug=true"));
    client_->setProcessEnvironment(env);
    // Reports on standard error and ordinary output go through one line reader, in one log.
    client_->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(client_.get(), &QProcess::readyReadStandardOutput, [this] { onClientOutput(); });
    QObject::connect(client_.get(), &QProcess::finished,
                     [this](int code, QProcess::ExitStatus status) { onClientFinished(code, status); });
    client_->start();
    // The first command in the queue: it waits until a visible window of this very client exists.
    // Resizes asked for meanwhile line up behind it, and its output becomes window_.
    xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--pid"), QString::number(client_->processId())},
        QStringLiteral("window"));
}

void WindowedDemo::onPeerOutput()
{
    readLines(peerBuffer_, peer_->readAllStandardError(), QStringLiteral("peer"), &WindowedDemo::onPeerLine);
}

// Cuts a process's output into lines, each written to the run's log NAME-WHOSE.log and handled.
void WindowedDemo::readLines(QByteArray& buffer, const QByteArray& more, const QString& whose,
                             void (WindowedDemo::*onLine)(const QString&))
{
    // What follows the last line break stays in the buffer for the next call: "abc\nde" handles
    // "abc" and keeps "de".
    buffer += more;
    QFile log(logDir_ + QLatin1Char('/') + plan_.name + QLatin1Char('-') + whose + QStringLiteral(".log"));
    int nl;
    while ((nl = int(buffer.indexOf('\n'))) >= 0) {
        const QString line = QString::fromUtf8(buffer.left(nl));
        buffer.remove(0, nl + 1);
        if (log.isOpen() || log.open(QIODevice::Append))
            log.write(line.toUtf8() + '\n');
        (this->*onLine)(line);
    }
}

void WindowedDemo::onPeerLine(const QString& line)
{
    keepTail(peerTail_, line);
    // Lines that come during the shutdown still reach the log and the tail, but no longer count or
    // trigger anything.
    if (stopping_)
        return;
    if (line.startsWith(QLatin1String("step done: "))) {
        if (++stepsDone_ == scriptSteps_)
            scriptFinished();
        return;
    }
    if (SOUND_TURNED.match(line).hasMatch()) {
        ++soundTurns_;
        return;
    }
    const auto m = SENT.match(line);
    if (!m.hasMatch())
        return;
    // Counted per code, so a moment is reached once: one planned for the second "1006" passes over
    // the first and any later one.
    const int n = ++sent_[m.captured(1)];
    for (const Moment& moment : plan_.moments)
        if (moment.code == m.captured(1) && moment.occurrence == n)
            reach(moment);
}

void WindowedDemo::onClientOutput()
{
    readLines(clientBuffer_, client_->readAllStandardOutput(), QStringLiteral("client"),
              &WindowedDemo::onClientLine);
}

void WindowedDemo::onClientLine(const QString& line)
{
    keepTail(clientTail_, line);
    // Only the first failure is reported, so after it lines are merely kept.
    if (!failure_.isEmpty())
        return;
    // A sanitizer's report is read to its end: the client aborts after it, and its death reports
    // it with these lines.
    if (!sanitizerReport_.isEmpty()) {
        if (sanitizerReport_.size() < 60)
            sanitizerReport_.append(line);
        return;
    }
    for (const QString& s : SANITIZER)
        if (line.contains(s)) {
            sanitizerReport_.append(line);
            return;
        }
    if (QT_WARNING.match(line).hasMatch())
        fail(QStringLiteral("a Qt warning about the scene: ") + line);
}

void WindowedDemo::onClientFinished(int code, QProcess::ExitStatus status)
{
    // Output still unread at the end is handled first; it may hold the sanitizer report that
    // explains the exit.
    onClientOutput();
    // Checked even while stopping, so a report printed by the client on its way out still fails a
    // run that had gone well.
    if (!sanitizerReport_.isEmpty())
        fail(QStringLiteral("a sanitizer report"), sanitizerReport_);
    else if (!stopping_)
        fail(status == QProcess::CrashExit ? QStringLiteral("the client crashed")
                                           : QStringLiteral("the client ended with status %1").arg(code));
    // stop() ends the client first and leaves the rest of the shutdown to this call.
    if (stopping_)
        stopped();
}

void WindowedDemo::reach(const Moment& m)
{
    lastMoment_ = QStringLiteral("%1 (message %2, #%3)").arg(m.what, m.code).arg(m.occurrence);
    // The sizes are used in turn and start over after the last. The resize has to come before the
    // presses, because pressAt() works from the size_ it sets.
    QStringList args = resizeTo(SIZES[nextSize_++ % SIZES.size()]);
    if (m.press) {
        // Open the options, turn the sound over, close them: three presses where they are drawn,
        // in the same command as the resize, so that they come at once, before the table moves.
        args << pressAt(OPTIONS_BUTTON) << pressAt(SOUND_SWITCH) << pressAt(OPTIONS_BUTTON);
        ++pressesMade_;
    }
    xdo(args, m.press ? QStringLiteral("resize and press") : QStringLiteral("resize"));
}

QStringList WindowedDemo::resizeTo(const QSize& s)
{
    // Records the size asked for, not one read back from the window; the queue's fixed order is
    // what makes presses built after it fit.
    size_ = s;
    return {QStringLiteral("windowsize"), {}, QString::number(s.width()), QString::number(s.height())};
}

QStringList WindowedDemo::pressAt(const QPointF& design) const
{
    // At 1125 by 915 the sound switch at (476, 278) is pressed at (714, 417).
    const QPointF p = windowPoint(design, size_);
    return {QStringLiteral("mousemove"),
            QStringLiteral("--window"),
            {},
            QString::number(qRound(p.x())),
            QString::number(qRound(p.y())),
            QStringLiteral("click"),
            QStringLiteral("1")};
}

// xdotool runs one command at a time, in order; an empty argument stands for the window, known
// once the first command has found it.
void WindowedDemo::xdo(const QStringList& args, const QString& why)
{
    xdoQueue_.append({args, why});
    if (!xdoRunning_)
        runNextXdo();
}

void WindowedDemo::runNextXdo()
{
    if (stopping_ || xdoQueue_.isEmpty()) {
        // The callback is taken out before it runs, so that it fires once, however often the queue
        // empties.
        if (!stopping_ && whenXdoIdle_)
            std::exchange(whenXdoIdle_, nullptr)();
        return;
    }
    auto [args, why] = xdoQueue_.takeFirst();
    // The window is filled in when a command starts, not when it is queued, since a moment may
    // come before the window is found.
    for (QString& a : args)
        if (a.isEmpty())
            a = window_;
    xdoRunning_ = process(programs_.xdotool, args);
    QObject::connect(xdoRunning_.get(), &QProcess::finished, [this, why](int code, QProcess::ExitStatus) {
        const QString out = QString::fromLocal8Bit(xdoRunning_->readAllStandardOutput()).trimmed();
        const QString err = QString::fromLocal8Bit(xdoRunning_->readAllStandardError()).trimmed();
        // The process is still emitting this signal, so it cannot be deleted on the spot.
        // Releasing it also empties xdoRunning_, which marks the queue as free.
        xdoRunning_.release()->deleteLater();
        if (stopping_)
            return;
        // The search may print several windows, one to a line; the last is used. No output leaves
        // window_ empty, which the next check reports.
        if (why == QLatin1String("window"))
            window_ = out.split(QLatin1Char('\n')).last();
        if (code != 0 || window_.isEmpty()) {
            fail(QStringLiteral("xdotool could not %1 (status %2): %3").arg(why).arg(code).arg(err));
            return;
        }
        runNextXdo();
    });
    xdoRunning_->start();
}

void WindowedDemo::scriptFinished()
{
    lastMoment_ = QStringLiteral("the script's end");
    // The last panels come up while the window is resized once more, then back to the design.
    xdo(resizeTo(SIZES[0]) + resizeTo(SIZES.last()), QStringLiteral("resize"));
    // The settling time starts when the last resize is done, not at the script's end. The deadline
    // keeps running meanwhile.
    whenXdoIdle_ = [this] { settle_.start(SETTLE_MS); };
    if (!xdoRunning_)
        runNextXdo();
}

// The verdict on a script that ran through: every planned moment must have come, and the peer must
// have seen as many turns of the sound as there were presses. The first check that fails names the
// failure.
void WindowedDemo::settle()
{
    QStringList missed;
    for (const Moment& m : plan_.moments)
        if (sent_.value(m.code) < m.occurrence)
            missed << QStringLiteral("%1 (message %2, #%3)").arg(m.what, m.code).arg(m.occurrence);
    if (!missed.isEmpty())
        fail(QStringLiteral("moments that never came: ") + missed.join(QStringLiteral(", ")));
    else if (soundTurns_ != pressesMade_)
        fail(QStringLiteral("the sound switch was turned %1 times for %2 presses: a press missed its control")
                 .arg(soundTurns_)
                 .arg(pressesMade_));
    else if (!sanitizerReport_.isEmpty())
        fail(QStringLiteral("a sanitizer report"), sanitizerReport_);
    else
        stop();
}

void WindowedDemo::fail(const QString& why, const QStringList& details)
{
    // The first cause is kept; what breaks afterwards is mostly its consequence. The tails are
    // copied now, as they stand at the failure.
    if (failure_.isEmpty()) {
        failure_ =
            QStringLiteral("%1: %2, after %3, %4 ms in\n").arg(plan_.name, why, lastMoment_).arg(elapsed());
        for (const QString& d : details)
            failure_ += QStringLiteral("    ") + d + QLatin1Char('\n');
        failure_ += context();
    }
    stop();
}

QString WindowedDemo::context() const
{
    // All the client's kept lines are shown but only the peer's last 8: with 30 kept the list
    // starts at index 22, with fewer than 8 at 0.
    return QStringLiteral(
               "  the client's last lines (%1/%2-client.log):\n    %3\n  the peer's last lines:\n    %4")
        .arg(logDir_, plan_.name, clientTail_.join(QStringLiteral("\n    ")),
             peerTail_.mid(std::max<qsizetype>(0, peerTail_.size() - 8)).join(QStringLiteral("\n    ")));
}

void WindowedDemo::stop()
{
    if (stopping_)
        return;
    // Set before anything is ended, so that the finished handlers do not take these ends for
    // failures.
    stopping_ = true;
    deadline_.stop();
    settle_.stop();
    if (xdoRunning_)
        xdoRunning_->kill();
    if (client_ && client_->state() != QProcess::NotRunning) {
        client_->terminate(); // stopped() follows its end
        // The client gets 10 s to end by itself. With the process as its context the timer is
        // dropped if the process is deleted first.
        QTimer::singleShot(10000, client_.get(), [this] { client_->kill(); });
        return;
    }
    stopped();
}

void WindowedDemo::stopped()
{
    // The peer and the X server go next; the run is done once both have.
    for (auto* p : {&peer_, &xserver_}) {
        if (!*p || (*p)->state() == QProcess::NotRunning)
            continue;
        // One process at a time: the peer's end calls stopped() again, which finds it no longer
        // running and moves on to the X server, whose end leads to the finish below.
        QObject::connect(p->get(), &QProcess::finished, [this] { stopped(); });
        (*p)->terminate();
        QTimer::singleShot(5000, p->get(), [q = p->get()] { q->kill(); });
        return;
    }
    // Several handlers can lead here, as when the client's own end makes both fail() and
    // onClientFinished() call stopped(). The flag lets onDone_ run once.
    if (done_)
        return;
    done_ = true;
    if (failure_.isEmpty())
        QTextStream(stderr) << QStringLiteral("%1: played to its end in %2 s, %3 moments, %4 presses\n")
                                   .arg(plan_.name)
                                   .arg(elapsed() / 1000.0, 0, 'f', 1)
                                   .arg(plan_.moments.size())
                                   .arg(pressesMade_);
    if (onDone_)
        onDone_();
}
