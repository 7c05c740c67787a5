#pragma once

#include <QString>

// What the network dealer tells the login scene, which sets itself as this delegate in its set-up
// and clears it in its tear-down.
class LoginNetDelegate {
public:
    virtual ~LoginNetDelegate() = default;

    // Login answer "OK".
    virtual void doLogin() = 0;
    // Login answer "RECONEXION": the server still holds the user at a table.
    virtual void esReconexion() = 0;
    // A server error on the login channel (not a room redirect); the whole error text.
    virtual void error_login(const QString& errorText) = 0;
};
