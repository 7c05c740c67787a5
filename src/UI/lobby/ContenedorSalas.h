#pragma once

#include "platform/View.h"

#include <QStringList>

namespace platform {
class TextField;
}

// A small drop-down of texts with values: the label shows the chosen item, a click on it opens
// the list (only with two or more items), a click on an item chooses it and closes the list.
// Every write of the selected index raises "change", from code as from the pointer. The open
// list stands in the stage's drop-down layer, above everything (platform/DropDowns.h).
class ContenedorSalas : public platform::View {
    Q_OBJECT
public:
    static constexpr auto FONT = "Verdana";
    static constexpr auto EVENT_CHANGE = "change";

    ContenedorSalas(const QSizeF& tamanio, platform::View* parent = nullptr);

    void addItem(const QString& texto, const QString& valor);
    // A position not below the item count means none.
    void setSelectedIndex(int i);
    int selectedIndex() const { return selectedIndex_; }
    // The chosen value; null (QString()) without a choice.
    QString selectedValue() const;
    int numItems() const { return int(values_.size()); }

    void toggleWindow();
    void hideWindow();

    platform::TextField* output() const { return output_; }
    platform::View* window() const { return window_; }
    platform::TextField* boton(int i) const { return buttons_.value(i); }

private:
    void btnPicked(platform::TextField* campo);

    QSizeF tamanio_;
    QStringList values_;
    QList<platform::TextField*> buttons_;
    int selectedIndex_ = -1;
    platform::TextField* output_ = nullptr;
    platform::View* window_ = nullptr;
};
