/*
 * Supplies empty bodies for the lobby's notices, table list, chat, rankings and nickname calls, so
 * a test can pass a shell where a VistaLobby is expected without building any interface. It keeps
 * no state, so calls may come in any order and number. Since each method is marked override, a
 * changed signature in VistaLobby stops the build here.
 */
#pragma once

#include "core/lobby/VistaLobby.h"

namespace testkit {

// A lobby shell that does nothing: test shells override only the calls they watch.
class VistaLobbyNula : public VistaLobby {
public:
    // The callback is dropped without being called, so a test that needs it to run must override
    // this and invoke it.
    void informarErrorConectar(std::function<void()>) override {}
    void informarProblemasConexion() override {}
    void informarConexonRestablecida() override {}
    void informarReconexionAltoNivel(std::function<void()>) override {}
    void avisoChatSuspendido(int) override {}
    void setCartelMantenimiento(bool) override {}
    void informarFormatoIncorrecto() override {}
    void irAVistaMesa() override {}
    void registerSaldo() override {}
    // The table is neither read nor kept, so null is accepted and ownership does not change.
    void jugar(Mesa*) override {}
    void dejoDeJugar() override {}
    void initListaMesas() override {}
    void agregarMesa(Mesa*) override {}
    void mesaCerrada(Mesa*) override {}
    void cargarValoresCrearMesa() override {}
    void setDelegate(LobbyDelegate*) override {}
    void setDelegateListaJugadores(LobbyDelegate*) override {}
    void registrarDatosUsuario() override {}
    void askMeta() override {}
    void addListenersClasificacion() override {}
    void removeListenersClasificacion() override {}
    void updateSalas() override {}
    void registrarUsuarioOpciones() override {}
    void setupLayout() override {}
    void initRules() override {}
    void updateRankings() override {}
    void informarNuevaVersion() override {}
    void addToMainChat(const QString&) override {}
    // The one call that must return something; it reports 0 however often it is asked.
    int etiquetasConsultadas() const override { return 0; }
    void habilitarCambioNick() override {}
    void exitoCambioNick() override {}
    void informarErrorNickYaExiste() override {}
    void informarVidasInsuficientes() override {}
    void informarCreditosInsuficientes() override {}
    void informarNivelInsuficiente() override {}
    void informarNombreMesaYaExiste() override {}
    void informarPasswordInvalido() override {}
};

} // namespace testkit
