#pragma once

#include <QString>

// The spoken calls: one synthesised voice per sex letter and call code ("M_T", "F_V6_pt"). Never
// fails its caller: an unknown code, a silent mode or a missing asset plays nothing.
class VocesTruco {
public:
    static VocesTruco& getInstance();

    // Plays the voice of the call for the player's sex in the current game mode.
    void reproducir(const QString& codigo, const QString& sexo);

    // The asset name for the code, sex and mode; empty when nothing plays. Only the known call
    // codes make a name, so nothing another party sends reaches the asset library.
    static QString nombreVoz(const QString& codigo, const QString& sexo, const QString& modalidad);

private:
    VocesTruco() = default;
};
