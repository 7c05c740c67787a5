#pragma once

#include "platform/View.h"

#include <QVariant>

namespace platform {
class TextField;
}

// One slot of the carousel: a label ("etiqueta") and the value of the item it shows.
class OurComboBoxItem : public platform::View {
public:
    explicit OurComboBoxItem(const QString& name = {}, const QSizeF& tamanio = {125, 22},
                             platform::View* parent = nullptr);

    void setLabel(const QString& texto);
    QString label() const;
    QVariant value() const { return value_; }
    void setValue(const QVariant& v) { value_ = v; }
    // Size the label field only.
    void setWidth(double w);
    void setHeight(double h);
    double ancho() const;
    double alto() const;

    platform::TextField* etiqueta() const { return etiqueta_; }

private:
    void centrarEtiqueta();

    platform::TextField* etiqueta_ = nullptr;
    QVariant value_;
};
