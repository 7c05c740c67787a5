// The create-table form's request and its stored settings: the record and option texts sent,
// and the restore of the eight stored fields.
#include "UI/Idioma.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurTextInput.h"
#include "UI/lobby/BotonCrearMesa.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "UI/lobby/CrearMesaParticular.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QRandomGenerator>

namespace {
// Null while no rules are registered; callers test it before asking for an option.
const MesaRules* reglas()
{
    return MesaRules::registradas() ? &MesaRules::instance() : nullptr;
}
} // namespace

// Clears the form, then selects the stored choices field by field. QStringList::value gives an
// empty string for an absent index, so a short or damaged text falls to the default of each choice
// instead of reading out of range.
void CrearMesaGeneral::cargarParametrosGuardados(const std::optional<QString>& guardado)
{
    static const QString DEFECTO = QStringLiteral(";;4;;1;;0;;0;;0;;;;;");
    const QString texto = guardado && !guardado->isEmpty() ? *guardado : DEFECTO;
    const QStringList campos = texto.split(QLatin1StringView(Usuario::SEPARADOR_PARAMETROS));
    const MesaRules* r = reglas();
    inputNombre_->setText({});
    inputClave_->setText({});
    // The seat search below may match no button, so without this clearing an earlier seat choice
    // would stay selected.
    for (BotonCrearMesa* b : botonesAsiento() + niveles())
        b->deseleccionar();
    for (const char* n : {"botonSiIncognito", "botonNoIncognito", "botonPublica", "botonPrivada"})
        boton(QString::fromLatin1(n))->deseleccionar();
    particular_->deseleccionarTodo();

    inputNombre_->setText(campos.value(0));
    const int n = campos.value(1).toInt();
    const QList<BotonCrearMesa*> tres = fila3();
    const QList<BotonCrearMesa*> dos = fila2();
    if (tres.first()->isVisibleTo(this)) {
        for (BotonCrearMesa* b : tres)
            if (b->getValor().toInt() == n)
                BotonCrearMesa::elegirEn(botonesAsiento(), b);
    } else if (dos.first()->isVisibleTo(this)) {
        // Two buttons stand for ranges here, so a count of 3 selects the first and 5 the second.
        // The three-button row above needs an exact match instead, and any other count selects
        // nothing.
        if (n == 2 || n == 3)
            BotonCrearMesa::elegirEn(botonesAsiento(), dos.at(0));
        else if (n == 4 || n == 5)
            BotonCrearMesa::elegirEn(botonesAsiento(), dos.at(1));
    }
    particular_->mostrarCartas(mostrarCartas());

    const QList<BotonCrearMesa*> nivel = niveles();
    // The last level is the fallback when the stored value matches no button.
    BotonCrearMesa* elegido = nivel.last();
    for (BotonCrearMesa* b : nivel)
        if (b->getValor() == campos.value(3))
            elegido = b;
    BotonCrearMesa::elegirEn(nivel, elegido);
    // A stored "1" counts only if the current rules still allow incognito tables.
    const bool incognito = r && r->permitirMesasIncognito() && campos.value(4) == QLatin1String("1");
    BotonCrearMesa::elegirEn(
        {boton(QStringLiteral("botonSiIncognito")), boton(QStringLiteral("botonNoIncognito"))},
        boton(incognito ? QStringLiteral("botonSiIncognito") : QStringLiteral("botonNoIncognito")));
    const bool privada = campos.value(5) == QLatin1String("Priv");
    BotonCrearMesa::elegirEn(
        {boton(QStringLiteral("botonPublica")), boton(QStringLiteral("botonPrivada"))},
        boton(privada ? QStringLiteral("botonPrivada") : QStringLiteral("botonPublica")));
    elegirPrivada(privada);

    // The options keep the order in which enviarCrearMesa adds them, without the incognito mark.
    // For the rummy options, index 0 is the points type, 1 trinca, 2 batida, 3 a fixed "1" and 4
    // the cards.
    const QStringList o = campos.value(7).split(QLatin1Char(';'));
    // A points type that is no longer in the list falls back to the first entry.
    int indice = 0;
    for (int i = 0; i < boxPuntos_->lista().size(); ++i)
        if (boxPuntos_->getValueAt(i).toString() == o.value(0)) {
            indice = i;
            break;
        }
    boxPuntos_->setSelectedIndex(indice);
    if (r && r->hayParamsParticularesRummy() && o.size() >= 3) {
        particular_->cargarDatosGuardados(o.value(2), o.value(1), o.value(4));
        alCambiarPuntos();
    }
    // Only "1" selects botonFlorSi, so an absent value means no. The comodines choice below works
    // the other way: only "0" selects no.
    if (r && r->permiteElegirFlor())
        BotonCrearMesa::elegirEn({boton(QStringLiteral("botonFlorSi")), boton(QStringLiteral("botonFlorNo"))},
                                 boton(o.value(2) == QLatin1String("1") ? QStringLiteral("botonFlorSi")
                                                                        : QStringLiteral("botonFlorNo")));
    if (r && r->permiteElegirComodines())
        BotonCrearMesa::elegirEn(
            {boton(QStringLiteral("botonComodinesSi")), boton(QStringLiteral("botonComodinesNo"))},
            boton(o.value(1) == QLatin1String("0") ? QStringLiteral("botonComodinesNo")
                                                   : QStringLiteral("botonComodinesSi")));
    if (r && r->permiteElegirReenganches()) {
        bool ok = false;
        const int re = o.value(2).toInt(&ok);
        // Text that is not a number, or lies outside 0 to 3, selects index 0.
        boxReenganches_->setSelectedIndex(ok && re >= 0 && re <= 3 ? re : 0);
    }
}

// Fills a record from the form, sends it, then stores the choices. The order of the option texts
// matters, because cargarParametrosGuardados reads them back by position.
void CrearMesaGeneral::enviarCrearMesa()
{
    // Focus is dropped before valorApuesta_ is read, so that a stake still being typed goes
    // through alSalirApuesta first.
    if (platform::Stage* s = platform::Stage::of(this))
        s->setFocusedView(nullptr);
    const MesaRules* r = reglas();
    Mesa record;
    QString nombre = inputNombre_->text().trimmed();
    // A name of spaces only is empty after trimming and gets the label plus a random number from 0
    // to 2147483646.
    if (nombre.isEmpty())
        nombre = Idioma::getEtiqueta("Mesa") + QLatin1Char(' ') +
                 QString::number(QRandomGenerator::global()->bounded(2147483647));
    record.setNombre(nombre);
    record.setMaxJugadores(asientosElegidos());
    record.setApuesta(valorApuesta_);
    int nivel = 0;
    for (BotonCrearMesa* b : niveles())
        if (b->isSeleccionado())
            nivel = b->getValor().toInt();
    record.setNivel(nivel);
    const bool incognito = boton(QStringLiteral("botonSiIncognito"))->isSeleccionado();
    // The incognito mark has to stay first: the stored copy drops exactly one leading element.
    QStringList params{incognito ? QStringLiteral("1") : QStringLiteral("0")};
    record.setAnonima(incognito);
    const bool conPuntos = boxPuntos_->isVisibleTo(this) && !boxPuntos_->lista().isEmpty();
    params << (conPuntos ? boxPuntos_->getSelectedValue().toString() : QStringLiteral("1"));
    if (boton(QStringLiteral("botonPrivada"))->isSeleccionado()) {
        const QString clave = inputClave_->text().trimmed();
        // A private table without a password stops here, before anything is sent or stored. Spaces
        // alone count as no password.
        if (clave.isEmpty()) {
            campoError_->setText(Idioma::getError("definirClave"));
            return;
        }
        record.setPrivada(true);
        record.setPassword(clave);
    }
    if (r && r->hayParamsParticularesRummy()) {
        // Needs the seat count set on the record above, since two cards per turn depend on it.
        particular_->obtenerSeleccion(params, record.maxJugadores(), r->permiteParametro2Cartas());
    } else if (Opciones::configurado() && Opciones::modalidad().contains(QLatin1String("truco"))) {
        params << QStringLiteral("1");
        // Sends "1" when there are no rules or they leave no choice; the button decides only when
        // the rules allow choosing.
        params << (!r || !r->permiteElegirFlor() || boton(QStringLiteral("botonFlorSi"))->isSeleccionado()
                       ? QStringLiteral("1")
                       : QStringLiteral("0"));
    }
    if (r && r->permiteElegirComodines())
        params << (boton(QStringLiteral("botonComodinesSi"))->isSeleccionado() ? QStringLiteral("1")
                                                                               : QStringLiteral("0"));
    if (r && r->permiteElegirReenganches())
        params << QString::number(boxReenganches_->getSelectedIndex());
    record.setParams(params);
    // Leaves out the incognito mark, which the restore looks for in field 4 and not among the
    // options. For example 0,1,1,0,1,1 is kept as 1,1,0,1,1.
    const QStringList guardar = params.mid(1);
    // Without a dealer the choices are not stored either, and an error already on show stays.
    if (!NetDealer::hayInstancia()) {
        qCDebug(lcLobby) << "create form: no dealer";
        return;
    }
    NetDealer::instance().crearMesa(record);
    campoError_->setText({});
    // What was sent, as the family dealer left it; a ";" in the name would shift the fields.
    record.setNombre(QString(record.nombre()).remove(QLatin1Char(';')));
    // Emptied before the record is turned into the stored text, which must not hold the password.
    record.setPassword({});
    if (Usuario::configurado())
        Usuario::setMeta(QString::fromLatin1(Usuario::META_PARAMETROS_CREAR_MESA),
                         Usuario::parametrosCrearMesa(record, guardar));
}
