#pragma once

#include <QStringList>

// The requests of the vintage hand and its arrangement window, which the vintage table scene
// sends. Each text travels as its "|"-separated fields (GruposVintage).
class CongaVintageMesaDelegate {
public:
    virtual ~CongaVintageMesaDelegate() = default;
    // 1050 [hand text]: the server proposes a lay-down arrangement.
    virtual void mesaCongaVintage_enviarValidarBajada(const QStringList& cadenaMano) = 0;
    // 1046 [arrangement]: the server judges an arrangement.
    virtual void mesaCongaVintage_enviarValidarCorte(const QStringList& arreglo) = 0;
    // 1010 ["C", arrangement] and 1010 ["BJ", arrangement].
    virtual void mesaCongaVintage_enviarCortar(const QStringList& arreglo) = 0;
    virtual void mesaCongaVintage_enviarBajar(const QStringList& arreglo) = 0;
    // 1010 ["P"]: the Conga scene's pass, for the window's pass button.
    virtual void mesaCongaVintage_enviarPasar() = 0;
};
