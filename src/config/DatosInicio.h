#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

// The start part of the logged-in user: player id, nickname and password from the start
// parameters ("idJugadorWeb", "nickWeb", "passwordWeb"). Held here until the user object takes
// them over into its own player; reading them before they are filled throws
// std::logic_error("Usuario no configurado!"). The password is never logged or shown.
class DatosInicio {
public:
    static constexpr auto NO_CONFIGURADO = "Usuario no configurado!";

    // New start values from the validated start parameters (replacing any held).
    static void fromStartVars(const QVariantMap& vars);
    static bool configurado();
    static void reiniciar();

    static QString idJugador();
    static QString nick();
    static QString password();

private:
    static DatosInicio& datos();

    QString idJugador_;
    QString nick_;
    QString password_;

    static std::unique_ptr<DatosInicio> instancia_;
};
