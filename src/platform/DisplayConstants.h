#pragma once

#include <QColor>

namespace platform::display {

// The design size of the stage; everything on screen is laid out in these pixels and the window
// scales the whole stage, keeping its proportions.
constexpr int STAGE_WIDTH = 750;
constexpr int STAGE_HEIGHT = 610;

// Colour of the empty stage (the green of the table) and of the bars around a letterboxed stage.
inline QColor stageColor()
{
    return QColor(0x1f, 0x6b, 0x3a);
}
inline QColor letterboxColor()
{
    return QColor(0, 0, 0);
}

// Upper bound of the pixmap cache for art and card faces, in kilobytes.
constexpr int PIXMAP_CACHE_KB = 64 * 1024;
// Upper bound of the filtered pictures that views with the same drawing share, in kilobytes.
constexpr int EFFECT_CACHE_KB = 8 * 1024;

// Text fields: the gutter around the text (pixels) and the default text format.
constexpr int TEXT_GUTTER = 2;
constexpr int DEFAULT_FONT_PX = 12;
inline const char* defaultFontFamily()
{
    return "DejaVu Sans";
}

// Markup limits: a longer text is cut before it is converted, and deeper nesting is flattened.
constexpr int MAX_MARKUP_CHARS = 200000;
constexpr int MAX_MARKUP_DEPTH = 64;
// A "<" that does not close within this many characters, or with more attributes than this, is
// text, not a tag; this keeps the conversion linear however a hostile text is written.
constexpr int MAX_TAG_CHARS = 1024;
constexpr int MAX_TAG_ATTRIBUTES = 16;

// Largest blur radius a filter applies, in device pixels.
constexpr int MAX_BLUR_PX = 64;

} // namespace platform::display
