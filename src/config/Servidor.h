#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// The server settings: game host, one port per room, the room list, the current room, the
// scrambler key and the mailer address. One holder behind static accessors; reading it before it
// is filled throws std::logic_error("Servidor no configurado!").
class Servidor {
public:
    static constexpr auto NO_CONFIGURADO = "Servidor no configurado!";
    // Name the mobile room object gives each room: this prefix and the room key.
    static constexpr auto PREFIJO_SALA_MOVIL = "Lobby ";

    // A new holder from the validated start parameters. "salas" is either a text of flat pairs
    // "id|name|id|name..." with the ports in "puertos", or an object of room keys and ports.
    static void fromStartVars(const QVariantMap& vars);
    static bool configurado();
    // Drops the holder (tests, shutdown).
    static void reiniciar();

    static QString host();
    // The current room's port: entry salaActual - 1 of the ports; 0 when there is none or it is
    // not a valid port (errorConfiguracion then says why).
    static int puerto();
    static QString semilla();
    static QString mailer();
    // Flat pairs [room id, room name, room id, room name, ...].
    static QStringList salas();
    // Whether the room list (flat pairs of id and name) holds the room id; false while the
    // server settings are not configured.
    static bool tieneSala(const QString& sala);
    static QStringList puertos();
    // The current room as its 1-based position in the room list, as text.
    static QString salaActual();
    static void setSalaActual(const QString& sala);

    // A reason the game connection cannot be made, with the numbers its text shows: the room's
    // position and the number of ports (SalaSinPuerto), the room's position (PuertoInvalido), the
    // length a key has (ClaveInvalida). The views word it in the player's language.
    struct Problema {
        enum Tipo { FaltaServidor, ClaveInvalida, SalaSinPuerto, PuertoInvalido };
        Tipo tipo;
        QList<int> numeros;
        bool operator==(const Problema&) const = default;
    };
    // Why the game connection cannot be made with these settings (none when it can): no host, no
    // valid scrambler key, no valid port for the current room. Never holds the key.
    static QList<Problema> errorConfiguracion();

private:
    static Servidor& datos();
    void tomarSalasTexto(const QVariantMap& vars);
    void tomarSalasObjeto(const QVariantMap& salas);

    QString host_;
    QString semilla_;
    QString mailer_;
    QStringList salas_;
    QStringList puertos_;
    QString salaActual_;

    static std::unique_ptr<Servidor> instancia_;
};
