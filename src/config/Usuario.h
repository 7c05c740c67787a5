#pragma once

#include "event/EmisorEventos.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

class Jugador;
class Mesa;

// The logged-in user, one per run, reached through class operations: the own player, the table
// where the user sits or watches, the credits and rating won or lost there, the lives and VIP
// level, the table requests, the table-chat and profile switches, and the preferences the server
// stores for the user (read with 301, written with 300, cached here). Configured once by
// fromStartVars and kept across restarts. Before that every operation but the event operations,
// joinMesa and watchMesa throws std::logic_error(NO_CONFIGURADO).
//
// The password lives only in the own player; it is read by the transport's login record and
// never shown or logged.
class Usuario {
public:
    static constexpr auto NO_CONFIGURADO = "Usuario no configurado!";

    static constexpr const char* EVENT_JOIN_MESA = "Usuario.EVENT_JOIN_MESA";
    static constexpr const char* EVENT_LEFT_MESA = "Usuario.EVENT_LEFT_MESA";
    // The answer to a preference query was stored: this prefix and the key.
    static constexpr const char* EVENT_META_VALUE = "Usuario.EVENT_META_VALUE.";

    // Preference keys.
    static constexpr const char* META_MESA = "mesa";
    static constexpr const char* META_AUDIO = "optAudio";
    static constexpr const char* META_IDIOMA = "optIdioma";
    static constexpr const char* META_DOBLE_CLICK = "dobleClick";
    static constexpr const char* META_REWARD_STATUS = "rewardStatus";
    static constexpr const char* META_REWARD_AMOUNT = "rewardAmount";
    static constexpr const char* META_REWARD_MESSAGE = "rewardMessage";
    static constexpr const char* META_PARAMETROS_CREAR_MESA = "parametrosCrearMesa";
    // Defaults of the cache ("optIdioma" defaults to the options' language).
    static constexpr const char* MESA_POR_DEFECTO = "verde";
    static constexpr const char* DOBLE_CLICK_POR_DEFECTO = "1";
    // "parametrosCrearMesa" joins its eight fields with this.
    static constexpr const char* SEPARADOR_PARAMETROS = ";;";

    using MetaCallback = std::function<void(const std::optional<QString>& valor)>;

    // Takes id, nickname and password from the start parameters (through DatosInicio, which
    // holds them no longer afterwards) into the registry's player for that id. The options must
    // be configured first. A second call configures the user anew.
    static void fromStartVars(const QVariantMap& vars);
    static bool configurado();
    // Back to unconfigured (tests): no player, no table, empty cache, no pending callbacks, no
    // listeners.
    static void reiniciar();

    static Jugador* jugador();
    static QString ID();
    static QString nickname();
    static QString password();
    static bool soyYo(const Jugador* jugador);

    // Balance and rating of the own player. While the user has a table, each update adds its
    // change to difSaldo / difElo; away from a table an update clears it.
    static double saldo();
    static void setSaldo(double v);
    static double elo();
    static void setElo(double v);
    static double difSaldo();
    static double difElo();
    static void resetDifs();

    static int vidas();
    static void setVidas(int v);
    // Milliseconds to the next life, -1 when none is due.
    static double tiempoProxVida();
    static void setTiempoProxVida(double v);
    static int vip();
    static void setVip(int v);

    static Mesa* mesa();
    static void setMesa(Mesa* mesa);

    // Requests 17 and 27 through the dealer; nothing changes until the server answers.
    static void joinMesa(const Mesa* mesa, const std::optional<QString>& password, int asiento);
    static void watchMesa(const Mesa* mesa, const std::optional<QString>& password);

    // The switches write the own record, then send 62 or 61.
    static bool chatEnabled();
    static void setChatEnabled(bool on);
    static bool mostrarPerfil();
    static void setMostrarPerfil(bool on);

    // The cached value, answered at once when cached and not forced; otherwise the callback waits
    // for the key's answer (replacing any earlier one) and 301 is sent. Returns the value cached
    // at the call.
    static std::optional<QString> getMeta(const QString& key, MetaCallback callback = {}, bool force = false);
    // A non-empty value is cached (and with send, stored with 300); then the key's pending
    // callback, if any, runs with the cached value.
    static void setMeta(const QString& key, const QString& value, bool send = true);

    // The value of "parametrosCrearMesa" for a create request: name, seats, stake, level,
    // params[0], "Priv" or "Pub", an empty password field and the option texts given (the
    // table's params from the second on when none are given) joined by ";".
    static QString parametrosCrearMesa(const Mesa& mesa, const std::optional<QStringList>& opciones = {});

    // The user's dispatcher, which holds its listeners strongly; usable before configuration.
    static bool addEventListener(const QString& type, const QObject* owner, EmisorEventos::Handler fn,
                                 const QByteArray& key = {});
    template <class T, class E>
    static bool addEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        return emisor().addEventListener(type, obj, method);
    }
    static void removeEventListener(const QString& type, const QObject* owner, const QByteArray& key = {});
    template <class T, class E>
    static void removeEventListener(const QString& type, T* obj, void (T::*method)(const E&))
    {
        emisor().removeEventListener(type, obj, method);
    }
    static void removeListenersOf(const QObject* owner);
    static bool dispatchEvent(const platform::Event& e);

private:
    static EmisorEventos& emisor();
};
