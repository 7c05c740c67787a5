/*
 * Tracks line lengths so a chat can be trimmed from its oldest end.
 */
#include "UI/scroll/HistorialChat.h"

#include "platform/TextMarkup.h"

int HistorialChat::agregar(const QString& markup)
{
    // A line break is counted per line.
    lineas_.push_back(int(platform::TextMarkup::toPlainText(markup).size()) + 1);
    total_ += lineas_.back();
    int fuera = 0;
    // With a limit of 100, lengths 60, 30 and 20 drop the 60 and return 1.
    while (total_ > max_ && lineas_.size() > 1) {
        total_ -= lineas_.front();
        lineas_.pop_front();
        ++fuera;
    }
    return fuera;
}

void HistorialChat::vaciar()
{
    lineas_.clear();
    total_ = 0;
}
