#pragma once

#include <QColor>
#include <QString>

namespace platform {

// The default look of a text field's text.
struct TextFormat {
    QString font; // family; empty for the kit's default
    int size = 0; // pixels; 0 for the kit's default
    QColor color = QColor(0, 0, 0);
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft;
    int leading = 0; // extra pixels between lines
};

// The text markup of the client (a small HTML subset) and its conversion to Qt rich text.
//
// Accepted: <font color="#RRGGBB" size="N|+N|-N" face="..">, <b>, <i>, <u>, <br>, <p align="left|
// center|right|justify">, <a href=".." target="..">, <span>, <li>, <textformat> (kept as a group),
// character entities (&lt; &gt; &amp; &quot; &apos; &nbsp; &#N; &#xH;), and line breaks "\n" /
// "\r". Sizes are pixels. Anything else (unknown tags, images, scripts, style attributes) is
// dropped, its text content kept and escaped, so the output only holds markup we generate.
namespace TextMarkup {
// The Qt rich text (an HTML fragment) of `markup`; relative font sizes (+N, -N) count from
// baseSizePx.
QString toQtRichText(const QString& markup, int baseSizePx = 12);
// The text of `markup` without any tag, entities decoded.
QString toPlainText(const QString& markup);
// Writes the markup characters of a plain text (< > & " ') as character entities, so that text
// another player typed can go into markup and show as typed.
QString escapeMarkup(const QString& plain);
// The Qt rich text of a plain text: shows it as typed, line breaks kept.
QString plainToQtRichText(const QString& plain);
} // namespace TextMarkup

} // namespace platform
