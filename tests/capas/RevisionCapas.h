#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Reads every quoted #include of a source tree against the layer order of the client: a file may
// include its own layer (its own family, for the families) and the layers below, never one above
// and never another family, unless the pair is declared in `EXCEPCIONES`.
namespace RevisionCapas {

// The place of a folder in the order: a level (higher builds on lower) and a group (a family, or
// the layer's own name); files of one level but two groups may not include each other.
struct Capa {
    int nivel = 0;
    QString grupo;
};

// An allowed include between groups that the order alone would refuse, with why.
struct Excepcion {
    const char* desde; // group that includes
    const char* hacia; // group included
    const char* motivo;
};

extern const std::vector<Excepcion> EXCEPCIONES;

// The layer of a path relative to the tree's root ("src/UI/Login.cpp"); nivel 0 for a path
// outside the order (it is then not checked).
Capa capaDe(const QString& ruta);

// One line per include that breaks the order: "src/UI/Login.cpp:7: includes rumy/X.h (UI -> rumy)".
// `raiz` holds `src/` (and `app/`); an include is looked up beside its file, then under `src/`; one
// that names no file of the tree (Qt's, generated) is not checked.
QStringList infracciones(const QString& raiz, const std::vector<Excepcion>& excepciones = EXCEPCIONES);

} // namespace RevisionCapas
