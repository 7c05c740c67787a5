#pragma once

#include "platform/View.h"

#include <QPointer>

class Jugador;
class LayoutParticularJuego;
class Mesa;

// The table frame, one instance: the lobby shell makes it at its construction, as its second
// child, hidden until a table is set up. It holds the seats, the table chat, the end-of-match
// panels and the family's table area.
class LayoutJuegoGral : public platform::View {
    Q_OBJECT
public:
    explicit LayoutJuegoGral(platform::View* parent = nullptr);
    ~LayoutJuegoGral() override;

    // Builds the family's table area and the end-of-match panels (the lobby scene, at every set-up).
    virtual void setupLayout();
    // Shows the frame for the joined table (the lobby shell's jugar).
    virtual void setUp(Mesa* mesa);
    // Forgets the table and hides the frame; harmless when no table is shown.
    virtual void tearDown();

    Mesa* mesa() const { return mesa_; }
    bool IsPlaying() const { return isPlaying_; }
    LayoutParticularJuego* layoutParticular() const { return layoutParticular_; }
    // The display seat 1 to 6 of a player seated at the shown table (1 is the user).
    virtual int getPuesto(Jugador* jugador) const;
    virtual void mostrarFlor(int puesto);
    virtual void esconderFlores();
    virtual void mensajeError(const QString& texto);

protected:
    QPointer<Mesa> mesa_;
    QPointer<LayoutParticularJuego> layoutParticular_;
    bool isPlaying_ = false;
};
