/*
 * Draws two score rows and animates each number upward on its own repeating timer. A new total
 * only sets a target; the ticks then raise the shown value by one until it gets there and the
 * timer is cancelled. Index 0 is the upper row and index 1 the lower one, across the values,
 * targets and timers alike.
 */
#include "truco/UI/TablaPuntosChica.h"

#include "UI/Idioma.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>

using platform::TextField;
using platform::View;

TablaPuntosChica::TablaPuntosChica(View* parent) : View(QStringLiteral("tablaPuntosSimple"), parent)
{
    auto* fondo = new View(QStringLiteral("fondo"), this);
    fondo->setPainter(QRectF(0, 0, ANCHO, ALTO), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, ALTO);
        g.setColorAt(0, QColor(0x1D, 0x2A, 0x3A, 230));
        g.setColorAt(1, QColor(0x10, 0x18, 0x22, 230));
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        // The half-pixel inset keeps the one-pixel outline wholly inside the painted rectangle.
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, ANCHO - 1, ALTO - 1), 8, 8);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(10, ALTO / 2), QPointF(ANCHO - 10, ALTO / 2));
    });
    fondo->setMouseEnabled(false);

    // Titles set once, like the tally board's.
    auto campo = [this](const char* nombre, double x, double y, double ancho, int tamanio, Qt::Alignment a) {
        auto* t = new TextField(QString::fromLatin1(nombre), this);
        t->setFontSize(tamanio);
        t->setTextColor(Qt::white);
        t->setAlign(a);
        t->setSize(ancho, tamanio + 8);
        t->setPos(x, y);
        t->setMouseEnabled(false);
        return t;
    };
    // Each row is 35 high. A number field is 18 + 8 = 26 high, so it starts at 4.5 in the first
    // row and 39.5 in the second, centred in both.
    const double fila = ALTO / 2;
    titulo1_ = campo("titulo1", 10, (fila - 20) / 2, 60, 13, Qt::AlignLeft);
    titulo2_ = campo("titulo2", 10, fila + (fila - 20) / 2, 60, 13, Qt::AlignLeft);
    titulo1_->setText(Idioma::getEtiqueta(QStringLiteral("Yo")));
    titulo2_->setText(Idioma::getEtiqueta(QStringLiteral("El")));
    puntosEquipo1_ = campo("puntosEquipo1", ANCHO - 60, (fila - 26) / 2, 50, 18, Qt::AlignRight);
    puntosEquipo2_ = campo("puntosEquipo2", ANCHO - 60, fila + (fila - 26) / 2, 50, 18, Qt::AlignRight);
    puntosEquipo1_->setText(QStringLiteral("0"));
    puntosEquipo2_->setText(QStringLiteral("0"));
    setMouseEnabled(false);
}

// Both timers are owned by the counter, so they never outlive it.
TablaPuntosChica::~TablaPuntosChica() = default;

void TablaPuntosChica::mostrarPuntos(int equipo, int total)
{
    const int i = equipo == 1 ? 0 : 1;
    valorAlcanzar_[i] = std::clamp(total, 0, MAX_PUNTOS);
    // A total at or below the shown value stops the count and leaves the number as it is: showing
    // 5, a total of 3 still reads 5.
    if (valorActual_[i] >= valorAlcanzar_[i]) {
        detener(i);
        return;
    }
    auto& s = platform::Services::scheduler();
    // A running timer is kept and simply heads for the new target; starting a second one would
    // double the speed and lose the first one's id.
    if (!timerIncremento_[i] || !s.isPending(timerIncremento_[i]))
        timerIncremento_[i] = s.every(
            INTERVALO_MS, [this, i] { tick(i); }, this);
}

void TablaPuntosChica::tick(int i)
{
    // The stop comes one tick after the last step. From 3 to 5, the ticks show 4, then 5, and the
    // third cancels the timer.
    if (valorActual_[i] >= valorAlcanzar_[i]) {
        detener(i);
        return;
    }
    ++valorActual_[i];
    (i == 0 ? puntosEquipo1_ : puntosEquipo2_)->setText(QString::number(valorActual_[i]));
}

void TablaPuntosChica::detener(int i)
{
    if (timerIncremento_[i])
        platform::Services::scheduler().cancel(timerIncremento_[i]);
    // Zero means no timer, so a repeated stop does nothing and the next higher total starts a
    // fresh one.
    timerIncremento_[i] = 0;
}

void TablaPuntosChica::reset()
{
    for (int i = 0; i < 2; ++i) {
        // Stopping comes first, so no tick is left to raise the cleared values.
        detener(i);
        valorActual_[i] = 0;
        valorAlcanzar_[i] = 0;
    }
    puntosEquipo1_->setText(QStringLiteral("0"));
    puntosEquipo2_->setText(QStringLiteral("0"));
}
