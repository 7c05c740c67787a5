#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// A seat's trick counter: an upper text ("campoTotal") over a lower one ("campoParcial"). New,
// it is hidden and shows "-" over "0".
class MarcadorTrick : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 40;
    static constexpr double ALTO = 46;

    explicit MarcadorTrick(const QString& name = QStringLiteral("marcadorTrick"),
                           platform::View* parent = nullptr);

    void setTop(const QString& texto);
    void setBottom(const QString& texto);
    void setData(const QString& top, const QString& bottom);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    platform::TextField* campoTotal() const { return campoTotal_; }
    platform::TextField* campoParcial() const { return campoParcial_; }

private:
    platform::TextField* campoTotal_ = nullptr;
    platform::TextField* campoParcial_ = nullptr;
};
