#pragma once

#include "platform/View.h"

#include <QPointF>

// One gift animation of the gift module, for one gift and its slots: a clip that rests on its
// first frame (nothing shown) and plays its frames over the table from the one asked for. It is
// a tween of the gift's drawing: it pops up at a seat and rises (a gift for the whole table),
// runs in to a seat (the dog) or flies from one seat to another (the flower).
class ClipAnimacion : public platform::View {
    Q_OBJECT
public:
    enum class Recorrido { EnSitio, Hacia, Entre };
    static constexpr int CUADROS = 48;

    ClipAnimacion(const QString& name, const QString& regalo, Recorrido recorrido, const QPointF& desde,
                  const QPointF& hasta, platform::View* parent = nullptr);

    // Plays from frame `cuadro` (2 is the start) to the end, then rests on frame 1 again.
    void gotoAndPlay(int cuadro);
    int cuadroActual() const { return cuadro_; }
    int reproducciones() const { return reproducciones_; }
    QString regalo() const { return regalo_; }

private:
    void avanzar(double t);

    QString regalo_;
    Recorrido recorrido_;
    QPointF desde_;
    QPointF hasta_;
    platform::View* figura_ = nullptr;
    int cuadro_ = 1;
    int reproducciones_ = 0;
};
