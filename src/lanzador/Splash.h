#pragma once

#include "platform/View.h"

#include <QImage>
#include <QPointer>
#include <functional>

namespace platform {
class Stage;
}

// The installed app's launcher: prepares the screen and the device, shows the splash image while
// the client loads, hands over to the client's main view and from then on keeps the focused input
// visible above the soft keyboard by lifting the whole client.
class Splash : public platform::View {
    Q_OBJECT
public:
    // What loading the client gives: its main view and the start of the mobile game on it
    // (Main::loadMobileGame). A null main view means the client could not be loaded.
    struct Cliente {
        platform::View* main = nullptr;
        std::function<void()> loadMobileGame;
    };
    using Cargador = std::function<Cliente()>;

    // The keyboard's height is read again this often while it reads 0, and the client is lifted
    // this long after a height is known.
    static constexpr int ESPERA_TECLADO_MS = 500;
    static constexpr auto CLAVE_TECLADO = "Splash.teclado";

    // Starts as soon as it is on the stage (at once when `parent` already is).
    explicit Splash(Cargador cargador, const QImage& imagen = imagenSplash(),
                    platform::View* parent = nullptr);
    ~Splash() override;

    // The splash image packaged with the launcher (drawn by us).
    static QImage imagenSplash();
    // Where an image of that size lies so that it covers a stage of that size, centred, with the
    // longer side overflowing equally on both ends.
    static QRectF encuadre(const QSizeF& escenario, const QSizeF& imagen);

    platform::View* main() const { return main_; }
    // The client's home position on the vertical axis.
    double baseY() const { return baseY_; }
    // The view that shows the splash image.
    platform::View* imagen() const { return imagen_; }
    bool fallo() const { return fallo_; }

private:
    void iniciar();
    void cargado();
    void alAbrirTeclado();
    void elevar();
    void bajar();
    platform::Stage* escenario() const;
    QSizeF tamanoEscenario() const;

    Cargador cargador_;
    QImage imagenOriginal_;
    platform::View* imagen_ = nullptr;
    QPointer<platform::View> main_;
    double baseY_ = 0;
    bool iniciado_ = false;
    bool fallo_ = false;
};
