#pragma once

#include "platform/View.h"

class BotonSimple;
namespace platform {
class TextField;
}

// The small lobby windows of the user's own side: a panel in the user's table colour with a
// title and a close button. Closing removes the window from its parent for good.
class VentanaPequenia : public platform::View {
    Q_OBJECT
public:
    VentanaPequenia(const QString& nombre, const QSizeF& tamanio, platform::View* parent = nullptr);

    void cerrar();
    bool cerrada() const { return cerrada_; }
    platform::TextField* titulo() const { return titulo_; }
    BotonSimple* botonCerrar() const { return botonCerrar_; }
    platform::TextField* campo(const QString& nombre) const;

protected:
    platform::TextField* texto(const QString& nombre, const QRectF& caja, int tamanio, bool negrita = false,
                               Qt::Alignment al = Qt::AlignHCenter);

private:
    platform::TextField* titulo_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
    bool cerrada_ = false;
};
