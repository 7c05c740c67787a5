#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Factory;

// The start-up's game-mode table: which family factory a game mode registers. The comparison is
// exact and case-sensitive; any mode the table does not list plays as a rummy game.
namespace MainModalidades {

// A new factory, made with no arguments, of the class the mode selects.
std::unique_ptr<Factory> crearFactory(const QString& modalidad);
// The name of that class ("TrucoUYFactory"), for diagnostics and tests.
QString nombreFactory(const QString& modalidad);
// Every mode text the table lists, in the table's order.
QStringList modalidades();

} // namespace MainModalidades
