#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QPointer>

class DataProvider;
class LobbyDelegate;
namespace platform {
class TextField;
}

// The online-player list of the lobby page: the lobby scene's player list, drawn again once per
// turn of the event loop however many changes arrive, and the room it is in.
class ListaJugadoresConectados : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 256;
    static constexpr double ALTO = 300;
    static constexpr int FILAS_VISIBLES = 16;

    explicit ListaJugadoresConectados(platform::View* parent = nullptr);
    ~ListaJugadoresConectados() override;

    LobbyDelegate* delegate() const { return delegate_; }
    // Follows the list of the new delegate (none: shows nobody).
    void setDelegate(LobbyDelegate* delegate);
    // The room selector: the current room's name.
    void updateSalas();
    void etiquetar();

    // The nicknames shown, top first.
    QStringList filasVisibles() const;

private:
    void dejarLista();
    void programarDibujo();
    void dibujar();

    LobbyDelegate* delegate_ = nullptr;
    QPointer<DataProvider> lista_;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* filas_ = nullptr;
    platform::TextField* sala_ = nullptr;
    platform::TimerId dibujo_ = 0;
};
