#pragma once

#include <QString>

// Web addresses from the server or the deployment: a plain-web scheme ("http:", any letter case)
// is switched to the secure one, and only a secure address is used at all.
class DireccionSegura {
public:
    // The address with its scheme made secure; the empty text when it is not an https address
    // afterwards (empty, relative, another scheme, or not an address).
    static QString de(const QString& direccion);
};
