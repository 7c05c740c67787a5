/*
 * Checks the paragraph mode of a text field, where HTML lines are appended at the end and dropped
 * from the front, against a field given the same lines in one go. The two must agree in HTML,
 * plain text, line count and rendered pixels, so any shortcut taken when adding or dropping has to
 * stay invisible. The last test covers the scroll limit that the image comparison depends on.
 */
#include "ServicesFixture.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

using platform::TextField;

namespace {

class Parrafos : public testkit::ServicesFixture {
protected:
    // The same lines written at once, joined by breaks: the look the paragraphs must keep.
    static QImage deUnaVez(const QStringList& lineas, int scroll = 1)
    {
        TextField f;
        // Images are compared pixel by pixel, so both fields need this same setup; a difference in
        // size, wrap or colour would fail the comparison for the wrong reason.
        prepararCampo(f);
        f.setHtmlText(lineas.join(QStringLiteral("<br>")));
        f.setScrollV(scroll);
        return testkit::render(&f);
    }
    static void prepararCampo(TextField& f)
    {
        f.setSize(160, 60);
        f.setWordWrap(true);
        f.setMultiline(true);
        f.setTextColor(Qt::white);
    }
};

TEST_F(Parrafos, paragraphsReadAsTheLinesJoinedByBreaks)
{
    TextField f;
    prepararCampo(f);
    f.appendHtmlParagraph(QStringLiteral("<b>Ana:</b> hola &amp; chau"));
    f.appendHtmlParagraph(QStringLiteral("<font color='#FF0000'>dos</font>"));
    EXPECT_EQ(f.paragraphCount(), 2);
    // The HTML comes back as it was appended, entities included, with "<br>" between paragraphs,
    // while text() decodes it and uses a newline.
    EXPECT_EQ(f.htmlText(), "<b>Ana:</b> hola &amp; chau<br><font color='#FF0000'>dos</font>");
    EXPECT_EQ(f.text(), "Ana: hola & chau\ndos");
    EXPECT_EQ(f.numLines(), 2);
    f.removeFirstParagraphs(1);
    EXPECT_EQ(f.htmlText(), "<font color='#FF0000'>dos</font>");
    EXPECT_EQ(f.text(), "dos");
    EXPECT_EQ(f.numLines(), 1);
    f.removeFirstParagraphs(5); // more than there are: all go
    EXPECT_EQ(f.paragraphCount(), 0);
    EXPECT_EQ(f.text(), "");
    f.appendHtmlParagraph(QStringLiteral("de nuevo"));
    EXPECT_EQ(f.htmlText(), "de nuevo");
}

// Text set before the first append is kept as paragraph one, and as plain text: "<tal cual>" must
// not turn into a tag. Setting the HTML as a whole leaves the mode, so the count falls to 0
// although the field has text.
TEST_F(Parrafos, aFieldWithTextTakesItAsItsFirstParagraphAndSetHtmlEndsTheMode)
{
    TextField f;
    prepararCampo(f);
    f.setText(QStringLiteral("<tal cual>"));
    f.appendHtmlParagraph(QStringLiteral("<b>nuevo</b>"));
    EXPECT_EQ(f.text(), "<tal cual>\nnuevo");
    EXPECT_EQ(f.paragraphCount(), 2);
    f.setHtmlText(QStringLiteral("<i>otro</i>"));
    EXPECT_EQ(f.paragraphCount(), 0);
    f.removeFirstParagraphs(1); // not in paragraph mode: nothing
    EXPECT_EQ(f.text(), "otro");
}

TEST_F(Parrafos, linesAddedAndDroppedLookLikeTheSameLinesWrittenAtOnce)
{
    QStringList lineas;
    TextField f;
    prepararCampo(f);
    for (int i = 0; i < 12; ++i) {
        const QString l =
            QStringLiteral("<font color='#CCCCCC'><b>Caro:</b> línea %1 con algo más de texto</font>").arg(i);
        lineas << l;
        f.appendHtmlParagraph(l);
    }
    f.removeFirstParagraphs(4);
    lineas = lineas.mid(4);
    // Compared with a fresh field and not with 8, because a line this long may wrap in a box 160
    // wide and count more than once.
    EXPECT_EQ(f.numLines(), [&] {
        TextField g;
        prepararCampo(g);
        g.setHtmlText(lineas.join(QStringLiteral("<br>")));
        return g.numLines();
    }());
    f.scrollToEnd();
    const int fin = f.scrollV();
    EXPECT_GT(fin, 1);
    EXPECT_EQ(testkit::render(&f), deUnaVez(lineas, fin));
    // A format change writes the paragraphs again and keeps them.
    f.setFontSize(13);
    EXPECT_EQ(f.paragraphCount(), 8);
    // Twelve lines less the four dropped leave eight paragraphs, and so seven breaks between them.
    EXPECT_EQ(f.text().count(QLatin1Char('\n')), 7);
}

TEST_F(Parrafos, theLastScrollLineIsTheFirstFromWhichTheRestFits)
{
    TextField f;
    prepararCampo(f);
    EXPECT_EQ(f.maxScrollV(), 1);
    QStringList lineas;
    for (int i = 0; i < 20; ++i)
        lineas << QStringLiteral("línea %1").arg(i);
    f.setHtmlText(lineas.join(QStringLiteral("<br>")));
    const int max = f.maxScrollV();
    // The last scroll line is the first one from which the rest fits, so with 20 lines a value of
    // 11 would mean that ten are visible. More than 10 therefore says that the box holds ten at
    // most.
    EXPECT_GT(max, 10);
    f.setScrollV(max);
    EXPECT_EQ(f.scrollV(), max);
    f.setScrollV(max + 5);
    EXPECT_EQ(f.scrollV(), max);
}

} // namespace
