#pragma once

#include "UI/mesa/TablaPuntaje.h"
#include "platform/Tween.h"
#include "platform/View.h"

namespace platform {
class TextField;
}

// The background of a meld area with the points of its melds, counted to each new value.
class JuegosMesa : public platform::View {
    Q_OBJECT
public:
    static constexpr int CUENTA_MS = 1000;
    explicit JuegosMesa(const QString& name, const QSizeF& tamanio, platform::View* parent = nullptr);
    void setPuntaje(int puntos);
    void reset();
    platform::TextField* txtPuntos() const { return txtPuntos_; }

private:
    platform::TextField* txtPuntos_ = nullptr;
    platform::TweenId cuenta_ = 0;
};

// The running match total of each column on the table area; a press toggles the score sheet.
class MarcadorPuntosBuraco : public platform::View {
    Q_OBJECT
public:
    explicit MarcadorPuntosBuraco(platform::View* parent = nullptr);
    void mostrarPuntos(int puntos, int columna);
    void mostrarPuntosTotal(int usuario, int otros);
    void reset();
    platform::TextField* campo(int columna) const { return columna == 1 ? campo1_ : campo2_; }

private:
    platform::TextField* campo1_ = nullptr;
    platform::TextField* campo2_ = nullptr;
};

// The end-of-hand score sheet: ten result rows in two columns (2 the user's side, 1 the other),
// hand and match totals and the countdown to the next hand.
class TablaResultadosBuraco : public TablaPuntaje {
    Q_OBJECT
public:
    static constexpr int FILAS = 10;
    // Left of the right-hand seat's plate; with the countdown under it, high enough that the
    // countdown shows whole above the stage's bottom (at our 0.85 scale the two are 328 tall).
    static constexpr QPointF SITIO{353, 248};
    static constexpr QPointF SITIO_CUENTA{353, 228};

    explicit TablaResultadosBuraco(platform::View* parent = nullptr);

    void limpiar() override;
    CountdownSiguienteMano* SiguienteMano() const override { return aviso_; }
    void cargarDatos(int ms, int columna, const QVariantList& filas) override;
    void mostrar() override;

    platform::TextField* campo(const QString& nombre) const;
    int totalPartido(int columna) const { return columna == 1 ? total1_ : total2_; }

private:
    void etiquetarFilas();
    platform::TextField* nuevoCampo(const QString& nombre, double x, double y, double ancho, Qt::Alignment a);

    platform::View* fondo_ = nullptr;
    CountdownSiguienteMano* aviso_ = nullptr;
    platform::TweenId cuenta_ = 0;
    int total1_ = 0;
    int total2_ = 0;
};
