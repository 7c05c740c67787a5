#pragma once

// What the network dealer tells the running game: connection-wide notices that do not belong to
// one scene. The running game sets itself as this delegate right after it registered the dealer
// and never clears it.
class JuegoNetDelegate {
public:
    virtual ~JuegoNetDelegate() = default;

    // Messages 514 (true) and 515 (false).
    virtual void srv_mantenimiento(bool enMantenimiento) = 0;
    // Message 3: the server logged the user out.
    virtual void gotoLogout() = 0;
    // Any server error whose code is "000".
    virtual void error_invalidArgs() = 0;
    // Message 80 with the days the chat suspension still lasts.
    virtual void net_chatSuspendido(int dias) = 0;
    // The link's notices: reconnection started, stream resumed, gave up while the user has a
    // table, closed voluntarily.
    virtual void error_problemasConexion() = 0;
    virtual void conexionRestablecida() = 0;
    virtual void error_willAltoNivel() = 0;
    virtual void error_cantConnect() = 0;
};
