#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointF>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

// A moment of a demo: when the peer sends a message with `code` for the `occurrence`-th time, the
// window is resized, and with `press` the options are opened and the sound turned over where
// they are drawn at that size.
struct Moment {
    QString code;
    int occurrence = 1;
    QString what; // what the table shows then, for the report
    bool press = false;
};

struct DemoPlan {
    QString name; // demo/NAME.peer
    QList<Moment> moments;
};

// The programs a run starts.
struct Programs {
    QString client, peer, xserver, xdotool;
};

// One demo played to its end by the real client in a real window: a private X server on a free
// display, the peer playing the script, the client shown there, and xdotool resizing the window
// and pressing controls at the plan's moments. It fails on the client's death, a sanitizer report,
// a Qt warning about the scene, a script that does not finish in its time, a moment that never
// came or a press that missed its control.
class WindowedDemo {
public:
    WindowedDemo(DemoPlan plan, Programs programs, QString demoDir, QString logDir,
                 std::function<void()> onDone);
    ~WindowedDemo();
    WindowedDemo(const WindowedDemo&) = delete;
    WindowedDemo& operator=(const WindowedDemo&) = delete;

    void start();
    bool done() const { return done_; }
    const QString& name() const { return plan_.name; }
    // How long its script takes on its own (the sum of its pauses).
    qint64 scriptMs() const { return pausesMs_; }
    // Empty when the demo played clean; otherwise what went wrong, with the logs' tails.
    const QString& failure() const { return failure_; }

    // The window point of a design point when the window is `window` large (the design scaled to
    // fit, kept in proportion, at the top centre).
    static QPointF windowPoint(const QPointF& design, const QSize& window);

private:
    void startPeer();
    void startClient(const QString& port);
    void onPeerOutput();
    void readLines(QByteArray& buffer, const QByteArray& more, const QString& whose,
                   void (WindowedDemo::*onLine)(const QString&));
    void onPeerLine(const QString& line);
    void onClientOutput();
    void onClientLine(const QString& line);
    void onClientFinished(int code, QProcess::ExitStatus status);
    void reach(const Moment& m);
    void xdo(const QStringList& args, const QString& why);
    void runNextXdo();
    // xdotool commands (chained into one run): a resize, and a press at a design point.
    QStringList resizeTo(const QSize& s);
    QStringList pressAt(const QPointF& design) const;
    void scriptFinished();
    void settle();
    void fail(const QString& why, const QStringList& details = {});
    void stop();
    void stopped();
    QString context() const;
    qint64 elapsed() const { return clock_.elapsed(); }
    std::unique_ptr<QProcess> process(const QString& program, const QStringList& args);

    DemoPlan plan_;
    Programs programs_;
    QString demoDir_, logDir_;
    std::function<void()> onDone_;

    std::unique_ptr<QProcess> xserver_, peer_, client_, xdoRunning_;
    QString display_, window_;
    QByteArray peerBuffer_, clientBuffer_;
    bool portRead_ = false;
    QList<std::pair<QStringList, QString>> xdoQueue_;
    std::function<void()> whenXdoIdle_;

    int scriptSteps_ = 0, stepsDone_ = 0;
    qint64 pausesMs_ = 0;
    QHash<QString, int> sent_;
    int pressesMade_ = 0, soundTurns_ = 0;
    QSize size_{750, 610};
    int nextSize_ = 0;
    QString lastMoment_ = QStringLiteral("the start");
    QStringList clientTail_, peerTail_, sanitizerReport_;

    QElapsedTimer clock_;
    QTimer deadline_, settle_;
    bool stopping_ = false, done_ = false;
    QString failure_;
};
