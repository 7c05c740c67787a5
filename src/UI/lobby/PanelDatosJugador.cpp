/*
 * Shows one player's card: photo, name, level, figures and a pie of games won. The constructor
 * builds the fixed views and cargarDatos fills them, and may do so again for another player on the
 * same panel. Figures pass through entero before they are used, so odd values in a record cannot
 * upset the arithmetic. cargarDatos also stores the player's id, which reportar needs later.
 * cerrar takes the panel off the screen and schedules its deletion, so a closed panel must not be
 * used again.
 */
#include "UI/lobby/PanelDatosJugador.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/foto/FotoCargada.h"
#include "UI/lobby/PieChart.h"
#include "UI/lobby/VentanaReportar.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/DeviceFacts.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

#include <QPainter>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

namespace {

// Shared by all the panels: when set, it replaces the system date in working out ages.
std::optional<QDate> hoyFijado;

const char* const COLORES_MESA[] = {"verde", "azul", "rojo", "gris", "beige"};

// Whole numbers of hostile records: NaN and infinities count as 0.
qint64 entero(double v)
{
    // The clamp comes before the cast, because converting a double beyond the range of qint64 is
    // undefined. 1e300 becomes 1e15, 12.9 becomes 12 and -2.7 becomes -2. The bound also leaves
    // room for the multiplication by 100 in the percentage.
    return std::isfinite(v) ? qint64(std::trunc(std::clamp(v, -1e15, 1e15))) : 0;
}

} // namespace

void PanelDatosJugador::setHoy(const QDate& hoy)
{
    // An invalid date removes the fixed day, and ages follow the system clock again.
    hoyFijado = hoy.isValid() ? std::optional<QDate>(hoy) : std::nullopt;
}

std::optional<int> PanelDatosJugador::edad(const QString& nacimiento, const QDate& hoy)
{
    // The pattern is not anchored, so a date followed by a time is read as well. A text such as
    // "0000-00-00" matches but fails the month check below and gives no age.
    static const QRegularExpression patron(QStringLiteral("(\\d{4})-(\\d{2})-(\\d{2})"));
    const QRegularExpressionMatch m = patron.match(nacimiento);
    if (!m.hasMatch())
        return std::nullopt;
    const int anio = m.captured(1).toInt(), mes = m.captured(2).toInt(), dia = m.captured(3).toInt();
    if (mes < 1 || mes > 12 || dia < 1 || dia > 31)
        return std::nullopt;
    // The difference in years is one too many until the birthday comes. Someone born on the 20th
    // of this month thirty years ago gets 30 - 1 = 29 on the 19th, and 30 on the 20th. A birth in
    // the future gives a negative age, returned as none.
    int e = hoy.year() - anio;
    if (hoy.month() < mes || (hoy.month() == mes && hoy.day() < dia))
        --e;
    if (e < 0)
        return std::nullopt;
    return e;
}

platform::TextField* PanelDatosJugador::texto(const QString& nombre, const QRectF& caja, int tamanio,
                                              bool negrita, const QColor& color)
{
    TextoUI::Formato f;
    f.tamanio = tamanio;
    f.negrita = negrita;
    f.color = color;
    return TextoUI::crear(nombre, this, caja, f);
}

platform::TextField* PanelDatosJugador::campo(const QString& nombre) const
{
    return child<platform::TextField>(nombre);
}

PanelDatosJugador::PanelDatosJugador(platform::View* parent)
    : platform::View(QString::fromLatin1(NOMBRE_ASSET), parent)
{
    // Created first so that it is drawn behind the rest of the panel. It reaches 2000 units to
    // each side of the panel's origin.
    backdrop_ = new platform::View(QStringLiteral("backdrop"), this);
    const QRectF velo(-2000, -2000, 4000, 4000);
    backdrop_->setPainter(velo, [velo](QPainter& p) { p.fillRect(velo, PaletaUI::fondoNegro()); });
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    const QRectF caja(0, 0, ANCHO, ALTO);
    for (const char* c : COLORES_MESA) {
        const TonosMesa tonos = PaletaUI::tonosMesa(QString::fromLatin1(c));
        // One state per table colour, with the colour's name as its key. cargarDatos picks the
        // state, so a colour added to COLORES_MESA is both painted here and accepted there.
        fondo_->addState(QString::fromLatin1(c), caja,
                         [caja, tonos](QPainter& p) { DibujoUI::panel(p, caja, tonos, 14); });
    }
    fondo_->setHitArea(caja);

    portaThumb_ = new platform::View(QStringLiteral("portaThumb"), this);
    portaThumb_->setPos(16, 16);
    portaThumb_->setPainter(QRectF(0, 0, 50, 50),
                            [](QPainter& p) { DibujoUI::avatar(p, QRectF(0, 0, 50, 50), false); });
    foto_ = new FotoCargada(portaThumb_);
    auto* mascaraFoto = new platform::View(QStringLiteral("mascaraFoto"), this);
    mascaraFoto->setPos(16, 16);
    mascaraFoto->setPainter(QRectF(0, 0, 50, 50), [](QPainter&) {});
    mascaraFoto->setVisible(false);

    const QColor claro = PaletaUI::textoClaro();
    const QColor tenue = PaletaUI::textoTenue();
    texto(QStringLiteral("txtNombre"), QRectF(76, 14, ANCHO - 110, 22), 16, true, claro);
    bandera_ = new platform::View(QStringLiteral("banderaNivel"), this);
    const QRectF rBandera(0, 0, 22, 16);
    for (const QString& letra : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), QStringLiteral("E")}) {
        // The level's letter is the state's name, which lets cargarDatos hand letraNivel straight
        // to gotoState.
        bandera_->addState(letra, rBandera, [rBandera, letra](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(PaletaUI::ambar());
            p.drawRoundedRect(rBandera, 3, 3);
            p.setPen(PaletaUI::textoOscuro());
            QFont f = p.font();
            f.setPixelSize(12);
            f.setBold(true);
            p.setFont(f);
            p.drawText(rBandera, Qt::AlignCenter, letra);
        });
    }
    bandera_->setPos(76, 40);
    texto(QStringLiteral("txtRanking"), QRectF(104, 39, 60, 18), 13, true, PaletaUI::ambarClaro());
    texto(QStringLiteral("txtVecesGanado"), QRectF(140, 39, 60, 18), 13, false, tenue);

    struct Fila {
        const char* etiqueta;
        const char* valor;
    };
    const Fila filas[] = {{"etiquetaEdad", "txtEdad"},
                          {"etiquetaSexo", "txtSexo"},
                          {"etiquetaCreditos", "txtCreditos"},
                          {"etiquetaGanados", "txtGanados"},
                          {"etiquetaVictorias", "txtPorcentajeVictorias"},
                          {"etiquetaPuntajeSemanal", "txtPuntajeSemanal"}};
    // Six rows, 19 apart, from 72 to 167. Labels end at x 140 and values start at 142.
    double y = 72;
    for (const Fila& f : filas) {
        texto(QString::fromLatin1(f.etiqueta), QRectF(16, y, 124, 18), 12, false, tenue);
        texto(QString::fromLatin1(f.valor), QRectF(142, y, 90, 18), 12, true, claro);
        y += 19;
    }

    mascaraPie_ = new platform::View(QStringLiteral("mascaraPieChart"), this);
    // The rectangle is centred on the origin, so the position below is the centre of the circle.
    // The report button, 96 wide, is placed 48 to the left of the same x and so is centred under
    // it.
    const QRectF rPie(-40, -40, 80, 80);
    mascaraPie_->setPainter(rPie, [rPie](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(rPie);
    });
    mascaraPie_->setPos(ANCHO - 70, 104);
    // Not drawn itself: cargarDatos passes it to the pie's ajustarA.
    mascaraPie_->setVisible(false);

    botonCerrar_ = BotonSimple::conIcono(QStringLiteral("botonCerrar"), QRectF(ANCHO - 30, 8, 22, 22),
                                         Icono::Cerrar, FormaBoton::Circulo, this);
    botonCerrar_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                   [this](const platform::Event&) { cerrar(); });
    botonReportar_ =
        new BotonComun(QStringLiteral("botonReportar"), {96, 28}, EstiloBoton::Alerta, false, this);
    botonReportar_->etiquetar(QStringLiteral("Report"));
    botonReportar_->setPos(ANCHO - 70 - 48, ALTO - 40);
    botonReportar_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                     [this](const platform::Event&) { reportar(); });
}

void PanelDatosJugador::cargarDatos(Jugador* j, bool fondoMesa)
{
    // Without a player, the card and the stored id stay as they were.
    if (!j)
        return;
    id_ = j->ID();
    const QDate hoy = hoyFijado.value_or(QDate::currentDate());
    const std::optional<int> anios = edad(j->nacimiento(), hoy);

    const qint64 jugadas = entero(j->jugadas());
    // Wins are held between 0 and the games played, so a record of 15 wins in 10 games counts as
    // 10 and the percentage cannot pass 100. Without games there are no wins.
    const qint64 ganadas = jugadas > 0 ? std::clamp(entero(j->ganadas()), qint64(0), jugadas) : 0;
    // A second load replaces the pie. If the new player has no games, pie_ stays null and the card
    // shows "0%" alone.
    if (pie_) {
        pie_->deleteLater();
        pie_ = nullptr;
    }
    QString porcentaje = QStringLiteral("0%");
    if (jugadas > 0) {
        pie_ = new PieChart(this);
        pie_->setValores(int(std::min<qint64>(ganadas, INT_MAX)), int(std::min<qint64>(jugadas, INT_MAX)));
        pie_->ajustarA(mascaraPie_);
        // Whole division rounds down: 2 wins in 3 games give 200 / 3, shown as "66%".
        porcentaje = QString::number(ganadas * 100 / jugadas) + QLatin1Char('%');
    }

    // Other players' texts go in as plain text.
    const QString nombre = j->nickname().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    campo(QStringLiteral("txtNombre"))
        ->setText(j->apellido().isEmpty() ? nombre : nombre + QLatin1Char(' ') + j->apellido());
    campo(QStringLiteral("txtEdad"))->setText(anios ? QString::number(*anios) : QString());
    // The first letter serves as the key of the translated text; a player without a sex gets an
    // empty field and no lookup.
    const QString letraSexo = j->sexo().left(1);
    campo(QStringLiteral("txtSexo"))
        ->setText(letraSexo.isEmpty() ? QString() : Idioma::getEtiqueta(letraSexo));
    campo(QStringLiteral("txtCreditos"))->setText(QString::number(entero(j->saldo())));
    campo(QStringLiteral("txtGanados"))
        ->setText(QStringLiteral("%1/%2").arg(ganadas).arg(std::max<qint64>(0, jugadas)));
    campo(QStringLiteral("txtPorcentajeVictorias"))->setText(porcentaje);
    campo(QStringLiteral("txtPuntajeSemanal"))->setText(QString::number(entero(j->puntajeSemanal())));
    // Shown in whole thousands, so 2750 reads "2".
    campo(QStringLiteral("txtRanking"))->setText(QString::number(entero(j->elo()) / 1000));
    campo(QStringLiteral("txtVecesGanado"))
        ->setText(QStringLiteral("x") + QString::number(entero(j->vecesGanado())));
    if (!bandera_->gotoState(j->letraNivel()))
        bandera_->setVisible(false);

    // The labels are read from Idioma on each load, so they take the language in force when a
    // player is loaded.
    const auto etiqueta = [this](const char* nombre, const char* clave) {
        campo(QString::fromLatin1(nombre))->setText(Idioma::getEtiqueta(clave) + QLatin1Char(':'));
    };
    etiqueta("etiquetaEdad", "edad");
    etiqueta("etiquetaSexo", "sexo");
    etiqueta("etiquetaCreditos", "Creditos");
    etiqueta("etiquetaGanados", "ganados");
    etiqueta("etiquetaVictorias", "victorias");
    etiqueta("etiquetaPuntajeSemanal", "puntosClasificacion");

    // An image the player already holds is shown directly, and the photo's address is left unread.
    if (!j->cachedImage.isNull())
        foto_->mostrar(j->cachedImage);
    else
        foto_->cargar(j->foto());
    // The profile page opens only on a secure address.
    perfil_ = j->perfil();
    // The listener of an earlier load goes first; otherwise one press could also open the previous
    // player's page.
    portaThumb_->removeEventListener(platform::ViewEvents::MOUSE_DOWN, this);
    const QUrl url(perfil_);
    // QUrl gives the scheme in lower case, so "HTTPS" passes too. With any other scheme the photo
    // shows no hand cursor and a press on it opens nothing.
    const bool enlace = j->mostrarPerfil() && url.isValid() && url.scheme() == QLatin1String("https");
    portaThumb_->setHandCursor(enlace);
    if (enlace)
        portaThumb_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this, [url](const platform::Event&) {
            platform::Services::device().openUrl(url);
        });

    QString color = QStringLiteral("verde");
    if (fondoMesa && Usuario::configurado()) {
        const std::optional<QString> mesa = Usuario::getMeta(QString::fromLatin1(Usuario::META_MESA));
        // The stored colour is used just when it names one of the states of fondo_. A missing or
        // unknown one leaves "verde".
        if (mesa &&
            std::find(std::begin(COLORES_MESA), std::end(COLORES_MESA), *mesa) != std::end(COLORES_MESA))
            color = *mesa;
    }
    fondo_->gotoState(color);

    // Nobody reports himself.
    const bool propio = Usuario::configurado() && Usuario::soyYo(j);
    if (propio)
        botonReportar_->setVisible(false);
    // Both views count as visible only while the panel itself is. In that case the button is set
    // for the new player, which also brings it back after the user's own card, and outside the app
    // the panel grows from 0.3 to full size.
    if (backdrop_->isVisible() && botonCerrar_->isVisible()) {
        botonReportar_->setVisible(!propio);
        if (!Opciones::isApp()) {
            setScaleXY(0.3);
            platform::Tween::to(this, 500, platform::ViewTween().scale(1.0));
        }
    }
}

void PanelDatosJugador::reportar()
{
    auto* ventana = new VentanaReportar(this);
    // The id comes from the last cargarDatos, so a player must have been loaded before a report.
    // The name is read from the field, so the window gets it just as the card shows it.
    ventana->setIDReportado(id_);
    ventana->setNombreReportado(campo(QStringLiteral("txtNombre"))->text());
    ventana->setPos(-167, Opciones::isApp() ? -250 : -80);
}

void PanelDatosJugador::cerrar()
{
    if (pie_)
        pie_->deleteLater();
    pie_ = nullptr;
    // Off the screen at once, but deleted later: the call comes from the close button's own event,
    // and deleting the panel here would destroy that button while it is still handling the press.
    removeFromParent();
    deleteLater();
}
