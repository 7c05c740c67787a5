#pragma once

#include <QString>

// The meld types the server sends with every meld, and the labels the meld view shows for them.
namespace TipoJuegoRumy {

inline constexpr int LIMPIA = 0;
inline constexpr int SEMI_REAL = 1;
inline constexpr int SUCIA = 2;
inline constexpr int COMODINES = 3;
inline constexpr int ESCALERA_14 = 4;
inline constexpr int ESCALERA_13 = 5;
inline constexpr int COMUN = 6; // -1 is a plain meld too

// A type's labels: full-name key, and the short name, which is a key unless `cortaLiteral` says
// it is shown as is. Both empty for a plain meld or an unknown type.
struct Etiquetas {
    QString nombre;
    QString corta;
    bool cortaLiteral = false;
};
Etiquetas etiquetas(int tipo);

} // namespace TipoJuegoRumy
