/*
 * Shows the lobby's tables as tiles, the pieces used to create one, and the small notices. For a
 * tile, a Mesa is filled first, players are seated next, and only then does tile() pass it to the
 * view's setup. The other views are built directly and put into the wanted state by the calls the
 * lobby would make or by writing their text fields. Tables and players stay in static lists, since
 * the tiles are given pointers to them.
 */
#include "galeria/MuestrasMesas.h"

#include "UI/Idioma.h"
#include "UI/controles/OurTextInput.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/AvisoProblemasConexion.h"
#include "UI/lobby/BotonCrearMesa.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "UI/lobby/CrearMesaParticular.h"
#include "UI/lobby/DatosMesaBuraco.h"
#include "UI/lobby/Saldo.h"
#include "UI/lobby/SoporteTecnico.h"
#include "UI/lobby/VentanaReward.h"
#include "UI/lobby/clipMesa.h"
#include "galeria/Galeria.h"
#include "galeria/MuestrasGaleria.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Sample tables and players, kept for the life of the sheet.
Mesa* mesaDeMuestra(const QString& nombre, int asientos, double apuesta, const QString& params, int nivel,
                    bool privada)
{
    // Holds each table past the end of this function; nothing here removes or deletes an entry.
    static QList<Mesa*> mesas;
    auto* m = new Mesa(nombre);
    m->setMaxJugadores(asientos);
    m->setApuesta(apuesta);
    m->setParamsTexto(params);
    m->setNivel(nivel);
    m->setPrivada(privada);
    m->setEstado(1);
    mesas << m;
    return m;
}

Jugador* jugadorDeMuestra(const QString& nick, const QString& nivel, const QColor& fondo, const QColor& piel)
{
    static QList<Jugador*> jugadores;
    // The id is taken from the list size before the append, so the first players get 900, 901 and
    // 902. The rummy samples number theirs from 950, which keeps the two ranges apart while fewer
    // than 50 players are made here.
    auto* j = new Jugador(QString::number(900 + jugadores.size()), nick);
    j->data().nivel = nivel;
    // The portrait is drawn and stored straight in cachedImage, so the sample needs no picture
    // address.
    j->cachedImage = MuestrasGaleria::retrato(fondo, piel);
    jugadores << j;
    return j;
}

// Expects a table with its seats already filled, as all callers here seat their players before
// calling it.
clipMesa* tile(Mesa* m)
{
    auto* t = new clipMesa();
    t->setup(m);
    return t;
}

} // namespace

void MuestrasMesas::mesas(Galeria& g)
{
    g.seccion(QStringLiteral("Mesas del lobby"));
    // One area serves the three tiles, whatever their seat count: the tile size plus 16 of margin
    // each way.
    const QSizeF area(clipMesa::ANCHO + 16, clipMesa::ALTO + 16);
    // Seats 0 and 2 are taken and 1 and 3 left free, so that one tile shows both occupied and
    // empty places.
    Mesa* cuatro = mesaDeMuestra(QStringLiteral("Los Amigos"), 4, 1250000, QStringLiteral("0;20"), 2, true);
    cuatro->addJugador(0, jugadorDeMuestra(QStringLiteral("Blue Fox"), QStringLiteral("4"),
                                           QColor(0x3F, 0x7C, 0xC8), QColor(0xF1, 0xC7, 0xA5)));
    cuatro->addJugador(2, jugadorDeMuestra(QStringLiteral("Martina"), QStringLiteral("1"),
                                           QColor(0xC8, 0x5A, 0x3F), QColor(0xD9, 0xA4, 0x7E)));
    g.celda("clipMesa/modo4Jug", "clipMesa · cuatro asientos, privada", tile(cuatro), area, false);
    // Only seat 1 is taken, which shows the first place empty and the second filled.
    Mesa* oculta = mesaDeMuestra(QStringLiteral("Incognito"), 2, 50, QStringLiteral("1;1"), 0, false);
    oculta->addJugador(1, jugadorDeMuestra(QStringLiteral("Nico"), QStringLiteral("2"),
                                           QColor(0x4C, 0xA0, 0x5A), QColor(0xE8, 0xB8, 0x90)));
    g.celda("clipMesa/modo2Jug", "clipMesa · incógnito", tile(oculta), area, false);
    // Nobody sits here, so all six places are empty. The stake of 2.5 billion lies beyond a 32-bit
    // int, whose top is 2147483647, and is passed as a double.
    Mesa* seis =
        mesaDeMuestra(QStringLiteral("Sala Grande"), 6, 2500000000.0, QStringLiteral("0;40"), 4, false);
    seis->setMaxJugadores(6);
    g.celda("clipMesa/modo6Jug", "clipMesa · seis asientos", tile(seis), area, false);

    auto* badge = new DatosMesaBuraco();
    badge->cargarDatos(true, false, true, 1);
    g.celda("DatosMesaBuraco", "DatosMesaBuraco", badge, {140, 80}, false);
    auto* opcion = new BotonCrearMesa(QStringLiteral("opcion"));
    opcion->etiquetar(QStringLiteral("Privada"));
    g.celda("BotonCrearMesa", "BotonCrearMesa", opcion, {110, 60});
    // The same button as above but for its label and the call to seleccionar, which gives the
    // chosen look to compare with the plain one.
    auto* elegida = new BotonCrearMesa(QStringLiteral("opcion"));
    elegida->etiquetar(QStringLiteral("Pública"));
    elegida->seleccionar();
    g.celda("BotonCrearMesa/elegido", "BotonCrearMesa · elegido", elegida, {110, 60});

    // The rummy options are a form inside the form, with listeners of their own; they are made
    // visible and wired separately after the outer form.
    auto* form = new CrearMesaGeneral();
    form->agregarListeners();
    form->crearMesaParticular()->setVisible(true);
    form->crearMesaParticular()->agregarListeners();
    form->crearMesaParticular()->mostrarCartas(true);
    g.celda("CrearMesaGeneral", "CrearMesaGeneral · con opciones de rummy", form,
            {CrearMesaGeneral::ANCHO + 16, CrearMesaGeneral::ALTO + 16}, false);

    g.seccion(QStringLiteral("Avisos del lobby"));
    auto* saldo = new Saldo();
    // The short form is written out here; no amount is formatted on the way.
    saldo->etiquetaSaldo()->setText(QStringLiteral("1.25M"));
    g.celda("Saldo", "Saldo", saldo, {Saldo::ANCHO + 20, Saldo::ALTO + 20});
    auto* problemas = new AvisoProblemasConexion();
    problemas->problemasConexion();
    // Ends the tweens that problemasConexion may have started, so the notice is not caught
    // halfway.
    platform::Tween::killTweensOf(problemas);
    g.celda("AvisoProblemasConexion/problemas", "AvisoProblemasConexion · problemas", problemas,
            {AvisoProblemasConexion::ANCHO + 20, AvisoProblemasConexion::ALTO + 20});
    auto* restablecida = new AvisoProblemasConexion();
    // This notice never went through problemasConexion, so it is made visible by hand before the
    // connection is reported as restored.
    restablecida->setVisible(true);
    restablecida->restablecidaConexion();
    // Puts the tick directly on state CUADROS_TIC instead of waiting for it to play.
    restablecida->animacionTic()->gotoState(AvisoProblemasConexion::CUADROS_TIC);
    g.celda("AvisoProblemasConexion/restablecida", "AvisoProblemasConexion · restablecida", restablecida,
            {AvisoProblemasConexion::ANCHO + 20, AvisoProblemasConexion::ALTO + 20});
    auto* reward = new VentanaReward();
    // The amount and the message are separate arguments, so the 500 in the text has to be kept
    // equal to the number by hand.
    reward->cargarDatos(500, QStringLiteral("<b>¡Ganaste 500 créditos!</b><br>Vuelve mañana por más."));
    g.celda("VentanaReward", "VentanaReward", reward, {VentanaReward::ANCHO + 16, VentanaReward::ALTO + 16},
            false);
    auto* soporte = new SoporteTecnico();
    soporte->inputEmail()->setText(QStringLiteral("ana@mail.com"));
    soporte->inputAsunto()->setText(QStringLiteral("No veo mis créditos"));
    soporte->inputComentario()->setText(QStringLiteral("Ayer compré créditos y todavía no aparecen."));
    // The error line is written directly, without running the form's checks; that is why it can
    // appear beside a filled subject.
    soporte->campoError()->setText(Idioma::getError("debeIntroducirAsunto"));
    g.celda("SoporteTecnico", "SoporteTecnico", soporte,
            {SoporteTecnico::ANCHO + 16, SoporteTecnico::ALTO + 16}, false);
}
