#include "LayoutCheck.h"

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPestana.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/mesa/PanelRevancha.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/mesa/TablaPuntaje.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/sueca/UI/NumeroSueca.h"
#include "truco/UI/TablaPuntosChica.h"
#include "truco/UI/TablaPuntosGrande.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsTextItem>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

using platform::View;

namespace testkit {

namespace {

// Less than this much of a pixel each way is an edge touching, not a cover.
constexpr double TOLERANCIA = 1.0;
// Below this opacity a view counts as not drawn.
constexpr double OPACIDAD_MINIMA = 0.02;

// What a view is to the player. Pedido: a window that waits for an answer; Tabla: a score sheet,
// which may lie over the cards while it shows; Chat: the table chat's lines; Otra: a view a test
// names as needed.
enum class Papel {
    Ninguno,
    Placa,
    Nombre,
    Marcador,
    Carta,
    Mazo,
    Membrete,
    Cuenta,
    Cabecera,
    Mensaje,
    Boton,
    Globo,
    Pedido,
    Tabla,
    Chat,
    Otra
};

// A text this far under a seat's plate, and as wide as half of it over the plate, reads as the
// seat's.
constexpr double BAJO_PLACA = 30;

const QStringList CAMPOS_CABECERA{"nombre",       "cantJugadores",  "puntosParaGanar",    "rozamiento",
                                  "banderaNivel", "iconoJugadores", "etiquetaNombreMesa", "etiquetaApuesta",
                                  "etiquetaCosto"};

bool cubre(const QRectF& a, const QRectF& b)
{
    const QRectF i = a.intersected(b);
    return i.width() > TOLERANCIA && i.height() > TOLERANCIA;
}

QString claseDe(const View* v)
{
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> nombre(
        abi::__cxa_demangle(typeid(*v).name(), nullptr, nullptr, &estado), std::free);
    return estado == 0 && nombre ? QString::fromLatin1(nombre.get()) : QString::fromLatin1(typeid(*v).name());
}

QRegularExpression comodin(const QString& patron)
{
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(patron)));
}

bool coincide(const QStringList& patrones, const QString& ruta)
{
    return std::any_of(patrones.begin(), patrones.end(),
                       [&](const QString& p) { return comodin(p).match(ruta).hasMatch(); });
}

// The stem of a name without its digits: cards of one pile are "carta1", "carta2"...
QString raiz(const QString& nombre)
{
    QString r = nombre;
    r.remove(QRegularExpression(QStringLiteral("[0-9]+")));
    return r;
}

// The ink of a text item: the natural rectangles of its laid-out lines.
QRectF tintaDe(const QGraphicsTextItem* t)
{
    QRectF r;
    const QTextDocument* doc = t->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || b.text().trimmed().isEmpty())
            continue;
        for (int i = 0; i < l->lineCount(); ++i)
            if (l->lineAt(i).textLength() > 0)
                r = r.united(l->lineAt(i).naturalTextRect().translated(l->position()));
    }
    return r.isNull() ? QRectF() : t->mapRectToScene(r);
}

const View* vistaDe(const QGraphicsItem* it)
{
    for (; it; it = it->parentItem())
        if (auto* v = qobject_cast<const View*>(it->toGraphicsObject()))
            return v;
    return nullptr;
}

bool dentroDe(const View* v, const View* contenedor)
{
    return contenedor && contenedor->containsView(v);
}

// One drawn thing, in paint order, in stage coordinates.
struct Trazo {
    const View* duenio;
    QRectF rect;
    int orden;
};

// What the walk keeps of every visible view: its drawn area (its own and its children's) and the
// paint orders of the first and last thing drawn in it.
struct Area {
    QRectF rect;
    int primero = -1;
    int ultimo = -1;
};

class Recorrido {
public:
    explicit Recorrido(const QStringList& ignorados) : ignorados_(ignorados) {}

    void recorrer(const QGraphicsItem* it, const QRectF& recorte)
    {
        if (!it->isVisible() || it->effectiveOpacity() < OPACIDAD_MINIMA)
            return;
        const View* v = qobject_cast<const View*>(it->toGraphicsObject());
        if (v && !ignorados_.isEmpty() && coincide(ignorados_, v->path()))
            return;
        if (v)
            vistas_ << v;
        QRectF propio = recorte;
        if (it->flags() & QGraphicsItem::ItemClipsToShape)
            propio = propio.intersected(it->mapToScene(it->shape()).boundingRect());
        QRectF hijos = recorte;
        if (it->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            hijos = hijos.intersected(it->mapToScene(it->shape()).boundingRect());
        const QList<QGraphicsItem*> items = it->childItems();
        const auto detras = [](const QGraphicsItem* c) {
            return (c->flags() & QGraphicsItem::ItemStacksBehindParent) ||
                   ((c->flags() & QGraphicsItem::ItemNegativeZStacksBehindParent) && c->zValue() < 0);
        };
        for (const QGraphicsItem* c : items)
            if (detras(c))
                recorrer(c, hijos);
        anotar(it, v, propio);
        for (const QGraphicsItem* c : items)
            if (!detras(c))
                recorrer(c, hijos);
    }

    const QList<Trazo>& trazos() const { return trazos_; }
    const QList<const View*>& vistas() const { return vistas_; }
    Area area(const View* v) const { return areas_.value(v); }

private:
    void anotar(const QGraphicsItem* it, const View* v, const QRectF& recorte)
    {
        QRectF r;
        if (v) {
            const QRectF c = v->contentRect();
            if (!c.isNull() && !c.isEmpty())
                r = v->mapRectToScene(c);
        } else if (auto* t = dynamic_cast<const QGraphicsTextItem*>(it)) {
            r = tintaDe(t);
        } else if (dynamic_cast<const QGraphicsProxyWidget*>(it) ||
                   dynamic_cast<const QGraphicsPixmapItem*>(it)) {
            r = it->sceneBoundingRect();
        } else if (auto* s = dynamic_cast<const QAbstractGraphicsShapeItem*>(it)) {
            if (s->brush().style() != Qt::NoBrush || s->pen().style() != Qt::NoPen)
                r = it->sceneBoundingRect();
        }
        if (!recorte.isNull())
            r = r.intersected(recorte);
        if (r.isEmpty())
            return;
        const View* duenio = v ? v : vistaDe(it);
        const int orden = int(trazos_.size());
        trazos_.push_back({duenio, r, orden});
        for (const View* a = duenio; a; a = a->parentView()) {
            Area& area = areas_[a];
            area.rect = area.rect.isNull() ? r : area.rect.united(r);
            if (area.primero < 0)
                area.primero = orden;
            area.ultimo = orden;
        }
    }

    QStringList ignorados_;
    QList<Trazo> trazos_;
    QList<const View*> vistas_;
    QHash<const View*, Area> areas_;
};

bool esBoton(const View* v)
{
    return dynamic_cast<const BotonComun*>(v) || dynamic_cast<const BotonPresionable*>(v) ||
           dynamic_cast<const BotonSimple*>(v) || dynamic_cast<const BotonPestana*>(v) ||
           v->name().startsWith(QLatin1String("boton"));
}

bool pareceVentana(const View* v)
{
    return claseDe(v).startsWith(QLatin1String("Ventana")) ||
           v->name().startsWith(QLatin1String("ventana")) ||
           (v->name().startsWith(QLatin1String("prompt")) && v->mouseEnabled()) ||
           dynamic_cast<const PanelGanadores*>(v) || dynamic_cast<const PanelGanadoresOrdenados*>(v) ||
           dynamic_cast<const PanelGanadorAbandono*>(v) || dynamic_cast<const PanelRevancha*>(v);
}

Papel papelDe(const View* v)
{
    if (dynamic_cast<const PuestoJugador*>(v))
        return Papel::Placa;
    if (dynamic_cast<const GloboDialogo*>(v))
        return Papel::Globo;
    if (dynamic_cast<const MarcadorTrick*>(v) || dynamic_cast<const MarcadorPuntajeTrick*>(v) ||
        dynamic_cast<const MarcadorPuntajeSimpleTrick*>(v) || dynamic_cast<const NumeroSueca*>(v))
        return Papel::Marcador;
    if (dynamic_cast<const CartaJuego*>(v))
        return Papel::Carta;
    if (dynamic_cast<const MembreteBuraco*>(v))
        return Papel::Membrete;
    if (dynamic_cast<const CountdownSiguienteMano*>(v) || dynamic_cast<const TimerTurnoPropio*>(v))
        return Papel::Cuenta;
    if (dynamic_cast<const TablaPuntaje*>(v))
        return Papel::Tabla;
    const View* padre = v->parentView();
    if (v->name() == QLatin1String("nombreCorto") && dynamic_cast<const PuestoJugador*>(padre))
        return Papel::Nombre;
    if (dynamic_cast<const LayoutJuegoGral*>(padre)) {
        if (CAMPOS_CABECERA.contains(v->name()))
            return Papel::Cabecera;
        if (v->name() == QLatin1String("texto") || v->name() == QLatin1String("detalles"))
            return Papel::Mensaje;
    }
    if (v->name() == QLatin1String("graficoMazo") || v->name() == QLatin1String("txtCantidadMazo"))
        return Papel::Mazo;
    // The user's own name under the table area, beside the clock.
    if (v->name() == QLatin1String("nombre") && dynamic_cast<const LayoutParticularJuego*>(padre))
        return Papel::Otra;
    if (dynamic_cast<const platform::TextField*>(v))
        for (const View* a = padre; a; a = a->parentView())
            if (dynamic_cast<const ChatMesa*>(a))
                return Papel::Chat;
    // Truco's score boards, which stay up all match.
    if (dynamic_cast<const TablaPuntosChica*>(v) || dynamic_cast<const TablaPuntosGrande*>(v))
        return Papel::Otra;
    // The announcements the user may sing (Tute's family).
    if (dynamic_cast<const ControlesTute*>(padre) && esBoton(v))
        return Papel::Otra;
    return Papel::Ninguno;
}

// The seat a balloon speaks for: globoDialogoN is seat N, the error balloon seat 1.
int puestoDelGlobo(const View* globo)
{
    const QString n = globo->name();
    if (n.startsWith(QLatin1String("globoDialogoError")))
        return 1;
    bool ok = false;
    const int p = n.mid(QStringLiteral("globoDialogo").size()).toInt(&ok);
    return ok ? p : 0;
}

// The view on `v`'s side just under the nearest view holding both: what to name for a thing
// drawn over `otro` ("mesaLayout.texto" for a line of the message over a window of the frame).
const View* ladoDe(const View* v, const View* otro)
{
    const View* lado = v;
    for (const View* a = v; a; a = a->parentView()) {
        if (a->containsView(otro))
            return lado;
        // In two trees (two layers of the stage): the view under the root of its own.
        if (!a->parentView())
            return a == v ? v : lado;
        lado = a;
    }
    return lado;
}

struct Pieza {
    const View* vista;
    Papel papel;
    QRectF rect;
};

struct Hallazgo {
    QString linea;
    QStringList rutas;
};

} // namespace

LayoutCheck::LayoutCheck(const View* root)
{
    if (root)
        roots_ << root;
}

LayoutCheck::LayoutCheck(const platform::Stage& stage)
{
    for (int i = 0; i < platform::LAYER_COUNT; ++i)
        if (View* l = stage.layer(platform::Layer(i)))
            roots_ << l;
}

LayoutCheck& LayoutCheck::allow(const QString& pattern, const QString& otherPattern)
{
    allowed_.append({pattern, otherPattern});
    return *this;
}

LayoutCheck& LayoutCheck::needed(const QString& pattern)
{
    needed_ << pattern;
    return *this;
}

LayoutCheck& LayoutCheck::window(const QString& pattern)
{
    windows_ << pattern;
    return *this;
}

LayoutCheck& LayoutCheck::ignore(const QString& pattern)
{
    ignored_ << pattern;
    return *this;
}

namespace {

class Evaluacion {
public:
    Evaluacion(const QList<const View*>& raices, const QStringList& ignorados, const QStringList& necesarios,
               const QStringList& ventanas, const QList<std::pair<QString, QString>>& permitidos)
        : recorrido_(ignorados), permitidos_(permitidos), ignorados_(ignorados)
    {
        for (const View* r : raices)
            recorrido_.recorrer(r, {});
        clasificar(necesarios, ventanas);
    }

    QList<Hallazgo> hallazgos()
    {
        fueraDelEscenario();
        sobreVentanas();
        solapamientos();
        tapadas();
        globos();
        bajoPlacas();
        relojesVacios();
        return hallazgos_;
    }

private:
    void clasificar(const QStringList& necesarios, const QStringList& ventanas)
    {
        for (const View* v : recorrido_.vistas()) {
            const Area a = recorrido_.area(v);
            if (a.rect.isEmpty())
                continue;
            const bool enVentana = std::any_of(ventanas_.begin(), ventanas_.end(),
                                               [v](const Pieza& w) { return dentroDe(v, w.vista); });
            if (!enVentana && (pareceVentana(v) || coincide(ventanas, v->path())) && tieneBoton(v)) {
                ventanas_.push_back({v, Papel::Pedido, caraDeVentana(v)});
                continue;
            }
            Papel p = papelDe(v);
            if (p == Papel::Ninguno && enVentana && esBoton(v))
                p = Papel::Boton;
            // The table's own controls (a hand's calls, the chat's tabs): what a balloon keeps off.
            if (p == Papel::Ninguno && !enVentana && esBoton(v) && !enBoton(v->parentView()))
                controles_.push_back({v, Papel::Boton, a.rect});
            if (p == Papel::Ninguno && !necesarios.isEmpty() && coincide(necesarios, v->path()))
                p = Papel::Otra;
            if (p == Papel::Ninguno)
                continue;
            // A seat's plate is its own drawing; its photo, name and cards are pieces of their own.
            const QRectF rect = p == Papel::Placa ? v->mapRectToScene(v->contentRect()) : a.rect;
            if (rect.isEmpty())
                continue;
            (p == Papel::Globo ? globos_ : piezas_).push_back({v, p, rect});
        }
    }

    bool tieneBoton(const View* ventana) const
    {
        return std::any_of(recorrido_.vistas().begin(), recorrido_.vistas().end(), [&](const View* v) {
            return v != ventana && dentroDe(v, ventana) && esBoton(v) && !recorrido_.area(v).rect.isEmpty();
        });
    }

    // A window's face: what it draws, without a dimming cover of the whole stage.
    QRectF caraDeVentana(const View* w) const
    {
        QRectF r;
        for (const Trazo& t : recorrido_.trazos()) {
            if (!dentroDe(t.duenio, w))
                continue;
            bool cortina = false;
            for (const View* a = t.duenio; a && a != w; a = a->parentView())
                cortina = cortina || a->name() == QLatin1String("fondoNegro");
            if (!cortina)
                r = r.isNull() ? t.rect : r.united(t.rect);
        }
        return r;
    }

    bool permitido(const View* a, const View* b) const
    {
        const QString pa = a->path();
        const QString pb = b->path();
        for (const auto& [x, y] : permitidos_) {
            const QRegularExpression rx = comodin(x);
            const QRegularExpression ry = comodin(y);
            if ((rx.match(pa).hasMatch() && ry.match(pb).hasMatch()) ||
                (rx.match(pb).hasMatch() && ry.match(pa).hasMatch()))
                return true;
        }
        return false;
    }

    void anotar(const QString& linea, const QStringList& rutas)
    {
        if (std::none_of(hallazgos_.begin(), hallazgos_.end(),
                         [&](const Hallazgo& h) { return h.linea == linea; }))
            hallazgos_.push_back({linea, rutas});
    }

    void fueraDelEscenario()
    {
        const QRectF escenario = QRectF(0, 0, LayoutCheck::STAGE_WIDTH, LayoutCheck::STAGE_HEIGHT)
                                     .adjusted(-TOLERANCIA, -TOLERANCIA, TOLERANCIA, TOLERANCIA);
        QList<Pieza> todas = piezas_ + globos_ + ventanas_;
        for (const Pieza& p : todas) {
            // A window is its buttons here: its frame may reach past the edge as its art wants.
            if (p.papel == Papel::Pedido || escenario.contains(p.rect))
                continue;
            // The chat's lines go out of sight whole when it is lowered: only a cut line shows.
            if (p.papel == Papel::Chat && !escenario.intersects(p.rect))
                continue;
            const QRectF r = p.rect;
            anotar(QStringLiteral("off stage: %1 (%2,%3 %4x%5)")
                       .arg(p.vista->path())
                       .arg(r.x(), 0, 'f', 0)
                       .arg(r.y(), 0, 'f', 0)
                       .arg(r.width(), 0, 'f', 0)
                       .arg(r.height(), 0, 'f', 0),
                   {p.vista->path()});
        }
    }

    void sobreVentanas()
    {
        for (const Pieza& w : ventanas_) {
            const Area a = recorrido_.area(w.vista);
            for (const Trazo& t : recorrido_.trazos()) {
                if (t.orden <= a.ultimo || dentroDe(t.duenio, w.vista) || !cubre(t.rect, w.rect))
                    continue;
                const View* lado = ladoDe(t.duenio, w.vista);
                if (!permitido(lado, w.vista) && !permitido(t.duenio, w.vista))
                    anotar(QStringLiteral("over window: %1 over %2").arg(lado->path(), w.vista->path()),
                           {lado->path(), w.vista->path()});
            }
        }
    }

    // A score sheet, or a view of one (its countdown).
    static bool enTabla(const Pieza& p)
    {
        for (const View* v = p.vista; v; v = v->parentView())
            if (dynamic_cast<const TablaPuntaje*>(v))
                return true;
        return false;
    }

    bool disenio(const Pieza& a, const Pieza& b) const
    {
        if (a.vista->containsView(b.vista) || b.vista->containsView(a.vista))
            return true;
        // A score sheet shows over the cards for its while; the chat's lines are only kept on the
        // stage.
        if ((enTabla(a) && b.papel == Papel::Carta) || (enTabla(b) && a.papel == Papel::Carta))
            return true;
        if (a.papel == Papel::Chat || b.papel == Papel::Chat)
            return true;
        if (a.papel == Papel::Carta && b.papel == Papel::Carta &&
            a.vista->parentView() == b.vista->parentView() &&
            (raiz(a.vista->name()) == raiz(b.vista->name()) || esPila(a.vista->parentView())))
            return true;
        return permitido(a.vista, b.vista);
    }

    // A view that draws nothing but cards is one pile, whatever its cards are called: a deck with
    // its shown card tucked under, a seat's big cards with their face-up copies. A hand never is:
    // its own displays stand apart from its cards.
    bool esPila(const View* padre) const
    {
        if (!padre || dynamic_cast<const BazaPropiaParticularJuego*>(padre))
            return false;
        const QList<View*> hijos = padre->childViews();
        return std::all_of(hijos.begin(), hijos.end(), [this](const View* c) {
            return recorrido_.area(c).rect.isEmpty() || dynamic_cast<const CartaJuego*>(c);
        });
    }

    void solapamientos()
    {
        for (int i = 0; i < piezas_.size(); ++i)
            for (int j = i + 1; j < piezas_.size(); ++j) {
                const Pieza& a = piezas_[i];
                const Pieza& b = piezas_[j];
                // A window that waits may lie over the table; what lies over it is found above.
                if (a.papel == Papel::Boton || b.papel == Papel::Boton)
                    continue;
                if (!cubre(a.rect, b.rect) || disenio(a, b))
                    continue;
                QString pa = a.vista->path();
                QString pb = b.vista->path();
                if (pb < pa)
                    std::swap(pa, pb);
                anotar(QStringLiteral("overlap: %1 and %2").arg(pa, pb), {pa, pb});
            }
    }

    // Inside a needed view, a window, a balloon: what those draw is judged by the rules above.
    bool juzgado(const View* v) const
    {
        const auto dentro = [v](const QList<Pieza>& lista) {
            return std::any_of(lista.begin(), lista.end(),
                               [v](const Pieza& p) { return dentroDe(v, p.vista); });
        };
        return dentro(piezas_) || dentro(ventanas_) || dentro(globos_);
    }

    // A needed view with something else drawn over it: the felt over a seat, a bar over the
    // header, the lobby page over the table.
    void tapadas()
    {
        QSet<const View*> juzgados;
        QHash<const View*, bool> cache;
        for (const Pieza& p : piezas_) {
            if (p.papel == Papel::Boton || p.papel == Papel::Chat)
                continue;
            const Area a = recorrido_.area(p.vista);
            for (const Trazo& t : recorrido_.trazos()) {
                if (t.orden <= a.ultimo || dentroDe(t.duenio, p.vista) || !cubre(t.rect, p.rect))
                    continue;
                auto it = cache.find(t.duenio);
                if (it == cache.end())
                    it = cache.insert(t.duenio, juzgado(t.duenio));
                if (it.value())
                    continue;
                const View* lado = ladoDe(t.duenio, p.vista);
                if (!permitido(lado, p.vista) && !permitido(t.duenio, p.vista))
                    anotar(QStringLiteral("covered: %1 under %2").arg(p.vista->path(), lado->path()),
                           {p.vista->path(), lado->path()});
            }
        }
    }

    // A button's label reads as the button's.
    static bool enBoton(const View* v)
    {
        for (const View* a = v; a; a = a->parentView())
            if (esBoton(a))
                return true;
        return false;
    }

    // A text of the table standing right under a seat's plate reads as that player's.
    void bajoPlacas()
    {
        for (const View* v : recorrido_.vistas()) {
            const auto* t = dynamic_cast<const platform::TextField*>(v);
            if (!t || juzgado(v) || enBoton(v))
                continue;
            const QRectF tinta = recorrido_.area(v).rect;
            if (tinta.isEmpty())
                continue;
            for (const Pieza& p : piezas_) {
                if (p.papel != Papel::Placa)
                    continue;
                const double encima =
                    std::min(tinta.right(), p.rect.right()) - std::max(tinta.left(), p.rect.left());
                if (tinta.top() >= p.rect.bottom() - TOLERANCIA &&
                    tinta.top() <= p.rect.bottom() + BAJO_PLACA && encima >= tinta.width() / 2 &&
                    !permitido(v, p.vista))
                    anotar(QStringLiteral("reads as the seat's: %1 under %2").arg(v->path(), p.vista->path()),
                           {v->path(), p.vista->path()});
            }
        }
    }

    // A clock's ring or count shown with no number in it.
    void relojesVacios()
    {
        for (const View* v : recorrido_.vistas()) {
            const auto* t = dynamic_cast<const platform::TextField*>(v);
            if (t && t->name() == QLatin1String("displayReloj") && t->text().trimmed().isEmpty() &&
                !coincide(ignorados_, v->path()))
                anotar(QStringLiteral("empty clock: %1").arg(v->path()), {v->path()});
        }
    }

    void globo(const Pieza& g, const QString& que, const View* sobre, const QRectF& rect)
    {
        if (cubre(g.rect, rect) && !permitido(g.vista, sobre))
            anotar(QStringLiteral("balloon over %1: %2 over %3").arg(que, g.vista->path(), sobre->path()),
                   {g.vista->path(), sobre->path()});
    }

    void globos()
    {
        for (int i = 0; i < globos_.size(); ++i) {
            const Pieza& g = globos_[i];
            const int puesto = puestoDelGlobo(g.vista);
            // The balloons are walked in paint order: a later one hides an earlier one's words.
            for (int j = 0; j < i; ++j)
                globo(g, QStringLiteral("balloon"), globos_[j].vista, globos_[j].rect);
            for (const Pieza& w : ventanas_)
                globo(g, QStringLiteral("window"), w.vista, w.rect);
            for (const Pieza& b : controles_)
                globo(g, QStringLiteral("button"), b.vista, b.rect);
            for (const Pieza& p : piezas_) {
                if (p.papel == Papel::Placa && static_cast<const PuestoJugador*>(p.vista)->indice() != puesto)
                    globo(g, QStringLiteral("seat"), p.vista, p.rect);
                if (p.papel == Papel::Mensaje)
                    globo(g, QStringLiteral("message"), p.vista, p.rect);
                if (p.papel == Papel::Carta)
                    for (const View* a = p.vista->parentView(); a; a = a->parentView()) {
                        if (dynamic_cast<const BazaPropiaParticularJuego*>(a)) {
                            globo(g, QStringLiteral("hand"), p.vista, p.rect);
                            break;
                        }
                        // The cards a seat declares, its own speaker's too: they show for a few
                        // seconds to be read.
                        if (dynamic_cast<const CartasGrandesPuesto*>(a)) {
                            if (p.vista->name() == QLatin1String("copiaCartaGrande"))
                                globo(g, QStringLiteral("declared cards"), p.vista, p.rect);
                            break;
                        }
                    }
            }
        }
    }

    Recorrido recorrido_;
    QList<std::pair<QString, QString>> permitidos_;
    QStringList ignorados_;
    QList<Pieza> piezas_;
    QList<Pieza> globos_;
    QList<Pieza> ventanas_;
    QList<Pieza> controles_;
    QList<Hallazgo> hallazgos_;
};

} // namespace

QStringList LayoutCheck::findings() const
{
    QStringList r;
    for (const Hallazgo& h : Evaluacion(roots_, ignored_, needed_, windows_, allowed_).hallazgos())
        r << h.linea;
    r.sort();
    return r;
}

QStringList LayoutCheck::findingsAbout(const QString& pattern) const
{
    QStringList r;
    for (const Hallazgo& h : Evaluacion(roots_, ignored_, needed_, windows_, allowed_).hallazgos())
        if (coincide({pattern}, h.rutas.value(0)) || coincide({pattern}, h.rutas.value(1)))
            r << h.linea;
    r.sort();
    return r;
}

QStringList layoutFindings(const View* root)
{
    return LayoutCheck(root).findings();
}

QStringList layoutFindings(const platform::Stage& stage)
{
    return LayoutCheck(stage).findings();
}

} // namespace testkit
