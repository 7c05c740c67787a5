#pragma once

#include "UI/TextosIdioma.h"
#include "platform/EventDispatcher.h"
#include "platform/Scheduler.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
struct HttpReply;
}

// The language service: loads the current language's file (over https, or the file packaged
// with the client) and looks texts up by section and id. Views register a labelling function
// that it calls at once and again after every completed load.
//
// Lookups are class operations and always take the id as a string literal where the id is fixed,
// so the language files can be checked against the code:
//     Idioma::getEtiqueta("reconectar")   Idioma::getError("errorConexion")
//     Idioma::getAccion(...)  Idioma::getResultado(...)  Idioma::getPalo(...)
// An id the code builds or passes on (a status key, a rules property) is declared in a comment
// of this form next to where it is chosen, one section and one or more ids:
//     // idioma: etiquetas conectandoServidor pedidoFallado
// A missing id (or no file loaded yet) gives "".
class Idioma : public QObject {
public:
    using Seccion = TextosIdioma::Seccion;
    using Etiquetador = std::function<void()>;

    // An unreachable file is asked for again after this long, without limit.
    static constexpr int REINTENTO_MS = 1000;
    // A larger language file is refused as malformed.
    static constexpr qsizetype MAX_BYTES_ARCHIVO = 4 * 1024 * 1024;
    // Counting of the looked-up section and id pairs (the lobby's hidden test command).
    static constexpr bool CONTAR_TAGS = false;
    // Where the packaged language files live.
    static constexpr auto RECURSOS = ":/lang/";

    // The one instance, made on first call from the options; throws as Opciones does while they
    // are not configured.
    static Idioma& getInstance();
    static bool isReady();
    // Drops the instance, the registrations and the last requested code (tests, shutdown).
    static void reiniciar();
    // Makes the packaged language files available (done by the instance; tests that read the
    // files directly call it).
    static void prepararRecursos();

    // Switches to `codigo`: nothing when it is the code last requested; otherwise
    // Opciones::idioma takes it (unvalidated) and its file is loaded. The old texts stay in use
    // until the new file completes.
    void cambiarIdioma(const QString& codigo);
    QString validateIdioma(const QString& codigo) const;
    QStringList getIdiomas() const { return idiomas_; }
    // Address of a language's flag image, "" for a code that is not offered.
    QString getFlagUrl(const QString& codigo) const;
    // Address of a language's file (https, or the packaged file's resource path).
    QUrl direccionArchivo(const QString& codigo) const;

    static QString getEtiqueta(const QString& id) { return buscar(Seccion::Etiquetas, id); }
    static QString getAccion(const QString& id) { return buscar(Seccion::Acciones, id); }
    static QString getError(const QString& id) { return buscar(Seccion::Errores, id); }
    static QString getResultado(const QString& id) { return buscar(Seccion::Resultados, id); }
    static QString getPalo(const QString& id) { return buscar(Seccion::Palos, id); }
    static QString buscar(Seccion seccion, const QString& id);

    // Replaces the first occurrence of a placeholder ("%", "#", "$1", "$2") in a text.
    static QString reemplazar(const QString& texto, const QString& marca, const QString& valor);

    // Labelling functions, keyed by owner and key: registering again replaces the earlier
    // registration (and moves it to the end of the order). Called at once when the instance
    // exists, then after every completed load, in registration order; never once the owner is
    // destroyed (such registrations are dropped). The owner is not kept alive.
    static void registrar(const QObject* owner, Etiquetador fn, const QByteArray& clave = {});
    template <class T> static void registrar(T* owner, void (T::*metodo)())
    {
        registrar(
            owner, [owner, metodo] { (owner->*metodo)(); }, platform::EventDispatcher::methodKey(metodo));
    }
    static void desregistrar(const QObject* owner, const QByteArray& clave = {});
    template <class T> static void desregistrar(T* owner, void (T::*metodo)())
    {
        desregistrar(owner, platform::EventDispatcher::methodKey(metodo));
    }
    // Every registration of the owner.
    static void desregistrarTodo(const QObject* owner);

    static int getTagInfo();

private:
    Idioma();
    bool empaquetado() const;
    void cargar(const QString& codigo);
    void leerEmpaquetado(const QString& codigo);
    void alResponder(const QString& codigo, const platform::HttpReply& respuesta);
    void programarReintento();
    static void etiquetarTodo();

    QString base_;
    QStringList idiomas_;
    std::optional<QString> enCurso_;
    std::optional<TextosIdioma> textos_;
    platform::TimerId reintento_ = 0;
};
