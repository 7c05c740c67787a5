/*
 * Fills the lobby section of the gallery sheet. Two identical shells are built with chat lines and
 * ranked friends; one is shown at its opening view and the other is advanced and given its
 * notices. The options panel and the language picker follow, and control then passes to
 * MuestrasPropias, whose cells therefore land under the same section heading.
 */
#include "galeria/MuestrasLobby.h"

#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/LangFlag.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelClasificacionComun.h"
#include "UI/lobby/PanelElegirCartaJuego.h"
#include "UI/lobby/VentanaIdioma.h"
#include "config/Configuracion.h"
#include "galeria/Galeria.h"
#include "galeria/MuestrasPropias.h"
#include "platform/TextField.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
constexpr double ESCALA_SHELL = 0.5;
constexpr double ESCALA_VENTANA = 0.58;

FondoFijo* shellDeMuestra()
{
    auto* shell = new FondoFijo();
    const QString ini = QLatin1String(Configuracion::FUENTE_TEXTO_CHAT_LOBBY);
    const QString fin = QLatin1String(Configuracion::FIN_FUENTE_COMUN);
    for (const char* linea :
         {"Bienvenidos a la sala.", "Mesa nueva de 4 jugadores abierta.", "¡Suerte a todos!"})
        shell->addToMainChat(ini + QString::fromUtf8(linea) + fin);
    // Six friends are enough to fill the ranking list; their positions run 2, 5, 8, 11, 14, 17, so
    // no two rows look alike.
    QJsonArray amigos;
    for (int i = 0; i < 6; ++i)
        amigos.append(
            QJsonObject{{"nick", QStringLiteral("Amigo %1").arg(i + 1)}, {"posicion_ranking", 3 * i + 2}});
    shell->lobby()->panelRankingAmigos()->cargarDatos(amigos);
    shell->setScaleXY(ESCALA_SHELL);
    return shell;
}
} // namespace

void MuestrasLobby::lobby(Galeria& g)
{
    g.seccion(QStringLiteral("Salón"));
    // The cell must follow the scaled shell, not its full size: 750 x 610 at 0.5 plus 16 of margin
    // gives 391 x 321.
    const QSizeF areaShell(750 * ESCALA_SHELL + 16, 610 * ESCALA_SHELL + 16);
    g.celda("FondoFijo/lobby", "vista del salón", shellDeMuestra(), areaShell, false);
    // A separate shell is needed, because the first one must stay at its opening view in the cell
    // above.
    FondoFijo* enMesa = shellDeMuestra();
    enMesa->lobby()->avanzar();
    enMesa->setCartelMantenimiento(true);
    enMesa->informarProblemasConexion();
    g.celda("FondoFijo/avisos", "amigos, mantenimiento, conexión", enMesa, areaShell, false);

    auto* opciones = new PanelElegirCartaJuego();
    opciones->marcarBotonElegido(QStringLiteral("azul"));
    g.celda("PanelElegirCartaJuego", "opciones", opciones,
            {PanelElegirCartaJuego::ANCHO + 16, PanelElegirCartaJuego::ALTO + 16}, false);
    auto* idiomas = new VentanaIdioma();
    for (const char* codigo : {"es", "en"})
        idiomas->addItem(new LangFlag(QStringLiteral("qrc:/lang/idioma-%1.png").arg(QLatin1String(codigo)),
                                      QString::fromLatin1(codigo)));
    // Laid out after the loop, once both flags have been added.
    idiomas->squareLayout();
    g.celda("VentanaIdioma", "idiomas", idiomas, {150, 140}, false);

    MuestrasPropias::ventanas(g);
}
