#pragma once

#include "platform/View.h"

#include <QPointer>

class CartaJuego;

// A deck spot of a seat: the shown card "cartaMuestra" over the cover card "cartaTapa". Taken off
// the display it releases both sprites once and keeps nothing.
class Mazo : public platform::View {
    Q_OBJECT
public:
    explicit Mazo(const QString& name = QStringLiteral("mazo"), platform::View* parent = nullptr);

    CartaJuego* cartaMuestra() const { return cartaMuestra_; }
    CartaJuego* cartaTapa() const { return cartaTapa_; }
    bool liberado() const { return liberado_; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void liberar();

    QPointer<CartaJuego> cartaMuestra_;
    QPointer<CartaJuego> cartaTapa_;
    bool enPantalla_ = false;
    bool liberado_ = false;
};
