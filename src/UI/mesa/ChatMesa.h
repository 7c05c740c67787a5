#pragma once

#include "platform/View.h"

#include <QString>

// The table chat box of the table frame (its child "chatMesa"). It shows the table's chat lines,
// the private lines the user receives, the game-action lines the families write and the frame's
// own lines, and sends what the user types through the chat hub.
class ChatMesa : public platform::View {
    Q_OBJECT
public:
    explicit ChatMesa(platform::View* parent = nullptr);

    // Empties the panel (the frame, on leaving a table).
    virtual void clear();
    // Sets up the channel buttons for an anonymous table or not.
    virtual void setIncognito(bool anonimo);
    // Appends a line of our own markup in the table text style.
    virtual void addToMainChat(const QString& linea);
    // Appends a line of our own markup as it is.
    virtual void addGameActionToChat(const QString& linea);
    // Plays the box to its other stop position.
    virtual void ocultarMostrar();
    virtual void etiquetar();
};
