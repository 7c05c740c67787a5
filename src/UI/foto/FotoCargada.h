#pragma once

#include "platform/View.h"

#include <QImage>
#include <functional>

// A player's picture: loaded by address through the image loader, or given as an image, and
// drawn in a 50 x 50 square with rounded corners. Nothing is drawn until it has a picture.
class FotoCargada : public platform::View {
public:
    using AlCargar = std::function<void(const QImage&)>;

    explicit FotoCargada(platform::View* parent = nullptr);

    // Starts loading; false when the address cannot be loaded at all. alCargar gets the picture
    // (null on a failure) unless this view is gone by then.
    bool cargar(const QString& direccion, AlCargar alCargar = {});
    void mostrar(const QImage& imagen);
    const QImage& imagen() const { return imagen_; }
    bool cargando() const { return cargando_; }

private:
    QImage imagen_;
    bool cargando_ = false;
};
