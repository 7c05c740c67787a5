#pragma once

#include <QString>
#include <functional>
#include <optional>

// The user's table colour (the server-stored preference "mesa") as the windows read it. The main
// view installs the lookup at start-up, on the user's preferences (Usuario::getMeta): it gives the
// colour when it is already held and otherwise asks the server for it and gives nothing. Without
// a lookup installed (or before the user is configured) the windows stay on "verde".
class ColorMesa {
public:
    using Consulta = std::function<std::optional<QString>()>;

    static void setConsulta(Consulta consulta);
    static std::optional<QString> consultar();
};
