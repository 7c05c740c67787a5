/*
 * Fills the gallery sheet with the common interface: buttons, inputs, scrolling, photos, windows,
 * end-of-game panels, cards and table views. Each section method opens a heading, builds views,
 * forces the state to be shown through setters or a synthetic event, and hands them to the gallery
 * with a unique cell name. Small helpers supply portraits, sample players, card rows and clocks.
 * Views that animate must be settled before they are measured, and sample players must exist
 * before a panel looks them up by id.
 */
#include "galeria/MuestrasGaleria.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonEspectador.h"
#include "UI/botones/BotonGrafico1.h"
#include "UI/botones/BotonPestana.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/CheckboxCustom.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurSlider.h"
#include "UI/controles/OurTextInput.h"
#include "UI/controles/SwitchOnOff.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/PanelDatosJugador.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "UI/mesa/PanelGanadores.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/mesa/PanelRevancha.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "UI/mesa/TurnoJugador.h"
#include "UI/mesa/VentanaConfirmarPartido.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "UI/scroll/OurScrollBar.h"
#include "UI/ventanas/Ventana.h"
#include "UI/ventanas/VentanaGrande.h"
#include "config/Configuracion.h"
#include "galeria/Galeria.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/CardArt.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using platform::View;
namespace E = platform::ViewEvents;

namespace {

const QSizeF CELDA_BOTON(180, 74);
const QSizeF CELDA_ICONO(128, 74);
const QSizeF CELDA_CONTROL(220, 74);

// Sends the event straight to the view, so its own handler produces the hover look without a
// pointer. An animation started by that handler is still running on return; the caller has to
// settle it if the end state is wanted.
void rollOver(View* v)
{
    platform::PointerEvent e(E::ROLL_OVER, v, false);
    v->dispatchViewEvent(e);
}

// Makes a button of the standard size with its label set. The caller may still change its state
// before handing it to a cell.
BotonComun* botonComun(EstiloBoton estilo, const QString& texto)
{
    auto* b = new BotonComun(QStringLiteral("boton"), {BotonComun::ANCHO, BotonComun::ALTO}, estilo);
    b->etiquetar(texto);
    return b;
}

} // namespace

QImage MuestrasGaleria::retrato(const QColor& fondo, const QColor& piel)
{
    QImage img(120, 120, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 120);
    g.setColorAt(0, fondo.lighter(130));
    g.setColorAt(1, fondo);
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x1C, 0x12));
    p.drawEllipse(QPointF(60, 44), 30, 30);
    p.setBrush(piel);
    p.drawEllipse(QPointF(60, 52), 24, 27);
    p.setBrush(fondo.darker(160));
    p.drawEllipse(QPointF(60, 142), 52, 50);
    return img;
}

namespace {

// The unchanged fields of some types hold what their opener writes; the sheet writes samples.
void rellenoDeMuestra(Ventana* v, int tipo)
{
    // Runs after setearTipoVentana has prepared the window and replaces one text at most. Types
    // without a case keep what the window set for itself, so a new type needs a case here just
    // when its opener writes the text.
    switch (tipo) {
    case Ventana::PREGUNTAR_REENGANCHE:
        v->descripcion()->setText(Idioma::getEtiqueta("puntos") + QStringLiteral(": 87   ·   2/3"));
        break;
    case Ventana::RECONEXION_ALTO_NIVEL:
        v->descripcion()->setText(QStringLiteral("00:15"));
        break;
    case Ventana::OTRO_ERROR:
        v->mensaje()->setText(Idioma::getError("formatoIncorrecto"));
        break;
    default:
        break;
    }
}

// Indexed by the window type number, so the order must follow the type constants in Ventana. There
// are 18 names: if CANTIDAD_TIPOS grows without a new entry, the last slots become null pointers,
// and if it shrinks the list no longer compiles.
const char* const NOMBRES_TIPOS[Ventana::CANTIDAD_TIPOS] = {
    "CERRARON_LA_MESA",
    "ABANDONAR_MESA",
    "INTEGRAR_MESA",
    "PREGUNTAR_DUENO_COMENZAR_PARTIDO",
    "ERROR_CONECTAR",
    "ERROR_RECONECTAR",
    "ERROR_CONEXION_CERRADA",
    "OBTENER_CREDITOS",
    "PREGUNTAR_REENGANCHE",
    "RECONEXION_ALTO_NIVEL",
    "OTRO_ERROR",
    "ERROR_NIVEL_INSUFICIENTE",
    "ERROR_NOMBRE_MESA_YA_EXISTE",
    "ERROR_PASSWORD_INVALIDO",
    "CONSULTA_VER_AD",
    "NUEVA_VERSION",
    "ABANDONAR_MESA_SIN_PENALIZACION",
    "OBLIGAR_ACTUALIZAR_CLIENTE",
};

// Used both for the windows and for the cell area around them; the two must change together or the
// windows stop fitting their cells.
constexpr double ESCALA_VENTANA = 0.58;

} // namespace

void MuestrasGaleria::botones(Galeria& g)
{
    g.seccion(QStringLiteral("Botones"));
    const QString aceptar = Idioma::getEtiqueta("Aceptar");
    g.celda("BotonComun/normal", "BotonComun", botonComun(EstiloBoton::Principal, aceptar), CELDA_BOTON);
    auto* encima = botonComun(EstiloBoton::Principal, aceptar);
    // The hover look is set by hand in two parts, the shadow and the background state. The pressed
    // button below changes the background alone.
    encima->sombra()->setVisible(true);
    encima->child(QStringLiteral("fondo"))->gotoState(QStringLiteral("encima"));
    g.celda("BotonComun/encima", "BotonComun · encima", encima, CELDA_BOTON);
    auto* presionado = botonComun(EstiloBoton::Principal, aceptar);
    presionado->child(QStringLiteral("fondo"))->gotoState(QStringLiteral("presionado"));
    g.celda("BotonComun/presionado", "BotonComun · presionado", presionado, CELDA_BOTON);
    auto* deshabilitado = botonComun(EstiloBoton::Principal, aceptar);
    deshabilitado->setEnabled(false);
    g.celda("BotonComun/deshabilitado", "BotonComun · deshabilitado", deshabilitado, CELDA_BOTON);
    auto* inactivo = botonComun(EstiloBoton::Principal, aceptar);
    // Switching off through activar is a separate path from setEnabled in the cell above, so each
    // gets its own sample.
    inactivo->activar(false);
    g.celda("BotonComun/activar", "BotonComun · activar(false)", inactivo, CELDA_BOTON);
    g.celda("BotonComun/secundario", "BotonComun · secundario",
            botonComun(EstiloBoton::Secundario, Idioma::getEtiqueta("cancelar")), CELDA_BOTON);
    g.celda("BotonComun/alerta", "BotonComun · alerta",
            botonComun(EstiloBoton::Alerta, Idioma::getEtiqueta("reconectar")), CELDA_BOTON);
    auto* secundarioOff = botonComun(EstiloBoton::Secundario, Idioma::getEtiqueta("cancelar"));
    secundarioOff->setEnabled(false);
    g.celda("BotonComun/secundarioDeshabilitado", "secundario · deshabilitado", secundarioOff, CELDA_BOTON);

    const char* cuadros[] = {BotonPresionable::NORMAL, BotonPresionable::ROLL_OVER,
                             BotonPresionable::PRESSED};
    for (const char* cuadro : cuadros) {
        auto* b = new BotonPresionable(QStringLiteral("toggle"));
        b->etiquetar(QStringLiteral("Chat"));
        // Wrapping both sides in QLatin1String compares the characters; comparing the bare
        // pointers would test addresses. The pressed look is reached through seleccionar, so the
        // button is really selected, while the other two are put straight into their state.
        if (QLatin1String(cuadro) == QLatin1String(BotonPresionable::PRESSED))
            b->seleccionar();
        else
            b->gotoState(QString::fromLatin1(cuadro));
        g.celda(QStringLiteral("BotonPresionable/") + cuadro, QStringLiteral("BotonPresionable ") + cuadro, b,
                CELDA_BOTON);
    }
    auto* conCerrar = new BotonPresionable(QStringLiteral("toggle"), {130, 30}, true, true);
    conCerrar->etiquetar(QStringLiteral("Privado"));
    conCerrar->seleccionar();
    g.celda("BotonPresionable/cerrar", "con botonCerrar", conCerrar, CELDA_BOTON);
    auto* desactivado = new BotonPresionable(QStringLiteral("toggle"));
    desactivado->etiquetar(QStringLiteral("Chat"));
    desactivado->activar(false);
    g.celda("BotonPresionable/activar", "activar(false)", desactivado, CELDA_BOTON);

    auto* pestana = new BotonPestana(QStringLiteral("tab"));
    pestana->etiquetar(QStringLiteral("Mesas llenas"));
    g.celda("BotonPestana/normal", "BotonPestana · normal", pestana, CELDA_BOTON);
    auto* elegida = new BotonPestana(QStringLiteral("tab"));
    elegida->etiquetar(QStringLiteral("Mesas libres"));
    elegida->seleccionar();
    g.celda("BotonPestana/rollOver", "BotonPestana · elegida", elegida, CELDA_BOTON);

    // The first text goes into the cell name and caption, the second is the state the button is
    // sent to.
    const std::pair<const char*, const char*> simples[] = {
        {"up", BotonSimple::ARRIBA}, {"over", BotonSimple::ENCIMA}, {"down", BotonSimple::ABAJO}};
    for (const auto& [rotulo, estado] : simples) {
        auto* b = new BotonGrafico1(QStringLiteral("flecha"), QRectF(0, 0, 30, 30), Icono::FlechaArriba);
        b->gotoState(QString::fromLatin1(estado));
        g.celda(QStringLiteral("BotonGrafico1/") + rotulo, QStringLiteral("BotonGrafico1 ") + rotulo, b,
                CELDA_ICONO);
    }
    auto* brillando = new BotonGrafico1(QStringLiteral("flecha"), QRectF(0, 0, 30, 30), Icono::FlechaAbajo);
    // Unlike the three states above, the glow comes from the button's own handler reacting to the
    // event.
    rollOver(brillando);
    g.celda("BotonGrafico1/brillo", "BotonGrafico1 brillo", brillando, CELDA_ICONO);
    auto* apagado = new BotonGrafico1(QStringLiteral("flecha"), QRectF(0, 0, 30, 30), Icono::FlechaAbajo);
    apagado->setEnabled(false);
    // The fading is applied here, apart from setEnabled, so this half opacity belongs to the
    // sample.
    apagado->setAlpha(0.5);
    g.celda("BotonGrafico1/deshabilitado", "deshabilitado", apagado, CELDA_ICONO);
    g.celda("BotonEspectador/normal", "BotonEspectador", new BotonEspectador(QStringLiteral("ver")),
            CELDA_ICONO);
    auto* cruzado = new BotonEspectador(QStringLiteral("ver"));
    cruzado->cruz()->setVisible(true);
    g.celda("BotonEspectador/cruz", "con cruz", cruzado, CELDA_ICONO);
}

void MuestrasGaleria::entradas(Galeria& g)
{
    g.seccion(QStringLiteral("Controles de entrada"));
    for (bool marcado : {false, true}) {
        auto* c = new CheckboxCustom(QStringLiteral("check"), 110);
        c->etiquetar(Idioma::getEtiqueta("puntos"));
        c->setChecked(marcado);
        g.celda(marcado ? "CheckboxCustom/checked" : "CheckboxCustom/normal",
                marcado ? "CheckboxCustom · checked" : "CheckboxCustom", c, {170, 74});
    }
    for (bool encendido : {true, false}) {
        auto* s = new SwitchOnOff(QStringLiteral("switch"));
        s->setIsON(encendido);
        // Switching may leave the knob sliding. Ending its animation after setIsON puts it at its
        // final side; done before, there would be nothing to end yet.
        platform::Tween::killTweensOf(s->sliderOnOff());
        g.celda(encendido ? "SwitchOnOff/on" : "SwitchOnOff/off",
                encendido ? "SwitchOnOff · on" : "SwitchOnOff · off", s, {130, 74});
    }
    auto* vacio = new OurTextInput(QStringLiteral("input"));
    g.celda("OurTextInput/vacio", "OurTextInput", vacio, CELDA_CONTROL);
    auto* escrito = new OurTextInput(QStringLiteral("input"));
    escrito->setText(QStringLiteral("Mesa de los viernes"));
    g.celda("OurTextInput/texto", "OurTextInput · texto", escrito, CELDA_CONTROL);
    auto* clave = new OurTextInput(QStringLiteral("input"));
    clave->setDisplayAsPassword(true);
    clave->setText(QStringLiteral("secreto"));
    g.celda("OurTextInput/password", "OurTextInput · contraseña", clave, CELDA_CONTROL);
    auto* deshabilitado = new OurTextInput(QStringLiteral("input"));
    deshabilitado->setText(QStringLiteral("Mesa de los viernes"));
    deshabilitado->setEnabled(false);
    g.celda("OurTextInput/deshabilitado", "OurTextInput · deshabilitado", deshabilitado, CELDA_CONTROL);
    for (double valor : {30.0, 80.0}) {
        auto* s = new OurSlider(QStringLiteral("slider"));
        // The range is set before the value, so 30 and 80 already lie inside 0 to 100 when they
        // arrive. A double formatted by arg drops the empty decimals, which gives the cell name
        // OurSlider/30.
        s->setMin(0);
        s->setMax(100);
        s->setValue(valor);
        g.celda(QStringLiteral("OurSlider/%1").arg(valor),
                QStringLiteral("OurSlider · value %1 / 100").arg(valor), s, {250, 74});
    }
    for (int indice : {0, 2}) {
        auto* c = new OurComboBox(QStringLiteral("combo"));
        // The items go in before setUp, and the selection comes last, when the index has something
        // to point at. Index 0 picks 500 points and index 2 picks 1500; the bare number travels
        // with each item as its data.
        for (int puntos : {500, 1000, 1500, 2000})
            c->addItemData(QString::number(puntos) + QLatin1Char(' ') + Idioma::getEtiqueta("puntos"),
                           puntos);
        c->setUp();
        c->setSelectedIndex(indice);
        g.celda(QStringLiteral("OurComboBox/%1").arg(indice),
                QStringLiteral("OurComboBox · item %1").arg(indice), c, {200, 74});
    }
}

void MuestrasGaleria::desplazamiento(Galeria& g)
{
    g.seccion(QStringLiteral("Desplazamiento"));
    auto* chat = new View(QStringLiteral("chat"));
    chat->setPainter(QRectF(0, 0, 320, 130),
                     [](QPainter& p) { DibujoUI::campo(p, QRectF(0, 0, 320, 130), 10); });
    // Text area and scroll bar are both children of the chat view, so one cell holds the whole
    // group and they move together.
    auto* area = new ContenedorTextArea(QStringLiteral("texto"), {290, 122}, chat);
    area->setPos(6, 4);
    QString lineas;
    const QStringList nicks = {QStringLiteral("Martina"), QStringLiteral("Lucho"), QStringLiteral("Caro"),
                               QStringLiteral("Nico")};
    const QStringList frases = {QStringLiteral("¿Jugamos otra?"), QStringLiteral("¡Qué mano!"),
                                QStringLiteral("Voy a buscar un café, ya vuelvo"), QStringLiteral("Truco!")};
    for (int i = 0; i < 12; ++i)
        lineas += QStringLiteral("<font color='#FFEE33'><b>%1:</b></font> %2<br>")
                      .arg(platform::TextField::escapeMarkup(nicks[i % 4]),
                           platform::TextField::escapeMarkup(frases[i % 4]));
    area->setHtmlText(lineas);
    auto* barra = new OurScrollBar(QStringLiteral("barra"), 130, chat);
    barra->setX(302);
    // The bar's viewport height equals the text area's 122, and its content height is read after
    // setHtmlText, when the text can be measured. Bar and text get the same offset, 35 % of the
    // full text height: with a text 400 high, both go to 140. Changing one alone would make the
    // bar show a position the text is not at.
    barra->wrapperHeight(122);
    barra->contentHeight(int(area->textHeight()));
    barra->scrollTo(area->textHeight() * 0.35);
    area->scrollY(int(area->textHeight() * 0.35));
    g.celda("OurScrollBar/chat", "ContenedorTextArea + OurScrollBar", chat, {360, 150}, true,
            Galeria::Centrado::Propio);

    // This scroll bar is a drawing: a list, a track and a thumb made of plain views with painters.
    // Nothing in it responds to scrolling, so its position is worked out by hand.
    auto* lista = new View(QStringLiteral("lista"));
    lista->setPainter(QRectF(0, 0, 200, 130),
                      [](QPainter& p) { DibujoUI::campo(p, QRectF(0, 0, 200, 130), 10); });
    auto* filas = new View(QStringLiteral("filas"), lista);
    filas->setPainter(QRectF(0, 0, 170, 130), [](QPainter& p) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        p.setFont(f);
        // Rows are 20 high at a step of 24, so the last one spans y 102 to 122 and stays inside
        // the 130 of the list. The tint alternates between alpha 26 and 14, and the numbers run
        // from 3 to 7.
        for (int i = 0; i < 5; ++i) {
            const QRectF r(8, 6 + i * 24, 160, 20);
            p.fillRect(r, QColor(255, 255, 255, i % 2 ? 14 : 26));
            p.setPen(PaletaUI::textoTenue());
            p.drawText(r.adjusted(6, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Mesa %1").arg(i + 3));
        }
    });
    auto* pista = new View(QStringLiteral("track"), lista);
    pista->setPos(180, 8);
    pista->setPainter(QRectF(0, 0, 12, 114),
                      [](QPainter& p) { DibujoUI::campo(p, QRectF(0, 0, 12, 114), 6); });
    auto* pulgar = new View(QStringLiteral("thumb"), lista);
    // The thumb travels the track's height less its own, 114 - 36 = 78. At 40 % that is 31.2, and
    // with the track starting at 8 the thumb sits at y 39.2.
    pulgar->setPos(180, 8 + 0.4 * (114 - 36));
    pulgar->setPainter(QRectF(0, 0, 12, 36), [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(DibujoUI::redondeado(QRectF(1, 0, 10, 36), 5), PaletaUI::ambar());
    });
    g.celda("VerticalScrollbar/lista", "VerticalScrollbar · 40 %", lista, {240, 150}, true,
            Galeria::Centrado::Propio);
}

void MuestrasGaleria::fotos(Galeria& g)
{
    g.seccion(QStringLiteral("Fotos y tarjeta"));
    g.celda("PortaThumb/vacio", "sin foto", new PortaThumb(QStringLiteral("thumb")), {120, 90});
    auto* conFoto = new PortaThumb(QStringLiteral("thumb"));
    auto* f1 = new FotoCargada();
    f1->mostrar(retrato(QColor(0x3F, 0x7C, 0xC8), QColor(0xF1, 0xC7, 0xA5)));
    // The photo goes in at index 0, below the children already there. The label is then added
    // again as the last child, so it belongs above the picture.
    conFoto->addChildAt(f1, 0);
    conFoto->addChild(conFoto->etiqueta());
    g.celda("PortaThumb/foto", "PortaThumb", conFoto, {120, 90});
    auto* conEtiqueta = new PortaThumb(QStringLiteral("thumb"));
    auto* f2 = new FotoCargada();
    f2->mostrar(retrato(QColor(0xC8, 0x5A, 0x3F), QColor(0xD9, 0xA4, 0x7E)));
    conEtiqueta->addChildAt(f2, 0);
    conEtiqueta->addChild(conEtiqueta->etiqueta());
    conEtiqueta->etiqueta()->setText(QStringLiteral("Martina"));
    g.celda("PortaThumb/etiqueta", "con etiqueta", conEtiqueta, {120, 90});
    auto* anonimo = new PortaThumb(QStringLiteral("thumb"));
    anonimo->gotoState(QString::fromLatin1(PortaThumb::ANONIMO));
    g.celda("PortaThumb/anonimo", "anonimo", anonimo, {120, 90});

    // Static because the card below is given its address and stays on the sheet after this method
    // returns. Its level and portrait are simply written again if the section is built twice.
    static Jugador martina(QStringLiteral("77"), QStringLiteral("Martina"));
    martina.data().nivel = QStringLiteral("3");
    martina.cachedImage = retrato(QColor(0xC8, 0x5A, 0x3F), QColor(0xD9, 0xA4, 0x7E));
    auto* tarjeta = new PanelDatosJugador();
    tarjeta->child(QStringLiteral("backdrop"))->setVisible(false);
    tarjeta->cargarDatos(&martina, true);
    g.celda("TarjetaPerfil/miniatura", "ficha desde una miniatura", tarjeta, {380, 215}, false);

    for (int paso : {1, 34, 50}) {
        auto* c = new TurnoJugador();
        c->contadorEtiqueta2()->setVisible(false);
        c->timer()->gotoState(paso);
        // The colour follows the step: green below 30, yellow below 45, red from there on. The
        // text maps 61 steps onto 15 seconds with integer division. Step 1 gives 15 - 0 = 15, step
        // 34 gives 15 - 8 = 7 and step 50 gives 15 - 12 = 3. The ring and the number share the
        // tint.
        const quint32 color = paso < 30 ? 0x5EFD28 : paso < 45 ? 0xF2F240 : 0xFF0019;
        c->timer()->setTint(QColor::fromRgb(color), 1.0);
        c->contadorEtiqueta()->setTint(QColor::fromRgb(color), 1.0);
        c->contadorEtiqueta()->setText(QString::number(15 - paso * 15 / 61));
        g.celda(QStringLiteral("TurnoJugador/%1").arg(paso),
                QStringLiteral("cuenta regresiva · paso %1").arg(paso), c, {150, 90}, false);
    }
}

void MuestrasGaleria::ventanas(Galeria& g)
{
    g.seccion(QStringLiteral("Ventanas por tipo"));
    // The panel's size after scaling, plus 16 so that a margin remains around it.
    const QSizeF area(Ventana::panel().width() * ESCALA_VENTANA + 16,
                      Ventana::panel().height() * ESCALA_VENTANA + 16);
    for (int tipo = 0; tipo < Ventana::CANTIDAD_TIPOS; ++tipo) {
        auto* v = new Ventana();
        // The dark backdrop is hidden so that the cell shows the window by itself.
        v->fondoNegro()->setVisible(false);
        // The type is set first because it prepares the window; rellenoDeMuestra then writes over
        // the text of a few types, and calling them the other way round could lose the sample
        // text.
        v->setearTipoVentana(tipo);
        rellenoDeMuestra(v, tipo);
        v->setScaleXY(ESCALA_VENTANA);
        g.celda(QStringLiteral("Ventana/%1").arg(tipo),
                QStringLiteral("%1 · %2").arg(tipo).arg(NOMBRES_TIPOS[tipo]), v, area, false);
    }
    g.seccion(QStringLiteral("Colores de mesa"));
    for (const QString& color : PaletaUI::coloresMesa()) {
        // These windows get no type, so the texts and the button labels are written one by one and
        // the two buttons that are not wanted are hidden. The background state is the colour's
        // name, which also ends the cell name.
        auto* v = new Ventana();
        v->fondoNegro()->setVisible(false);
        v->fondo()->gotoState(color);
        v->mensaje()->setText(Idioma::getEtiqueta("deseaAbandonar"));
        v->descripcion()->setText(Idioma::getEtiqueta("seraPenalizadoDobleApuesta"));
        v->botonAceptar()->etiquetar(Idioma::getEtiqueta("Aceptar"));
        v->botonCancelar()->etiquetar(Idioma::getEtiqueta("cancelar"));
        v->botonGrande()->setVisible(false);
        v->botonSalir()->setVisible(false);
        v->setScaleXY(ESCALA_VENTANA);
        g.celda(QStringLiteral("Color/") + color, QStringLiteral("fondo · ") + color, v, area, false);
    }
}

void MuestrasGaleria::avisos(Galeria& g)
{
    g.seccion(QStringLiteral("Avisos grandes"));
    // Scales both the notices and their cell area, as ESCALA_VENTANA does for the ordinary
    // windows.
    constexpr double ESCALA = 0.7;
    const QSizeF area(VentanaGrande::panel().width() * ESCALA + 20,
                      VentanaGrande::panel().height() * ESCALA + 20);
    auto* pausa = new VentanaGrande();
    pausa->setearTipoVentana(VentanaGrande::DESCONEXION_JUGADOR_MESA, QStringLiteral("Martina"), 15);
    pausa->setScaleXY(ESCALA);
    g.celda("VentanaGrande/0", "0 · DESCONEXION_JUGADOR_MESA", pausa, area, false);
    auto* chat = new VentanaGrande();
    chat->setearTipoVentana(VentanaGrande::AVISO_CHAT_SUSPENDIDO, {}, 3);
    chat->setScaleXY(ESCALA);
    g.celda("VentanaGrande/1", "1 · AVISO_CHAT_SUSPENDIDO", chat, area, false);
}

// --- Table frame panels ---

namespace {
Jugador* jugadorDeMuestra(const QString& id, const QString& nick, const QColor& fondo, const QColor& piel,
                          double cambio = 0)
{
    // The player comes from the online registry under the given id, so a panel that receives just
    // the id can find the same nick and portrait. The pointer is used at once, so getById must
    // give a player for these ids. Building the section again with the same id writes over the
    // nick and portrait.
    Jugador* j = JugadoresOnline::getById(id);
    j->setNickname(nick);
    j->cachedImage = MuestrasGaleria::retrato(fondo, piel);
    if (cambio != 0) {
        // Two records make a known change.
        JugadorData d = j->data();
        d.saldo = 1000;
        j->setData(d);
        d.saldo = 1000 + cambio;
        j->setData(d);
    }
    return j;
}
} // namespace

void MuestrasGaleria::panelesMesa(Galeria& g)
{
    g.seccion(QStringLiteral("Fin de partido"));
    constexpr double ESCALA = 0.62;
    const QSizeF areaPanel(PanelGanadores::panel().width() * ESCALA + 20,
                           PanelGanadores::panel().height() * ESCALA + 20);
    // Players come before the panels, because one panel below refers to them by id alone. Martina
    // carries a change of +42.5 and Lucía one of -18, while the other two have none.
    Jugador* martina =
        jugadorDeMuestra("galeria-m", "Martina", QColor(0x7A, 0x4C, 0xB0), QColor(0xF1, 0xC2, 0x9A), 42.5);
    // The nick contains a tag, which lets the sheet show how the panels treat markup characters in
    // a name.
    Jugador* joaquin =
        jugadorDeMuestra("galeria-j", "Joaquín <b>", QColor(0x2F, 0x7F, 0xD1), QColor(0xD9, 0xA0, 0x72));
    Jugador* lucia =
        jugadorDeMuestra("galeria-l", "Lucía", QColor(0xC4, 0x48, 0x42), QColor(0xF6, 0xD2, 0xB0), -18);
    Jugador* tomas =
        jugadorDeMuestra("galeria-t", "Tomás", QColor(0x31, 0x9E, 0x62), QColor(0xE0, 0xB0, 0x86));

    auto* gano = new PanelGanadores();
    gano->diferenciaSaldo(12.345, 1523.45);
    gano->diferenciaRanking(1234, 1523456);
    // The user's own entry is not a registry player on the sheet: the sentence says "Tú".
    gano->etiquetar({nullptr, martina}, true);
    gano->banderaNivel()->gotoState(QStringLiteral("B"));
    // Milliseconds, so 12.5 seconds here and 15 in the losing panel; the third panel skips this
    // call to show the look without a countdown.
    gano->iniciarCountdown(12500);
    gano->setVisible(true);
    gano->setScaleXY(ESCALA);
    g.celda("Paneles/ganadores-gano", "PanelGanadores · ganaste, dos ganadores", gano, areaPanel, false);

    auto* perdio = new PanelGanadores();
    perdio->diferenciaSaldo(-1.234, 980);
    perdio->diferenciaRanking(-1234, 1498000);
    perdio->etiquetar({joaquin}, false);
    perdio->iniciarCountdown(15000);
    perdio->setVisible(true);
    perdio->setScaleXY(ESCALA);
    g.celda("Paneles/ganadores-perdio", "PanelGanadores · perdiste", perdio, areaPanel, false);

    // No rematch countdown from the server: no caption and no empty ring.
    auto* sinCuenta = new PanelGanadores();
    sinCuenta->diferenciaSaldo(4.5, 1004.5);
    sinCuenta->diferenciaRanking(300, 1501234);
    sinCuenta->etiquetar({nullptr}, true);
    sinCuenta->setVisible(true);
    sinCuenta->setScaleXY(ESCALA);
    g.celda("Paneles/ganadores-sin-cuenta", "PanelGanadores · sin cuenta", sinCuenta, areaPanel, false);

    const QSizeF areaOrdenados(PanelGanadoresOrdenados::panel().width() * ESCALA + 20,
                               PanelGanadoresOrdenados::panel().height() * ESCALA + 20);
    auto* ordenados = new PanelGanadoresOrdenados();
    ordenados->setApuesta(500);
    // The ids must match those given to jugadorDeMuestra above, or the panel could not show these
    // nicks and portraits.
    ordenados->setData(
        {"30000", "2", "galeria-m", "120", "galeria-l", "95", "galeria-j", "40", "galeria-t", "x"});
    ordenados->setScaleXY(ESCALA);
    g.celda("Paneles/ordenados", "PanelGanadoresOrdenados · 1039", ordenados, areaOrdenados, false);

    auto* mano = new PanelGanadoresOrdenados();
    // The three lists run in parallel by position. Martina and Tomás share 52 points and a change
    // of 0, which is the tie in the caption; Lucía follows with 31 and -18.
    mano->setIRData(0, {martina, tomas, lucia}, {"52", "52", "31"}, {0, 0, -18});
    mano->setScaleXY(ESCALA);
    g.celda("Paneles/ordenados-mano", "PanelGanadoresOrdenados · mano empatada", mano, areaOrdenados, false);

    auto* abandonoGano = new PanelGanadorAbandono();
    // The rematch state is chosen before the result, the figures and the button label are filled
    // in. The losing panel further down skips this call and keeps the state it was created in.
    abandonoGano->gotoState(QString::fromLatin1(PanelGanadorAbandono::REVANCHA));
    abandonoGano->mostrar(true);
    abandonoGano->diferenciaSaldo(250, 4250.5);
    abandonoGano->diferenciaRanking(3000, 1612000);
    abandonoGano->botonRevancha()->etiquetar(Idioma::getEtiqueta("aceptarRevancha"));
    abandonoGano->setTimer(8);
    abandonoGano->setVisible(true);
    abandonoGano->setScaleXY(ESCALA);
    g.celda("Paneles/abandono-gano", "PanelGanadorAbandono · revancha, ganaste", abandonoGano, areaPanel,
            false);

    auto* abandonoPerdio = new PanelGanadorAbandono();
    abandonoPerdio->mostrar(false);
    abandonoPerdio->diferenciaSaldo(-500, 3750);
    abandonoPerdio->diferenciaRanking(-2500, 1587000);
    abandonoPerdio->setVisible(true);
    abandonoPerdio->setScaleXY(ESCALA);
    g.celda("Paneles/abandono-perdio", "PanelGanadorAbandono · comun, perdiste", abandonoPerdio, areaPanel,
            false);

    g.seccion(QStringLiteral("Confirmación, revancha y regalos"));
    // The 0.8 here has to match the scale given to the window in the loop.
    const QSizeF areaVentana(VentanaConfirmarPartido::panel().width() * 0.8 + 20,
                             VentanaConfirmarPartido::panel().height() * 0.8 + 20);
    // The value serves as the time and as a switch: 15000 picks the timed name and caption, 0
    // picks the ones without time.
    for (int ms : {15000, 0}) {
        auto* v = new VentanaConfirmarPartido();
        v->iniciar(ms);
        // Grown to its place before the sheet measures it.
        platform::Tween::killTweensOf(v);
        // The scale is set after the growing animation has been ended; set earlier, the jump to
        // the end could write over it.
        v->setScaleXY(0.8);
        g.celda(ms ? "Paneles/confirmar" : "Paneles/confirmar-sin-tiempo",
                ms ? "VentanaConfirmarPartido · 15 s" : "VentanaConfirmarPartido · sin tiempo", v,
                areaVentana, false);
    }

    g.celda("Paneles/revancha", "PanelRevancha", new PanelRevancha(), {300, 90});

    auto* regalos = new PanelAnimaciones();
    // The label holds a # where the price belongs; replacing it with 10 gives the sentence the
    // panel shows.
    regalos->precio()->setText(Idioma::reemplazar(Idioma::getEtiqueta("precioAnimaciones"),
                                                  QStringLiteral("#"), QStringLiteral("10")));
    g.celda("Paneles/animaciones", "PanelAnimaciones", regalos,
            {PanelAnimaciones::panel().width() + 20, PanelAnimaciones::panel().height() + 20});

    auto* siguiente = new CountdownSiguienteMano();
    siguiente->setTimer(5);
    g.celda("Paneles/siguiente-mano", "CountdownSiguienteMano · 5", siguiente, {280, 90});
}

void MuestrasGaleria::asentar(Galeria& g)
{
    // Ends the animations of the top view in each cell. Children are not visited, so a sample
    // whose inner parts animate needs asentarArbol before it is handed over. A name without a view
    // is skipped.
    for (const QString& nombre : g.nombresCeldas())
        if (View* m = g.muestra(nombre))
            platform::Tween::killTweensOf(m);
}

namespace {

using platform::CardArt;

// A row of cards (faces or backs) of one size, side by side with a small gap.
View* filaDeCartas(const std::vector<std::shared_ptr<const platform::Art>>& artes, const QSizeF& tamanio,
                   double separacion = 6)
{
    auto* fila = new View(QStringLiteral("fila"));
    double x = 0;
    for (const auto& arte : artes) {
        // A null art still gets a view, with an empty name, and keeps its place in the row, so one
        // missing picture does not shift the others. With cards 80 wide and the gap of 6, they
        // start at 0, 86 and 172.
        auto* carta = new View(arte ? arte->name() : QString(), fila);
        carta->setArt(arte, QRectF(QPointF(0, 0), tamanio));
        carta->setX(x);
        x += tamanio.width() + separacion;
    }
    return fila;
}

std::vector<std::shared_ptr<const platform::Art>> caras(CardArt::Deck mazo, const QString& palo, int desde,
                                                        int hasta)
{
    std::vector<std::shared_ptr<const platform::Art>> out;
    // Both ends are included: 1 to 13 gives thirteen faces in rising order. When desde is above
    // hasta the result is empty.
    for (int v = desde; v <= hasta; ++v)
        out.push_back(CardArt::face(mazo, QString::number(v), palo));
    return out;
}

// Scales the natural size to the wanted width and keeps the proportions. If the natural size were
// 80 by 120, a width of 40 would give a factor of 0.5 and a size of 40 by 60. Tiles start from a
// natural size of their own, so at equal width they may differ in height from cards.
QSizeF tamanioDe(CardArt::Deck mazo, double ancho)
{
    const QSizeF natural = mazo == CardArt::Deck::Tiles ? CardArt::tileSize() : CardArt::cardSize();
    return natural * (ancho / natural.width());
}

} // namespace

void MuestrasGaleria::cartas(Galeria& g)
{
    struct Palo {
        const char* letra;
        const char* nombre;
    };
    // The letter selects the art and ends the cell name, the word is for the caption. A letter
    // means something only together with its deck: C is hearts in the French deck, cups in the
    // Spanish one and red among the tiles.
    const Palo franceses[] = {{"P", "picas"}, {"C", "corazones"}, {"T", "tréboles"}, {"D", "diamantes"}};
    const Palo espanioles[] = {{"O", "oros"}, {"C", "copas"}, {"E", "espadas"}, {"B", "bastos"}};
    const Palo colores[] = {{"C", "rojas"}, {"D", "naranjas"}, {"T", "azules"}, {"P", "negras"}};
    const QSizeF carta = CardArt::cardSize();
    const QSizeF ficha = CardArt::tileSize();
    // The 6 is the default gap of filaDeCartas and has to follow it. Thirteen cards 80 wide take
    // 13 * 80 + 12 * 6 = 1112, and the formula gives 13 * 86 + 18 = 1136, which leaves 24 to spare
    // across the width.
    auto area = [](const QSizeF& t, int n) { return QSizeF(n * (t.width() + 6) + 18, t.height() + 20); };

    g.seccion(QStringLiteral("Cartas francesas"));
    for (const Palo& p : franceses)
        g.celda(QStringLiteral("Francesa/") + p.letra,
                QString::fromUtf8(p.nombre) + QStringLiteral(" · A a K"),
                filaDeCartas(caras(CardArt::Deck::French, QLatin1String(p.letra), 1, 13), carta),
                area(carta, 13));
    // The joker is asked for as value 0 of suit J. The row mixes one face with two backs, so its
    // cell is sized for three cards.
    g.celda("Francesa/J", "comodín y dorsos (de las dos barajas)",
            filaDeCartas({CardArt::face(CardArt::Deck::French, QStringLiteral("0"), QStringLiteral("J")),
                          CardArt::back(CardArt::Deck::French, CardArt::Back::Red),
                          CardArt::back(CardArt::Deck::French, CardArt::Back::Blue)},
                         carta),
            area(carta, 3));

    g.seccion(QStringLiteral("Cartas españolas"));
    for (const Palo& p : espanioles)
        g.celda(QStringLiteral("Espaniola/") + p.letra,
                QString::fromUtf8(p.nombre) + QStringLiteral(" · 1 a 12"),
                filaDeCartas(caras(CardArt::Deck::Spanish, QLatin1String(p.letra), 1, 12), carta),
                area(carta, 12));

    g.seccion(QStringLiteral("Fichas"));
    for (const Palo& p : colores)
        g.celda(QStringLiteral("Ficha/") + p.letra, QString::fromUtf8(p.nombre) + QStringLiteral(" · 1 a 13"),
                filaDeCartas(caras(CardArt::Deck::Tiles, QLatin1String(p.letra), 1, 13), ficha),
                area(ficha, 13));
    g.celda("Ficha/J", "comodín y dorso",
            filaDeCartas({CardArt::face(CardArt::Deck::Tiles, QStringLiteral("0"), QStringLiteral("J")),
                          CardArt::back(CardArt::Deck::Tiles)},
                         ficha),
            area(ficha, 2));

    // The sizes the table uses: small hands and piles, the natural size, the grown hover size;
    // and the same faces at twice the density.
    g.seccion(QStringLiteral("Cartas a los tamaños de la mesa"));
    struct Muestra {
        CardArt::Deck mazo;
        const char* valor;
        const char* palo;
    };
    const Muestra muestras[] = {{CardArt::Deck::French, "10", "C"},  {CardArt::Deck::French, "9", "P"},
                                {CardArt::Deck::French, "8", "D"},   {CardArt::Deck::French, "12", "T"},
                                {CardArt::Deck::Spanish, "11", "O"}, {CardArt::Deck::Spanish, "7", "E"},
                                {CardArt::Deck::Spanish, "12", "B"}, {CardArt::Deck::Tiles, "10", "T"}};
    auto carta1 = [](const Muestra& m, double ancho) {
        // The art is stretched to a rectangle of the wanted width with the height that tamanioDe
        // derives, so cards and tiles can share one row without being distorted.
        auto* c = new View(QStringLiteral("carta"));
        c->setArt(CardArt::face(m.mazo, QLatin1String(m.valor), QLatin1String(m.palo)),
                  QRectF(QPointF(0, 0), tamanioDe(m.mazo, ancho)));
        return c;
    };
    for (double ancho : {27.0, 40.0, 52.0, 80.0}) {
        auto* fila = new View(QStringLiteral("fila"));
        double x = 0;
        for (const Muestra& m : muestras) {
            // The new card is placed at the running x, which then grows by its width and the gap
            // of 6. The cards have equal widths in a row, but reading the width from the view
            // keeps the step right if that changes.
            View* c = fila->add(carta1(m, ancho));
            c->setX(x);
            x += c->width() + 6;
        }
        // x already includes the gap after the last card, so x + 18 matches the area formula used
        // for the full suits. The cell's height is taken from a tile at this width.
        g.celda(QStringLiteral("Tamanio/%1").arg(ancho), QStringLiteral("%1 px de ancho").arg(ancho), fila,
                QSizeF(x + 18, tamanioDe(CardArt::Deck::Tiles, ancho).height() + 20));
    }
    for (const Muestra& m : muestras) {
        View* c = carta1(m, 40);
        // The card is laid out at 40 and enlarged by the view's scale, so it covers 80 on the
        // sheet while its own layout stays that of a 40 px card.
        c->setScaleXY(2);
        g.celda(QStringLiteral("Densidad2/%1%2").arg(QLatin1String(m.valor), QLatin1String(m.palo)),
                QStringLiteral("40 px × 2"), c, QSizeF(c->width() + 18, c->height() + 20));
    }

    // The 3D turn about the card's middle, seen from in front of it: both edges slant alike.
    g.seccion(QStringLiteral("Volteo 3D"));
    for (double grados : {0.0, 35.0, 60.0, 80.0, -60.0}) {
        auto* c = new View(QStringLiteral("volteo"));
        c->setArt(CardArt::face(CardArt::Deck::French, QStringLiteral("13"), QStringLiteral("C")),
                  QRectF(QPointF(0, 0), carta * 1.4));
        // The card is drawn at 1.4 times its natural width, so 0.7 is its middle: 80 natural
        // becomes 112 with the pivot at 56. If the 1.4 above changes, this must become half of the
        // new factor, or the card would swing around a line off its centre.
        c->setRotationYPivot(carta.width() * 0.7);
        c->setRotationY(grados);
        g.celda(QStringLiteral("Volteo/%1").arg(grados), QStringLiteral("rotationY %1°").arg(grados), c,
                QSizeF(carta.width() * 1.4 + 40, carta.height() * 1.4 + 30));
    }
}

// ---- Table frame views: turn clocks, balloons, seat marks, big cards, table chat ----

namespace {

// Every animation of a sample's subtree jumps to its end, so the sheet shows the settled look.
void asentarArbol(View* v)
{
    platform::Tween::killTweensOf(v);
    for (View* hijo : v->childViews())
        asentarArbol(hijo);
}

// Poses a turn clock from values the caller chooses. Ring state, colour and seconds are not
// derived from each other here, unlike in fotos, so the caller must keep them consistent. The ring
// and the number get the same tint, and the second label is hidden.
TurnoJugador* relojEn(int estado, quint32 color, int segundos)
{
    auto* t = new TurnoJugador();
    t->contadorEtiqueta2()->setVisible(false);
    t->timer()->gotoState(estado);
    t->timer()->setTint(QColor::fromRgb(color), 1.0);
    t->contadorEtiqueta()->setTint(QColor::fromRgb(color), 1.0);
    t->contadorEtiqueta()->setText(QString::number(segundos));
    return t;
}

// Makes a balloon ready for a cell. It is shown explicitly, and the caller can still move the tail
// before handing it over.
GloboDialogo* globo(const QString& texto, bool privado)
{
    auto* g = new GloboDialogo();
    g->etiquetar(texto);
    g->setPrivado(privado);
    g->setVisible(true);
    return g;
}

} // namespace

void MuestrasGaleria::mesaVistas(Galeria& g)
{
    g.seccion(QStringLiteral("Mesa: turnos, globos y marcas"));
    const QSizeF celdaReloj(130, 90);
    // State 1 is the full ring and state 61 the empty one, so the share left is (61 - state) / 60.
    // State 34 leaves 27 / 60 = 45 % and state 46 leaves 25 %. Of a 20 second turn that is 9 and 5
    // seconds, the numbers passed here.
    g.celda("TurnoJugador/lleno", "TurnoJugador · 20 s", relojEn(1, TimerTurno::VERDE, 20), celdaReloj, true);
    g.celda("TurnoJugador/45", "TurnoJugador · 45 %", relojEn(34, TimerTurno::AMARILLO, 9), celdaReloj, true);
    g.celda("TurnoJugador/25", "TurnoJugador · 25 %", relojEn(46, TimerTurno::ROJO, 5), celdaReloj, true);
    g.celda("TurnoJugador/fin", "TurnoJugador · 0", relojEn(61, TimerTurno::ROJO, 0), celdaReloj, true);
    auto* propio = new TimerTurnoPropio();
    propio->contadorEtiqueta()->setText(QStringLiteral("12"));
    g.celda("TimerTurnoPropio", "TimerTurnoPropio", propio, celdaReloj, true);

    const QSizeF celdaGlobo(200, 116);
    g.celda("GloboDialogo/corto", "GloboDialogo · corto", globo(QStringLiteral("¡Truco!"), false),
            celdaGlobo);
    // This text is 19 characters long, inside the 13 to 24 of the caption.
    g.celda("GloboDialogo/medio", "GloboDialogo · 13 a 24",
            globo(QStringLiteral("¿Jugamos otra mano?"), false), celdaGlobo);
    // Besides being long, the text has an ampersand and a < followed by a digit, characters that
    // would matter if it were read as markup.
    g.celda(
        "GloboDialogo/largo", "GloboDialogo · cortado",
        globo(QStringLiteral("Voy a buscar un café y vuelvo enseguida, no se vayan & esperen <3 por favor"),
              false),
        celdaGlobo);
    g.celda("GloboDialogo/privado", "GloboDialogo · privado",
            globo(QStringLiteral("Tengo el ancho de espadas"), true), celdaGlobo);
    // Beside a seat on its left, the tail out of the bubble's right side toward the plate.
    GloboDialogo* alLado = globo(QStringLiteral("Son buenas"), false);
    // The tail's point lies COLA beyond the bubble's width and 30 down, so it sticks out on the
    // right. The side and the point have to agree.
    alLado->setCola(GloboDialogo::Lado::Derecha, QPointF(GloboDialogo::ANCHO + GloboDialogo::COLA, 30));
    g.celda("GloboDialogo/cola-derecha", "GloboDialogo · cola al costado", alLado, celdaGlobo);
    auto* recuadro = new View(QStringLiteral("botonInvisible"));
    auto* boton = new BotonInvisible(QStringLiteral("botonInvisible2"), recuadro);
    boton->setVisible(true);
    // The button itself is transparent: the sheet outlines its click area.
    recuadro->setPainter(QRectF(0, 0, BotonInvisible::ANCHO, BotonInvisible::ALTO), [](QPainter& p) {
        p.setPen(QPen(PaletaUI::ambarClaro(), 1, Qt::DashLine));
        // The half-pixel inset centres the 1 px pen on whole pixels and keeps the right and bottom
        // edges inside the area, so the outline is crisp and not cut off.
        p.drawRect(QRectF(0.5, 0.5, BotonInvisible::ANCHO - 1, BotonInvisible::ALTO - 1));
    });
    g.celda("BotonInvisible", "BotonInvisible (área)", recuadro, {150, 100});

    const QSizeF celdaMarca(150, 74);
    const QSizeF celdaPuntaje(170, 74);
    // Shown without setData, so this cell has the marker's initial contents; the next one has 4
    // and 2 written in first.
    auto* trickNuevo = new MarcadorTrick();
    trickNuevo->show();
    g.celda("MarcadorTrick/nuevo", "MarcadorTrick · nuevo", trickNuevo, celdaMarca);
    auto* trick = new MarcadorTrick();
    trick->setData(QStringLiteral("4"), QStringLiteral("2"));
    trick->show();
    g.celda("MarcadorTrick/datos", "MarcadorTrick · 4 / 2", trick, celdaMarca);
    // Each pair gives the state of the suit sign and the bid beside it. The state also ends the
    // cell name, as in MarcadorPuntajeTrick/NT, so it may not repeat in the list.
    const std::pair<const char*, const char*> muestras[] = {{"P", "7"}, {"C", "12"}, {"O", "3"}, {"NT", "9"}};
    for (const auto& [palo, valor] : muestras) {
        auto* m = new MarcadorPuntajeTrick();
        m->muestra()->gotoState(QString::fromLatin1(palo));
        m->valor1()->setText(QString::fromLatin1(valor));
        m->valor2()->setText(QStringLiteral("120"));
        m->setVisible(true);
        g.celda(QStringLiteral("MarcadorPuntajeTrick/") + palo,
                QStringLiteral("MarcadorPuntajeTrick · ") + palo, m, celdaPuntaje);
    }
    // King's widest offer, without a suit: the points take the room beside the bid.
    auto* oferta = new MarcadorPuntajeTrick();
    oferta->muestra()->setVisible(false);
    oferta->valor1()->setText(QStringLiteral("-3"));
    oferta->valor2()->setText(QStringLiteral("225p"));
    oferta->setVisible(true);
    g.celda("MarcadorPuntajeTrick/king", "MarcadorPuntajeTrick · King -3 / 225p", oferta, celdaPuntaje);
    // One and two digits, to show the marker with a narrow and a wider number.
    for (const char* valor : {"0", "27"}) {
        auto* m = new MarcadorPuntajeSimpleTrick();
        m->valor()->setText(QString::fromLatin1(valor));
        m->setVisible(true);
        g.celda(QStringLiteral("MarcadorPuntajeSimpleTrick/") + valor,
                QStringLiteral("MarcadorPuntajeSimpleTrick · ") + valor, m, celdaMarca);
    }

    g.seccion(QStringLiteral("Mesa: cartas grandes y chat"));
    const QSizeF celdaCartas(190, 130);
    auto* repartidas = new CartasGrandesPuesto();
    repartidas->repartirCartasGrandes();
    // The animations belong to the cards inside the view, so the whole subtree is settled and not
    // just the root.
    asentarArbol(repartidas);
    g.celda("CartasGrandes/repartidas", "cartas grandes · repartidas", repartidas, celdaCartas, true,
            Galeria::Centrado::Propio);
    const Carta ancho(QStringLiteral("1"), QStringLiteral("E"));
    const Carta siete(QStringLiteral("7"), QStringLiteral("O"));
    const Carta tres(QStringLiteral("3"), QStringLiteral("C"));
    auto* conocidas = new CartasGrandesPuesto();
    conocidas->asignarValoresCartas({ancho, siete, tres});
    asentarArbol(conocidas);
    g.celda("CartasGrandes/conocidas", "cartas grandes · conocidas", conocidas, celdaCartas, true,
            Galeria::Centrado::Propio);
    auto* encima = new CartasGrandesPuesto();
    encima->asignarValoresCartas({ancho, siete, tres});
    // Settled twice for a reason: the first pass brings the cards to rest, so that the hover
    // starts from their final places, and the second carries the hover animation to its end.
    // Without the second pass the cell would catch the card on its way.
    asentarArbol(encima);
    rollOver(encima->cartaGrande(2));
    asentarArbol(encima);
    g.celda("CartasGrandes/encima", "cartas grandes · puntero encima", encima, celdaCartas, true,
            Galeria::Centrado::Propio);
    auto* declaradas = new CartasGrandesPuesto();
    declaradas->repartirCartasGrandes();
    // The values are shown on cards that have already been dealt; settling waits until both steps
    // are done, so a single pass covers the animations of both.
    declaradas->mostrarCartasGrandes(ancho, siete, tres);
    asentarArbol(declaradas);
    g.celda("CartasGrandes/declaradas", "cartas grandes · declaradas", declaradas, celdaCartas, true,
            Galeria::Centrado::Propio);

    auto* chat = new ChatMesa();
    chat->etiquetar();
    chat->botonMesa()->setVisible(true);
    chat->botonEquipo()->setVisible(true);
    // One channel is selected and the other deselected by hand, so the pair shows the team channel
    // as the active one.
    chat->botonEquipo()->seleccionar();
    chat->botonMesa()->deseleccionar();
    // The opening and closing font markup come from the configuration as a pair; the text has to
    // stay between them, or the welcome style would run on into later lines.
    chat->addToMainChat(QString::fromLatin1(Configuracion::FUENTE_MENSAJE_BIENVENIDA_MESA) +
                        QStringLiteral("Bienvenidos a la mesa 12") +
                        QString::fromLatin1(Configuracion::FIN_FUENTE_NICK));
    chat->addToMainChat(
        ChatMesa::lineaRecibida(QStringLiteral("Martina"), QStringLiteral("¡Suerte a todos!"), false, false));
    chat->addToMainChat(
        ChatMesa::lineaRecibida(QStringLiteral("Yo"), QStringLiteral("Gracias, igualmente"), false, true));
    // The text holds tags and an ampersand and goes in raw, so the cell shows what lineaRecibida
    // makes of markup typed by a player. The game action below brings its own markup and takes
    // another method.
    chat->addToMainChat(
        ChatMesa::lineaRecibida(QStringLiteral("Lucho"), QStringLiteral("<b>no</b> & sí"), true, false));
    chat->addGameActionToChat(QStringLiteral("<font color='#88DDFF'><i>Lucho cantó envido</i></font>"));
    // Six more lines, numbered 1 to 6, follow the five entries above. The chat then holds eleven,
    // so the sample shows a conversation with some length to it.
    for (int i = 0; i < 6; ++i)
        chat->addToMainChat(ChatMesa::lineaRecibida(QStringLiteral("Caro"),
                                                    QStringLiteral("línea %1").arg(i + 1), false, false));
    // Written into the field for sending, so it appears as a draft and not as a line of the
    // conversation.
    chat->textoMandar()->setText(QStringLiteral("vamos que se puede"));
    g.celda("ChatMesa", "ChatMesa · equipo", chat, {260, 210}, false, Galeria::Centrado::Propio);
    // The channel buttons are not touched here, so they keep the state in which the chat creates
    // them. The arrows are swapped by hand: down hidden, up shown.
    auto* bajo = new ChatMesa();
    bajo->etiquetar();
    bajo->addToMainChat(
        ChatMesa::lineaRecibida(QStringLiteral("Nico"), QStringLiteral("hola"), false, false));
    bajo->botonFlechaAbajo()->setVisible(false);
    bajo->botonFlechaArriba()->setVisible(true);
    g.celda("ChatMesa/sinCanales", "ChatMesa · sin canales, flecha arriba", bajo, {260, 210}, false,
            Galeria::Centrado::Propio);
}
