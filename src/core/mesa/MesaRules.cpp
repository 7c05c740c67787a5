/*
 * Holds the one rules object of the running game and the common answers that a subclass can
 * override. The choice lists are filled through the populate hooks on the first read of one of
 * them, and then kept. puestoEnVista turns two seat numbers into a seat view by way of puestoFix
 * and its seat orders.
 */
#include "core/mesa/MesaRules.h"

#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/Factory.h"
#include "model/Mesa.h"

#include <stdexcept>

std::unique_ptr<MesaRules> MesaRules::instancia_;

MesaRules::~MesaRules() = default;

void MesaRules::registerRules(std::unique_ptr<MesaRules> reglas)
{
    // The assignment destroys the rules held before, so a reference got earlier from instance() is
    // no longer valid; reiniciar has the same effect.
    instancia_ = std::move(reglas);
}

MesaRules& MesaRules::instance()
{
    if (!instancia_)
        throw std::logic_error(NO_REGISTRADAS);
    return *instancia_;
}

bool MesaRules::registradas()
{
    return instancia_ != nullptr;
}

void MesaRules::registerDefault()
{
    registerRules(Factory::crearMesaComponent());
}

void MesaRules::reiniciar()
{
    instancia_.reset();
}

double MesaRules::getApuestaBase() const
{
    return Opciones::apuestaBase();
}

double MesaRules::getApuestaMaxima() const
{
    return Usuario::configurado() ? Usuario::saldo() : 0;
}

void MesaRules::setUp(LayoutParticularJuego*) {}
void MesaRules::tearDown(LayoutParticularJuego*) {}

void MesaRules::llenarListas() const
{
    if (llenas_)
        return;
    // Set before the hooks run: a hook that reads a list through tipoMesa() or its siblings would
    // otherwise come back here without end.
    llenas_ = true;
    // The lists are the rules' own state, filled once; reading them is what a caller does.
    auto* self = const_cast<MesaRules*>(this);
    self->populateTipoMesa();
    self->populateApuestaMesa();
    self->populateMinimosApuesta();
}

const QList<OpcionMesa>& MesaRules::tipoMesa() const
{
    llenarListas();
    return tipoMesa_;
}

const QList<OpcionMesa>& MesaRules::apuestaMesa() const
{
    llenarListas();
    return apuestaMesa_;
}

const QList<double>& MesaRules::minimosApuesta() const
{
    llenarListas();
    return minimosApuesta_;
}

void MesaRules::populateMinimosApuesta()
{
    minimosApuesta_.append(1);
}

void MesaRules::agregarTipoMesa(const QString& label, const QVariant& data)
{
    tipoMesa_.append({label, data});
}

void MesaRules::agregarTiposMesa(std::initializer_list<int> valores)
{
    for (int v : valores)
        agregarTipoMesa(QString::number(v), v);
}

QString MesaRules::clipMesaMode(const Mesa& mesa) const
{
    return QStringLiteral("modo%1Jug").arg(mesa.maxJugadores());
}

QString MesaRules::etiquetaPuntos() const
{
    // idioma: etiquetas puntos
    return QStringLiteral("puntos");
}

QString MesaRules::textoTipoMesa(const QString& tipo) const
{
    return tipo == u"1" ? QStringLiteral("Quick") : tipo;
}

QList<int> MesaRules::puestoFix(int asientos) const
{
    switch (asientos) {
    case 2:
        return puesto_fix_2();
    case 3:
        return puesto_fix_3();
    case 4:
        return puesto_fix_4();
    case 5:
        return puesto_fix_5();
    case 6:
        return puesto_fix_6();
    default:
        return {};
    }
}

int MesaRules::puestoEnVista(int asientoJugador, int asientoUsuario, int asientos) const
{
    const QList<int> orden = puestoFix(asientos);
    // The size test also rejects an overridden order of the wrong length, so at() below stays
    // inside the list.
    if (orden.size() != asientos || asientoJugador < 0 || asientoUsuario < 0 || asientoJugador >= asientos ||
        asientoUsuario >= asientos)
        return 0;
    // Counts seats onward from the user, wrapping past the last. With 4 seats, user at 3 and
    // player at 1 give -2, then 2, and the default order {1, 3, 2, 4} yields view 2; the user's
    // own offset is 0, view 1.
    int offset = asientoJugador - asientoUsuario;
    if (offset < 0)
        offset += asientos;
    return orden.at(offset % asientos);
}
