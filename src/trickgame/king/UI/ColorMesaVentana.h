#pragma once

#include <QList>

namespace platform {
class TextField;
class View;
} // namespace platform

// The King windows' backgrounds follow the user's table colour (preference "mesa"): shown at once
// when the preference is held, else when the server's answer arrives. A window closed meanwhile
// is left alone: the answer finds no background.
void pedirColorMesa(platform::View* fondo, const QList<platform::TextField*>& textos = {});
