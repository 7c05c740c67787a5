#pragma once

#include "platform/TextMarkup.h"
#include "platform/View.h"

class QGraphicsRectItem;
#include <deque>

class QGraphicsTextItem;
class QGraphicsProxyWidget;
class QLineEdit;

namespace platform {

class Stage;
class TextInputWidget;

// A text on screen, or an input. Text goes in as plain text (setText: shown exactly as given,
// never read as markup; anything another player typed goes this way or through escapeMarkup) or
// as markup (setHtmlText: the client's own markup constants only, see TextMarkup).
//
// The field has a fixed box (setSize) in which the text is laid out with a 2 px gutter; autoSize
// makes the box follow the text instead. Events: CHANGE after the user edits an input, ENTER when
// Enter is pressed in an input, LINK when a link is activated, FOCUS_IN / FOCUS_OUT; when an input
// loses the focus the stage gets SOFT_KEYBOARD_DEACTIVATE.
class TextField : public View {
    Q_OBJECT
public:
    enum class AutoSize { None, Left, Center, Right };

    explicit TextField(const QString& name = {}, View* parent = nullptr);
    ~TextField() override;

    static QString escapeMarkup(const QString& plain) { return TextMarkup::escapeMarkup(plain); }

    // --- Content ---
    void setText(const QString& plain);
    QString text() const; // the plain text (markup removed)
    void setHtmlText(const QString& markup);
    QString htmlText() const; // the markup last set (a plain text comes back escaped)
    void appendText(const QString& plain);
    void appendHtmlText(const QString& markup);
    // For chat panes: a line of markup added as a paragraph of its own at the end, and the oldest
    // paragraphs dropped, without reading the whole text again. htmlText() gives the paragraphs
    // joined by "<br>", text() by line breaks. setText and setHtmlText end the paragraph mode
    // (a field with other content takes it as its first paragraph).
    void appendHtmlParagraph(const QString& markup);
    void removeFirstParagraphs(int n);
    int paragraphCount() const { return int(paragraphs_.size()); }
    int length() const { return int(text().size()); }

    // --- Format and layout ---
    void setDefaultFormat(const TextFormat& f);
    TextFormat defaultFormat() const { return format_; }
    void setTextColor(const QColor& c);
    void setFontSize(int px);
    void setAlign(Qt::Alignment a);
    // The box of the field, in its own coordinates from (0, 0).
    void setSize(double w, double h);
    QSizeF size() const { return box_; }
    void setWordWrap(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setMultiline(bool on);
    bool multiline() const { return multiline_; }
    void setAutoSize(AutoSize a);
    AutoSize autoSize() const { return autoSize_; }
    void setSelectable(bool on);
    // Optional background and border of the box.
    void setBackground(const QColor& c); // invalid colour: none
    void setBorder(const QColor& c);     // invalid colour: none

    // Size of the laid-out text (without the gutter).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    int lineLength(int line) const; // characters of a line (0-based, without its break), 0 out of range
    // Vertical scrolling by lines (1 is the top line), for the chats' text areas.
    int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    int maxScrollV() const;
    void scrollToEnd() { setScrollV(maxScrollV()); }
    // A text taller than its box shows only the whole lines that fit inside the margins (a
    // scrolled text always does); off, a label cut by its box shows what fits.
    void setWholeLines(bool on);
    bool wholeLines() const { return wholeLines_; }

    // --- Input ---
    void setInput(bool on);
    bool isInput() const { return input_; }
    void setDisplayAsPassword(bool on);
    bool displayAsPassword() const { return password_; }
    void setMaxChars(int n); // 0: no limit
    int maxChars() const { return maxChars_; }
    // Allowed characters: a list of characters and ranges ("0-9", "A-Za-z "); a "^" excludes what
    // follows it ("^<>"), a backslash takes the next character literally. Empty: anything.
    void setRestrict(const QString& pattern);
    QString restrict() const { return restrict_; }
    static bool allowedByRestrict(const QString& pattern, QChar c);
    // The inner line editor of an input (null for a display field); for tests and focus.
    QLineEdit* editor() const;
    // Gives the keyboard focus to the input (or takes it away).
    void focusInput();
    void blurInput();
    bool inputHasFocus() const;

signals:
    // The text or its format was set by code (not by typing), so its height may have changed;
    // owners that stack fields lay them out again.
    void contentChanged();

protected:
    QRectF ownRect() const override;
    void paintOwn(QPainter& painter) override;

private:
    struct Paragraph {
        QString markup;
        qsizetype plainSize = 0;
        int blocks = 0; // document blocks the paragraph made
    };
    void insertParagraph(Paragraph& p);
    void keepGlyphs();
    void relayout();
    void applyDocumentFormat();
    void applyContent();
    void onEditorKey(QKeyEvent* e, bool down);
    void onEditorFocus(bool in, Qt::FocusReason reason);
    void onClick(const Event& e);
    QFont font() const;
    // The top and bottom of a line (0-based), the first line's top being 0.
    std::pair<double, double> lineSpan(int line) const;
    double lineTop(int line) const;
    double lineBottom(int line) const;
    // Where the text shows in the box: the whole lines inside the margins of a cut text.
    QRectF visibleTextRect() const;

    QGraphicsRectItem* lineClip_ = nullptr;
    QGraphicsTextItem* textItem_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    TextInputWidget* lineEdit_ = nullptr;
    QPointer<Stage> focusStage_; // the stage the input had the focus on

    QString markup_;
    QString plain_;
    bool isMarkup_ = false;
    bool conFormatos_ = false; // markup has been in the document

    QPointF boxOrigin_;
    TextFormat format_;
    QSizeF box_{100, 20};
    bool wordWrap_ = false;
    bool multiline_ = false;
    AutoSize autoSize_ = AutoSize::None;
    bool selectable_ = false;
    QColor background_;
    QColor border_;
    int scrollV_ = 1;
    bool wholeLines_ = false;
    bool paragraphMode_ = false;
    std::deque<Paragraph> paragraphs_;

    bool input_ = false;
    bool password_ = false;
    int maxChars_ = 0;
    QString restrict_;
};

} // namespace platform
