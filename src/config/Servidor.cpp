/*
 * Turns the validated start parameters into the game server's settings and tells whether a
 * connection can be made with them. fromStartVars builds a complete holder and then installs it;
 * the readers reach it through datos(), which throws while there is none. Rooms and ports are
 * linked by position only: room n has its id and name at 2(n-1) and 2(n-1)+1 of salas_ and its
 * port at n-1 of puertos_. puerto() and errorConfiguracion() share the same helpers, so a port of
 * 0 has a matching problem in the list.
 */
#include "config/Servidor.h"

#include "config/LimitesConfig.h"
#include "config/ParametrosInicio.h"
#include "platform/Log.h"

#include <algorithm>
#include <stdexcept>

std::unique_ptr<Servidor> Servidor::instancia_;

namespace {
using P = ParametrosInicio;

// Room keys in numeric order where they are numbers ("2" before "10"), then the others as text.
bool antesQue(const QString& a, const QString& b)
{
    bool numA = false, numB = false;
    const qlonglong na = a.toLongLong(&numA);
    const qlonglong nb = b.toLongLong(&numB);
    // Keys of equal value but different spelling, such as "7" and "07", fall through to the text
    // comparison, which keeps the order strict as std::sort requires.
    if (numA != numB)
        return numA;
    if (numA && na != nb)
        return na < nb;
    return a < b;
}

bool esSemillaValida(const QString& s)
{
    return s.size() == LimitesConfig::LARGO_SEMILLA &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

void recortar(QStringList& lista, qsizetype maximo, const char* que)
{
    if (lista.size() > maximo) {
        qCDebug(lcStart) << "room list cut:" << que << lista.size();
        lista = lista.mid(0, maximo);
    }
}

// Position of the current room in the list (0-based), or -1 when it is not a valid position.
int indiceSala(const QString& salaActual, qsizetype cantidad)
{
    // entero gives 0 for a text that is no number, which ends as -1 here. With three ports, "2"
    // gives 1 and "4" gives -1.
    const int i = P::entero(salaActual) - 1;
    return i >= 0 && i < cantidad ? i : -1;
}

int comoPuerto(const QString& texto)
{
    const int p = P::entero(texto);
    return p >= LimitesConfig::PUERTO_MINIMO && p <= LimitesConfig::PUERTO_MAXIMO ? p : 0;
}
} // namespace

Servidor& Servidor::datos()
{
    if (!instancia_)
        throw std::logic_error(NO_CONFIGURADO);
    return *instancia_;
}

void Servidor::fromStartVars(const QVariantMap& vars)
{
    auto s = std::make_unique<Servidor>();
    s->host_ = P::texto(vars, P::SERVIDOR_WEB);
    s->mailer_ = P::texto(vars, P::MAILER_DAEMON_WEB);
    s->semilla_ = P::texto(vars, P::SEMILLA_WEB);
    // Must be set before the rooms are taken: tomarSalasObjeto reads it as the requested room key
    // and replaces it with a position.
    s->salaActual_ = P::texto(vars, P::SALA_ACTUAL);
    const QVariant salas = vars.value(P::SALAS);
    if (salas.typeId() == QMetaType::QVariantMap)
        s->tomarSalasObjeto(salas.toMap());
    else
        s->tomarSalasTexto(vars);
    instancia_ = std::move(s);
}

void Servidor::tomarSalasTexto(const QVariantMap& vars)
{
    salas_ = P::lista(vars.value(P::SALAS));
    puertos_ = P::lista(vars.value(P::PUERTOS));
    // Each room takes two entries, an id and a name, so the limit is doubled; being even, it never
    // splits a pair.
    recortar(salas_, 2 * qsizetype(LimitesConfig::MAX_SALAS), "names");
    recortar(puertos_, LimitesConfig::MAX_SALAS, "ports");
}

void Servidor::tomarSalasObjeto(const QVariantMap& salas)
{
    QStringList claves = salas.keys();
    std::sort(claves.begin(), claves.end(), antesQue);
    recortar(claves, LimitesConfig::MAX_SALAS, "rooms");
    // The request is copied because the loop overwrites salaActual_; a position just written must
    // not be mistaken for a later key. With keys "4" and "9" and "9" requested, the current room
    // becomes "2". A text that matches no key stays as it came.
    const QString pedida = salaActual_;
    for (qsizetype i = 0; i < claves.size(); ++i) {
        const QString& clave = claves[i];
        puertos_ << P::texto(salas.value(clave));
        salas_ << clave << QLatin1String(PREFIJO_SALA_MOVIL) + clave;
        if (clave == pedida)
            salaActual_ = QString::number(i + 1);
    }
}

bool Servidor::configurado()
{
    return instancia_ != nullptr;
}
void Servidor::reiniciar()
{
    instancia_.reset();
}

QString Servidor::host()
{
    return datos().host_;
}
QString Servidor::semilla()
{
    return datos().semilla_;
}
QString Servidor::mailer()
{
    return datos().mailer_;
}
QStringList Servidor::salas()
{
    return datos().salas_;
}
bool Servidor::tieneSala(const QString& sala)
{
    if (sala.isEmpty() || !configurado())
        return false;
    const QStringList& lista = datos().salas_;
    // Steps over the names, so a room whose name equals the id asked for is no match.
    for (qsizetype i = 0; i < lista.size(); i += 2)
        if (lista.at(i) == sala)
            return true;
    return false;
}

QStringList Servidor::puertos()
{
    return datos().puertos_;
}
QString Servidor::salaActual()
{
    return datos().salaActual_;
}
void Servidor::setSalaActual(const QString& sala)
{
    datos().salaActual_ = sala;
}

int Servidor::puerto()
{
    const Servidor& s = datos();
    const int i = indiceSala(s.salaActual_, s.puertos_.size());
    return i < 0 ? 0 : comoPuerto(s.puertos_[i]);
}

QList<Servidor::Problema> Servidor::errorConfiguracion()
{
    const Servidor& s = datos();
    QList<Problema> problemas;
    if (s.host_.isEmpty())
        problemas.append(Problema{Problema::FaltaServidor, {}});
    if (!esSemillaValida(s.semilla_))
        problemas.append(Problema{Problema::ClaveInvalida, {LimitesConfig::LARGO_SEMILLA}});
    // Keeps the number as requested, before the range check, so the problem can report position 4
    // with 3 ports.
    const int posicion = P::entero(s.salaActual_);
    const int i = indiceSala(s.salaActual_, s.puertos_.size());
    if (i < 0)
        problemas.append(Problema{Problema::SalaSinPuerto, {posicion, int(s.puertos_.size())}});
    else if (comoPuerto(s.puertos_[i]) == 0)
        problemas.append(Problema{Problema::PuertoInvalido, {posicion}});
    return problemas;
}
