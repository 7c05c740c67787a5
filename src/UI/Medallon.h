#pragma once

#include "platform/View.h"

#include <QUrl>

// The game's medal: an image loaded by address (Opciones::MedallonUrl) at creation. Once loaded
// it is drawn smoothly at 100 x 100 as the view's only child; an image that fails to load leaves
// the view empty, and nothing is reported.
class Medallon : public platform::View {
    Q_OBJECT
public:
    static constexpr double LADO = 100;
    // Where the app's packaged files are: a medal address without a scheme names one of them.
    static constexpr auto RECURSOS_APP = "qrc:/app/";

    explicit Medallon(platform::View* parent = nullptr);

    void load();
    // The address load() asks for; empty while the settings give none.
    static QUrl direccion();
    bool cargado() const { return numChildren() > 0; }

private:
    void alCargar(const QImage& imagen);
};
