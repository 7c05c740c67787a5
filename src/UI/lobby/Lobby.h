#pragma once

#include "platform/View.h"

#include <QList>

class ContenedorMesas;
class BotonSimple;
class ChatLobby;
class JugarAhoraLobby;
class ListaJugadoresConectados;
class PanelClasificacionComun;
class PanelClasificacionSemanal;

// The lobby page, what the shell's lobby view shows: the own-player and play-now panel, the table
// list, the lobby chat, the online-player list and a carousel of three ranking panels (weekly,
// friends, world), one visible at a time. After the first labelling the carousel moves on by
// itself three times, 15 seconds apart; the arrows step it at any time.
class Lobby : public platform::View {
    Q_OBJECT
public:
    static constexpr int MS_AVANCE = 15000;
    static constexpr int AVANCES_AUTOMATICOS = 3;
    // Where the table list of the lobby page goes.
    static constexpr QRectF ZONA_MESAS{8, 142, 470, 270};

    explicit Lobby(platform::View* parent = nullptr);
    ~Lobby() override;

    ChatLobby* chatLobby() const { return chatLobby_; }
    // The table list.
    ContenedorMesas* contenedorMesas() const { return contenedorMesas_; }
    JugarAhoraLobby* panelJugarAhora() const { return panelJugarAhora_; }
    ListaJugadoresConectados* listaJugadores() const { return listaJugadores_; }
    PanelClasificacionSemanal* panelClasificacion() const { return panelClasificacion_; }
    PanelClasificacionComun* panelRankingAmigos() const { return panelRankingAmigos_; }
    PanelClasificacionComun* panelRankingGlobal() const { return panelRankingGlobal_; }
    BotonSimple* botonRankingIzq() const { return botonRankingIzq_; }
    BotonSimple* botonRankingDer() const { return botonRankingDer_; }

    int posArray() const { return posArray_; }
    int contadorAlternarPanel() const { return contadorAlternarPanel_; }
    platform::View* panelVisible() const;
    void avanzar();
    void retroceder();
    void etiquetar();

private:
    void mostrarPosicion();
    void programarAvance();
    void avanceAutomatico();

    ChatLobby* chatLobby_ = nullptr;
    ContenedorMesas* contenedorMesas_ = nullptr;
    JugarAhoraLobby* panelJugarAhora_ = nullptr;
    ListaJugadoresConectados* listaJugadores_ = nullptr;
    PanelClasificacionSemanal* panelClasificacion_ = nullptr;
    PanelClasificacionComun* panelRankingAmigos_ = nullptr;
    PanelClasificacionComun* panelRankingGlobal_ = nullptr;
    BotonSimple* botonRankingIzq_ = nullptr;
    BotonSimple* botonRankingDer_ = nullptr;
    QList<platform::View*> puntos_;
    QList<platform::View*> arrayPaneles_;
    int posArray_ = 0;
    int contadorAlternarPanel_ = AVANCES_AUTOMATICOS;
    QString claveAvance_;
};
