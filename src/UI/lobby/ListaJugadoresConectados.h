#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QPointer>

class BotonPresionable;
class BotonSimple;
class ContenedorJugadoresConectados;
class ContenedorSalas;
class Jugador;
class LobbyDelegate;
class OurTextInput;
class PanelBusquedaAvanzada;
class PanelDatosJugador;
namespace platform {
class TextField;
}

// The online-player panel of the lobby page: the list of the current room's players with the
// simple and the advanced search, the favourites, blocking, private messages, the profile card
// and the room selector. Every action goes to the delegate (the lobby scene); the panel never
// talks to the network.
class ListaJugadoresConectados : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 256;
    static constexpr double ALTO = 300;
    static constexpr auto ESTADO_NORMAL = "normal";
    static constexpr auto ESTADO_TODOS = "todos";
    // Where a profile card opens on the lobby shell.
    static constexpr double X_TARJETA = 170;
    static constexpr double Y_TARJETA = 175;
    // A profile answer that has not come by then opens no card.
    static constexpr int ESPERA_DATOS_MS = 10000;

    explicit ListaJugadoresConectados(platform::View* parent = nullptr);
    ~ListaJugadoresConectados() override;

    LobbyDelegate* delegate() const { return delegate_; }
    // Binds the list to the delegate's model (none: shows nobody).
    void setDelegate(LobbyDelegate* delegate);
    // Fills the room selector with the server's rooms and then follows its changes.
    void updateSalas();
    void etiquetar();
    void llamadoCerrarPanelBusquedaAvanzada();

    // The nicknames of the rows shown, top first.
    QStringList filasVisibles() const;
    QString estadoBotonVerFavoritos() const { return estadoFavoritos_; }

    // The transitions and actions, as the controls run them.
    void buscar();
    void dejarBusqueda();
    void mostrarFavoritos();
    void mostrarTodos();
    void agregarOBorrarFavorito();
    void bloquear();
    void mensajePrivado();
    void datosJugador();
    void alternarBusquedaAvanzada();

    ContenedorJugadoresConectados* contenedor() const { return contenedor_; }
    OurTextInput* textoBuscar() const { return textoBuscar_; }
    BotonSimple* botonBuscar() const { return botonBuscar_; }
    platform::View* botonVerFavoritos() const { return verFavoritos_; }
    platform::View* botonAgregarFavorito() const { return agregarFavorito_; }
    BotonPresionable* botonMensajePrivado() const { return mensajePrivado_; }
    BotonPresionable* botonDatosJugador() const { return datosJugador_; }
    BotonPresionable* botonBloquearJugador() const { return bloquear_; }
    BotonPresionable* botonBusquedaAvanzada() const { return busquedaAvanzada_; }
    PanelBusquedaAvanzada* panelBusquedaAvanzada() const { return panelAvanzado_; }
    ContenedorSalas* contenedorSalas() const { return salas_; }
    PanelDatosJugador* panelDatosJugador() const;

private:
    enum class Busqueda { Libre, Hecha };
    Jugador* otroSeleccionado() const;
    void alEnter();
    void alBotonBuscar();
    void alBotonFavoritos();
    void liberarBusqueda();
    void mostrarFrame(platform::View* boton, const char* frame, const char* clave);
    void reposarBotonesFavoritos();
    void alCambiarSala();
    void alDatosRecibidos(Jugador* j);
    void olvidarPedidoDatos();

    LobbyDelegate* delegate_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    ContenedorJugadoresConectados* contenedor_ = nullptr;
    OurTextInput* textoBuscar_ = nullptr;
    BotonSimple* botonBuscar_ = nullptr;
    platform::View* verFavoritos_ = nullptr;
    platform::View* agregarFavorito_ = nullptr;
    BotonPresionable* mensajePrivado_ = nullptr;
    BotonPresionable* datosJugador_ = nullptr;
    BotonPresionable* bloquear_ = nullptr;
    BotonPresionable* busquedaAvanzada_ = nullptr;
    PanelBusquedaAvanzada* panelAvanzado_ = nullptr;
    ContenedorSalas* salas_ = nullptr;
    QPointer<PanelDatosJugador> panelDatos_;
    QString estadoFavoritos_ = QString::fromLatin1(ESTADO_NORMAL);
    Busqueda busqueda_ = Busqueda::Libre;
    QPointer<Jugador> pedidoDatos_;
    platform::TimerId esperaDatos_ = 0;
    bool escuchandoSalas_ = false;
};
