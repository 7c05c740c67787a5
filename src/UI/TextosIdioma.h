#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

// The texts of one language, read from a language file: root "idiomas", one "idioma" element
// per language (attribute "id"), sections of entries that carry an "id" attribute and a text.
class TextosIdioma {
public:
    enum class Seccion { Etiquetas, Acciones, Errores, Resultados, Palos };
    static constexpr int CANTIDAD_SECCIONES = 5;

    // The element name of a section in the file ("etiquetas", "acciones", ...).
    static QString nombre(Seccion seccion);
    static std::optional<Seccion> seccionDe(QStringView nombre);

    // Reads the first "idioma" element whose id is `codigo`. Nothing when the file is not
    // well-formed; empty texts when it lacks that element. Entry texts are kept exactly as
    // written (spaces and line breaks included); an entry holding elements keeps them as markup.
    static std::optional<TextosIdioma> leer(const QByteArray& xml, const QString& codigo);

    // The text of an id: in "etiquetas" the last entry of that id wins, in the other sections
    // the first one; nothing when the id is absent.
    std::optional<QString> buscar(Seccion seccion, const QString& id) const;
    const QHash<QString, QString>& entradas(Seccion seccion) const { return secciones_[int(seccion)]; }
    // Whether the file held the element of the language.
    bool encontrado() const { return encontrado_; }

private:
    void agregar(Seccion seccion, const QString& id, const QString& texto);

    std::array<QHash<QString, QString>, CANTIDAD_SECCIONES> secciones_;
    bool encontrado_ = false;
};
