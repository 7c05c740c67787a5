#pragma once

#include "platform/Http.h"

#include <QObject>
#include <QPointer>
#include <vector>

// Records every request; the test answers them one by one. Like the real one, an answer whose
// owner has gone is dropped.
class FakeHttp final : public platform::Http {
public:
    struct Pedido {
        QUrl url;
        Callback cb;
        const QObject* direccion = nullptr;
        QPointer<const QObject> owner;
    };

    void get(const QUrl& url, Callback cb, const QObject* owner = nullptr,
             const platform::HttpLimits& = {}) override
    {
        pedidos.push_back({url, std::move(cb), owner, owner});
    }
    void post(const QUrl& url, const platform::FormFields&, Callback cb, const QObject* owner = nullptr,
              const platform::HttpLimits& = {}) override
    {
        get(url, std::move(cb), owner, {});
    }

    void responder(size_t i, const QByteArray& cuerpo) { entregar(i, {true, 200, cuerpo, {}}); }
    void fallar(size_t i) { entregar(i, {false, 0, {}, QStringLiteral("unreachable")}); }

    std::vector<Pedido> pedidos;

private:
    void entregar(size_t i, const platform::HttpReply& r)
    {
        const Pedido& p = pedidos.at(i);
        if (p.direccion && p.owner.isNull())
            return;
        const Callback cb = p.cb; // the callback may make new requests
        cb(r);
    }
};
