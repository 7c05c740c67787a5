#pragma once

#include <QString>
#include <QStringList>

// The executable's command line, read before the application object exists: --help and a bad
// argument need no display. Its texts are the executable's own and speak English.
struct MainLineaComandos {
    // The exit status of a command line that cannot be followed.
    static constexpr int ESTADO_ERROR = 2;

    enum class Resultado { Seguir, Ayuda, Error };

    // argumentos[0] is the program. Options the toolkit reads for itself (-platform, -style, ...)
    // are left to it.
    static MainLineaComandos leer(const QStringList& argumentos);

    Resultado resultado = Resultado::Seguir;
    // For Ayuda the usage text; for Error the reason, then a hint at --help.
    QString texto;

    QString params;
    QStringList param;
    QString deployment;
    bool app = false;
    QString screenshot;
    int afterMs = 0;
    QString log;
    QString gallery;
};
