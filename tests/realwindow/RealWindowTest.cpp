// Every demo plays to its end in a real X window, as a player would see it: the built client on a
// private Xvfb display against the peer, its window resized at the table's busiest moments (after
// the deal, while cards fly or a trick is swept, with a score sheet or a window up) and the
// options opened and the sound turned over where they are drawn at that size. Demos run side by
// side, each on its own display. Set CARDCLIENT_REALWINDOW_DEMOS (names, comma separated) to play
// some only, CARDCLIENT_REALWINDOW_JOBS to change how many play at once and
// CARDCLIENT_REALWINDOW_LOGS to keep the logs in a directory of your own.
#include "WindowedDemo.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString DEMO_DIR = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");

// The lobby is up with its table list (nothing moves there yet): the first press.
const Moment IN_THE_LOBBY{"12", 1, "the lobby", true};
// The client has asked for the seated players' profiles and has them, a second and more before
// the deal: the table is up and still, the press at the table. (A press needs a still moment: a
// view coming up or a card flying over the options would take it.)
Moment seated(const char* code, int occurrence)
{
    return {code, occurrence, "the seated table", true};
}

// The moments of every demo, by the messages the peer sends then.
const QList<DemoPlan> PLANS = {
    {"lobby",
     {IN_THE_LOBBY,
      {"5", 8, "players arriving in the list"},
      {"13", 1, "a new table tile"},
      {"23", 2, "a player sitting at a tile"},
      {"14", 1, "a table closing", true},
      {"7", 1, "an invitation"}}},
    {"mesa",
     {IN_THE_LOBBY,
      seated("37", 5),
      {"26", 1, "a seat's clock"},
      {"20", 1, "a chat balloon"},
      {"70", 1, "the match confirmation window"},
      {"71", 4, "the answers and the doubled stake"}}},
    // Its seats are filled without the client asking: the press waits for the first countdown.
    {"acedouce",
     {IN_THE_LOBBY,
      {"23", 4, "the seated table"},
      {"1006", 1, "the high card sliding in"},
      {"1008", 1, "the bet controls"},
      {"1006", 3, "the middle card falling"},
      {"1028", 1, "the result"},
      {"1018", 1, "the countdown to the next round", true},
      {"1004", 2, "the clean-up"},
      {"1018", 3, "the last countdown"}}},
    {"buraco",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the deal"},
      {"1011", 1, "the user's draw flying in"},
      {"1014", 1, "a meld laid down"},
      {"1011", 3, "Beto's draw"},
      {"1015", 2, "an addition"},
      {"1026", 1, "the score sheet"},
      {"1018", 1, "the winners"}}},
    {"burako",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the deal of tiles"},
      {"1011", 1, "the user's draw flying in"},
      {"1014", 1, "a meld laid down"},
      {"1011", 3, "Beto's draw"},
      {"1015", 2, "an addition"},
      {"1026", 1, "the score sheet"},
      {"1018", 1, "the winners"}}},
    {"chinchon",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the deal"},
      {"1011", 1, "Beto's draw"},
      {"1011", 3, "the user taking the pile's card"},
      {"1022", 1, "the chinchón notice"},
      {"1014", 2, "the melds laid down"},
      {"1012", 1, "the points"},
      {"1018", 1, "the winner"}}},
    // Its seats are filled without the client asking: the press waits for a quiet hand.
    {"conga",
     {IN_THE_LOBBY,
      {"23", 3, "the seated table"},
      {"1006", 1, "the deal"},
      {"1011", 2, "the user's discard"},
      {"1011", 5, "Cora's draw"},
      {"1016", 1, "a private meld checked"},
      {"1016", 2, "a private meld refused", true},
      {"1031", 1, "the pile turned into the stock"},
      {"1022", 1, "the conga notice"},
      {"1021", 1, "the re-entry question"},
      {"1018", 1, "the winners"}}},
    {"congavintage",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the first deal"},
      {"1011", 1, "the user's draw"},
      {"1046", 1, "the arrangement window"},
      {"1014", 1, "the melds laid down"},
      {"1006", 2, "the second deal"},
      {"1050", 1, "the lay-down window"},
      {"1018", 1, "the winner"}}},
    {"ginrummy",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the deal"},
      {"1048", 1, "the upcard offer"},
      {"1011", 1, "Beto taking the upcard"},
      {"1011", 3, "the user's draw"},
      {"1014", 1, "the melds laid down"},
      {"1012", 1, "the points"},
      {"1018", 1, "the winner"}}},
    {"handandfoot",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the deal"},
      {"1011", 1, "the user's draw"},
      {"1060", 1, "the user's foot coming up"},
      {"1061", 1, "Beto's foot"},
      {"1014", 6, "Beto's side compressing"},
      {"1026", 1, "the score sheet"},
      {"1018", 1, "the winners"}}},
    {"indianrummy",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the deal"},
      {"1011", 2, "Beto's discard"},
      {"1014", 1, "Beto's declaration"},
      {"1338", 1, "the hand scores"},
      {"1006", 2, "the next deal"}}},
    {"king",
     {IN_THE_LOBBY,
      seated("37", 5),
      {"1006", 1, "the deal"},
      {"1120", 1, "the auction"},
      {"1120", 14, "the trump named"},
      {"1011", 2, "a card flying"},
      {"1028", 1, "the first trick swept"},
      {"1028", 3, "the third trick swept"},
      {"1034", 1, "the score sheet"},
      {"1018", 1, "the winners"}}},
    {"spades",
     {IN_THE_LOBBY,
      seated("37", 5),
      {"1006", 1, "the deal"},
      {"1008", 1, "the bid window"},
      {"1011", 2, "a card flying"},
      {"1028", 1, "the first trick swept"},
      {"1011", 9, "a card of the third trick"},
      {"1028", 3, "the third trick swept"},
      {"1026", 1, "the score sheet"},
      {"1018", 1, "the winners"}}},
    // The server tells its seats' profiles unasked, while the table is still coming up: the press
    // waits for the match's end.
    {"truco",
     {IN_THE_LOBBY,
      {"37", 4, "the seated table"},
      {"1006", 1, "the deal"},
      {"1016", 1, "the envido points"},
      {"1011", 3, "a card flying"},
      {"1028", 1, "the first trick swept"},
      {"1028", 2, "the second trick swept"},
      {"1012", 2, "the scores at the match's end", true},
      {"1018", 1, "the rematch panel"}}},
    // Its seated table is up for a moment only before the deal: the press waits for the end.
    {"truco_pa",
     {IN_THE_LOBBY,
      {"37", 5, "the seated table"},
      {"1006", 1, "the deal"},
      {"1026", 1, "the mano de once prompt"},
      {"1027", 1, "the prompt closing"},
      {"1011", 1, "a card played face down"},
      {"1028", 1, "the trick swept"},
      {"1012", 2, "the counter counting up", true}}},
    // Its lobby and its seated table are up for a moment only: the presses wait for the dogs
    // notice and the end.
    {"truco_uy",
     {{"37", 5, "the seated table"},
      {"1006", 1, "the deal"},
      {"1034", 1, "the dogs notice", true},
      {"1035", 1, "the dogs window"},
      {"1011", 4, "the user's ace played"},
      {"1028", 1, "the first trick swept"},
      {"1028", 2, "the last trick swept"},
      {"1012", 2, "the chalk tally", true}}},
    {"tute",
     {IN_THE_LOBBY,
      seated("37", 3),
      {"1006", 1, "the deal"},
      {"1011", 1, "a card flying"},
      {"1028", 1, "the first trick swept"},
      {"1035", 1, "Beto's forty"},
      {"1028", 3, "the last trick swept"},
      {"1034", 1, "the score sheet"},
      {"70", 1, "the rematch panel"}}},
};

QStringList chosen()
{
    const QString only = qEnvironmentVariable("CARDCLIENT_REALWINDOW_DEMOS");
    return only.isEmpty() ? QStringList() : only.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// A demo mostly waits for its script's pauses, so many play at once on any machine.
int jobs()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("CARDCLIENT_REALWINDOW_JOBS", &ok);
    return ok && n > 0 ? n : 9;
}

TEST(RealWindow, theDesignFillsTheWindowAtTheTopCentre)
{
    struct Case {
        QSize window;
        QPointF design, expected;
    };
    const QList<Case> cases = {
        {{750, 610}, {636, 22}, {636, 22}},
        {{1125, 915}, {636, 22}, {954, 33}},
        {{1280, 640}, {0, 0}, {(1280 - 750 * 640 / 610.0) / 2, 0}}, // bars beside
        {{640, 880}, {750, 610}, {640, 610 * 640 / 750.0}},         // a bar under
    };
    for (const Case& c : cases) {
        const QPointF p = WindowedDemo::windowPoint(c.design, c.window);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-9) << c.window.width() << " x " << c.window.height();
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-9) << c.window.width() << " x " << c.window.height();
    }
}

TEST(RealWindow, everyDemoPlaysToItsEndWhileItsWindowIsResized)
{
    const QString build = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    const Programs programs{build + QStringLiteral("/app/cardclient"),
                            build + QStringLiteral("/tools/peer/peer"),
                            QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                            QStandardPaths::findExecutable(QStringLiteral("xdotool"))};
    ASSERT_TRUE(QFileInfo::exists(programs.client)) << programs.client.toStdString();
    ASSERT_TRUE(QFileInfo::exists(programs.peer)) << programs.peer.toStdString();
    ASSERT_FALSE(programs.xserver.isEmpty()) << "no Xvfb: scripts/setup installs it (scripts/deps.txt)";
    ASSERT_FALSE(programs.xdotool.isEmpty()) << "no xdotool: scripts/setup installs it (scripts/deps.txt)";

    // Every demo has its moments.
    QStringList planned;
    for (const DemoPlan& p : PLANS)
        planned << p.name + QStringLiteral(".peer");
    planned.sort();
    EXPECT_EQ(planned, QDir(DEMO_DIR).entryList({QStringLiteral("*.peer")}, QDir::Files, QDir::Name));

    QTemporaryDir logs(QDir::tempPath() + QStringLiteral("/realwindow-XXXXXX"));
    ASSERT_TRUE(logs.isValid());
    const QString logDir = qEnvironmentVariableIsSet("CARDCLIENT_REALWINDOW_LOGS")
                               ? qEnvironmentVariable("CARDCLIENT_REALWINDOW_LOGS")
                               : logs.path();
    QDir().mkpath(logDir);
    QEventLoop loop;
    std::vector<std::unique_ptr<WindowedDemo>> runs;
    size_t next = 0;
    int playing = 0;
    const int atOnce = jobs();
    const QStringList only = chosen();
    std::function<void()> more = [&] {
        while (playing < atOnce && next < runs.size()) {
            ++playing;
            runs[next++]->start();
        }
        if (playing == 0)
            loop.quit();
    };
    for (const DemoPlan& p : PLANS)
        if (only.isEmpty() || only.contains(p.name))
            runs.push_back(std::make_unique<WindowedDemo>(p, programs, DEMO_DIR, logDir, [&] {
                --playing;
                QMetaObject::invokeMethod(&loop, more, Qt::QueuedConnection);
            }));
    ASSERT_FALSE(runs.empty()) << "no demo named in CARDCLIENT_REALWINDOW_DEMOS";
    // The longest first, so that the short ones fill in beside them.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const auto& a, const auto& b) { return a->scriptMs() > b->scriptMs(); });
    QMetaObject::invokeMethod(&loop, more, Qt::QueuedConnection);
    loop.exec();

    bool clean = true;
    for (const auto& r : runs) {
        EXPECT_TRUE(r->done()) << r->name().toStdString();
        EXPECT_EQ(r->failure().toStdString(), "");
        clean = clean && r->failure().isEmpty();
    }
    // A failure's logs stay for a look.
    logs.setAutoRemove(clean);
}

} // namespace
