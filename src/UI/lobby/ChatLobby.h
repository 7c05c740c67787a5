#pragma once

#include "platform/View.h"

#include <QStringList>

namespace platform {
class TextField;
}

// The lobby chat of the lobby page: its public tab shows the lines the client writes in our own
// markup, and a strip over it carries the server's maintenance notice.
class ChatLobby : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 470;
    static constexpr double ALTO = 186;

    explicit ChatLobby(platform::View* parent = nullptr);

    // A line of our own markup in the public tab; the oldest goes past the shown maximum.
    void addToMainChat(const QString& linea);
    QStringList lineas() const { return lineas_; }
    void setCartelMantenimiento(bool visible);
    bool cartelMantenimiento() const;
    void etiquetar();

private:
    platform::TextField* titulo_ = nullptr;
    platform::TextField* texto_ = nullptr;
    platform::TextField* mantenimiento_ = nullptr;
    QStringList lineas_;
};
