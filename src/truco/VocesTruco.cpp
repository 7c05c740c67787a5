/*
 * Turns a call code, a player's sex and the game mode into the name of a sound, and plays it.
 * reproducir takes the mode from the options and leaves the choice to nombreVoz, where an empty
 * name means silence. Nothing is kept between calls, so the shared instance holds no state.
 */
#include "truco/VocesTruco.h"

#include "config/Opciones.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "truco/TrucoNetMsg.h"

#include <initializer_list>

namespace {

// Exact, case-sensitive match against the calls that have a voice. A new call code stays silent
// until it is added here.
bool codigoConocido(const QString& codigo)
{
    using M = TrucoNetMsg;
    for (QLatin1StringView c : {M::PARAM_TRUCO,
                                M::PARAM_RETRUCO,
                                M::PARAM_VALE_4,
                                M::PARAM_VALE_9,
                                M::PARAM_VALE_PARTIDO,
                                M::PARAM_ENVIDO,
                                M::PARAM_REAL_ENVIDO,
                                M::PARAM_FALTA_ENVIDO,
                                M::PARAM_5_TANTOS_ENVIDO,
                                M::PARAM_HASTA_IGUALAR_ENVIDO,
                                M::PARAM_FLOR,
                                M::PARAM_CONTRA_FLOR_AL_RESTO,
                                M::PARAM_CON_FLOR_ENVIDO,
                                M::PARAM_LA_MIA_FLOR,
                                M::PARAM_EN_LEY,
                                M::PARAM_QUIERO,
                                M::PARAM_NO_QUIERO,
                                M::PARAM_IRSE_MAZO,
                                M::PARAM_MANO_DE_ONCE,
                                M::PARAM_ECHAR_PERROS,
                                M::PARAM_CANCELAR_PERROS})
        if (codigo == c)
            return true;
    return false;
}

} // namespace

VocesTruco& VocesTruco::getInstance()
{
    static VocesTruco instancia;
    return instancia;
}

QString VocesTruco::nombreVoz(const QString& codigo, const QString& sexo, const QString& modalidad)
{
    if (!codigoConocido(codigo))
        return {};
    // Any sex other than "F", an empty one included, gets the "M" voice.
    const QString letra = sexo == QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("M");
    if (modalidad == QLatin1String("truco_pa")) {
        // In this mode two calls are voiced under other codes: PARAM_RETRUCO for "F" gives
        // "F_V6_pt", and PARAM_VALE_4 gives "F_V9_pt". The rest keep their own code and gain the
        // suffix.
        QString voz = codigo;
        if (codigo == TrucoNetMsg::PARAM_RETRUCO)
            voz = QStringLiteral("V6");
        else if (codigo == TrucoNetMsg::PARAM_VALE_4)
            voz = QStringLiteral("V9");
        return letra + QLatin1Char('_') + voz + QStringLiteral("_pt");
    }
    // These modes share one set of voices with no suffix, as in "M_T". A mode not listed gets no
    // name.
    for (const char* m : {"truco_ar", "truco_bo", "truco_cl", "truco_py", "truco_uy", "truco_ve"})
        if (modalidad == QLatin1String(m))
            return letra + QLatin1Char('_') + codigo;
    return {};
}

void VocesTruco::reproducir(const QString& codigo, const QString& sexo)
{
    // Before the options are configured the mode is empty, which matches no branch and so plays
    // nothing.
    const QString nombre =
        nombreVoz(codigo, sexo, Opciones::configurado() ? Opciones::modalidad() : QString());
    if (nombre.isEmpty())
        return;
    platform::Services::sound().play(nombre);
}
