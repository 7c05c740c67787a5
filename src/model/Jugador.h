#pragma once

#include "event/EmisorEventos.h"
#include "model/JugadorData.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <limits>

// One player, one object per player id, owned by the player registry (JugadoresOnline); everyone
// else keeps a QPointer. It stores what the server last said and announces changes to its
// listeners, which it holds weakly. The dealer raises the events after storing a change.
class Jugador : public QObject, public EmisorEventos {
    Q_OBJECT
    // Readable by name, for sorting lists (DataProvider::sortOn). The password is not among them.
    Q_PROPERTY(QString ID READ ID)
    Q_PROPERTY(QString nickname READ nickname)
    Q_PROPERTY(QString estado READ estado)
    Q_PROPERTY(bool favorito READ favorito)
    Q_PROPERTY(bool bloqueado READ bloqueado)

public:
    static constexpr const char* EVENT_UPDATED = "Jugador.EVENT_UPDATED";
    static constexpr const char* EVENT_STATE_CHANGED = "Jugador.EVENT_STATE_CHANGED";
    static constexpr const char* EVENT_BLOCK_CHANGED = "Jugador.EVENT_BLOCK_CHANGED";
    static constexpr const char* EVENT_CHAT_UPDATED = "Jugador.EVENT_CHAT_UPDATED";
    static constexpr const char* EVENT_VIDAS_UPDATED = "Jugador.EVENT_VIDAS_UPDATED";
    static constexpr const char* EVENT_VIP_UPDATED = "Jugador.EVENT_VIP_UPDATED";

    // States ("estado") as the server sends them.
    static constexpr const char* ESTADO_LOBBY = "0";
    static constexpr const char* ESTADO_DUENIO = "1";
    static constexpr const char* ESTADO_JUGANDO = "2";
    static constexpr const char* ESTADO_ESPECTADOR = "3";

    explicit Jugador(QString ID = {}, QString nickname = {}, QString password = {},
                     QObject* parent = nullptr);

    const QString& ID() const { return ID_; }

    const QString& nickname() const { return nickname_; }
    void setNickname(const QString& v) { nickname_ = v; }
    // The nickname up to its first blank, for narrow fields. Plain text, like the nickname.
    QString primerNombre() const;

    // The login password; set on the user's own player only, never shown or logged.
    const QString& password() const { return password_; }
    void setPassword(const QString& v) { password_ = v; }

    bool favorito() const { return favorito_; }
    void setFavorito(bool v) { favorito_ = v; }
    bool bloqueado() const { return bloqueado_; }
    void setBloqueado(bool v) { bloqueado_ = v; }

    // "0" lobby, "1" table owner, "2" playing, "3" watching; null until the server says.
    const QString& estado() const { return estado_; }
    void setEstado(const QString& v) { estado_ = v; }
    // "Lobby", "Duenio", "Jugando" or "Espectador"; "Lobby" for any other code or none.
    QString fullEstado() const;

    // The changes that the last record replacement brought; NaN until the first one.
    double difSaldo() const { return difSaldo_; }
    double difElo() const { return difElo_; }

    // The record; the non-const form is for writing single fields in place (a level from a list,
    // the table-chat switch).
    const JugadorData& data() const { return data_; }
    JugadorData& data() { return data_; }
    // Replaces the record with the profile of r: the balance and rating differences are
    // computed first; the user-only fields (vip, vidas, tiempoProxVida) stay as they are, since
    // only the lives and VIP messages write them.
    void setData(const JugadorData& r);

    // Read-through accessors of the record.
    const QString& apellido() const { return data_.apellido; }
    const QString& nacimiento() const { return data_.nacimiento; }
    const QString& sexo() const { return data_.sexo; }
    double saldo() const { return data_.saldo; }
    double jugadas() const { return data_.jugadas; }
    double ganadas() const { return data_.ganadas; }
    double abandonadas() const { return data_.abandonadas; }
    const QString& nivel() const { return data_.nivel; }
    double elo() const { return data_.elo; }
    double puntajeSemanal() const { return data_.puntajeSemanal; }
    double vecesGanado() const { return data_.vecesGanado; }
    bool mostrarPerfil() const { return data_.mostrarPerfil; }
    bool chatEnabled() const { return data_.chatEnabled; }

    // "E" to "A" for the levels 0 to 4; any other level text as it is.
    QString letraNivel() const;

    // The 50 x 50 picture and the profile page on the social network, built from the id and the
    // configured base addresses; the empty text while a base is not configured (or, for the
    // picture, not a secure address) or the id is empty.
    QString foto() const;
    QString perfil() const;

    // The photo that a thumbnail loaded for this player, kept so that later thumbnails reuse it.
    QImage cachedImage;

    // Asks the server for the player's full record; the answer replaces it and raises
    // EVENT_UPDATED. Does nothing while no dealer has installed the request.
    void update();

    // Configuration shared by every player. While a base is not set, the deployment setting of
    // this name gives it.
    static constexpr const char* DESPLIEGUE_BASE_FOTOS = "urlFotosSocial";
    static constexpr const char* DESPLIEGUE_BASE_PERFILES = "urlPerfilSocial";
    static void setBaseFotos(const QString& base);
    static void setBasePerfiles(const QString& base);
    // The dealer installs the request that update() sends (request 37 with the id).
    static void setPedidoDatos(std::function<void(const QString& id)> pedir);

private:
    QString ID_;
    QString nickname_;
    QString password_;
    bool favorito_ = false;
    QString estado_;
    bool bloqueado_ = false;
    double difSaldo_ = std::numeric_limits<double>::quiet_NaN();
    double difElo_ = std::numeric_limits<double>::quiet_NaN();
    JugadorData data_;
};
