/*
 * Keeps the current language's texts and relabels the registered views when a new file completes.
 * A request runs from cambiarIdioma through cargar to alResponder, either over HTTP or by a
 * deferred read of a packaged file, and only a usable reply for the language still current
 * replaces the texts. A failed reply arms a timer that repeats the request. Instance,
 * registrations and last requested code share one static state, so views can register before the
 * instance exists and then get their first labels from a completed load.
 */
#include "UI/Idioma.h"

#include "config/Opciones.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/PackagedResources.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QUrlQuery>
#include <vector>

namespace {

struct Registro {
    // The raw address still identifies the owner after the QPointer has gone null. Null here means
    // a registration without an owner, which lives until it is removed.
    const QObject* direccion = nullptr;
    QPointer<const QObject> owner;
    QByteArray clave;
    Idioma::Etiquetador fn;
    // Cleared by quitar before the entry is erased, so the snapshot in etiquetarTodo, which shares
    // the entry, skips a view unregistered halfway through the round.
    bool activo = true;
    bool vivo() const { return activo && (direccion == nullptr || !owner.isNull()); }
};

struct Estado {
    std::unique_ptr<Idioma> instancia;
    std::optional<QString> cargado; // the code last requested through cambiarIdioma
    std::vector<std::shared_ptr<Registro>> registros;
    QSet<QString> tags;
};

Estado& estado()
{
    static Estado e;
    return e;
}

void podar()
{
    auto& r = estado().registros;
    std::erase_if(r, [](const std::shared_ptr<Registro>& x) { return !x->vivo(); });
}

// A null clave matches every key of the owner, while an empty one matches only what was registered
// without a key.
void quitar(const QObject* owner, const QByteArray* clave)
{
    for (const auto& r : estado().registros) {
        if (r->direccion == owner && (clave == nullptr || r->clave == *clave))
            r->activo = false;
    }
    podar();
}

constexpr auto BASE_EMPAQUETADA = "idioma";

} // namespace

Idioma::Idioma()
{
    prepararRecursos();
    base_ = Opciones::xmlIdiomas();
    // Language texts may hold markup, so they are only fetched over a secure connection.
    if (base_.startsWith(u"http:", Qt::CaseInsensitive)) {
        // Dropping the five characters of "http:" keeps the "//" and all that follows. This must
        // precede any use of empaquetado, which takes a base without https for a packaged file.
        base_ = QLatin1String("https:") + base_.mid(5);
        qCDebug(lcLang) << "language files fetched over https";
    }
    idiomas_ = Opciones::listaIdiomas().split(u'|', Qt::SkipEmptyParts);
}

void Idioma::prepararRecursos()
{
    platform::initPackagedResources();
}

Idioma& Idioma::getInstance()
{
    auto& e = estado();
    if (!e.instancia)
        e.instancia.reset(new Idioma());
    return *e.instancia;
}

// True as soon as the instance exists, even while no texts are loaded and every lookup still gives
// "".
bool Idioma::isReady()
{
    return estado().instancia != nullptr;
}

void Idioma::reiniciar()
{
    auto& e = estado();
    e.instancia.reset();
    e.cargado.reset();
    e.registros.clear();
    e.tags.clear();
}

void Idioma::cambiarIdioma(const QString& codigo)
{
    auto& e = estado();
    // An unset optional equals no string, so the first call passes even with an empty code. A
    // repeat during a pending load or retry starts nothing.
    if (e.cargado == codigo)
        return;
    // The option must change before the load starts, since alResponder checks each reply against
    // it.
    Opciones::setIdioma(codigo);
    e.cargado = codigo;
    cargar(codigo);
}

// With "es|en" offered, "fr" gives "es"; with nothing offered, every code passes unchanged.
QString Idioma::validateIdioma(const QString& codigo) const
{
    if (idiomas_.contains(codigo) || idiomas_.isEmpty())
        return codigo;
    return idiomas_.first();
}

bool Idioma::empaquetado() const
{
    return !base_.startsWith(u"https://", Qt::CaseInsensitive);
}

QUrl Idioma::direccionArchivo(const QString& codigo) const
{
    if (empaquetado()) {
        const QString nombre =
            base_.isEmpty() ? QString::fromLatin1(BASE_EMPAQUETADA) : QFileInfo(base_).fileName();
        // A base "a/textos" and the code "es" give "qrc:/lang/textos-es.xml"; the folder of the
        // base is dropped.
        return QUrl(QLatin1String("qrc") + QLatin1String(RECURSOS) + nombre + u'-' + codigo +
                    QLatin1String(".xml"));
    }
    QUrl url(base_ + u'-' + codigo + QLatin1String(".xml"));
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("v"), Opciones::version());
    url.setQuery(consulta);
    return url;
}

QString Idioma::getFlagUrl(const QString& codigo) const
{
    if (!idiomas_.contains(codigo))
        return {};
    // The version query has to go first, or the chop would cut its end instead of the extension.
    QString archivo = direccionArchivo(codigo).toString(QUrl::RemoveQuery);
    archivo.chop(4); // ".xml"
    return archivo + QLatin1String(".png");
}

void Idioma::cargar(const QString& codigo)
{
    enCurso_ = codigo;
    // The timer's callback reads enCurso_, so one left pending would send this same request a
    // second time.
    if (reintento_) {
        platform::Services::scheduler().cancel(reintento_);
        reintento_ = 0;
    }
    if (empaquetado()) {
        // Read on the next turn of the event loop, like a reply, so a switch never relabels
        // inside its caller.
        platform::Services::scheduler().callLater(
            0, [this, codigo] { leerEmpaquetado(codigo); }, this);
        return;
    }
    platform::Services::http().get(
        direccionArchivo(validateIdioma(codigo)),
        [this, codigo](const platform::HttpReply& respuesta) { alResponder(codigo, respuesta); }, this);
}

void Idioma::leerEmpaquetado(const QString& codigo)
{
    platform::HttpReply respuesta;
    // The URL's path is "/lang/...", and the leading colon turns it into a resource name that
    // QFile can open.
    QFile archivo(u':' + direccionArchivo(validateIdioma(codigo)).path());
    if (archivo.open(QIODevice::ReadOnly)) {
        respuesta.ok = true;
        // One byte beyond the limit is enough for alResponder to tell a file that is too large
        // from one of exactly the permitted size.
        respuesta.body = archivo.read(MAX_BYTES_ARCHIVO + 1);
    } else {
        respuesta.error = QStringLiteral("packaged language file missing");
    }
    alResponder(codigo, respuesta);
}

void Idioma::alResponder(const QString& codigo, const platform::HttpReply& respuesta)
{
    if (!Opciones::configurado())
        return;
    // Both codes are compared after validation: with "es|en", a reply asked for as "fr" still
    // counts while the current language is "es".
    const QString actual = validateIdioma(Opciones::idioma());
    // A file of a language that is no longer the current one would blank every text.
    if (validateIdioma(codigo) != actual) {
        qCDebug(lcLang) << "language file of" << codigo << "ignored: current language is" << actual;
        return;
    }
    if (!respuesta.ok) {
        qCDebug(lcLang) << "language file of" << codigo << "failed:" << respuesta.error;
        programarReintento();
        return;
    }
    // From here on nothing is retried: a file that arrived but is too large or malformed leaves
    // the old texts in place.
    enCurso_.reset();
    if (respuesta.body.size() > MAX_BYTES_ARCHIVO) {
        qCDebug(lcLang) << "language file of" << codigo << "too large; texts kept";
        return;
    }
    auto textos = TextosIdioma::leer(respuesta.body, actual);
    if (!textos) {
        qCDebug(lcLang) << "language file of" << codigo << "malformed; texts kept";
        return;
    }
    if (!textos->encontrado())
        qCDebug(lcLang) << "language file of" << codigo << "has no element" << actual;
    // The texts go in before the labelling round, because the labelling functions read them
    // through buscar.
    textos_ = std::move(textos);
    etiquetarTodo();
}

void Idioma::programarReintento()
{
    auto& scheduler = platform::Services::scheduler();
    if (reintento_)
        scheduler.cancel(reintento_);
    reintento_ = scheduler.callLater(
        REINTENTO_MS,
        [this] {
            // Zeroed first, so that cargar does not cancel a timer that has already fired.
            reintento_ = 0;
            if (enCurso_)
                cargar(*enCurso_);
        },
        this);
}

QString Idioma::buscar(Seccion seccion, const QString& id)
{
    const auto& e = estado();
    if (!e.instancia || !e.instancia->textos_)
        return {};
    if constexpr (CONTAR_TAGS)
        estado().tags.insert(TextosIdioma::nombre(seccion) + u'/' + id);
    if (auto texto = e.instancia->textos_->buscar(seccion, id))
        return *texto;
    qCDebug(lcLang) << "missing text" << TextosIdioma::nombre(seccion) << id;
    return {};
}

QString Idioma::reemplazar(const QString& texto, const QString& marca, const QString& valor)
{
    // indexOf finds an empty mark at position 0, which would put the value in front of the text,
    // hence the -1.
    const qsizetype i = marca.isEmpty() ? -1 : texto.indexOf(marca);
    if (i < 0)
        return texto;
    QString resultado = texto;
    return resultado.replace(i, marca.size(), valor);
}

void Idioma::registrar(const QObject* owner, Etiquetador fn, const QByteArray& clave)
{
    quitar(owner, &clave);
    auto r = std::make_shared<Registro>();
    r->direccion = owner;
    r->owner = owner;
    r->clave = clave;
    r->fn = std::move(fn);
    estado().registros.push_back(r);
    // The local pointer keeps the entry alive if the function unregisters itself while it runs.
    if (isReady() && r->vivo())
        r->fn();
}

void Idioma::desregistrar(const QObject* owner, const QByteArray& clave)
{
    quitar(owner, &clave);
}

void Idioma::desregistrarTodo(const QObject* owner)
{
    quitar(owner, nullptr);
}

void Idioma::etiquetarTodo()
{
    // Over a snapshot: a labelling function may register, unregister or destroy views.
    const auto copia = estado().registros;
    for (const auto& r : copia) {
        if (r->vivo())
            r->fn();
    }
    podar();
}

// Stays 0 while CONTAR_TAGS is false, since buscar then records nothing.
int Idioma::getTagInfo()
{
    return int(estado().tags.size());
}
