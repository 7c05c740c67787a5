/*
 * Gives a view three faces drawn by a supplied function and moves between them on pointer events.
 * The constructor registers the faces and links four event types to them through seguir();
 * setEnabled() blocks those links and puts the button back to its resting face. conIcono()
 * supplies the drawing function for the icon buttons.
 */
#include "UI/botones/BotonSimple.h"

#include "UI/estilo/ArteUI.h"
#include "platform/ViewEvents.h"

namespace E = platform::ViewEvents;

BotonSimple::BotonSimple(const QString& name, const QRectF& caja, const QString& clave, Dibujo dibujo,
                         platform::View* parent)
    : platform::View(name, parent)
{
    const std::pair<const char*, VisualBoton> estados[] = {
        {ARRIBA, VisualBoton::Normal}, {ENCIMA, VisualBoton::Encima}, {ABAJO, VisualBoton::Presionado}};
    // Each face has its own art key, the caller's clave plus the visual's number, so clave must
    // differ between different drawings.
    for (const auto& [nombre, visual] : estados)
        ArteUI::estado(this, QString::fromLatin1(nombre), caja, clave + u'/' + QString::number(int(visual)),
                       [dibujo, caja, visual = visual](QPainter& p) { dibujo(p, caja, visual); });
    // The hit area is the whole box, whatever shape the drawing function paints in it.
    setHitArea(caja);
    setHandCursor(true);
    seguir(E::ROLL_OVER, ENCIMA);
    seguir(E::ROLL_OUT, ARRIBA);
    seguir(E::MOUSE_DOWN, ABAJO);
    seguir(E::MOUSE_UP, ENCIMA);
}

BotonSimple* BotonSimple::conIcono(const QString& name, const QRectF& caja, Icono icono, FormaBoton forma,
                                   platform::View* parent)
{
    // Icon and shape both go into the key because both change what is drawn.
    return new BotonSimple(
        name, caja, QStringLiteral("icono/%1/%2").arg(int(icono)).arg(int(forma)),
        [icono, forma](QPainter& p, const QRectF& r, VisualBoton v) {
            DibujoUI::botonIcono(p, r, icono, v, forma);
        },
        parent);
}

void BotonSimple::seguir(const QString& tipo, const char* estado)
{
    addEventListener(tipo, this, [this, estado](const platform::Event& e) {
        const auto* v = e.as<platform::ViewEvent>();
        // Events bubbling up from inside count as well; the button has no parts that take them.
        if (v && habilitado_)
            gotoState(QString::fromLatin1(estado));
    });
}

void BotonSimple::setEnabled(bool on)
{
    habilitado_ = on;
    setMouseEnabled(on);
    setHandCursor(on);
    // A disabled button ignores roll-out, so a hovered or pressed face would stay on if it were
    // not reset here. Enabling changes no face; the next pointer event does.
    if (!on)
        gotoState(QString::fromLatin1(ARRIBA));
}
