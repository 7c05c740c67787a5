#pragma once

#include "core/net/NetDealer.h"
#include "model/Carta.h"

#include <array>
#include <optional>

class AceDouceMesaScene;

// The network dealer of Ace-Deuce. While the table scene is up (between setUpA2 and tearDownA2)
// it reads the six game messages of the betting round and calls that scene once per message; it
// sends the user's bet. It keeps no game state. A message that cannot be read is skipped with a
// debug line.
class AceDouceDealer : public NetDealer {
public:
    explicit AceDouceDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent = nullptr);

    // The table delegate as the Ace-Deuce scene; none while no Ace-Deuce table is up.
    AceDouceMesaScene* A2Delegate() const;

    void setUpA2();
    void tearDownA2();

    // Every Ace-Deuce table has six seats and, as its only option, the incognito flag.
    void crearMesa(Mesa& mesa) override;
    // A bet of the amount; 0 passes.
    void apostar(double monto);

    // The seconds of the next-hand countdown for a 1018 in milliseconds: ms / 1000 - 1, truncated
    // toward zero; a text that is no number gives 0.
    static int segundosSiguienteMano(const QString& ms);
    // The card of a 1006 [place, suit, value]: a French card of deck "0"; none when the suit or
    // the value is not one of the deck's.
    static std::optional<Carta> cartaDe(const QString& palo, const QString& valor);

protected:
    virtual void cbCleanAll(const ComunicacionEvent& e);
    virtual void cbAvisoAccion(const ComunicacionEvent& e);
    virtual void cbAvisoDePozo(const ComunicacionEvent& e);
    virtual void cbHabilitarPeticiones(const ComunicacionEvent& e);
    virtual void cbTimerMano(const ComunicacionEvent& e);
    virtual void cbGanadorMano(const ComunicacionEvent& e);

private:
    struct Escucha {
        QLatin1StringView codigo;
        void (AceDouceDealer::*cb)(const ComunicacionEvent&);
    };
    static constexpr int CANT_ESCUCHAS = 6;
    static const std::array<Escucha, CANT_ESCUCHAS>& escuchas();
};
