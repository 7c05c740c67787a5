#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>
#include <deque>
#include <memory>

class BotonComun;
class BotonPestana;
class Mesa;
class PanelClave;
class VerticalScrollbar;
class clipMesa;

// The table list of the lobby page: the room's tables as a scrolling column of tiles over two
// tabs (open for joining, full or playing), the two create-table buttons and the password panel
// of the private tables.
//
// It holds no table data: two ordered lists of the registry's tables, held weakly (a table
// deleted without mesaCerrada drops out at the next pass), and at most MAX_TILES tiles from the
// factory, recycled first in first out as the list scrolls. A tile is set up again only when its
// row's table changed or it was cleared. Additions and removals only mark a pass due; the pass
// runs once on the next frame, and none before init().
//
// Parts: "botonMesas", "botonMesasLlenas", "botonCrearMesa", "botonCrearMesa2", "window",
// "contenedorListaMesas", "thumb", "track", "up", "down", "panelClave".
class ContenedorMesas : public platform::View {
    Q_OBJECT
public:
    static constexpr auto EVENT_MOSTRAR_CREAR_MESA = "ContenedorMesas.EVENT_MOSTRAR_CREAR_MESA";
    static constexpr int ALTO_FILA = 87;
    static constexpr int MAX_TILES = 20;
    static constexpr int MARGEN = 20;
    static constexpr int TOLERANCIA = 5;
    static constexpr int OFFSET_INICIAL = -100;
    static constexpr double ALTO_VENTANA = 400;
    // The tabs above the list window, and the list's whole width with its scrollbar.
    static constexpr double ALTO_PESTANAS = 36;
    static constexpr double ANCHO = 522;

    explicit ContenedorMesas(platform::View* parent = nullptr, double altoVentana = ALTO_VENTANA);
    ~ContenedorMesas() override;

    void init();
    void agregarMesa(Mesa* mesa, bool scroll = true);
    void mesaCerrada(Mesa* mesa, bool scroll = true);
    void redrawTable();
    void jugar();
    void dejoDeJugar();
    void mostrarPanelPassword(clipMesa* tile);
    void mostrarDisponibles(bool disponibles);

    // The tables of each tab, in filing order (tables deleted meanwhile left out).
    QList<Mesa*> mesasDisponibles() const;
    QList<Mesa*> mesasNoDisponibles() const;
    bool mostrandoDisponibles() const { return mostrarDisponibles_; }
    const QList<clipMesa*>& clipsShown() const { return clipsShown_; }
    int cells() const { return cells_; }
    int containerOffset() const { return containerOffset_; }
    bool inited() const { return inited_; }
    bool shouldScroll() const { return shouldScroll_; }
    double altoVentana() const { return alto_; }
    PanelClave* panelClave() const { return panel_; }
    VerticalScrollbar* scrollbar() const { return scrollbar_.get(); }
    // Runs the frame's work now (the per-frame handler calls it).
    void cuadro();
    // A scroll pass to offset o.
    void scrollPass(int o);

private:
    void construir();
    void alPonerseEnPantalla();
    void etiquetar();
    void crearScrollbar();
    void alCambiarEstado(Mesa* mesa);
    void purgar();
    clipMesa* tomarTile();
    void liberar(clipMesa* tile);
    const QList<QPointer<Mesa>>& listaMostrada() const;
    void pedirCrearMesa();

    QList<QPointer<Mesa>> disponibles_;
    QList<QPointer<Mesa>> noDisponibles_;
    bool mostrarDisponibles_ = true;
    QList<clipMesa*> clipsShown_;
    std::deque<clipMesa*> clipsHidden_;
    int cells_ = 0;
    int containerOffset_ = OFFSET_INICIAL;
    bool shouldScroll_ = false;
    bool inited_ = false;
    bool jugando_ = false;
    double alto_;

    BotonPestana* botonMesas_ = nullptr;
    BotonPestana* botonMesasLlenas_ = nullptr;
    BotonComun* botonCrearMesa_ = nullptr;
    BotonComun* botonCrearMesa2_ = nullptr;
    platform::View* window_ = nullptr;
    platform::View* contenedor_ = nullptr;
    platform::View* thumb_ = nullptr;
    platform::View* track_ = nullptr;
    platform::View* up_ = nullptr;
    platform::View* down_ = nullptr;
    PanelClave* panel_ = nullptr;
    std::unique_ptr<VerticalScrollbar> scrollbar_;
    platform::TimerId cuadro_ = 0;
    bool puesto_ = false;
};
