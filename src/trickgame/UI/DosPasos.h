#pragma once

#include <utility>

// Views whose construction ends with hooks that games override (the trump and bid windows, the
// sort buttons) run those hooks in a second step, once the most derived class is complete: a
// virtual call inside a base constructor would never reach the game's override. Factories make
// such views through this; the views also run the step themselves, once, at their first set-up.
template <class T, class... A> T* crearEnDosPasos(A&&... args)
{
    T* v = new T(std::forward<A>(args)...);
    v->completarConstruccion();
    return v;
}
