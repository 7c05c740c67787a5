/*
 * Converts markup in one pass into two texts at once, Qt rich text and plain text. The loop in
 * convert reads the input left to right: parseTag and decodeEntity recognise tags and entities,
 * and a Converter receives the text runs and tags in their original order. The Converter keeps a
 * stack of open elements so that what it opens in the rich text is closed again, in the right
 * order, once finish has run. The public functions each take one of the two results, and two
 * further ones write plain text as markup or as rich text without parsing it.
 */
#include "platform/TextMarkup.h"

#include "platform/DisplayConstants.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringView>
#include <algorithm>

namespace platform::TextMarkup {

namespace {

// Tag and attribute names are stored in lower case and attribute values with their entities
// decoded. A failed parse can leave it partly filled, so convert makes a new one for each "<".
struct Tag {
    QString name;
    bool closing = false;
    bool selfClosing = false;
    QHash<QString, QString> attrs;
};

const QHash<QString, QChar>& namedEntities()
{
    // Keys must be lower case, because decodeEntity lowers the name before looking it up; "&LT;"
    // is therefore read like "&lt;".
    static const QHash<QString, QChar> m{
        {"lt", '<'},           {"gt", '>'},          {"amp", '&'},
        {"quot", '"'},         {"apos", '\''},       {"nbsp", QChar(0xA0)},
        {"copy", QChar(0xA9)}, {"reg", QChar(0xAE)}, {"euro", QChar(0x20AC)}};
    return m;
}

// Decodes the entity that starts at s[i] == '&'; returns the characters and advances i, or
// returns "&" for anything that is not a known entity.
QString decodeEntity(const QString& s, qsizetype& i)
{
    // Entities are short: look no further than their longest form, so a run of bare "&" stays
    // linear.
    constexpr qsizetype longest = 10;
    // The window of 10 characters includes the semicolon, which leaves 9 for the body; the largest
    // code point in decimal, "#1114111", needs 8.
    const qsizetype found = QStringView(s).mid(i + 1, longest).indexOf(QLatin1Char(';'));
    const qsizetype semi = found < 0 ? -1 : i + 1 + found;
    if (semi < 0) {
        ++i;
        return QStringLiteral("&");
    }
    const QString body = s.mid(i + 1, semi - i - 1);
    if (body.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = body.size() > 1 && (body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X'))
                              ? body.mid(2).toUInt(&ok, 16)
                              : body.mid(1).toUInt(&ok, 10);
        // Zero, surrogate halves and codes above the Unicode range fall through to the plain "&"
        // below. "&#65;" and "&#x41;" both give "A".
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            i = semi + 1;
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
    } else if (auto it = namedEntities().constFind(body.toLower()); it != namedEntities().cend()) {
        i = semi + 1;
        return QString(*it);
    }
    // Only the "&" is consumed, so the caller reads the rest as ordinary text and "&foo;" shows
    // unchanged.
    ++i;
    return QStringLiteral("&");
}

// Parses the tag whose '<' is at s[i]; on success advances i past '>'. Every scan stays within
// MAX_TAG_CHARS of the '<', so a text full of unclosed tags costs linear time.
bool parseTag(const QString& s, qsizetype& i, Tag* tag)
{
    qsizetype j = i + 1;
    const qsizetype n = std::min(s.size(), i + display::MAX_TAG_CHARS);
    // Cut at the same limit as n, so the search for a closing quote cannot run through the rest of
    // the text.
    const QStringView within = QStringView(s).first(n);
    if (j < n && s[j] == QLatin1Char('/')) {
        tag->closing = true;
        ++j;
    }
    const qsizetype nameStart = j;
    while (j < n && (s[j].isLetterOrNumber()))
        ++j;
    // No name follows, as in "a < b": i is left alone and the caller shows the "<" as text.
    if (j == nameStart)
        return false;
    tag->name = s.mid(nameStart, j - nameStart).toLower();
    int attributes = 0;
    for (;;) {
        while (j < n && s[j].isSpace())
            ++j;
        if (j >= n)
            return false;
        if (s[j] == QLatin1Char('>')) {
            i = j + 1;
            return true;
        }
        // A slash outside a value is noted and skipped wherever it stands, so "<br/>" and "<br /
        // >" both parse.
        if (s[j] == QLatin1Char('/')) {
            tag->selfClosing = true;
            ++j;
            continue;
        }
        if (++attributes > display::MAX_TAG_ATTRIBUTES)
            return false;
        const qsizetype an = j;
        // A "<" cannot be part of a name or a bare value: the tag is not one, and the "<" may
        // start the next.
        while (j < n && !s[j].isSpace() && s[j] != QLatin1Char('=') && s[j] != QLatin1Char('>') &&
               s[j] != QLatin1Char('/') && s[j] != QLatin1Char('<'))
            ++j;
        const QString attr = s.mid(an, j - an).toLower();
        // An empty name means that j stands on "=" or "<". Neither can start an attribute, so the
        // whole tag is refused.
        if (attr.isEmpty())
            return false;
        while (j < n && s[j].isSpace())
            ++j;
        QString value;
        if (j < n && s[j] == QLatin1Char('=')) {
            ++j;
            while (j < n && s[j].isSpace())
                ++j;
            // A quoted value runs to the next quote of the same kind, so it may hold spaces, ">"
            // and the other kind of quote.
            if (j < n && (s[j] == QLatin1Char('"') || s[j] == QLatin1Char('\''))) {
                const QChar q = s[j];
                const qsizetype end = within.indexOf(q, j + 1);
                if (end < 0)
                    return false;
                value = s.mid(j + 1, end - j - 1);
                j = end + 1;
            } else {
                const qsizetype vs = j;
                while (j < n && !s[j].isSpace() && s[j] != QLatin1Char('>') && s[j] != QLatin1Char('<'))
                    ++j;
                value = s.mid(vs, j - vs);
            }
        }
        // Entities inside attribute values are decoded once here.
        QString decoded;
        for (qsizetype k = 0; k < value.size();) {
            if (value[k] == QLatin1Char('&'))
                decoded += decodeEntity(value, k);
            else
                decoded += value[k++];
        }
        // An attribute without "=" gets an empty value, and when a name is repeated the last value
        // wins.
        tag->attrs.insert(attr, decoded);
    }
}

// "#FF0000", "0xff0000", "#f00" or a colour name Qt knows; invalid otherwise.
QColor parseColor(QString v)
{
    v = v.trimmed();
    // "0xff0000" becomes "#ff0000" and then passes the same check as the other hex colours. The
    // patterns let through only three or six hex digits, so forms with an alpha part that QColor
    // could read are refused.
    if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = QLatin1Char('#') + v.mid(2);
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{6})$"));
    static const QRegularExpression word(QStringLiteral("^[A-Za-z]{3,20}$"));
    if (hex.match(v).hasMatch() || word.match(v).hasMatch())
        return QColor::fromString(v);
    return {};
}

// Font families go into a style attribute: keep only harmless characters.
QString safeFamily(const QString& v)
{
    QString out;
    // Quotes and semicolons are among what is dropped, so the name cannot end the quoted
    // font-family value that openFont puts it in.
    for (QChar c : v)
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
            c == QLatin1Char(','))
            out += c;
    return out.left(64).trimmed();
}

// Builds the rich and the plain text side by side. Opened elements go on open_, and font sizes on
// sizes_, whose first entry is the base size and is never removed, so there is always a size for
// "+N" and "-N" to count from.
class Converter {
public:
    explicit Converter(int base) { sizes_.append(base); }

    QString rich;
    QString plain;

    void text(const QString& t)
    {
        for (QChar c : t) {
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // "\r\n" counts once.
                if (c == QLatin1Char('\n') && lastWasCR_) {
                    lastWasCR_ = false;
                    continue;
                }
                lastWasCR_ = c == QLatin1Char('\r');
                lineBreak();
                continue;
            }
            lastWasCR_ = false;
            plain += c;
            // Only the rich text is escaped; a "<" that came from "&lt;" must not turn into a tag
            // when Qt reads the result.
            rich += QString(c).toHtmlEscaped();
        }
    }

    void tag(const Tag& t)
    {
        // Tested before the closing flag, so "<br>", "<br/>" and "</br>" each make one line break.
        if (t.name == QLatin1String("br")) {
            lineBreak();
            return;
        }
        if (!isKnown(t.name))
            return; // dropped, its text content stays
        if (t.closing) {
            close(t.name);
            return;
        }
        if (t.name == QLatin1String("li")) {
            // A bullet line; the closing tag (if any) ends it.
            if (!plain.isEmpty() && !plain.endsWith(QLatin1Char('\n')))
                lineBreak();
            // The break above is added only when the line already holds text, so "<li>a<li>b"
            // gives two bullet lines with no empty line before the first.
            rich += QStringLiteral("&#8226; ");
            plain += QStringLiteral("\u2022 ");
            return;
        }
        // A group closed at once has no content. Pushing it would leave its format on until the
        // end of the text.
        if (t.selfClosing)
            return;
        // Beyond the depth limit the tag is dropped, while its text still comes through in the
        // formats already open.
        if (open_.size() >= display::MAX_MARKUP_DEPTH)
            return;
        if (t.name == QLatin1String("font"))
            openFont(t);
        else if (t.name == QLatin1String("p"))
            openParagraph(t);
        else if (t.name == QLatin1String("a"))
            openLink(t);
        else if (t.name == QLatin1String("b") || t.name == QLatin1String("i") || t.name == QLatin1String("u"))
            push(t.name, QLatin1Char('<') + t.name + QLatin1Char('>'),
                 QStringLiteral("</") + t.name + QLatin1Char('>'));
        else
            push(t.name, {}, {}); // span, textformat: a group without a look of its own
    }

    // Must run after the last input: it writes the closing texts of elements the markup left open,
    // without which the span added by toQtRichText would close the wrong element.
    void finish()
    {
        while (!open_.isEmpty())
            popOne();
    }

private:
    struct Open {
        QString name;
        QString closeText;
        // True when the element put an entry on sizes_, so that popOne removes a size only for
        // those that added one.
        bool sized = false;
    };

    static bool isKnown(const QString& n)
    {
        static const QStringList known{"font", "b", "i", "u", "p", "a", "span", "textformat", "li"};
        return known.contains(n);
    }

    void lineBreak()
    {
        rich += QStringLiteral("<br/>");
        plain += QLatin1Char('\n');
    }

    void push(const QString& name, const QString& openText, const QString& closeText, bool sized = false)
    {
        rich += openText;
        open_.append({name, closeText, sized});
    }

    void popOne()
    {
        const Open o = open_.takeLast();
        rich += o.closeText;
        // Back to the size of the enclosing element, so a relative size after "</font>" counts
        // from there.
        if (o.sized && sizes_.size() > 1)
            sizes_.removeLast();
        if (o.name == QLatin1String("p"))
            paragraphEnded_ = true;
    }

    // Closes the innermost element of that name and all those opened inside it: in "<b><i>x</b>y"
    // the italic ends before the bold and "y" has neither. A closing tag with no match is ignored.
    void close(const QString& name)
    {
        for (qsizetype k = open_.size() - 1; k >= 0; --k)
            if (open_[k].name == name) {
                while (open_.size() > k)
                    popOne();
                return;
            }
    }

    void openFont(const Tag& t)
    {
        QString style;
        if (auto c = parseColor(t.attrs.value(QStringLiteral("color"))); c.isValid())
            style += QStringLiteral("color:%1;").arg(c.name());
        bool sized = false;
        if (t.attrs.contains(QStringLiteral("size"))) {
            const QString v = t.attrs.value(QStringLiteral("size")).trimmed();
            bool ok = false;
            int n = v.toInt(&ok);
            if (ok) {
                // A sign makes the size relative to the enclosing one: at 12, "+2" gives 14 and
                // another "+2" inside it gives 16. With "-20" the result of -8 is raised to 1.
                if (v.startsWith(QLatin1Char('+')) || v.startsWith(QLatin1Char('-')))
                    n += sizes_.last();
                n = std::clamp(n, 1, 500);
                style += QStringLiteral("font-size:%1px;").arg(n);
                sizes_.append(n);
                sized = true;
            }
        }
        if (const QString f = safeFamily(t.attrs.value(QStringLiteral("face"))); !f.isEmpty())
            style += QStringLiteral("font-family:'%1';").arg(f);
        // Pushed even when no attribute was usable and the style is empty, so that "</font>" still
        // finds its own element.
        push(QStringLiteral("font"), QStringLiteral("<span style=\"%1\">").arg(style),
             QStringLiteral("</span>"), sized);
    }

    void openParagraph(const Tag& t)
    {
        // Paragraphs follow each other without gaps, like lines.
        close(QStringLiteral("p"));
        QString align = t.attrs.value(QStringLiteral("align")).toLower();
        if (align != QLatin1String("center") && align != QLatin1String("right") &&
            align != QLatin1String("justify"))
            align = QStringLiteral("left");
        // In the rich text the <p> elements separate the lines, but the plain text needs a line
        // feed: "<p>a</p><p>b</p>" gives "a", a break and "b". The flag is read after close, so an
        // open paragraph ended just above counts too.
        if (paragraphEnded_ && !plain.isEmpty() && !plain.endsWith(QLatin1Char('\n')))
            plain += QLatin1Char('\n');
        paragraphEnded_ = false;
        push(QStringLiteral("p"),
             QStringLiteral("<p align=\"%1\" style=\"margin-top:0px; margin-bottom:0px;\">").arg(align),
             QStringLiteral("</p>"));
    }

    void openLink(const Tag& t)
    {
        // The entities were decoded in parseTag, so the address is escaped again; a bare quote in
        // it would end the attribute early. Other attributes of the link are not carried over.
        const QString href = t.attrs.value(QStringLiteral("href")).left(2048);
        push(QStringLiteral("a"), QStringLiteral("<a href=\"%1\">").arg(href.toHtmlEscaped()),
             QStringLiteral("</a>"));
    }

    QList<Open> open_;
    QList<int> sizes_;
    bool lastWasCR_ = false;
    bool paragraphEnded_ = false;
};

// Reads at most MAX_MARKUP_CHARS characters. Text is gathered in a run and flushed before each
// tag, so it lands in the format that was in force when it was read.
Converter convert(const QString& input, int base)
{
    const QString s = input.left(display::MAX_MARKUP_CHARS);
    Converter c(base);
    QString run;
    auto flush = [&] {
        if (!run.isEmpty())
            c.text(run);
        run.clear();
    };
    for (qsizetype i = 0; i < s.size();) {
        const QChar ch = s[i];
        if (ch == QLatin1Char('<')) {
            Tag t;
            qsizetype j = i;
            if (parseTag(s, j, &t)) {
                flush();
                c.tag(t);
                i = j;
                continue;
            }
            run += ch; // not a tag: a plain "<"
            ++i;
        } else if (ch == QLatin1Char('&')) {
            // Decoded characters join the run and are not scanned again, so "&lt;b&gt;" shows as
            // "<b>" and opens nothing.
            run += decodeEntity(s, i);
        } else {
            run += ch;
            ++i;
        }
    }
    flush();
    c.finish();
    return c;
}

} // namespace

QString toQtRichText(const QString& markup, int baseSizePx)
{
    // The pre-wrap style keeps runs of spaces, which rich text would otherwise collapse into one.
    return QStringLiteral("<span style=\"white-space:pre-wrap;\">") + convert(markup, baseSizePx).rich +
           QStringLiteral("</span>");
}

QString toPlainText(const QString& markup)
{
    // The base size affects only the rich text, which is thrown away here.
    return convert(markup, display::DEFAULT_FONT_PX).plain;
}

// The five names written here are all in namedEntities, so convert turns them back into the
// characters given: "a<b" becomes "a&lt;b" and shows as "a<b".
QString escapeMarkup(const QString& plain)
{
    QString out;
    out.reserve(plain.size());
    for (QChar c : plain) {
        switch (c.unicode()) {
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString plainToQtRichText(const QString& plain)
{
    // Escaping comes before the breaks are added, or the "<br/>" tags would be escaped as well.
    // "\r\n" is replaced before a lone "\r", otherwise it would give two breaks.
    QString body = plain.left(display::MAX_MARKUP_CHARS).toHtmlEscaped();
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return QStringLiteral("<span style=\"white-space:pre-wrap;\">") + body + QStringLiteral("</span>");
}

} // namespace platform::TextMarkup
