/*
 * Lays out a four-row ranking and fills it from a JSON array. The constructor gives the text
 * fields numbered names, and cargarDatos finds them again through campo with the same names, so
 * the two must change together. cantidad_ records the length of the last list and decides which
 * photos and invitation buttons show. A press on one of those buttons goes to invitar, which
 * passes it to the host page or to the lobby's delegate.
 */
#include "UI/lobby/PanelClasificacionComun.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/PanelLobby.h"
#include "config/Opciones.h"
#include "core/lobby/LobbyDelegate.h"
#include "model/Jugador.h"
#include "platform/HostPage.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QJsonObject>
#include <cmath>

namespace {
constexpr double ESCALA_FOTO = 0.7;
constexpr double ALTO_FILA = 44;
constexpr double Y_FILAS = PanelLobby::ALTO_TITULO + 8;
constexpr int MAX_NICK = 24;

platform::TextField* texto(const QString& nombre, platform::View* padre, const QRectF& caja, QColor color,
                           Qt::Alignment al = Qt::AlignLeft)
{
    TextoUI::Formato f;
    f.tamanio = 14;
    f.negrita = true;
    f.color = color;
    f.alineacion = al;
    return TextoUI::crear(nombre, padre, caja, f);
}
} // namespace

PanelClasificacionComun::PanelClasificacionComun(const QString& nombre, platform::View* parent)
    : platform::View(nombre, parent)
{
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    // A photo 50 units wide drawn at 0.7 takes 35, which is also the height of the row's texts.
    const double lado = 50 * ESCALA_FOTO;
    for (int n = 1; n <= PUESTOS; ++n) {
        const double y = Y_FILAS + (n - 1) * ALTO_FILA;
        texto(QStringLiteral("posicion%1").arg(n), this, QRectF(8, y, 24, lado), PaletaUI::ambarClaro(),
              Qt::AlignHCenter);
        fotos_[n - 1] = add(new PortaThumb(QStringLiteral("portaFoto%1").arg(n)));
        fotos_[n - 1]->setScaleXY(ESCALA_FOTO);
        fotos_[n - 1]->setPos(34, y);
        texto(QStringLiteral("nombre%1").arg(n), this, QRectF(76, y, 110, lado), PaletaUI::textoClaro());
        texto(QStringLiteral("puntos%1").arg(n), this, QRectF(186, y, 60, lado), PaletaUI::exito(),
              Qt::AlignRight);
        // The first row has no button. Row n keeps its button in invitar_[n - 2] under the name
        // botonInvitar(n - 1), so row 2 holds botonInvitar1. The button lies over the name and
        // points columns, which works because it shows in rows without an entry.
        if (n >= 2) {
            auto* b = add(new BotonComun(QStringLiteral("botonInvitar%1").arg(n - 1), {100, 30}));
            b->setPos(ANCHO - 112, y + (lado - 30) / 2);
            b->setVisible(false);
            b->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                [this](const platform::Event&) { invitar(); });
            invitar_[n - 2] = b;
        }
    }
    Idioma::registrar(this, &PanelClasificacionComun::etiquetar);
}

platform::TextField* PanelClasificacionComun::campo(const QString& nombre) const
{
    return child<platform::TextField>(nombre);
}

void PanelClasificacionComun::etiquetar()
{
    // The same label in every language.
    for (BotonComun* b : invitar_)
        b->etiquetar(QStringLiteral("Invite"));
}

QString PanelClasificacionComun::textoPuntos(const QJsonValue& nivel)
{
    // Fixed notation keeps an exponent out of the text. 1234567890 becomes "1234567890.000000" and
    // is cut to "1234567890"; a short general format could give "1.23457e+09", which would be cut
    // to "1".
    QString t = nivel.isDouble() ? QString::number(nivel.toDouble(), 'f', 6) : nivel.toString();
    return t.section(QLatin1Char('.'), 0, 0).left(12);
}

QString PanelClasificacionComun::textoPosicion(const QJsonValue& posicion)
{
    const QString t =
        posicion.isDouble() ? QString::number(posicion.toDouble(), 'g', 12) : posicion.toString();
    bool numero = false;
    const double v = t.trimmed().toDouble(&numero);
    // The limit also holds for numbers sent as strings: 99 stays "99", while 100 and " 120 " both
    // read "?". Fractions and texts that are not numbers pass through, cut to six characters.
    if (numero && std::isfinite(v) && v == std::floor(v) && v > 99)
        return QStringLiteral("?");
    return t.left(6);
}

void PanelClasificacionComun::cargarDatos(const std::optional<QJsonArray>& lista)
{
    // No list at all: a panel that shows nothing offers the invitations; one that shows a list
    // (on the web build it comes from the page) keeps it.
    if (!lista) {
        if (cantidad_ == 0)
            for (BotonComun* b : invitar_)
                b->setVisible(true);
        return;
    }
    // Reset before the loop, since the counter also serves as the row number of the entry being
    // filled.
    cantidad_ = 0;
    {
        for (const QJsonValue& v : *lista) {
            if (!v.isObject())
                continue;
            // Entries past the fourth are counted but not drawn, so cantidad() gives the number of
            // objects in the list and may exceed PUESTOS.
            if (cantidad_ >= PUESTOS) {
                ++cantidad_;
                continue;
            }
            const QJsonObject o = v.toObject();
            const int n = ++cantidad_;
            // Other players' texts: plain, first word only.
            campo(QStringLiteral("nombre%1").arg(n))
                ->setText(
                    o.value(QLatin1String("nick")).toString().section(QLatin1Char(' '), 0, 0).left(MAX_NICK));
            campo(QStringLiteral("puntos%1").arg(n))->setText(textoPuntos(o.value(QLatin1String("nivel"))));
            campo(QStringLiteral("posicion%1").arg(n))
                ->setText(textoPosicion(o.value(QLatin1String("posicion_ranking"))));
            const QString foto = o.value(QLatin1String("picture")).toString();
            if (!foto.isEmpty())
                fotos_[n - 1]->setUrlFoto(foto + QLatin1String(CONSULTA_FOTO));
        }
    }
    // Rows beyond the new list lose the texts of an earlier, longer one. With two entries, rows 3
    // and 4 are blanked; with four or more the loop does not run.
    for (int n = cantidad_ + 1; n <= PUESTOS; ++n) {
        for (const char* c : {"nombre%1", "puntos%1", "posicion%1"})
            campo(QString::fromLatin1(c).arg(n))->setText({});
    }
    for (int n = 1; n <= PUESTOS; ++n)
        fotos_[n - 1]->setVisible(n <= cantidad_);
    // The rows a shorter list leaves empty get an invitation; a longer list takes them back.
    for (int i = 0; i < 3; ++i)
        invitar_[i]->setVisible(cantidad_ < i + 2);
}

void PanelClasificacionComun::invitar()
{
    // Outside the app the page does the inviting, and the delegate is not asked.
    if (!Opciones::isApp()) {
        platform::Services::hostPage().call(QStringLiteral("notifyMyFriends"));
        return;
    }
    // The page's owner is the lobby shell, whose delegate is the lobby scene.
    auto* shell = dynamic_cast<FondoFijo*>(parentView() ? parentView()->parentView() : nullptr);
    // A panel placed elsewhere in the view tree has no FondoFijo two levels up; the cast then
    // gives null and the press does nothing.
    if (shell && shell->delegate())
        shell->delegate()->inviteFriends();
}
