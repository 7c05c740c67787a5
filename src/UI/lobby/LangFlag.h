#pragma once

#include "platform/View.h"

#include <QImage>

namespace platform {
class TextField;
}

// One language's flag in the language picker: a 45 px cell with the flag's picture at 35 px,
// its frame and the language code in upper case. The picture is loaded at once from the
// language files' base; until it arrives (or when there is none) the cell shows nothing.
class LangFlag : public platform::View {
    Q_OBJECT
public:
    static constexpr auto EVENT_CARGADA = "LangFlag.EVENT_CARGADA";
    static constexpr double SIZE = 45;
    static constexpr double BMP_SIZE = 35;

    LangFlag(const QString& url, const QString& codigo, platform::View* parent = nullptr);

    const QString& data() const { return codigo_; }
    const QString& url() const { return url_; }
    bool cargada() const { return !imagen_.isNull(); }
    const QImage& imagen() const { return imagen_; }
    platform::View* borde() const { return borde_; }
    platform::TextField* texto() const { return texto_; }

private:
    void alCargar(const QImage& imagen);

    QString codigo_;
    QString url_;
    QImage imagen_;
    platform::View* bitmap_ = nullptr;
    platform::View* borde_ = nullptr;
    platform::View* etiqueta_ = nullptr;
    platform::TextField* texto_ = nullptr;
};
