#pragma once

#include "platform/View.h"

#include <QImage>

namespace platform {
class TextField;
}

// One language's flag in the language picker: its code (`data`) and its picture, loaded from the
// language service's flag address; until the picture arrives (or when there is none) it shows
// the code in letters.
class BanderaIdioma : public platform::View {
    Q_OBJECT
public:
    static constexpr auto EVENT_CARGADA = "BanderaIdioma.EVENT_CARGADA";
    static constexpr double ANCHO = 40;
    static constexpr double ALTO = 28;

    BanderaIdioma(const QString& codigo, const QString& url, platform::View* parent = nullptr);

    const QString& data() const { return codigo_; }
    bool cargada() const { return !imagen_.isNull(); }
    const QImage& imagen() const { return imagen_; }

private:
    void alCargar(const QImage& imagen);

    QString codigo_;
    QImage imagen_;
    platform::TextField* letras_ = nullptr;
};
