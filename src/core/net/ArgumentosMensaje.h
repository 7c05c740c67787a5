#pragma once

#include "ComunicacionLogicaServidor/ArgumentosRecibidos.h"
#include "core/net/LimitesDealer.h"

#include <QStringList>
#include <optional>

// Read access to the arguments of one server message, counted from 0 without the code. A missing
// argument reads as the empty text; numbers follow NumeroTexto (a text that is no number gives NaN,
// an integer without leading digits 0). Every integer is read wide and held to the range its use
// allows (LimitesDealer), so nothing the server writes can overflow later arithmetic. Photo
// addresses are made secure or dropped.
class ArgumentosMensaje {
public:
    explicit ArgumentosMensaje(const QStringList& datos) : datos_(datos) {}
    // A message's own arguments: each is made a string only when it is read as a text.
    explicit ArgumentosMensaje(const ArgumentosRecibidos& datos) : datos_(datos) {}

    int size() const { return int(datos_.size()); }
    bool tiene(int i) const { return i >= 0 && i < size(); }
    // At least n arguments.
    bool hay(int n) const { return size() >= n; }

    QString texto(int i) const { return datos_.at(i); }
    double numero(int i) const;
    // The integer at i clamped to the range; no digits reads 0, clamped too.
    int entero(int i, LimitesDealer::Rango rango) const;
    // The integer at i when it lies in the range; none when it has no digits or lies outside.
    std::optional<int> enteroEn(int i, LimitesDealer::Rango rango) const;
    // A number only when the argument is present and not empty, and reads as one.
    std::optional<double> numeroPresente(int i) const;
    // The photo address at i: plain web switched to secure, anything not secure afterwards dropped.
    QString foto(int i) const;
    // The arguments from i on.
    QStringList desde(int i) const { return datos_.mid(i); }
    const QStringList& todos() const { return datos_.lista(); }

private:
    ArgumentosRecibidos datos_;
};
