#pragma once

#include "platform/View.h"

#include <QPointer>
#include <QSet>

class ContenedorMesas;
class Jugador;
#include "model/Mesa.h"
namespace platform {
class Event;
class TextField;
} // namespace platform

// The lobby table tile that every family's tile extends: one table of the table list with its
// name, stake, padlock, points type, options badge, required level and one seat holder per seat.
// A free seat's click asks to sit there, the level flag's click asks to watch; a private table
// first asks for its password through the table list's panel.
//
// One resting state per seat layout the rules name (clipMesaMode) and "limpiar", which holds none
// of the table's parts: passing through it leaves every seat free and empty for the next set-up.
// Parts of a layout state: "campoNombre", "campoApuesta", "campoPuntos", "etiquetaMesa",
// "candado", "banderaNivel" (states "A" to "E"), "flor", "iconoComodines", "botonEspectador",
// "portaFoto0".."portaFotoN" (each with "recuadro" and "portaThumb"), "portaFotoAnon0"..,
// "nombreJugador0".., and where the layout has them "etiquetaVs", "datosBuraco", "datosConga".
//
// The tile holds its table weakly: a table deleted meanwhile leaves the tile without one.
class clipMesa : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 500;
    static constexpr double ALTO = 82;
    static constexpr auto LIMPIAR = "limpiar";
    static constexpr int MAX_ASIENTOS = 6;

    explicit clipMesa(platform::View* parent = nullptr);

    // Shows the table, or hides the tile with none. A family tile that extends it calls it first.
    virtual void setup(Mesa* mesa);
    // Hides the tile and stops following its table, then passes through "limpiar".
    void dispose();
    // Shows another table (none: hides the tile). A tile on the layout the new table takes is set
    // up again in place, every seat set once; otherwise it passes through "limpiar" first.
    void mostrar(Mesa* mesa);
    // Stops following its table and forgets it, keeping its layout for the next one (a recycled
    // tile; its owner hides it).
    void retirar();

    Mesa* mesa() const { return mesa_; }
    // The table list that holds the tile, if any.
    ContenedorMesas* owner() const;
    // The seat waiting for a private join's password; -1 for a private watch.
    int posicionElegida() const { return posicionElegida_; }

    void clickBandera();
    void clickAsiento(int asiento);
    void solicitarIngresarMesaPrivada(const QString& password);

    // The requests of a tile and of the password panel: a join of a seat (asiento >= 0) or a
    // watch (asiento < 0). A user already at or watching a table gets the "yaIntegrado" window
    // over the client (placed from `desde`) and nothing is sent.
    static void pedirIngreso(platform::View* desde, Mesa* mesa, int asiento, const QString* password);

protected:
    // The last step of setup: family tiles place their parts and show their badge.
    virtual void setupInterface() {}
    // A part of the current state, or none with one debug line.
    platform::View* parte(const QString& nombre) const;
    template <class T> T* parte(const QString& nombre) const { return dynamic_cast<T*>(parte(nombre)); }

private:
    // The layout state a table takes on this tile.
    QString disposicion(const Mesa& mesa) const;
    void construirEstados();
    void llenarAsiento(int asiento, Jugador* jugador);
    void vaciarAsiento(int asiento);
    void alEntrar(const platform::Event& e);
    void alSalir(const platform::Event& e);
    void limpiarCapas();
    void etiquetar();
    void llenarInsignias();

    QPointer<Mesa> mesa_;
    int posicionElegida_ = 0;
    QSet<int> estadosUsados_;
};
