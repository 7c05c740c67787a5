/*
 * Fills the players section of the gallery sheet with lobby controls fed by made-up players, so no
 * server session is involved. Each control is built, brought to the state its caption names and
 * then handed to the gallery with a cell size. Two local helpers supply the data: one builds a
 * player, the other paints a portrait. One detailed player serves both the profile card and the
 * chat line, so he has to be set up before either.
 */
#include "galeria/MuestrasJugadores.h"

#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/ContenedorSalas.h"
#include "UI/lobby/PanelBusquedaAvanzada.h"
#include "UI/lobby/PanelDatosJugador.h"
#include "UI/lobby/VentanaReportar.h"
#include "UI/lobby/clipJugadorConectado.h"
#include "core/ChatManager.h"
#include "galeria/Galeria.h"
#include "model/Jugador.h"

#include <QPainter>

namespace {

Jugador* muestra(const QString& id, const QString& nick, const QString& estado, const QString& nivel)
{
    // The samples live as long as the sheet's process.
    auto* j = new Jugador(id, nick);
    j->setEstado(estado);
    j->data().nivel = nivel;
    return j;
}

QImage retrato()
{
    // A QImage of this size starts with undefined pixels, so the fill must cover it before
    // anything is painted.
    QImage img(50, 50, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x2F, 0x7F, 0xD1));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0xC2, 0x9A));
    p.drawEllipse(QRectF(15, 8, 20, 22));
    // The shoulders share the head's centre at x = 25 and run from y = 32 to 62, so the image's
    // lower edge at 50 cuts them off.
    p.drawEllipse(QRectF(6, 32, 38, 30));
    return img;
}

} // namespace

void MuestrasJugadores::jugadores(Galeria& g)
{
    g.seccion(QStringLiteral("Jugadores del salón"));
    const char* estados[] = {"0", "1", "2", "3", "7"};
    // Levels run down as states go up: i = 0 gives level 4, i = 4 gives level 0. Row 2 is also
    // blocked and row 1 selected. The bound must match the length of estados.
    for (int i = 0; i < 5; ++i) {
        auto* fila = new clipJugadorConectado(200);
        Jugador* j = muestra(QStringLiteral("gm%1").arg(i), QStringLiteral("Jugador <%1>").arg(i),
                             QString::fromLatin1(estados[i]), QString::number(4 - i));
        j->setBloqueado(i == 2);
        fila->setJugador(j);
        if (i == 1)
            fila->select(true);
        g.celda(QStringLiteral("clipJugadorConectado/%1").arg(i),
                QStringLiteral("fila · estado %1").arg(estados[i]), fila, {220, 40});
    }
    // The room list open: on the stage it stands in the drop-down layer over every panel.
    auto* salas = new ContenedorSalas({130, 22});
    salas->addItem(QStringLiteral("Sala Norte"), QStringLiteral("1"));
    salas->addItem(QStringLiteral("Sala Sur"), QStringLiteral("2"));
    salas->setSelectedIndex(0);
    salas->toggleWindow();
    g.celda(QStringLiteral("ContenedorSalas/abierta"), QStringLiteral("salas · abierta"), salas, {150, 80});
    auto* avanzada = new PanelBusquedaAvanzada({}, {});
    g.celda(QStringLiteral("PanelBusquedaAvanzada"), QStringLiteral("búsqueda avanzada"), avanzada,
            {250, 190});

    Jugador* bob = muestra(QStringLiteral("gm-bob"), QStringLiteral("Roberto Carlos"), QStringLiteral("0"),
                           QStringLiteral("3"));
    JugadorData r;
    r.apellido = QStringLiteral("Suárez");
    r.nacimiento = QStringLiteral("1990-06-15");
    r.sexo = QStringLiteral("M");
    r.saldo = 1250000;
    r.jugadas = 4;
    r.ganadas = 3;
    r.elo = 2150;
    r.puntajeSemanal = 340;
    r.vecesGanado = 12;
    r.nivel = QStringLiteral("3");
    // The record carries its own level, so the card's data does not depend on the one passed to
    // muestra.
    bob->setData(r);
    bob->cachedImage = retrato();
    auto* tarjeta = new PanelDatosJugador();
    tarjeta->child(QStringLiteral("backdrop"))->setVisible(false);
    tarjeta->cargarDatos(bob, false);
    g.celda(QStringLiteral("PanelDatosJugador"), QStringLiteral("ficha de jugador"), tarjeta, {380, 215},
            false);

    auto* reporte = new VentanaReportar();
    g.celda(QStringLiteral("VentanaReportar"), QStringLiteral("reportar jugador"), reporte, {440, 270},
            false);

    auto* chat = new ChatLobby();
    // The call names no control, so the message can reach the chat only through ChatManager; that
    // is why the chat is built first. The tags in the text show how markup typed by a player is
    // displayed.
    ChatManager::recvChatMsg(bob, QStringLiteral("hola a todos <b>no negrita</b>"),
                             ChatManager::CHANNEL_LOBBY);
    g.celda(QStringLiteral("ChatLobby"), QStringLiteral("chat del salón"), chat, {490, 210}, false,
            Galeria::Centrado::Propio);
}
