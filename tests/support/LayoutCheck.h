#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Stage;
class View;
} // namespace platform

namespace testkit {

// What a player sees at one moment, read from the views: it walks the visible views under a root
// (or the whole stage) in the order they are painted and reports, one line each, by view path:
//
//   "off stage: P"          a view the player needs lies partly outside the 750 x 610 stage;
//   "over window: P over W" something is drawn over a window that waits for an answer;
//   "overlap: P and Q"      two views the player needs cover each other;
//   "covered: P under Q"    something that is no needed view is drawn over one (the felt over a
//                          seat, a bar over the header);
//   "balloon over K: B over P" a speech balloon lies over a window, the user's hand (K "hand"),
//                          another seat's plate (K "seat"), the game message (K "message") or
//                          another balloon drawn before it (K "balloon");
//   "reads as the seat's: T under P" a text of the table stands right under a seat's plate;
//   "empty clock: P"        a clock's count ("displayReloj") shows with no number.
//
// Views the player needs: seat plates and names, the user's own name, seat markers (and a trick's
// number), cards and tiles (hand, melds, piles, played, trump and indicator cards), the stock, meld
// labels, countdowns, score sheets, the header's fields, the game message, the table chat's lines (on the
// stage), the announcement buttons of the Tute family's hand, and the buttons of windows that wait for an
// answer (a window whose class or name begins with "Ventana", an open prompt (one that takes the pointer)
// whose name begins with "prompt", and the end panels, while they show a button). Overlaps that are the
// design pass: a view over the plate or band it stands on (a view inside the other), the fanned or stacked
// cards of one hand or pile (cards of one parent and one name stem, or the cards of a view that draws nothing
// but cards, such as a deck with its shown card tucked under), a score sheet over the cards, and whatever
// allow() adds.
//
// In a test:
//   EXPECT_EQ(testkit::LayoutCheck(&root).findings(), QStringList());
//   EXPECT_EQ(testkit::LayoutCheck(stage).allow("*.puesto3", "*.marcadorTrick3").findings(), {});
class LayoutCheck {
public:
    explicit LayoutCheck(const platform::View* root);
    explicit LayoutCheck(const platform::Stage& stage);

    // Findings between views whose paths match both wildcard patterns ("*" any text, "?" one
    // character), in either order, are the design: overlaps, cover of a window, balloons.
    LayoutCheck& allow(const QString& pattern, const QString& otherPattern);
    // More views the player needs, or more windows that wait for an answer, by path pattern.
    LayoutCheck& needed(const QString& pattern);
    LayoutCheck& window(const QString& pattern);
    // Views (with everything inside them) that the check leaves out, by path pattern.
    LayoutCheck& ignore(const QString& pattern);

    // Every finding, sorted, one line each; empty when the moment reads well.
    QStringList findings() const;
    // Only the findings that name a view whose path matches the pattern.
    QStringList findingsAbout(const QString& pattern) const;

    static constexpr double STAGE_WIDTH = 750;
    static constexpr double STAGE_HEIGHT = 610;

private:
    QList<const platform::View*> roots_;
    QList<std::pair<QString, QString>> allowed_;
    QStringList needed_;
    QStringList windows_;
    QStringList ignored_;
};

// The findings at the stage's (or a view tree's) current moment, with the design's overlaps.
QStringList layoutFindings(const platform::View* root);
QStringList layoutFindings(const platform::Stage& stage);

} // namespace testkit
