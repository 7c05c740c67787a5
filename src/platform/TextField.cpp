#include "platform/TextField.h"

#include "platform/DisplayConstants.h"
#include "platform/Stage.h"
#include "platform/TextInputWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {

namespace {
constexpr double G = display::TEXT_GUTTER;
}

TextField::TextField(const QString& name, View* parent) : View(name, parent)
{
    format_.font = QString::fromLatin1(display::defaultFontFamily());
    format_.size = display::DEFAULT_FONT_PX;
    // The text lies in a clip of whole lines (see relayout), inside the field's own clip.
    lineClip_ = new QGraphicsRectItem(this);
    lineClip_->setPen(Qt::NoPen);
    lineClip_->setBrush(Qt::NoBrush);
    lineClip_->setAcceptedMouseButtons(Qt::NoButton);
    textItem_ = new QGraphicsTextItem(lineClip_);
    textItem_->setAcceptedMouseButtons(Qt::NoButton);
    textItem_->document()->setDocumentMargin(G);
    textItem_->setTextInteractionFlags(Qt::NoTextInteraction);
    // The text stays inside its box, as the chats' scrolling needs (see relayout).
    setFlag(ItemClipsChildrenToShape, true);
    addEventListener(ViewEvents::CLICK, this, [this](const Event& e) { onClick(e); });
    applyDocumentFormat();
    relayout();
}

TextField::~TextField()
{
    // A focused input that goes away takes the soft keyboard with it.
    if (focusStage_ && inputHasFocus())
        focusStage_->dispatchEvent(ViewEvent(ViewEvents::SOFT_KEYBOARD_DEACTIVATE, this, false));
    // The editor may report a focus loss while it goes; this field is no longer there to hear it.
    if (lineEdit_) {
        lineEdit_->onKey = nullptr;
        lineEdit_->onFocus = nullptr;
        lineEdit_->onUserEdit = nullptr;
    }
    delete proxy_;
}

QFont TextField::font() const
{
    QFont f(format_.font.isEmpty() ? QString::fromLatin1(display::defaultFontFamily()) : format_.font);
    f.setPixelSize(format_.size > 0 ? format_.size : display::DEFAULT_FONT_PX);
    f.setBold(format_.bold);
    f.setItalic(format_.italic);
    f.setUnderline(format_.underline);
    return f;
}

// --- Content ---

void TextField::setText(const QString& plain)
{
    // The same text shows the same: nothing is laid out or painted again.
    if (!lineEdit_ && !paragraphMode_ && !isMarkup_ && plain == plain_)
        return;
    paragraphMode_ = false;
    paragraphs_.clear();
    plain_ = plain;
    markup_.clear();
    isMarkup_ = false;
    applyContent();
}

void TextField::setHtmlText(const QString& markup)
{
    if (!lineEdit_ && !paragraphMode_ && isMarkup_ && markup == markup_)
        return;
    paragraphMode_ = false;
    paragraphs_.clear();
    markup_ = markup;
    plain_ = TextMarkup::toPlainText(markup);
    isMarkup_ = true;
    applyContent();
}

void TextField::appendText(const QString& plain)
{
    if (isMarkup_)
        setHtmlText(markup_ + TextMarkup::escapeMarkup(plain));
    else
        setText(plain_ + plain);
}

void TextField::appendHtmlText(const QString& markup)
{
    setHtmlText(htmlText() + markup);
}

void TextField::keepGlyphs()
{
    // A text block's layout throws its shaped glyphs away after each layout and each paint, so
    // every repaint shaped the text anew; a field keeps them until its text changes.
    for (QTextBlock b = textItem_->document()->begin(); b.isValid(); b = b.next())
        if (QTextLayout* l = b.layout())
            l->setCacheEnabled(true);
}

void TextField::insertParagraph(Paragraph& p)
{
    QTextDocument* doc = textItem_->document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    int antes = 0;
    if (doc->characterCount() > 1 || doc->blockCount() > 1) {
        antes = doc->blockCount();
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    c.insertHtml(TextMarkup::toQtRichText(p.markup, format_.size));
    conFormatos_ = true;
    keepGlyphs();
    p.blocks = doc->blockCount() - antes;
}

void TextField::appendHtmlParagraph(const QString& markup)
{
    if (lineEdit_)
        return;
    if (!paragraphMode_) {
        // What the field held becomes its first paragraph.
        const QString antes = htmlText();
        paragraphMode_ = true;
        isMarkup_ = true;
        paragraphs_.clear();
        markup_.clear();
        plain_.clear();
        textItem_->document()->clear();
        if (!antes.isEmpty())
            appendHtmlParagraph(antes);
    }
    static const QString salto = QStringLiteral("<br>");
    Paragraph p{markup, 0, 0};
    const QString plano = TextMarkup::toPlainText(markup);
    p.plainSize = plano.size();
    const bool primero = paragraphs_.empty();
    insertParagraph(p);
    markup_ += primero ? markup : salto + markup;
    plain_ += primero ? plano : QLatin1Char('\n') + plano;
    paragraphs_.push_back(std::move(p));
    relayout();
    emit contentChanged();
}

void TextField::removeFirstParagraphs(int n)
{
    if (!paragraphMode_ || n <= 0 || paragraphs_.empty())
        return;
    n = std::min<int>(n, int(paragraphs_.size()));
    QTextDocument* doc = textItem_->document();
    if (n == int(paragraphs_.size())) {
        paragraphs_.clear();
        markup_.clear();
        plain_.clear();
        doc->clear();
    } else {
        int bloques = 0;
        qsizetype largoMarkup = 0;
        qsizetype largoPlano = 0;
        for (int i = 0; i < n; ++i) {
            bloques += paragraphs_.front().blocks;
            largoMarkup += paragraphs_.front().markup.size() + 4; // and its "<br>"
            largoPlano += paragraphs_.front().plainSize + 1;      // and its line break
            paragraphs_.pop_front();
        }
        QTextCursor c(doc->begin());
        c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, bloques);
        c.removeSelectedText();
        markup_.remove(0, largoMarkup);
        plain_.remove(0, largoPlano);
    }
    relayout();
    emit contentChanged();
}

QString TextField::text() const
{
    if (lineEdit_)
        return lineEdit_->text();
    return plain_;
}

QString TextField::htmlText() const
{
    if (lineEdit_)
        return TextMarkup::escapeMarkup(lineEdit_->text());
    return isMarkup_ ? markup_ : TextMarkup::escapeMarkup(plain_);
}

void TextField::applyContent()
{
    if (lineEdit_) {
        lineEdit_->setText(plain_);
    } else if (paragraphMode_) {
        textItem_->document()->clear();
        for (Paragraph& p : paragraphs_)
            insertParagraph(p);
    } else if (isMarkup_) {
        textItem_->setHtml(TextMarkup::toQtRichText(markup_, format_.size));
        conFormatos_ = true;
    } else if (conFormatos_) {
        // The text item's editor carries the character format of the markup before over.
        textItem_->setPlainText(plain_);
    } else {
        // Straight into the document: the editor's way also moves and shows its cursor, which a
        // label has no use for, and that is a good part of setting a text.
        textItem_->document()->setPlainText(plain_);
    }
    keepGlyphs();
    relayout();
    emit contentChanged();
}

// --- Format and layout ---

void TextField::setDefaultFormat(const TextFormat& f)
{
    format_ = f;
    if (format_.font.isEmpty())
        format_.font = QString::fromLatin1(display::defaultFontFamily());
    if (format_.size <= 0)
        format_.size = display::DEFAULT_FONT_PX;
    applyDocumentFormat();
    applyContent();
}

void TextField::setTextColor(const QColor& c)
{
    TextFormat f = format_;
    f.color = c;
    setDefaultFormat(f);
}

void TextField::setFontSize(int px)
{
    TextFormat f = format_;
    f.size = px;
    setDefaultFormat(f);
}

void TextField::setAlign(Qt::Alignment a)
{
    TextFormat f = format_;
    f.align = a;
    setDefaultFormat(f);
}

void TextField::applyDocumentFormat()
{
    QTextDocument* doc = textItem_->document();
    doc->setDefaultFont(font());
    textItem_->setDefaultTextColor(format_.color);
    QTextOption opt = doc->defaultTextOption();
    opt.setAlignment(format_.align);
    opt.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    doc->setDefaultTextOption(opt);
    if (format_.leading > 0)
        doc->setDefaultStyleSheet(
            QStringLiteral("p, span { line-height: %1px; }").arg(format_.size + format_.leading));
    if (lineEdit_) {
        lineEdit_->setFont(font());
        lineEdit_->setAlignment(format_.align | Qt::AlignVCenter);
        QPalette pal = lineEdit_->palette();
        pal.setColor(QPalette::Text, format_.color);
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Window, Qt::transparent);
        lineEdit_->setPalette(pal);
    }
}

void TextField::setSize(double w, double h)
{
    const QSizeF box(std::max(0.0, w), std::max(0.0, h));
    if (box == box_)
        return;
    prepareGeometryChange();
    box_ = box;
    relayout();
}

void TextField::setWordWrap(bool on)
{
    wordWrap_ = on;
    applyDocumentFormat();
    relayout();
}

void TextField::setMultiline(bool on)
{
    multiline_ = on;
}

void TextField::setAutoSize(AutoSize a)
{
    autoSize_ = a;
    relayout();
}

void TextField::setWholeLines(bool on)
{
    wholeLines_ = on;
    relayout();
}

void TextField::setSelectable(bool on)
{
    selectable_ = on;
}

void TextField::setBackground(const QColor& c)
{
    background_ = c;
    update();
}

void TextField::setBorder(const QColor& c)
{
    border_ = c;
    update();
}

void TextField::relayout()
{
    prepareGeometryChange();
    QTextDocument* doc = textItem_->document();
    boxOrigin_ = QPointF();
    if (autoSize_ != AutoSize::None && !lineEdit_) {
        if (!wordWrap_) {
            doc->setTextWidth(-1);
            const double w = doc->idealWidth() + 2 * G;
            const double dx = box_.width() - w;
            boxOrigin_.setX(autoSize_ == AutoSize::Center ? dx / 2 : autoSize_ == AutoSize::Right ? dx : 0);
            doc->setTextWidth(w);
        } else {
            doc->setTextWidth(box_.width());
        }
    } else if (doc->textWidth() != box_.width()) {
        // Setting the width lays the whole text out again, even when it is the same.
        doc->setTextWidth(box_.width());
    }
    textItem_->setVisible(!lineEdit_);
    textItem_->setPos(boxOrigin_.x(), boxOrigin_.y() - lineTop(scrollV_ - 1));
    // Only a cut text is clipped; otherwise the clip holder has no area of its own, so that the
    // field's bounds are the text's as before.
    const QRectF shown = visibleTextRect();
    const bool clipped = shown != QRectF(QPointF(0, 0), box_);
    lineClip_->setFlag(QGraphicsItem::ItemClipsChildrenToShape, clipped);
    lineClip_->setRect(clipped ? shown : QRectF());
    if (proxy_) {
        proxy_->setPos(G, G);
        proxy_->resize(std::max(1.0, box_.width() - 2 * G), std::max(1.0, box_.height() - 2 * G));
    }
    // The text item draws inside its own rectangle, which is the box rounded up to whole pixels
    // for a text whose lines lie within the box: such a text needs no clip of ours. A needless
    // one costs: after every item that clips its children the scene forgets the clip of the
    // repaint areas around it, so the moves in a masked list would repaint beyond its mask.
    const QSizeF texto(std::max(doc->size().width(), doc->idealWidth()), doc->size().height());
    const QRectF lineas = QRectF(textItem_->pos(), texto).adjusted(G, G, -G, -G);
    setFlag(ItemClipsChildrenToShape, proxy_ || hasMask() || !ownRect().contains(lineas));
    update();
}

QRectF TextField::ownRect() const
{
    QSizeF s = box_;
    if (autoSize_ != AutoSize::None && !lineEdit_) {
        const QSizeF doc = textItem_->document()->size();
        s = QSizeF(wordWrap_ ? box_.width() : doc.width(), doc.height());
    }
    QRectF r(boxOrigin_, s);
    if (const QRectF content = View::ownRect(); !content.isNull())
        r = r.united(content);
    return r;
}

void TextField::paintOwn(QPainter& painter)
{
    View::paintOwn(painter);
    const QRectF r = QRectF(boxOrigin_, ownRect().size());
    if (background_.isValid())
        painter.fillRect(r, background_);
    if (border_.isValid()) {
        painter.setPen(QPen(border_, 1));
        painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

double TextField::textWidth() const
{
    if (lineEdit_)
        return lineEdit_->fontMetrics().horizontalAdvance(lineEdit_->displayText());
    return std::max(0.0, textItem_->document()->idealWidth() - 2 * G);
}

double TextField::textHeight() const
{
    if (lineEdit_)
        return lineEdit_->fontMetrics().height();
    return std::max(0.0, textItem_->document()->size().height() - 2 * G);
}

int TextField::numLines() const
{
    int n = 0;
    for (QTextBlock b = textItem_->document()->begin(); b.isValid(); b = b.next())
        n += b.layout() ? b.layout()->lineCount() : 0;
    return n;
}

int TextField::lineLength(int line) const
{
    int n = 0;
    for (QTextBlock b = textItem_->document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* l = b.layout();
        if (!l)
            continue;
        if (line < n + l->lineCount())
            return l->lineAt(line - n).textLength();
        n += l->lineCount();
    }
    return 0;
}

std::pair<double, double> TextField::lineSpan(int line) const
{
    int n = 0;
    QAbstractTextDocumentLayout* dl = textItem_->document()->documentLayout();
    for (QTextBlock b = textItem_->document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* l = b.layout();
        if (!l)
            continue;
        if (line < n + l->lineCount()) {
            const QTextLine tl = l->lineAt(line - n);
            const double top = dl->blockBoundingRect(b).top() + tl.y() - G;
            return {top, top + tl.height()};
        }
        n += l->lineCount();
    }
    const double end = std::max(0.0, textItem_->document()->size().height() - 2 * G);
    return {end, end};
}

double TextField::lineTop(int line) const
{
    return line <= 0 ? 0 : lineSpan(line).first;
}

double TextField::lineBottom(int line) const
{
    return lineSpan(line).second;
}

QRectF TextField::visibleTextRect() const
{
    const QRectF whole(QPointF(0, 0), box_);
    if (lineEdit_ || autoSize_ != AutoSize::None || (!wholeLines_ && scrollV_ <= 1))
        return whole;
    // A scrolled text (or a text area that asks for it) taller than its box shows the whole
    // lines that fit between the margins, from the scrolled line on: nothing of the line above
    // in the top margin, nothing of a cut line at the bottom. A box lower than one line shows
    // what it can, as a label does.
    const double room = box_.height() - 2 * G;
    const int first = scrollV_ - 1;
    const double top = lineTop(first);
    double bottom = top;
    const int lines = numLines();
    for (int l = first; l < lines; ++l) {
        const double b = lineBottom(l);
        if (b - top > room + 0.5)
            break;
        bottom = b;
    }
    const bool cut = first > 0 || (lines > 0 && lineBottom(lines - 1) - top > room + 0.5);
    if (!cut || bottom <= top)
        return whole;
    return QRectF(0, G, box_.width(), bottom - top);
}

int TextField::maxScrollV() const
{
    // The first line from which the rest of the text fits the box; one pass over the lines.
    QTextDocument* doc = textItem_->document();
    QAbstractTextDocumentLayout* dl = doc->documentLayout();
    const double total = doc->size().height() - 2 * G;
    const double visible = box_.height() - 2 * G;
    int l = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* lay = b.layout();
        if (!lay)
            continue;
        const double top = dl->blockBoundingRect(b).top();
        for (int i = 0; i < lay->lineCount(); ++i, ++l) {
            const double lineaArriba = l == 0 ? 0 : top + lay->lineAt(i).y() - G;
            if (total - lineaArriba <= visible + 0.5)
                return l + 1;
        }
    }
    return std::max(1, l);
}

void TextField::setScrollV(int line)
{
    scrollV_ = std::clamp(line, 1, maxScrollV());
    relayout();
}

// --- Input ---

void TextField::setInput(bool on)
{
    if (on == input_)
        return;
    input_ = on;
    if (on) {
        lineEdit_ = new TextInputWidget;
        lineEdit_->setText(plain_);
        lineEdit_->setMaxLength(maxChars_ > 0 ? maxChars_ : 32767);
        lineEdit_->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
        lineEdit_->setRestrict(restrict_);
        lineEdit_->onKey = [this](QKeyEvent* e, bool down) { onEditorKey(e, down); };
        lineEdit_->onFocus = [this](bool in, Qt::FocusReason r) { onEditorFocus(in, r); };
        lineEdit_->onUserEdit = [this](const QString&) {
            dispatchViewEvent(ViewEvent(ViewEvents::CHANGE, this, true));
        };
        proxy_ = new QGraphicsProxyWidget(this);
        proxy_->setWidget(lineEdit_);
        applyDocumentFormat();
    } else {
        plain_ = lineEdit_->text();
        delete proxy_; // deletes the editor
        proxy_ = nullptr;
        lineEdit_ = nullptr;
        applyContent();
    }
    relayout();
}

void TextField::setDisplayAsPassword(bool on)
{
    password_ = on;
    if (lineEdit_)
        lineEdit_->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setMaxChars(int n)
{
    maxChars_ = std::max(0, n);
    if (lineEdit_)
        lineEdit_->setMaxLength(maxChars_ > 0 ? maxChars_ : 32767);
}

void TextField::setRestrict(const QString& pattern)
{
    restrict_ = pattern;
    if (lineEdit_)
        lineEdit_->setRestrict(pattern);
}

bool TextField::allowedByRestrict(const QString& pattern, QChar c)
{
    if (pattern.isEmpty())
        return true;
    // Read left to right; "^" switches between allowing and excluding. A character excluded
    // later wins over one allowed earlier.
    bool allowing = true;
    bool anyAllowList = false;
    bool allowed = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar a = pattern[i];
        if (a == QLatin1Char('^')) {
            allowing = !allowing;
            continue;
        }
        if (a == QLatin1Char('\\') && i + 1 < pattern.size())
            a = pattern[++i];
        QChar b = a;
        if (i + 2 < pattern.size() && pattern[i + 1] == QLatin1Char('-')) {
            b = pattern[i + 2];
            if (b == QLatin1Char('\\') && i + 3 < pattern.size()) {
                b = pattern[i + 3];
                ++i;
            }
            i += 2;
        }
        const bool in = c >= a && c <= b;
        if (allowing) {
            anyAllowList = true;
            if (in)
                allowed = true;
        } else if (in) {
            return false;
        }
    }
    return anyAllowList ? allowed : true;
}

QLineEdit* TextField::editor() const
{
    return lineEdit_;
}

void TextField::focusInput()
{
    if (!proxy_ || !proxy_->scene())
        return;
    proxy_->setFocus(Qt::OtherFocusReason);
    lineEdit_->setFocus(Qt::OtherFocusReason);
}

void TextField::blurInput()
{
    if (proxy_ && proxy_->hasFocus())
        proxy_->clearFocus();
}

bool TextField::inputHasFocus() const
{
    return proxy_ && proxy_->hasFocus();
}

void TextField::onEditorKey(QKeyEvent* e, bool down)
{
    const KeyboardEvent k = keyboardEvent(down ? ViewEvents::KEY_DOWN : ViewEvents::KEY_UP, this, e);
    const bool enter = k.charCode == 13;
    QPointer<TextField> self = this;
    dispatchViewEvent(k);
    if (self && down && enter)
        dispatchViewEvent(ViewEvent(ViewEvents::ENTER, this, false));
}

void TextField::onEditorFocus(bool in, Qt::FocusReason reason)
{
    // A window losing the activation keeps the field's focus for when it comes back.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    QPointer<TextField> self = this;
    if (in)
        focusStage_ = Stage::of(this);
    dispatchViewEvent(ViewEvent(in ? ViewEvents::FOCUS_IN : ViewEvents::FOCUS_OUT, this, false));
    // Also when the field left the stage with the focus (its window closed).
    if (!in && self && focusStage_) {
        QPointer<Stage> stage = focusStage_;
        focusStage_ = nullptr;
        stage->dispatchEvent(ViewEvent(ViewEvents::SOFT_KEYBOARD_DEACTIVATE, this, false));
    }
}

void TextField::onClick(const Event& e)
{
    const auto* p = e.as<PointerEvent>();
    if (!p || lineEdit_ || !isMarkup_)
        return;
    const QPointF local = textItem_->mapFromScene(p->stagePos);
    const QString href = textItem_->document()->documentLayout()->anchorAt(local);
    if (href.isEmpty())
        return;
    LinkEvent l(ViewEvents::LINK, this, true);
    l.href = href;
    dispatchViewEvent(l);
}

} // namespace platform
