// The named children of the table frame, built in code: header, seats, spots, marks, balloons,
// central message, chat and the gift controls. Their behaviour lives in LayoutJuegoGral.cpp.
#include "UI/Capas.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/mesa/MarcasPuesto.h"
#include "UI/mesa/Mazo.h"
#include "UI/mesa/MensajeJuego.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/mesa/VentanaConfirmarPartido.h"
#include "platform/SuitPaths.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::TextField;
using platform::View;
using Capa = Capas::Mesa;

namespace {

const QRectF ESCENARIO(0, 0, 750, 610);

// Where each seat's photo sits: 1 the user at the bottom, 2 across, 3 right, 4 left, 5 and 6 the
// upper corners.
const QPointF SITIOS_PUESTO[6] = {{350, 505}, {350, 80}, {636, 262}, {32, 262}, {565, 120}, {135, 120}};
// Each seat's plate is (-24, -6, 130, 84) from its place.
// The seat marks (trick counter, score marker, simple score marker), beside each seat's plate on a
// side where they stay on the stage and off the seat's played card: right of the plates across
// and on the left, over the plate on the right (clear of its card backs; the simple marker under
// it, clear of the melds beside it), under the plates in the upper corners, and for the user
// under the own name on the table area.
struct SitiosMarcas {
    QPointF trick;
    QPointF puntaje;
    QPointF simple;
};
const SitiosMarcas SITIOS_MARCAS[6] = {
    {{654, 420}, {654, 420}, {654, 420}}, {{462, 80}, {462, 110}, {462, 130}},
    {{612, 206}, {596, 222}, {612, 344}}, {{144, 262}, {144, 308}, {144, 312}},
    {{541, 202}, {541, 202}, {541, 202}}, {{111, 202}, {111, 202}, {111, 202}}};
// Speech balloons start here; each is placed beside its speaker when it shows.
const QPointF SITIOS_GLOBO[6] = {{300, 430}, {420, 100}, {520, 200}, {110, 200}, {470, 150}, {210, 150}};
// Played cards and deck spots, near each seat towards the middle.
const QPointF SITIOS_TIRADA[6] = {{342, 345}, {342, 185}, {470, 262}, {215, 262}, {440, 205}, {245, 205}};

TextField* campo(View* padre, const QString& nombre, const QRectF& caja, int tamanio, bool negrita,
                 const QColor& color, Qt::Alignment alineacion = Qt::AlignLeft)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.color = color;
    f.alineacion = alineacion;
    f.sombra = true;
    return TextoUI::crear(nombre, padre, caja, f);
}

// A view of the frame that starts hidden at its place.
template <typename V> V* oculta(V* v, const QPointF& sitio)
{
    v->setPos(sitio);
    v->setVisible(false);
    return v;
}

View* reserva(View* padre, const QString& nombre, const QPointF& sitio)
{
    return oculta(new View(nombre, padre), sitio);
}

void dibujarBandera(QPainter& p, int nivel)
{
    static const QColor colores[5] = {QColor(0x7A, 0x86, 0x94), QColor(0x3C, 0x9A, 0x5B),
                                      QColor(0x2F, 0x78, 0xC8), QColor(0x9B, 0x4F, 0xC8),
                                      QColor(0xE0, 0x9A, 0x1E)};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD6, 0xDE, 0xE8), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 2), QPointF(4, 32));
    QPainterPath tela;
    tela.moveTo(5, 3);
    tela.lineTo(30, 3);
    tela.lineTo(24, 12);
    tela.lineTo(30, 21);
    tela.lineTo(5, 21);
    tela.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colores[nivel]);
    p.drawPath(tela);
    QFont fuente = p.font();
    fuente.setBold(true);
    fuente.setPixelSize(13);
    p.setFont(fuente);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(5, 3, 19, 18), Qt::AlignCenter, QString(QChar(u'E' - nivel)));
}

} // namespace

void LayoutJuegoGral::construir()
{
    ArteUI::pintar(this, ESCENARIO, QStringLiteral("mesaLayout/fondo"), [](QPainter& p) {
        QRadialGradient sala(QPointF(375, 300), 480);
        sala.setColorAt(0, QColor(0x2A, 0x33, 0x3F));
        sala.setColorAt(1, QColor(0x10, 0x14, 0x1A));
        p.fillRect(ESCENARIO, sala);
    });
    construirCabecera();
    construirPuestos();
    construirMarcas();
    construirMensajes();
}

void LayoutJuegoGral::construirCabecera()
{
    // One row under the shell's top bar, which covers the frame's top 44 px: captions over values,
    // left of the seat across the table (its plate starts at y 74, its cards at x 400).
    const double yEtiqueta = CABECERA.top();
    const double yValor = CABECERA.top() + 10;
    auto* bandera = new View(QStringLiteral("banderaNivel"), this);
    for (int n = 0; n <= 4; ++n)
        ArteUI::estado(bandera, QStringLiteral("n%1").arg(n), QRectF(0, 0, 34, 34),
                       QStringLiteral("mesaLayout/bandera%1").arg(n),
                       [n](QPainter& p) { dibujarBandera(p, n); });
    bandera->setScaleXY(0.72);
    bandera->setPos(CABECERA.left(), yEtiqueta + 2);
    const QColor tenue = PaletaUI::textoTenue();
    const QColor oro = PaletaUI::ambarClaro();
    const QColor claro = PaletaUI::textoClaro();
    const auto columna = [&](const char* etiqueta, const char* valor, double x, double ancho,
                             const QColor& color) {
        if (etiqueta)
            campo(this, QLatin1String(etiqueta), QRectF(x, yEtiqueta, ancho, 13), 10, false, tenue);
        campo(this, QLatin1String(valor), QRectF(x, yValor, ancho, 19), 14, true, color);
    };
    columna("etiquetaNombreMesa", "nombre", 30, 118, claro);
    auto* gente = new View(QStringLiteral("iconoJugadores"), this);
    ArteUI::pintar(gente, QRectF(0, 0, 16, 16), QStringLiteral("mesaLayout/gente"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD6, 0xDE, 0xE8));
        p.drawEllipse(QRectF(4.5, 0.5, 7, 7));
        p.drawPie(QRectF(1, 8, 14, 14), 0, 180 * 16);
    });
    gente->setScaleXY(0.8);
    gente->setPos(152, yValor + 3);
    columna(nullptr, "cantJugadores", 166, 24, claro);
    columna("etiquetaApuesta", "puntosParaGanar", 196, 66, oro);
    columna("etiquetaCosto", "rozamiento", 266, 62, oro);
    for (const char* nombre :
         {"banderaNivel", "etiquetaNombreMesa", "nombre", "iconoJugadores", "cantJugadores",
          "etiquetaApuesta", "puntosParaGanar", "etiquetaCosto", "rozamiento"})
        Capas::poner(child(QLatin1String(nombre)), Capa::Puestos);
}

QPointF LayoutJuegoGral::sitioPuesto(int puesto)
{
    return puesto >= 1 && puesto <= 6 ? SITIOS_PUESTO[puesto - 1] : QPointF();
}

void LayoutJuegoGral::construirPuestos()
{
    for (int i = 0; i < 6; ++i) {
        auto* puesto = new PuestoJugador(QStringLiteral("puesto%1").arg(i + 1));
        add(Capas::poner(puesto, Capa::Puestos));
        puesto->setPos(SITIOS_PUESTO[i]);
        puesto->setIndice(i + 1);
        puestos_[i] = puesto;
    }
    for (int i = 1; i <= 6; ++i) {
        CartaJuego* tirada = CartaJuego::deLaFamilia(QStringLiteral("cartaTirada%1").arg(i));
        add(Capas::poner(tirada, Capa::Cartas));
        tirada->setPos(SITIOS_TIRADA[i - 1]);
        tirada->setVisible(false);
        auto* mazo = new Mazo(QStringLiteral("mazo%1").arg(i));
        add(Capas::poner(mazo, Capa::Cartas));
        mazo->setPos(SITIOS_TIRADA[i - 1] + QPointF(0, -20));
        mazo->setScaleXY(0.6);
        mazo->setVisible(false);
    }
    CartaJuego* muestra = CartaJuego::deLaFamilia(QStringLiteral("muestra"));
    add(Capas::poner(muestra, Capa::Cartas));
    muestra->setPos(420, 260);
    muestra->setVisible(false);
    Capas::poner(reserva(this, QStringLiteral("mazoRobar"), QPointF(280, 260)), Capa::Cartas);
}

void LayoutJuegoGral::construirMarcas()
{
    for (int i = 1; i <= 6; ++i) {
        const QPointF seat = SITIOS_PUESTO[i - 1];
        const SitiosMarcas& m = SITIOS_MARCAS[i - 1];
        marcadoresTrick_[i - 1] =
            oculta(new MarcadorTrick(QStringLiteral("marcadorTrick%1").arg(i), this), m.trick);
        marcadoresPuntaje_[i - 1] =
            oculta(new MarcadorPuntajeTrick(QStringLiteral("marcadorPuntaje%1").arg(i), this), m.puntaje);
        marcadoresSimples_[i - 1] = oculta(
            new MarcadorPuntajeSimpleTrick(QStringLiteral("marcadorPuntajeSimple%1").arg(i), this), m.simple);
        View* flor = reserva(this, QStringLiteral("flor%1").arg(i), seat + QPointF(-18, -14));
        MarcasPuesto::pintarFlor(flor);
        for (View* marca : std::initializer_list<View*>{marcadoresTrick_[i - 1], marcadoresPuntaje_[i - 1],
                                                        marcadoresSimples_[i - 1], flor})
            Capas::poner(marca, Capa::Marcadores);
        if (i >= 2) {
            auto* boton = oculta(new BotonInvisible(QStringLiteral("botonInvisible%1").arg(i), this),
                                 seat + QPointF(-24, -6));
            boton->setHitArea(QRectF(0, 0, 130, 84));
            boton->setPuesto(i);
            botones_[i - 2] = boton;
            Capas::poner(boton, Capa::Marcadores);
        }
    }
}

void LayoutJuegoGral::construirMensajes()
{
    for (int i = 1; i <= 6; ++i) {
        globos_[i - 1] =
            oculta(new GloboDialogo(QStringLiteral("globoDialogo%1").arg(i), this), SITIOS_GLOBO[i - 1]);
        Capas::poner(globos_[i - 1], Capa::Globos);
    }
    globoError_ = oculta(new GloboDialogo(QStringLiteral("globoDialogoError1"), this), SITIOS_GLOBO[0]);
    Capas::poner(globoError_, Capa::Globos);

    texto_ = campo(this, QStringLiteral("texto"), QRectF(150, 300, 450, 30), 22, true, PaletaUI::ambarClaro(),
                   Qt::AlignHCenter);
    detalles_ = campo(this, QStringLiteral("detalles"), QRectF(150, 332, 450, 24), 15, false,
                      PaletaUI::textoClaro(), Qt::AlignHCenter);
    texto_->setMouseEnabled(false);
    detalles_->setMouseEnabled(false);
    Capas::poner(texto_, Capa::Mensajes);
    Capas::poner(detalles_, Capa::Mensajes);
    mensaje_ = new MensajeJuego(texto_, detalles_, this);

    chatMesa_ = new ChatMesa();
    add(Capas::poner(chatMesa_, Capa::Chat));
    chatMesa_->setPos(8, 610 - ChatMesa::ALTO - 4);

    View* regalo = botonAnimaciones_ = new View(QStringLiteral("botonAnimaciones"), this);
    ArteUI::pintar(regalo, QRectF(0, 0, 34, 34), QStringLiteral("mesaLayout/regalo"), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PaletaUI::ambarOscuro(), 1.5));
        p.setBrush(PaletaUI::ambar());
        p.drawRoundedRect(QRectF(4, 13, 26, 18), 3, 3);
        p.drawRoundedRect(QRectF(2, 8, 30, 7), 2, 2);
        p.setPen(QPen(PaletaUI::peligro(), 4));
        p.drawLine(QPointF(17, 8), QPointF(17, 31));
    });
    // Top right, clear of the own hand's sort buttons and the user's badge.
    regalo->setPos(706, 54);
    regalo->setHandCursor(true);
    Capas::poner(regalo, Capa::Marcadores);
    panelAnimaciones_ = oculta(new PanelAnimaciones(this), QPointF(400, 200));
    ventanaConfirmar_ = oculta(new VentanaConfirmarPartido(this), QPointF(165, 150));
    Capas::poner(panelAnimaciones_, Capa::Ventanas);
    Capas::poner(ventanaConfirmar_, Capa::Ventanas);

    // Under the confirmation window, whose time it must not cover.
    popUpDuplico_ = reserva(this, QStringLiteral("popUpDuplicoApuesta"), QPointF(215, 384));
    Capas::poner(popUpDuplico_, Capa::Mensajes);
    const QRectF aviso(0, 0, 320, 64);
    ArteUI::pintar(popUpDuplico_, aviso, QStringLiteral("mesaLayout/duplico"), [aviso](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PaletaUI::ambarClaro(), 2));
        p.setBrush(QColor(0x14, 0x1A, 0x22));
        p.drawRoundedRect(aviso.adjusted(1, 1, -1, -1), 12, 12);
    });
    campo(popUpDuplico_, QStringLiteral("texto"), QRectF(10, 18, 300, 30), 20, true, PaletaUI::ambarClaro(),
          Qt::AlignHCenter);
}
