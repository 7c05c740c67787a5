#include "truco/UI/ControlesTruco.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "config/Opciones.h"
#include "core/ChatManager.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "truco/TrucoScene.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TrucoBaza.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace E = platform::ViewEvents;
using platform::Event;
using platform::TextField;
using platform::View;

namespace {

// The key of the press handler that an enabling attaches and a disabling removes.
const QByteArray CLAVE_PRESION = QByteArrayLiteral("peticion");
const QByteArray CLAVE_DIALOGO = QByteArrayLiteral("dialogo");

// The panel stands at the table's right edge, the right-hand seat above the right part of its
// row. So the row holds the truco button over the second row (points, dogs, covered card, fold,
// placed by the scene); the envido and flor toggles stand left of it, their sub-panels open above
// them, and the answer prompt opens in the strip between that seat and the row.
constexpr double ALTO_FILA = 26;
constexpr double ANCHO_TRUCO = 76;
constexpr double ANCHO_CONMUTADOR = 58;
constexpr double X_TOQUES_BOTON = -ANCHO_CONMUTADOR - 2;
constexpr double X_CANTOS_BOTON = 2 * (-ANCHO_CONMUTADOR - 2) - 2;
constexpr double Y_FILA2 = ALTO_FILA + 5;
constexpr double ALTO_FILA2 = 30;
constexpr double Y_DIALOGO = Y_FILA2 + ALTO_FILA2 + 6;
constexpr double ANCHO_DIALOGO = 43;
// The sub-panels, wider than their toggles: left of the user's played card they may not go.
constexpr double ALTO_SUB = 20;
constexpr double X_CANTOS = -142;
constexpr double ANCHO_CANTOS = 86;
constexpr double X_TOQUES = -54;
constexpr double ANCHO_TOQUES = 90;
constexpr double X_PROMPT = 40;
constexpr double ANCHO_PROMPT = 142;
constexpr double Y_CONTENIDO_PROMPT = 20; // its drawing starts 20 below its place
// Readable at the window's own scale: an 11-pixel title over two 12-pixel buttons, in the strip
// between the right seat's plate and the row.
constexpr double ALTO_TITULO_PROMPT = 19;
constexpr double ALTO_BOTON_PROMPT = 17;
constexpr double ALTO_CONTENIDO_PROMPT = ALTO_TITULO_PROMPT + ALTO_BOTON_PROMPT + 2;
// The points display, under the toggles; longer texts are cut with an ellipsis.
constexpr double ANCHO_PUNTOS = 116;

// Each button keeps its size and its largest letter, so a label is fitted when it is set.
const char* const TAMANIO = "tamanioBoton";
const char* const LETRA = "letraBoton";

// One line at the largest size that fits; else two lines; a label still too long is cut.
void ajustar(TextField* t, const QSizeF& caja, const QString& texto, int maximo)
{
    const double ancho = caja.width() - 5;
    QFont f;
    f.setBold(true);
    int tamanio = 0;
    bool dosLineas = false;
    for (int n = maximo; n >= 8 && !tamanio; --n) {
        f.setPixelSize(n);
        if (QFontMetricsF(f).horizontalAdvance(texto) <= ancho)
            tamanio = n;
    }
    for (int n = std::min(maximo, 11); n >= 8 && !tamanio; --n) {
        f.setPixelSize(n);
        const QFontMetricsF m(f);
        const QRectF r = m.boundingRect(QRectF(0, 0, ancho, 1000), Qt::TextWordWrap, texto);
        // Two lines break between words: a word wider than the button would be cut in two.
        const QStringList palabras = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool caben = std::all_of(palabras.begin(), palabras.end(),
                                       [&](const QString& p) { return m.horizontalAdvance(p) <= ancho; });
        if (caben && r.height() <= caja.height() + 1) {
            tamanio = n;
            dosLineas = true;
        }
    }
    if (!tamanio) {
        tamanio = 8;
        dosLineas = true;
    }
    t->setFontSize(tamanio);
    t->setWordWrap(dosLineas);
    t->setMultiline(dosLineas);
    // Two lines may reach a little past a low face: the gutter of the field is empty.
    const double alto = dosLineas ? 2.0 * (tamanio + 2) + 4 : std::min(caja.height(), tamanio + 8.0);
    t->setSize(caja.width() - 4, alto);
    t->setPos(2, (caja.height() - alto) / 2);
}

template <class Boton> void rotular(Boton* b, const QString& texto)
{
    b->etiquetar(texto);
    if (TextField* t = b->etiqueta())
        ajustar(t, b->property(TAMANIO).toSizeF(), texto, b->property(LETRA).toInt());
}

bool esCodigoTruco(const QString& c)
{
    return c == "T" || c == "RT" || c == "V4" || c == "V9" || c == "VP";
}

template <class Boton> Boton* ubicar(Boton* b, const QRectF& caja, int tamanio)
{
    b->setPos(caja.topLeft());
    b->setProperty(TAMANIO, caja.size());
    b->setProperty(LETRA, tamanio);
    ajustar(b->etiqueta(), caja.size(), {}, tamanio);
    return b;
}

BotonComun* botonChico(const char* nombre, const QRectF& caja, View* padre, EstiloBoton estilo, int tamanio)
{
    return ubicar(new BotonComun(QString::fromLatin1(nombre), caja.size(), estilo, false, padre), caja,
                  tamanio);
}

BotonPresionable* conmutador(const char* nombre, const QRectF& caja, View* padre, int tamanio)
{
    return ubicar(new BotonPresionable(QString::fromLatin1(nombre), caja.size(), true, false, padre), caja,
                  tamanio);
}

// A dark rounded plate behind a sub-panel's buttons.
void placa(View* v, const QRectF& r)
{
    auto* fondo = new View(QStringLiteral("fondo"), v);
    fondo->setPainter(r, [r](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        p.setBrush(QColor(12, 20, 28, 215));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    });
}

QString recortar(const QString& texto, int tamanio, bool negrita, double ancho)
{
    QFont f;
    f.setPixelSize(tamanio);
    f.setBold(negrita);
    return QFontMetricsF(f).elidedText(texto, Qt::ElideRight, ancho);
}

// The panel inside the own hand, inside the table area: the scene is the area's trucoDelegate,
// looked up at each press (the link is cleared at the scene's tear-down).
class DestinoMesa : public ControlesTruco::Destino {
public:
    explicit DestinoMesa(const ControlesTruco* panel) : panel_(panel) {}

    void enviarPeticion(const QString& codigo) override
    {
        if (TrucoScene* e = escena())
            e->mesaTruco_enviarPeticion(codigo);
    }
    void enviarRespuestaManoDeOnce(const QString& respuesta) override
    {
        if (TrucoScene* e = escena())
            e->mesaTruco_enviarRespuestaManoDeOnce(respuesta);
    }
    void echarPerros() override
    {
        if (TrucoScene* e = escena())
            e->mesaTruco_echarPerros();
    }
    void cancelarPerros() override
    {
        if (TrucoScene* e = escena())
            e->mesaTruco_cancelarPerros();
    }
    void calcularPuntos() override
    {
        if (TrucoScene* e = escena())
            e->mesaTruco_calcularPuntos();
    }
    std::pair<QString, QString> ultimaAccion() const override
    {
        const TrucoBaza* b = baza();
        if (!b)
            return {};
        const TrucoBaza::Accion& a = b->ultimaAccion();
        return {a.jugador ? a.jugador->nickname() : QString(), a.accion};
    }

private:
    TrucoBaza* baza() const { return qobject_cast<TrucoBaza*>(panel_->parentView()); }
    TrucoScene* escena() const
    {
        TrucoBaza* b = baza();
        LayoutParticularTruco* area = b ? b->owner() : nullptr;
        TrucoScene* e = area ? area->trucoDelegate() : nullptr;
        if (!e)
            qCDebug(lcFamily) << "Truco panel: no table scene, request dropped";
        return e;
    }

    const ControlesTruco* panel_;
};

} // namespace

ControlesTruco::ControlesTruco(View* parent) : View(QStringLiteral("controles"), parent)
{
    destino_ = std::make_unique<DestinoMesa>(this);
    construir();
    // Shown for the first time: nothing is offered yet.
    addOnceListener(E::ADDED_TO_STAGE, this, [this](const Event&) { deshabilitarControles(); });
    Idioma::registrar(this, &ControlesTruco::etiquetar);
}

ControlesTruco::~ControlesTruco()
{
    Idioma::desregistrarTodo(this);
}

void ControlesTruco::construir()
{
    // The sub-panels slide out from behind the row, so they are built first (deeper).
    construirSubpaneles();

    botonTruco_ = conmutador("botonTruco", QRectF(0, 0, ANCHO_TRUCO, ALTO_FILA), this, 11);
    botonToques_ =
        conmutador("botonToques", QRectF(X_TOQUES_BOTON, 0, ANCHO_CONMUTADOR, ALTO_FILA), this, 11);
    botonCantos_ =
        conmutador("botonCantos", QRectF(X_CANTOS_BOTON, 0, ANCHO_CONMUTADOR, ALTO_FILA), this, 11);

    // The second row as the table scene lays it out in most modes: points at 37, fold at 91.
    const auto fila2 = [](double x, double ancho) { return QRectF(x, Y_FILA2, ancho, ALTO_FILA2); };
    botonCartaTapada_ = conmutador("botonCartaTapada", fila2(37, 50), this, 10);
    botonCalcularPuntos_ =
        botonChico("botonCalcularPuntos", fila2(37, 50), this, EstiloBoton::Secundario, 12);
    botonEcharPerros_ = botonChico("botonEcharPerros", fila2(61, 57), this, EstiloBoton::Alerta, 12);
    botonIrseMazo_ = botonChico("botonIrseMazo", fila2(91, 50), this, EstiloBoton::Secundario, 12);

    puntosCartas_ = new View(QStringLiteral("puntosCartas"), this);
    puntosCartas_->setPos(X_CANTOS_BOTON, Y_FILA2);

    placa(puntosCartas_, QRectF(0, 0, ANCHO_PUNTOS + 4, ALTO_FILA2));
    puntos_ = new TextField(QStringLiteral("puntos"), puntosCartas_);
    puntos_->setFontSize(11);
    puntos_->setTextColor(PaletaUI::ambarClaro());
    puntos_->setAlign(Qt::AlignHCenter);
    puntos_->setSize(ANCHO_PUNTOS, 18);
    puntos_->setPos(2, (ALTO_FILA2 - 18) / 2);
    puntos_->setMouseEnabled(false);
    puntosCartas_->setMouseEnabled(false);
    puntosCartas_->setVisible(false);

    const char* dialogos[] = {"botonVoy", "botonVeni", "botonGrita", "botonToca"};
    BotonComun** destinos[] = {&botonVoy_, &botonVeni_, &botonGrita_, &botonToca_};
    for (int i = 0; i < 4; ++i) {
        *destinos[i] = botonChico(dialogos[i], QRectF(i * (ANCHO_DIALOGO + 3), Y_DIALOGO, ANCHO_DIALOGO, 20),
                                  this, EstiloBoton::Principal, 10);
        (*destinos[i])->setVisible(false);
    }

    // Nothing is offered before the first enabling: the points button and the prompt's answers
    // start inactive too.
    for (View* v : {static_cast<View*>(botonCalcularPuntos_), static_cast<View*>(botonQuiero_),
                    static_cast<View*>(botonNoQuiero_)})
        deshabilitar(v, true);
}

void ControlesTruco::construirSubpaneles()
{
    // Sub-panels show only above the row: closed, they lie below its top edge and are clipped.
    auto* zona = new View(QStringLiteral("zonaSubpaneles"), this);
    zona->setMask(QRectF(X_CANTOS - 4, -200, X_PROMPT + ANCHO_PROMPT - X_CANTOS + 8, 200));

    toques_ = new View(QStringLiteral("toques"), zona);
    toques_->setPos(X_TOQUES, TOQUES_CERRADO);
    placa(toques_, QRectF(0, 0, ANCHO_TOQUES, -TOQUES_ABIERTO));
    BotonComun** envidos[] = {&botonEnvido_, &botonRealEnvido_, &botonFaltaEnvido_};
    const char* nombresEnvido[] = {"botonEnvido", "botonRealEnvido", "botonFaltaEnvido"};
    for (int i = 0; i < 3; ++i)
        *envidos[i] =
            botonChico(nombresEnvido[i], QRectF(2, 2 + i * (ALTO_SUB + 2), ANCHO_TOQUES - 4, ALTO_SUB),
                       toques_, EstiloBoton::Principal, 10);

    cantos_ = new View(QStringLiteral("cantos"), zona);
    cantos_->setPos(X_CANTOS, CANTOS_CERRADO);
    placa(cantos_, QRectF(0, 0, ANCHO_CANTOS, -CANTOS_ABIERTO));
    BotonComun** flores[] = {&botonFlor_, &botonContraFlor_, &botonFlorEnvido_, &botonMiaFlor_};
    const char* nombresFlor[] = {"botonFlor", "botonContraFlor", "botonFlorEnvido", "botonMiaFlor"};
    for (int i = 0; i < 4; ++i)
        *flores[i] = botonChico(nombresFlor[i], QRectF(2, 1.5 + i * 21, ANCHO_CANTOS - 4, 20.5), cantos_,
                                EstiloBoton::Principal, 10);

    promptConsulta_ = new View(QStringLiteral("promptConsulta"), zona);
    promptConsulta_->setPos(X_PROMPT, PROMPT_CERRADO);
    const double y0 = Y_CONTENIDO_PROMPT;
    placa(promptConsulta_, QRectF(0, y0, ANCHO_PROMPT, ALTO_CONTENIDO_PROMPT));
    titulo_ = new TextField(QStringLiteral("titulo"), promptConsulta_);
    titulo_->setFontSize(11);
    titulo_->setTextColor(Qt::white);
    titulo_->setAlign(Qt::AlignHCenter);
    titulo_->setWordWrap(true);
    titulo_->setMultiline(true);
    titulo_->setSize(ANCHO_PROMPT - 6, ALTO_TITULO_PROMPT);
    titulo_->setPos(3, y0);
    titulo_->setMouseEnabled(false);
    const double ancho = (ANCHO_PROMPT - 12) / 2;
    const double yBotones = y0 + ALTO_TITULO_PROMPT;
    botonQuiero_ = botonChico("botonQuiero", QRectF(4, yBotones, ancho, ALTO_BOTON_PROMPT), promptConsulta_,
                              EstiloBoton::Principal, 12);
    botonNoQuiero_ = botonChico("botonNoQuiero", QRectF(8 + ancho, yBotones, ancho, ALTO_BOTON_PROMPT),
                                promptConsulta_, EstiloBoton::Secundario, 12);

    // Closed panels take no mouse, whatever the state of their buttons.
    for (View* v : {toques_, cantos_, promptConsulta_})
        v->setMouseEnabled(false);
}

void ControlesTruco::setDestino(std::unique_ptr<Destino> destino)
{
    destino_ = destino ? std::move(destino) : std::make_unique<DestinoMesa>(this);
}

ControlesTruco::Destino* ControlesTruco::destino() const
{
    return destino_.get();
}

QString ControlesTruco::textoAccion(const QString& codigo)
{
    if (Opciones::configurado() && Opciones::modalidad() == QLatin1String("truco_pa")) {
        if (codigo == "RT")
            return Idioma::getAccion(QStringLiteral("V6"));
        if (codigo == "V4")
            return Idioma::getAccion(QStringLiteral("V9"));
    }
    return Idioma::getAccion(codigo);
}

// ---- enabling ----

void ControlesTruco::habilitar(View* control, std::function<void()> alPresionar)
{
    if (auto* b = dynamic_cast<BotonComun*>(control))
        b->activar(true);
    else if (auto* p = dynamic_cast<BotonPresionable*>(control))
        p->activar(true);
    control->addEventListener(
        E::MOUSE_DOWN, this, [fn = std::move(alPresionar)](const Event&) { fn(); }, platform::Hold::Weak,
        CLAVE_PRESION);
}

void ControlesTruco::deshabilitar(View* control, bool quitarHandler)
{
    if (auto* b = dynamic_cast<BotonComun*>(control))
        b->activar(false);
    else if (auto* p = dynamic_cast<BotonPresionable*>(control))
        p->activar(false);
    if (quitarHandler)
        control->removeEventListener(E::MOUSE_DOWN, this, CLAVE_PRESION);
}

void ControlesTruco::habilitarPeticion(const QString& codigo)
{
    // Every offer lets the user ask for the points of the hand; the button stays from then on.
    if (!puntosHabilitado_) {
        puntosHabilitado_ = true;
        habilitar(botonCalcularPuntos_, [this] {
            if (Destino* d = destino())
                d->calcularPuntos();
        });
    } else {
        botonCalcularPuntos_->activar(true);
    }
    auto pedir = [this](const QString& c) {
        return [this, c] {
            if (Destino* d = destino())
                d->enviarPeticion(c);
        };
    };

    if (esCodigoTruco(codigo)) {
        peticionTruco_ = codigo;
        rotular(botonTruco_, textoAccion(codigo));
        habilitar(botonTruco_, [this, pedir] { pedir(peticionTruco_)(); });
        return;
    }
    const QHash<QString, BotonComun*> envidos{
        {"E", botonEnvido_}, {"RE", botonRealEnvido_}, {"FE", botonFaltaEnvido_}};
    const QHash<QString, BotonComun*> flores{
        {"F", botonFlor_}, {"CF", botonContraFlor_}, {"EF", botonFlorEnvido_}, {"MF", botonMiaFlor_}};
    if (BotonComun* b = envidos.value(codigo)) {
        habilitar(botonToques_,
                  [this] { toggleSubpanel(toques_, toquesActivo_, TOQUES_CERRADO, TOQUES_ABIERTO); });
        habilitar(b, pedir(codigo));
    } else if (BotonComun* b = flores.value(codigo)) {
        habilitar(botonCantos_,
                  [this] { toggleSubpanel(cantos_, cantosActivo_, CANTOS_CERRADO, CANTOS_ABIERTO); });
        habilitar(b, pedir(codigo));
    } else if (codigo == "Q" || codigo == "NQ") {
        const bool quiero = codigo == "Q";
        BotonComun* b = quiero ? botonQuiero_ : botonNoQuiero_;
        habilitar(b, [this, quiero] { responder(quiero); });
        rotular(b, Idioma::getAccion(codigo));
        manoDeOnce_ = false;
        if (!promptQuieroActivo_)
            togglePromptQuiero();
    } else if (codigo == "I") {
        habilitar(botonIrseMazo_, pedir(codigo));
    } else if (codigo == "MO") {
        habilitar(botonQuiero_, [this] { responder(true); });
        habilitar(botonNoQuiero_, [this] { responder(false); });
        manoDeOnce_ = true;
        if (!promptQuieroActivo_)
            abrirPrompt(Idioma::getEtiqueta(QStringLiteral("manoDeOnce")), false);
    } else if (codigo == "CC") {
        habilitar(botonCartaTapada_, [this] {
            if (botonCartaTapada_->isSeleccionado())
                botonCartaTapada_->deseleccionar();
            else
                botonCartaTapada_->seleccionar();
        });
    } else if (codigo == "EP" || codigo == "CP") {
        setPerrosEchados(codigo == "CP");
        // The press decides by the state at that moment: a dogs notice may have changed it.
        habilitar(botonEcharPerros_, [this] {
            if (Destino* d = destino()) {
                if (perrosEchados_)
                    d->cancelarPerros();
                else
                    d->echarPerros();
            }
        });
    }
}

void ControlesTruco::responder(bool quiero)
{
    Destino* d = destino();
    if (manoDeOnce_) {
        if (d)
            d->enviarRespuestaManoDeOnce(quiero ? QStringLiteral("1") : QStringLiteral("0"));
        manoDeOnce_ = false;
        if (promptQuieroActivo_)
            cerrarPrompt();
        return;
    }
    if (d)
        d->enviarPeticion(quiero ? QStringLiteral("Q") : QStringLiteral("NQ"));
}

void ControlesTruco::setPerrosEchados(bool echados)
{
    perrosEchados_ = echados;
    rotular(botonEcharPerros_, Idioma::getEtiqueta(echados ? QStringLiteral("cancelarPerros")
                                                           : QStringLiteral("echarLosPerros")));
}

bool ControlesTruco::isCartaTapada() const
{
    return botonCartaTapada_->isSeleccionado();
}

// ---- panels ----

void ControlesTruco::deslizar(View* panel, double y, int ms, bool abierto)
{
    // A closed (or closing) panel takes no mouse: its buttons may still be active.
    panel->setMouseEnabled(abierto);
    platform::ViewTween t;
    t.y = y;
    platform::TweenOptions o;
    o.ease = platform::Ease::Linear;
    platform::Tween::to(panel, ms, t, o);
}

void ControlesTruco::toggleSubpanel(View* panel, bool& activo, double cerrado, double abierto)
{
    activo = !activo;
    deslizar(panel, activo ? abierto : cerrado, SUBPANEL_MS, activo);
}

void ControlesTruco::togglePromptQuiero(const QString& titulo)
{
    if (promptQuieroActivo_)
        cerrarPrompt();
    else
        abrirPrompt(titulo, titulo.isEmpty());
}

void ControlesTruco::cerrarPrompt()
{
    promptQuieroActivo_ = false;
    titulo_->setText({});
    deslizar(promptConsulta_, PROMPT_CERRADO, PROMPT_MS, false);
}

void ControlesTruco::abrirPrompt(const QString& titulo, bool componer)
{
    promptQuieroActivo_ = true;
    deslizar(promptConsulta_, PROMPT_ABIERTO, PROMPT_MS, true);
    if (!componer) {
        titulo_->setText(titulo);
        return;
    }
    Destino* d = destino();
    const auto [nick, codigo] = d ? d->ultimaAccion() : std::pair<QString, QString>();
    if (nick.isEmpty() || codigo.isEmpty())
        return;
    // "<nickname> cantó Truco!": a plain text, so a nickname is never read as markup; a long
    // nickname is cut to keep the call in sight.
    const QString cola = QLatin1Char(' ') + Idioma::getEtiqueta(QStringLiteral("canto")) + QLatin1Char(' ') +
                         textoAccion(codigo) + QLatin1Char('!');
    // The title has two lines: the nickname may take one.
    titulo_->setText(recortar(nick, 9, false, ANCHO_PROMPT - 12) + cola);
}

// ---- disabling, reset, points, chat ----

void ControlesTruco::ocultarPuntos()
{
    platform::Tween::killTweensOf(puntosCartas_);
    if (finPuntos_)
        platform::Services::scheduler().cancel(finPuntos_);
    finPuntos_ = 0;
    puntosCartas_->setVisible(false);
}

void ControlesTruco::deshabilitarControles()
{
    ocultarPuntos();
    manoDeOnce_ = false;
    if (cantosActivo_)
        toggleSubpanel(cantos_, cantosActivo_, CANTOS_CERRADO, CANTOS_ABIERTO);
    if (toquesActivo_)
        toggleSubpanel(toques_, toquesActivo_, TOQUES_CERRADO, TOQUES_ABIERTO);
    if (promptQuieroActivo_)
        togglePromptQuiero();
    botonCartaTapada_->deseleccionar();
    deshabilitar(botonCartaTapada_, false);
    for (View* v :
         std::initializer_list<View*>{botonTruco_, botonCantos_, botonToques_, botonIrseMazo_,
                                      botonEcharPerros_, botonEnvido_, botonRealEnvido_, botonFaltaEnvido_,
                                      botonFlor_, botonContraFlor_, botonFlorEnvido_, botonMiaFlor_})
        deshabilitar(v, true);
}

void ControlesTruco::reset()
{
    // The last hand's points and their pending fade go with it.
    ocultarPuntos();
    rotular(botonTruco_, Idioma::getAccion(QStringLiteral("T")));
    if (cantosActivo_)
        toggleSubpanel(cantos_, cantosActivo_, CANTOS_CERRADO, CANTOS_ABIERTO);
    if (toquesActivo_)
        toggleSubpanel(toques_, toquesActivo_, TOQUES_CERRADO, TOQUES_ABIERTO);
    if (promptQuieroActivo_)
        togglePromptQuiero();
    setPerrosEchados(false);
}

void ControlesTruco::mostrarPuntos(const QString& texto)
{
    ocultarPuntos();
    // The server's text, shown as plain text and cut to the display's width.
    puntos_->setText(recortar(texto, 11, false, ANCHO_PUNTOS - 6));
    puntosCartas_->setAlpha(0);
    puntosCartas_->setVisible(true);
    platform::ViewTween entra;
    entra.alpha = 1;
    platform::Tween::to(puntosCartas_, PUNTOS_FUNDIDO_MS, entra);
    finPuntos_ = platform::Services::scheduler().callLater(
        PUNTOS_VISIBLES_MS,
        [this] {
            finPuntos_ = 0;
            platform::ViewTween sale;
            sale.alpha = 0;
            platform::TweenOptions o;
            o.onComplete = [this] { puntosCartas_->setVisible(false); };
            platform::Tween::to(puntosCartas_, PUNTOS_FUNDIDO_MS, sale, o);
        },
        this);
}

void ControlesTruco::habilitarBotonesDialogo()
{
    const std::pair<BotonComun*, const char*> botones[] = {
        {botonVoy_, "voy"}, {botonVeni_, "veni"}, {botonGrita_, "grita"}, {botonToca_, "toca"}};
    for (const auto& [b, clave] : botones) {
        b->setVisible(true);
        rotular(b, Idioma::getEtiqueta(QString::fromLatin1(clave)));
        // idioma: etiquetas voy veni grita toca
        b->addEventListener(
            E::CLICK, this,
            [clave = clave](const Event&) {
                ChatManager::sendChatMsg(nullptr, Idioma::getEtiqueta(QString::fromLatin1(clave)),
                                         ChatManager::CHANNEL_MESA);
            },
            platform::Hold::Weak, CLAVE_DIALOGO);
    }
}

void ControlesTruco::deshabilitarBotonesDialogo()
{
    for (BotonComun* b : {botonVoy_, botonVeni_, botonGrita_, botonToca_})
        b->setVisible(false);
}

void ControlesTruco::etiquetar()
{
    rotular(botonTruco_, Idioma::getAccion(QStringLiteral("T")));
    rotular(botonToques_, Idioma::getEtiqueta(QStringLiteral("Toques")));
    rotular(botonCantos_, Idioma::getEtiqueta(QStringLiteral("Cantos")));
    rotular(botonCartaTapada_, Idioma::getEtiqueta(QStringLiteral("cartaTapada")));
    rotular(botonEcharPerros_, Idioma::getEtiqueta(QStringLiteral("echarLosPerros")));
    rotular(botonIrseMazo_, Idioma::getAccion(QStringLiteral("I")));
    rotular(botonCalcularPuntos_, Idioma::getAccion(QStringLiteral("CP")));
    const std::pair<BotonComun*, const char*> acciones[] = {
        {botonEnvido_, "E"},   {botonRealEnvido_, "RE"}, {botonFaltaEnvido_, "FE"},
        {botonFlor_, "F"},     {botonContraFlor_, "CF"}, {botonFlorEnvido_, "EF"},
        {botonMiaFlor_, "MF"}, {botonQuiero_, "Q"},      {botonNoQuiero_, "NQ"}};
    // idioma: acciones E RE FE F CF EF MF Q NQ
    for (const auto& [b, clave] : acciones)
        rotular(b, Idioma::getAccion(QString::fromLatin1(clave)));
    const std::pair<BotonComun*, const char*> dialogos[] = {
        {botonVoy_, "voy"}, {botonVeni_, "veni"}, {botonGrita_, "grita"}, {botonToca_, "toca"}};
    // idioma: etiquetas voy veni grita toca
    for (const auto& [b, clave] : dialogos)
        rotular(b, Idioma::getEtiqueta(QString::fromLatin1(clave)));
    if (manoDeOnce_)
        titulo_->setText(Idioma::getEtiqueta(QStringLiteral("manoDeOnce")));
}
