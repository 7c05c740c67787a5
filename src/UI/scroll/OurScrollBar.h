#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QPointer>

class BotonSimple;
namespace platform {
class Stage;
}

// A drawn vertical scrollbar: up arrow, track, thumb, down arrow. Its owner tells it the visible
// height and the content height in pixels; it raises SCROLL_TO (a NumberEvent whose qty is the
// wanted content offset in pixels from the top) and hides itself while the content fits.
//
// The thumb's place is kept in the bar's own coordinates, where the track begins under the up
// arrow: thumb offset = thumb y - up arrow height; its content offset is
// thumb offset x content height / track height. A very long content would give a thumb of under a
// pixel: the thumb is then drawn ALTO_MIN_THUMB high and its travel (track less thumb) spans the
// content's scroll range instead.
class OurScrollBar : public platform::View {
public:
    static constexpr auto SCROLL_TO = "OurScrollBar.SCROLL_TO";
    static constexpr double ANCHO = 15;
    static constexpr double ALTO_FLECHA = 15;
    // The shortest thumb: enough to see and to take with the pointer.
    static constexpr double ALTO_MIN_THUMB = 20;

    explicit OurScrollBar(const QString& name = {}, double alto = 120, platform::View* parent = nullptr);

    // The track takes what the arrows leave; the down arrow ends at y = h.
    void setHeight(double h);
    double height() const;
    void wrapperHeight(int h);
    void contentHeight(int h);
    int getWrapperHeight() const { return wHeight_; }
    int getContentHeight() const { return cHeight_; }
    // Scrolls to a content offset (held to what the content allows; +infinity is the end).
    void scrollTo(double px);
    // The content offset the thumb stands for now.
    double offset() const;
    // The thumb's lower edge is within an up arrow's height of the track's end.
    bool isMaxed() const;
    void updateThumb();
    bool grabbed() const { return grabbed_; }

    BotonSimple* up() const { return up_; }
    BotonSimple* down() const { return down_; }
    platform::View* track() const { return track_; }
    platform::View* thumb() const { return thumb_; }

private:
    double alturaPista() const { return altoPista_; }
    double alturaThumb() const { return altoThumb_; }
    double desplazamientoThumb() const;
    // Content pixels per thumb pixel, and the two ways between them.
    double escala() const;
    double contenidoDeThumb(double desplazamiento) const { return desplazamiento * escala(); }
    double thumbDeContenido(double px) const;
    void dibujarPista();
    void dibujarThumb();
    void colocarThumb(double desplazamiento);
    void agarrar(const platform::PointerEvent& e);
    void alMoverEnEscenario(const platform::Event& e);
    void soltar();
    void cadaCuadro();
    void alPonerse();
    void alQuitarse();

    BotonSimple* up_ = nullptr;
    BotonSimple* down_ = nullptr;
    platform::View* track_ = nullptr;
    platform::View* thumb_ = nullptr;
    double altoPista_ = 0;
    double altoThumb_ = 0;
    // The thumb stands at ALTO_MIN_THUMB, longer than the content's share of the track.
    bool agrandado_ = false;
    // escala() as the thumb was last laid out, to keep the content offset across a change.
    double escalaAnterior_ = 1;
    int wHeight_ = 1;
    int cHeight_ = 1;
    double mY_ = 0;
    bool grabbed_ = false;
    platform::TimerId cuadro_ = 0;
    QPointer<platform::Stage> stage_;
};
