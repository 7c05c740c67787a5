/*
 * Holds a player's record and derives from it the shown texts: first name, state name, level
 * letter, picture and profile addresses. The two base addresses and the request function sit in
 * one store shared by every player, so setting one changes the next result for all of them.
 * Storing a record only updates fields and differences; no event is raised here.
 */
#include "model/Jugador.h"

#include "config/Despliegue.h"
#include "model/DireccionSegura.h"
#include "model/NumeroTexto.h"
#include "platform/Log.h"

#include <QUrl>
#include <cmath>

namespace {
struct Config {
    QString baseFotos;
    QString basePerfiles;
    std::function<void(const QString&)> pedirDatos;
};

Config& config()
{
    // Built at the first call, so the setters work before any player exists.
    static Config c;
    return c;
}

// The id goes into an address path: encoded, so that it cannot change what the address points at.
QString idEnDireccion(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString sinBarraFinal(QString base)
{
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// A base set here wins; otherwise the deployment's value, so the executable needs no extra step.
QString base(const QString& puesta, const char* nombreDespliegue)
{
    return puesta.isEmpty() ? Despliegue::texto(QLatin1String(nombreDespliegue)) : puesta;
}

double diferencia(double nuevo, double actual)
{
    // With no earlier value the new one stands in for it, so the difference is 0 rather than NaN:
    // NaN followed by 50 gives 50 - 50.
    if (std::isnan(actual))
        actual = nuevo;
    return nuevo - actual;
}
} // namespace

Jugador::Jugador(QString ID, QString nickname, QString password, QObject* parent)
    : QObject(parent), ID_(std::move(ID)), nickname_(std::move(nickname)), password_(std::move(password))
{
}

QString Jugador::primerNombre() const
{
    const qsizetype blanco = nickname_.indexOf(QLatin1Char(' '));
    // A nickname that begins with a blank gives the empty text.
    return blanco < 0 ? nickname_ : nickname_.left(blanco);
}

QString Jugador::fullEstado() const
{
    static const char* const nombres[] = {"Lobby", "Duenio", "Jugando", "Espectador"};
    // Only leading digits are read, so "2" gives "Jugando". The range test keeps the number inside
    // the four names.
    const auto n = NumeroTexto::enteroSiHay(estado_);
    if (!n || *n < 0 || *n > 3)
        return QString::fromLatin1(nombres[0]);
    return QString::fromLatin1(nombres[*n]);
}

void Jugador::setData(const JugadorData& r)
{
    // Both differences need the old record, so they come before data_ is replaced: a balance going
    // from 100 to 80 gives -20.
    difSaldo_ = diferencia(r.saldo, data_.saldo);
    difElo_ = diferencia(r.elo, data_.elo);
    // desdePerfil() returns the user-only fields at their defaults, so the stored ones are kept
    // here and put back afterwards.
    const JugadorData anterior = data_;
    data_ = JugadorData::desdePerfil(r);
    data_.vip = anterior.vip;
    data_.vidas = anterior.vidas;
    data_.tiempoProxVida = anterior.tiempoProxVida;
}

QString Jugador::letraNivel() const
{
    static const char* const letras[] = {"E", "D", "C", "B", "A"};
    const auto n = NumeroTexto::enteroSiHay(data_.nivel);
    if (!n || *n < 0 || *n > 4)
        return data_.nivel;
    return QString::fromLatin1(letras[*n]);
}

QString Jugador::foto() const
{
    // Ending slashes are cut so that the join below adds exactly one. A rejected or unset base
    // stays empty and ends in the empty text.
    const QString fotos = sinBarraFinal(DireccionSegura::de(base(config().baseFotos, DESPLIEGUE_BASE_FOTOS)));
    if (fotos.isEmpty() || ID_.isEmpty())
        return {};
    return fotos + QLatin1Char('/') + idEnDireccion(ID_) +
           QStringLiteral("/picture?type=square&redirect=true&height=50&width=50");
}

QString Jugador::perfil() const
{
    const QString perfiles = base(config().basePerfiles, DESPLIEGUE_BASE_PERFILES);
    if (perfiles.isEmpty() || ID_.isEmpty())
        return {};
    // Unlike in foto(), no slash is added, so the base must already end with whatever precedes the
    // id.
    return perfiles + idEnDireccion(ID_);
}

void Jugador::update()
{
    // Calling an empty std::function throws, hence the test before the call.
    if (ID_.isEmpty() || !config().pedirDatos) {
        qCDebug(lcModel) << "player data request skipped: no id or no dealer";
        return;
    }
    config().pedirDatos(ID_);
}

void Jugador::setBaseFotos(const QString& base)
{
    config().baseFotos = base;
}

void Jugador::setBasePerfiles(const QString& base)
{
    config().basePerfiles = base;
}

void Jugador::setPedidoDatos(std::function<void(const QString& id)> pedir)
{
    config().pedirDatos = std::move(pedir);
}
