/*
 * Checks the conversion of a small HTML-like markup to Qt rich text and to plain text. The rich
 * text is not compared as a string: lookOf() lets QTextDocument lay it out, and the tests look at
 * the text, colours, sizes and links that come out. The same route shows that escaped user text
 * keeps its characters and gains no formatting. The last tests feed in very long, deeply nested or
 * unclosed input to check that output and running time stay bounded.
 */
#include "platform/TextMarkup.h"

#include "QtPrinters.h"
#include "platform/DisplayConstants.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// What the converted markup looks like once Qt has laid it out.
struct Look {
    QString text;
    // These flags are set if at least one piece of the text has the style, so a false one speaks
    // for the whole text.
    bool anyBold = false, anyItalic = false, anyUnderline = false;
    // Stays invalid when no piece sets a colour, which is how a rejected colour is recognised.
    QColor firstColor;
    // The largest size set explicitly, or 0 when the markup sets none; the document's default font
    // does not count.
    int maxPixelSize = 0;
    QString family;
    QString href;
    Qt::Alignment firstAlign = Qt::AlignLeft;
    int blocks = 0;
};

// Lays the rich text out in a document and gathers its look. Qt splits each block into fragments
// of uniform format; the loop visits them all, joining the style flags and keeping the first
// colour, family and link it meets.
Look lookOf(const QString& rich)
{
    QTextDocument doc;
    QFont f;
    f.setPixelSize(12);
    doc.setDefaultFont(f);
    doc.setHtml(rich);
    Look l;
    l.text = doc.toPlainText();
    l.blocks = doc.blockCount();
    l.firstAlign = doc.begin().blockFormat().alignment();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            l.anyBold |= cf.fontWeight() >= QFont::Bold;
            l.anyItalic |= cf.fontItalic();
            l.anyUnderline |= cf.fontUnderline();
            // Without the property check, text that has no colour of its own would still yield
            // one, since foreground() returns a default brush.
            if (!l.firstColor.isValid() && cf.hasProperty(QTextFormat::ForegroundBrush))
                l.firstColor = cf.foreground().color();
            if (cf.hasProperty(QTextFormat::FontPixelSize))
                l.maxPixelSize = std::max(l.maxPixelSize, cf.intProperty(QTextFormat::FontPixelSize));
            // value(0) gives an empty string for an empty list, so the search simply goes on with
            // the next fragment.
            if (l.family.isEmpty() && cf.hasProperty(QTextFormat::FontFamilies))
                l.family = cf.fontFamilies().toStringList().value(0);
            if (l.href.isEmpty() && cf.isAnchor())
                l.href = cf.anchorHref();
        }
    return l;
}

TEST(TextMarkup, TheClientsMarkupBecomesQtRichText)
{
    struct Case {
        const char* markup;
        const char* text;
        std::function<void(const Look&)> check;
    };
    // Several rows fix how odd input is read. A signed size is relative: "+4" gives 16, from a
    // base of 12. An unclosed tag runs to the end, and a stray closing one vanishes. Unknown tags
    // go but their content stays, so a script leaves its "y". A lone "<" or "&", an unknown entity
    // and a character number beyond Unicode remain as text. Double spaces survive, which HTML
    // would normally collapse. Attribute values carrying extra CSS must not take effect.
    const Case cases[] = {
        {"<b>Hola</b> mundo", "Hola mundo", [](const Look& l) { EXPECT_TRUE(l.anyBold); }},
        {"<i>a</i><u>b</u>", "ab",
         [](const Look& l) {
             EXPECT_TRUE(l.anyItalic);
             EXPECT_TRUE(l.anyUnderline);
         }},
        {"<font color=\"#FF0000\">rojo</font>", "rojo",
         [](const Look& l) { EXPECT_EQ(l.firstColor, QColor(0xFF0000)); }},
        {"<FONT COLOR='#00ff00' SIZE='20'>x</FONT>", "x",
         [](const Look& l) {
             EXPECT_EQ(l.firstColor, QColor(0x00FF00));
             EXPECT_EQ(l.maxPixelSize, 20);
         }},
        {"<font size=\"+4\">big</font>", "big", [](const Look& l) { EXPECT_EQ(l.maxPixelSize, 16); }},
        {"<font face=\"DejaVu Serif\">s</font>", "s",
         [](const Look& l) { EXPECT_EQ(l.family, "DejaVu Serif"); }},
        {"uno<br>dos<br/>tres", "uno\ndos\ntres", [](const Look&) {}},
        {"<p align=\"center\">centro</p>", "centro",
         [](const Look& l) { EXPECT_EQ(l.firstAlign & Qt::AlignHorizontal_Mask, Qt::AlignHCenter); }},
        {"<p>a</p><p align='right'>b</p>", "a\nb", [](const Look& l) { EXPECT_EQ(l.blocks, 2); }},
        {"<a href=\"event:perfil\">ver</a>", "ver", [](const Look& l) { EXPECT_EQ(l.href, "event:perfil"); }},
        {"a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos; &#65;&#x42;", "a <b> & \"c\" 'd' AB",
         [](const Look& l) { EXPECT_FALSE(l.anyBold); }},
        {"dos  espacios", "dos  espacios", [](const Look&) {}},
        {"<b>sin cerrar", "sin cerrar", [](const Look& l) { EXPECT_TRUE(l.anyBold); }},
        {"</b>cierre suelto", "cierre suelto", [](const Look& l) { EXPECT_FALSE(l.anyBold); }},
        {"3 < 4 & 5 > 2", "3 < 4 & 5 > 2", [](const Look&) {}},
        {"<img src=\"file:///etc/passwd\">x<script>y</script>", "xy", [](const Look&) {}},
        {"<font color=\"red;background:url(x)\">c</font>", "c",
         [](const Look& l) { EXPECT_FALSE(l.firstColor.isValid()); }},
        {"<font face=\"x';color:red\">f</font>", "f",
         [](const Look& l) { EXPECT_NE(l.family, "x';color:red"); }},
        {"<span class='x'>s</span><textformat leading='2'>t</textformat>", "st", [](const Look&) {}},
        {"&bogus; &#99999999;", "&bogus; &#99999999;", [](const Look&) {}},
    };
    for (const Case& c : cases) {
        // Names the markup in any failure below, including those raised inside a row's own check.
        SCOPED_TRACE(c.markup);
        const Look l = lookOf(TextMarkup::toQtRichText(QString::fromUtf8(c.markup)));
        EXPECT_EQ(l.text, QString::fromUtf8(c.text));
        c.check(l);
    }
}

// A break between paragraphs becomes one newline, with none added after the last.
TEST(TextMarkup, PlainTextOfMarkupDropsTagsAndDecodesEntities)
{
    EXPECT_EQ(TextMarkup::toPlainText("<b>Hola</b> &amp; <font color='#f00'>chau</font>"), "Hola & chau");
    EXPECT_EQ(TextMarkup::toPlainText("uno<br>dos"), "uno\ndos");
    EXPECT_EQ(TextMarkup::toPlainText("<p>a</p><p>b</p>"), "a\nb");
}

TEST(TextMarkup, TextOthersTypedNeverBecomesMarkup)
{
    // The fourth text already looks escaped. It has to come back unchanged, so its "&" must be
    // escaped again and not taken for the start of an entity.
    const QString typed[] = {
        "<b>negrita</b>",
        "<font color='#ff0000' size='40'>grande</font>",
        "<a href='event:x'>link</a>",
        "&lt;b&gt; ya escapado",
        "<img src='http://x/y.png'>",
        "O'Brien & \"amigos\" <3",
    };
    for (const QString& t : typed) {
        SCOPED_TRACE(t.toStdString());
        // Escaped into our own markup: shows exactly as typed, with no look of its own.
        const Look escaped = lookOf(
            TextMarkup::toQtRichText("<font color='#333333'>" + TextMarkup::escapeMarkup(t) + "</font>"));
        EXPECT_EQ(escaped.text, t);
        EXPECT_FALSE(escaped.anyBold);
        EXPECT_TRUE(escaped.href.isEmpty());
        // 40 is the size the second text asks for; finding it would mean that its tag had been
        // obeyed.
        EXPECT_NE(escaped.maxPixelSize, 40);
        // As plain text.
        const Look plain = lookOf(TextMarkup::plainToQtRichText(t));
        EXPECT_EQ(plain.text, t);
        EXPECT_FALSE(plain.anyBold);
        EXPECT_TRUE(plain.href.isEmpty());
    }
    // Both kinds of quote are escaped as well, which matters when the text ends up inside an
    // attribute value.
    EXPECT_EQ(TextMarkup::escapeMarkup("<a&b>\"'"), "&lt;a&amp;b&gt;&quot;&apos;");
}

TEST(TextMarkup, HugeAndDeeplyNestedMarkupIsBounded)
{
    QString deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<b>";
    deep += "x";
    const QString rich = TextMarkup::toQtRichText(deep);
    // Nesting is cut off at some depth below 100, so 5000 opening tags do not become 5000 levels
    // in the document Qt has to build.
    EXPECT_LT(rich.count("<b>"), 100);
    const QString huge(500000, QLatin1Char('a'));
    // Plain text is cut too: half a million characters give at most 200000.
    EXPECT_LE(TextMarkup::toPlainText(huge).size(), 200000);
}

// Texts full of tags or entities that never close once took minutes (every "<" and "&" scanned
// to the end of the text); now each costs a bounded look ahead. The bound is generous: the old
// cost was far beyond it even on a fast machine.
TEST(TextMarkup, UnclosedTagsAndEntitiesCostLinearTime)
{
    for (const QString& unit : {QStringLiteral("<a "), QStringLiteral("<a x='"), QStringLiteral("<b"),
                                QStringLiteral("<a x=<a "), QStringLiteral("&")}) {
        QString hostile;
        // With "<a " this makes 66,667 openings. If each one were searched to the end, about
        // 100,000 characters on average, that would be some 6.7 billion steps.
        while (hostile.size() < 200000)
            hostile += unit;
        // The one closing bracket stands at the very end, so a search for it from the start of the
        // text has to give up long before finding it.
        hostile += QStringLiteral(">");
        QElapsedTimer clock;
        clock.start();
        const QString plain = TextMarkup::toPlainText(hostile);
        EXPECT_LT(clock.elapsed(), 30000) << unit.toStdString();
        EXPECT_FALSE(plain.isEmpty()) << unit.toStdString();
    }
    // A tag that does not close within the limit is text; a short one still reads as a tag.
    const QString longTag =
        QStringLiteral("<b ") + QString(display::MAX_TAG_CHARS, QLatin1Char('x')) + QStringLiteral(">bold");
    // The bracket comes only after "<b " and MAX_TAG_CHARS more characters, which is past the
    // limit, so the opening is kept as text.
    EXPECT_TRUE(TextMarkup::toPlainText(longTag).startsWith(QStringLiteral("<b ")));
    // The decoded "<" is final: it is not read again as the start of a tag.
    EXPECT_EQ(TextMarkup::toPlainText(QStringLiteral("<b x=\"1\">bold</b> &amp; &lt;")), "bold & <");
}

} // namespace
