/*
 * Drives text fields the way a user and a program would: setting text or markup, clicking links,
 * typing, scrolling, and moving the focus. Fields that need input are placed on the fixture's
 * stage, where clicks and keys are simulated and the resulting events are counted by listeners on
 * the field, its parent or the stage. Others stand alone and are only measured or read back. One
 * test renders a field and inspects the pixels.
 */
#include "platform/TextField.h"

#include "ServicesFixture.h"
#include "ViewHelpers.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

using platform::TextField;
using platform::View;
namespace E = platform::ViewEvents;

namespace {

class TextFields : public testkit::ServicesFixture {
protected:
    // Builds an editable field and puts it on the stage, which the tests that click, type or focus
    // rely on. Two fields in one test need different positions, or they would cover each other.
    TextField* input(const QString& name, double x = 100, double y = 100)
    {
        auto* f = new TextField(name);
        f->setInput(true);
        f->setSize(150, 22);
        f->setPos(x, y);
        stage().add(f, platform::Layer::Windows);
        return f;
    }
};

// A field has two ways in. setText() and appendText() take characters literally, so htmlText()
// shows them escaped; setHtmlText() reads tags and entities and gives the same markup back.
// Appending "<i>" to a field holding markup still adds three visible characters.
TEST_F(TextFields, PlainTextIsShownAsGivenAndMarkupIsRead)
{
    TextField f;
    f.setText("<b>Pepe</b> & co");
    EXPECT_EQ(f.text(), "<b>Pepe</b> & co");
    EXPECT_EQ(f.htmlText(), "&lt;b&gt;Pepe&lt;/b&gt; &amp; co");
    f.setHtmlText("<b>Pepe</b> &amp; co");
    EXPECT_EQ(f.text(), "Pepe & co");
    EXPECT_EQ(f.htmlText(), "<b>Pepe</b> &amp; co");
    f.appendText("<i>");
    EXPECT_EQ(f.text(), "Pepe & co<i>");
}

TEST_F(TextFields, ClickingALinkAnnouncesItsAddress)
{
    auto* f = new TextField("aviso");
    f->setHtmlText("<a href=\"event:perfil\">ver perfil</a>");
    // The box shrinks to the link's text, so a click on the field has no empty space beside the
    // link to land in.
    f->setAutoSize(TextField::AutoSize::Left);
    f->setPos(50, 50);
    stage().add(f);
    QString href;
    stage().addEventListener(E::LINK, nullptr,
                             [&](const platform::Event& e) { href = e.as<platform::LinkEvent>()->href; });
    testkit::click(f);
    EXPECT_EQ(href, "event:perfil");
}

TEST_F(TextFields, KeysWithoutAFocusedViewReachTheStage)
{
    int keys = 0;
    stage().addEventListener(E::KEY_DOWN, nullptr, [&](const platform::Event& e) {
        keys += e.as<platform::KeyboardEvent>()->charCode == 27 ? 1 : 0;
    });
    // The event carries no text, just the key, so the char code 27 has to be worked out from
    // Qt::Key_Escape.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage(), &esc);
    EXPECT_EQ(keys, 1);
}

// With the right edge anchored, a longer text grows the box to the left. The edge stays at 200,
// the width set before auto size was switched on, for the short and the long text alike.
TEST_F(TextFields, AutoSizeFollowsTheTextAndKeepsTheAnchoredEdge)
{
    TextField f;
    f.setSize(200, 20);
    f.setText("corto");
    f.setAutoSize(TextField::AutoSize::Right);
    const QRectF shortBox = f.bounds();
    f.setText("un texto bastante mas largo");
    const QRectF longBox = f.bounds();
    EXPECT_GT(longBox.width(), shortBox.width());
    EXPECT_NEAR(longBox.right(), 200, 0.5);
    EXPECT_NEAR(shortBox.right(), 200, 0.5);
    EXPECT_GT(f.textWidth(), 0);
}

// A field clips only a text that reaches out of its box; whatever the text, nothing of it shows
// outside the box.
TEST_F(TextFields, ATextNeverShowsOutsideItsBox)
{
    struct Caso {
        const char* texto;
        QSizeF caja;
        bool multilinea;
    };
    // One text that fits, one too wide for its box, and one too tall: four lines at 16 pixels
    // cannot fit in a height of 20.
    const Caso casos[] = {
        {"Mesa 12", {120, 20}, false},
        {"Un nombre de mesa demasiado largo para su caja", {60, 20}, false},
        {"una\ndos\ntres\ncuatro", {120, 20}, true},
    };
    for (const Caso& c : casos) {
        auto* fondo = new View("fondo");
        fondo->setPainter(QRectF(0, 0, 300, 120),
                          [](QPainter& p) { p.fillRect(QRectF(0, 0, 300, 120), Qt::black); });
        auto* f = new TextField("campo", fondo);
        f->setMultiline(c.multilinea);
        f->setFontSize(16);
        f->setTextColor(Qt::white);
        f->setSize(c.caja.width(), c.caja.height());
        f->setPos(40, 40);
        f->setText(QString::fromUtf8(c.texto));
        stage().add(fondo, platform::Layer::Windows);
        const QImage img = platform::Stage::renderView(fondo);
        // The box in image pixels: for the first case 120 by 20 from (40, 40), so columns 40 to
        // 159 and rows 40 to 59 count as inside.
        const QRect caja = QRectF(QPointF(40, 40), c.caja).toAlignedRect();
        int fuera = 0, dentro = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) > 60)
                    ++(caja.contains(x, y) ? dentro : fuera);
        // Guards the next check, which a field that draws nothing at all would also pass.
        EXPECT_GT(dentro, 0) << c.texto;
        EXPECT_EQ(fuera, 0) << c.texto;
        delete fondo;
    }
}

TEST_F(TextFields, LinesScrollByLineNumber)
{
    TextField f;
    f.setSize(200, 40);
    f.setWordWrap(true);
    QString lines;
    for (int i = 0; i < 10; ++i)
        lines += QStringLiteral("linea %1\n").arg(i);
    // Trimming removes the last line break, which would otherwise open an eleventh, empty line.
    f.setText(lines.trimmed());
    EXPECT_EQ(f.numLines(), 10);
    EXPECT_EQ(f.lineLength(3), 7); // "linea 3"
    EXPECT_GT(f.maxScrollV(), 5);
    f.scrollToEnd();
    EXPECT_EQ(f.scrollV(), f.maxScrollV());
    // Scroll lines run from 1 to maxScrollV(), and values beyond either end are pulled back to it:
    // 100 becomes the maximum and -3 becomes 1.
    f.setScrollV(100);
    EXPECT_EQ(f.scrollV(), f.maxScrollV());
    f.setScrollV(-3);
    EXPECT_EQ(f.scrollV(), 1);
}

TEST_F(TextFields, PasswordInputsEchoBulletsButKeepTheText)
{
    TextField* f = input("clave");
    f->setDisplayAsPassword(true);
    testkit::typeInto(f, "s3creto");
    EXPECT_EQ(f->text(), "s3creto");
    EXPECT_FALSE(f->editor()->displayText().contains("s3creto"));
    // One echo character for each of the seven typed, so the length can be seen but not the text.
    EXPECT_EQ(f->editor()->displayText().size(), 7);
}

TEST_F(TextFields, MaxCharsAndRestrictLimitWhatTheUserTypes)
{
    TextField* f = input("edad");
    f->setMaxChars(3);
    f->setRestrict("0-9");
    testkit::typeInto(f, "1a2b34");
    // Refused letters do not use up the limit: of "1a2b34" the digits 1, 2 and 3 are kept, and the
    // 4 is the one too many.
    EXPECT_EQ(f->text(), "123");

    TextField* g = input("nombre", 100, 140);
    // A leading caret turns the list round, so anything but these three characters is accepted.
    g->setRestrict("^<>|");
    testkit::typeInto(g, "a<b>|c");
    EXPECT_EQ(g->text(), "abc");
    g->editor()->selectAll();
    g->editor()->insert("x|y"); // pasted: filtered too
    EXPECT_EQ(g->text(), "xy");
}

TEST(TextFieldRestrict, AllowedCharactersFollowTheRestrictRule)
{
    struct Case {
        const char* pattern;
        QChar c;
        bool allowed;
    };
    // An empty pattern allows everything. A caret after a range takes characters out of it, so
    // "a-z^m" accepts n but not m. A backslash makes the next character literal: "\-0-9" is a
    // hyphen plus the digits, and "\^" accepts the caret alone. In "A-Za-z " the hyphens only mark
    // ranges, so typing one is refused.
    const Case cases[] = {
        {"", 'x', true},         {"0-9", '5', true},    {"0-9", 'a', false}, {"A-Za-z ", ' ', true},
        {"A-Za-z ", '-', false}, {"^<>", '<', false},   {"^<>", 'q', true},  {"a-z^m", 'm', false},
        {"a-z^m", 'n', true},    {"\\-0-9", '-', true}, {"\\^", '^', true},  {"\\^", 'a', false},
        {"0-9.", '.', true},     {"^0-9", '7', false},  {"^0-9", 'k', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextField::allowedByRestrict(c.pattern, c.c), c.allowed)
            << c.pattern << " " << c.c.toLatin1();
}

// Only edits by the user count as changes: setText() raises none, while typing "hi" raises two,
// one for each character. Enter is announced twice over, as ENTER on the field and as a key with
// code 13 that reaches its parent.
TEST_F(TextFields, EnterAndChangesAreAnnounced)
{
    TextField* f = input("chat");
    View* panel = f->parentView();
    int enters = 0, changes = 0, enterKeys = 0;
    f->addEventListener(E::ENTER, nullptr, [&](const platform::Event&) { ++enters; });
    f->addEventListener(E::CHANGE, nullptr, [&](const platform::Event&) { ++changes; });
    panel->addEventListener(E::KEY_DOWN, nullptr, [&](const platform::Event& e) {
        enterKeys += e.as<platform::KeyboardEvent>()->charCode == 13 ? 1 : 0;
    });
    f->setText("programado"); // not a user edit
    EXPECT_EQ(changes, 0);
    testkit::typeInto(f, "hi");
    EXPECT_EQ(changes, 2);
    testkit::pressEnter(f);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(enterKeys, 1);
}

TEST_F(TextFields, LosingTheFocusTellsTheStageTheSoftKeyboardWentAway)
{
    TextField* f = input("buscar");
    auto* elsewhere = new View("fondo");
    // Draws nothing; the rectangle is there to give the view an extent that can be clicked.
    elsewhere->setPainter(QRectF(0, 0, 50, 50), [](QPainter&) {});
    elsewhere->setPos(400, 400);
    stage().add(elsewhere);
    int deactivated = 0;
    stage().addEventListener(E::SOFT_KEYBOARD_DEACTIVATE, nullptr,
                             [&](const platform::Event&) { ++deactivated; });

    testkit::click(f);
    EXPECT_TRUE(f->inputHasFocus());
    EXPECT_EQ(stage().focusedView(), f);
    EXPECT_EQ(deactivated, 0);
    testkit::click(elsewhere);
    EXPECT_FALSE(f->inputHasFocus());
    EXPECT_EQ(deactivated, 1);
}

// A focused input can also disappear without a click elsewhere, by its window being deleted or by
// being taken off its parent and then deleted. Either way the stage hears of it exactly once.
TEST_F(TextFields, ClosingAWindowWithAFocusedInputDeactivatesTheKeyboard)
{
    auto* window = stage().add(new View("ventana"), platform::Layer::Windows);
    auto* f = new TextField("nombre", window);
    f->setInput(true);
    f->setSize(100, 20);
    f->focusInput();
    ASSERT_TRUE(f->inputHasFocus());
    int deactivated = 0;
    stage().addEventListener(E::SOFT_KEYBOARD_DEACTIVATE, nullptr,
                             [&](const platform::Event&) { ++deactivated; });
    delete window;
    EXPECT_EQ(deactivated, 1);

    auto* g = input("otro");
    g->focusInput();
    delete g->removeFromParent();
    // One more than before: removing and then deleting the field must not count as two
    // deactivations.
    EXPECT_EQ(deactivated, 2);
}

TEST_F(TextFields, AMouseDisabledInputCannotBeClickedInto)
{
    TextField* f = input("buscar");
    f->setMouseEnabled(false);
    testkit::click(f);
    EXPECT_FALSE(f->inputHasFocus());
}

// Keys go to the view that has the stage's focus, not to the one a key press is aimed at. Being
// focusable is not enough, so the first press goes unheard.
TEST_F(TextFields, FocusableViewsGetTheKeys)
{
    auto* button = new View("botonAceptar");
    button->setPainter(QRectF(0, 0, 60, 20), [](QPainter&) {});
    button->setFocusable(true);
    stage().add(button);
    int enter = 0;
    button->addEventListener(E::KEY_DOWN, nullptr, [&](const platform::Event& e) {
        enter += e.as<platform::KeyboardEvent>()->charCode == 13 ? 1 : 0;
    });
    testkit::pressKey(button, Qt::Key_Return, "\r"); // no focus yet: nobody hears it
    EXPECT_EQ(enter, 0);
    stage().setFocusedView(button);
    testkit::pressKey(button, Qt::Key_Return, "\r");
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(stage().focusedView(), button);
}

} // namespace
