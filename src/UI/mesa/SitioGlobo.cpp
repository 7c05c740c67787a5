#include "UI/mesa/SitioGlobo.h"

#include <algorithm>
#include <cmath>

namespace {

using Lado = GloboDialogo::Lado;

constexpr double W = GloboDialogo::ANCHO;
constexpr double H = GloboDialogo::ALTO;
constexpr double COLA = GloboDialogo::COLA;
constexpr double SOMBRA = GloboDialogo::SOMBRA;

// A cover of less than this each way is a touch, not a cover.
constexpr double TOQUE = 1.0;

bool cubre(const QRectF& a, const QRectF& b)
{
    const QRectF i = a.intersected(b);
    return i.width() > TOQUE && i.height() > TOQUE;
}

// Along the plate's side: the balloon's middle on the plate's middle, its start on the plate's
// start or middle, or its end on the plate's end or middle.
enum class Alineacion { Centro, Inicio, Fin, DesdeMedio, HastaMedio };

// The balloon on one side of the plate, held inside the zone along that side.
SitioGlobo enLado(Lado lado, Alineacion al, const QRectF& placa, const QRectF& zona)
{
    const QPointF c = placa.center();
    const auto entre = [](double v, double lo, double hi) { return std::clamp(v, lo, std::max(lo, hi)); };
    const auto alineado = [al](double inicio, double medio, double fin, double largo) {
        switch (al) {
        case Alineacion::Centro:
            return medio - largo / 2;
        case Alineacion::Inicio:
            return inicio;
        case Alineacion::Fin:
            return fin - largo;
        case Alineacion::DesdeMedio:
            return medio;
        case Alineacion::HastaMedio:
            return medio - largo;
        }
        return medio - largo / 2;
    };
    const double x = entre(alineado(placa.left(), c.x(), placa.right(), W), zona.left(), zona.right() - W);
    const double y = entre(alineado(placa.top(), c.y(), placa.bottom(), H), zona.top(), zona.bottom() - H);
    SitioGlobo s{};
    switch (lado) {
    case Lado::Arriba:
        s.cuerpo = {x, placa.top() - COLA - H};
        s.lado = Lado::Abajo;
        s.punta = QPointF(c.x(), placa.top()) - s.cuerpo;
        break;
    case Lado::Abajo:
        s.cuerpo = {x, placa.bottom() + COLA};
        s.lado = Lado::Arriba;
        s.punta = QPointF(c.x(), placa.bottom()) - s.cuerpo;
        break;
    case Lado::Izquierda:
        s.cuerpo = {placa.left() - COLA - W, y};
        s.lado = Lado::Derecha;
        s.punta = QPointF(placa.left(), c.y()) - s.cuerpo;
        break;
    case Lado::Derecha:
        s.cuerpo = {placa.right() + COLA, y};
        s.lado = Lado::Izquierda;
        s.punta = QPointF(placa.right(), c.y()) - s.cuerpo;
        break;
    }
    return s;
}

} // namespace

SitioGlobo SitioGlobo::para(const QRectF& placa, const QList<Evitar>& evitar, const QRectF& zona,
                            const QPointF& medio)
{
    struct Candidato {
        SitioGlobo sitio;
        double lejania; // of the balloon's middle from the table's middle
        int orden;
    };
    QList<Candidato> candidatos;
    for (Lado lado : {Lado::Arriba, Lado::Abajo, Lado::Izquierda, Lado::Derecha}) {
        const SitioGlobo centrado = enLado(lado, Alineacion::Centro, placa, zona);
        const QPointF centro = centrado.cuerpo + QPointF(W / 2, H / 2);
        const double lejania = std::hypot(centro.x() - medio.x(), centro.y() - medio.y());
        int orden = 0;
        for (Alineacion al : {Alineacion::Centro, Alineacion::Inicio, Alineacion::Fin, Alineacion::DesdeMedio,
                              Alineacion::HastaMedio})
            candidatos.push_back({enLado(lado, al, placa, zona), lejania, orden++});
    }
    // Last, the bubble held in the zone over the plate's own top edge (no room over it under the
    // bar): it covers part of the speaker's plate, which counts as one thing covered.
    for (Alineacion al : {Alineacion::Centro, Alineacion::Inicio, Alineacion::Fin}) {
        SitioGlobo s = enLado(Lado::Arriba, al, placa, zona);
        if (s.cuerpo.y() >= zona.top())
            continue;
        s.cuerpo.setY(zona.top());
        s.punta = QPointF(s.punta.x(), H + COLA);
        candidatos.push_back({s, -1, 10 + int(al)});
    }
    // The side farther from the middle first; on one side, centred first.
    std::stable_sort(candidatos.begin(), candidatos.end(), [](const Candidato& a, const Candidato& b) {
        return a.lejania != b.lejania ? a.lejania > b.lejania : a.orden < b.orden;
    });
    const Candidato* mejor = nullptr;
    int menos = 0;
    double menosArea = 0;
    for (const Candidato& c : candidatos) {
        const QRectF cuerpo(c.sitio.cuerpo, QSizeF(W, H));
        if (!zona.adjusted(-TOQUE, -TOQUE, TOQUE, TOQUE).contains(cuerpo))
            continue;
        // What the balloon covers is what it draws: the bubble and the shadow under it.
        const QRectF dibujo = cuerpo.adjusted(0, 0, 0, SOMBRA);
        int cubiertos = cubre(dibujo, placa) ? 1 : 0;
        // Along one side, of the places that cover as much by weight, the one that covers less of
        // other balloons: their edge rather than half of their words.
        double areaCubierta = 0;
        QList<int> grupos;
        for (const Evitar& e : evitar) {
            if (!cubre(dibujo, e.rect))
                continue;
            if (e.palabras) {
                const QRectF i = dibujo.intersected(e.rect);
                areaCubierta += i.width() * i.height();
            }
            if (e.grupo >= 0 && grupos.contains(e.grupo))
                continue;
            cubiertos += e.peso;
            if (e.grupo >= 0)
                grupos << e.grupo;
        }
        const bool menosPalabras = mejor && cubiertos == menos && c.lejania == mejor->lejania &&
                                   areaCubierta < menosArea;
        if (!mejor || cubiertos < menos || menosPalabras) {
            mejor = &c;
            menos = cubiertos;
            menosArea = areaCubierta;
        }
        if (menos == 0)
            break;
    }
    if (mejor)
        return mejor->sitio;
    // A plate so placed that no side fits: over the plate itself, tail down into it.
    SitioGlobo s = enLado(Lado::Arriba, Alineacion::Centro, placa, zona);
    s.cuerpo.setY(std::clamp(placa.top(), zona.top(), std::max(zona.top(), zona.bottom() - H)));
    s.punta = QPointF(placa.center().x(), s.cuerpo.y() + H + COLA) - s.cuerpo;
    return s;
}
