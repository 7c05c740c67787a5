#pragma once

#include "platform/ImageLoader.h"

#include <QObject>
#include <QPointer>
#include <vector>

// Records every picture asked for; the test answers them one by one. An answer whose owner has
// gone is dropped, as the real loader does.
class FakeImages final : public platform::ImageLoader {
public:
    struct Pedido {
        QUrl url;
        Callback cb;
        const QObject* direccion = nullptr;
        QPointer<const QObject> owner;
    };

    void load(const QUrl& url, Callback cb, const QObject* owner = nullptr) override
    {
        pedidos.push_back({url, std::move(cb), owner, owner});
    }

    void responder(size_t i, const QImage& imagen)
    {
        const Pedido& p = pedidos.at(i);
        if (p.direccion && p.owner.isNull())
            return;
        const Callback cb = p.cb;
        cb(imagen);
    }

    static QImage imagen(const QColor& color, int lado = 120)
    {
        QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
        img.fill(color);
        return img;
    }

    std::vector<Pedido> pedidos;
};
