#pragma once

#include "UI/lobby/VentanaPequenia.h"

#include <QPointer>
#include <QUrl>

class BotonComun;
class Jugador;
namespace platform {
struct HttpReply;
}

// The installed app's credits window: the balance, followed while the window is open, and the
// free recharge of the game's web service, asked for at set-up and taken with its button. One
// request runs at a time; a reply other than a plain 0 offers the recharge, and an error, a
// failure or a page in place of a plain answer offers nothing.
class VentanaCreditos : public VentanaPequenia {
    Q_OBJECT
public:
    static constexpr double ANCHO = 360;
    static constexpr double ALTO = 230;
    static constexpr auto ASK_GRATIS = "API/askGratis.php";
    static constexpr auto GRATIS = "API/gratis.php";

    explicit VentanaCreditos(platform::View* parent = nullptr);

    // Follows the balance and asks whether a free recharge is there.
    void setup();
    bool preparada() const { return preparada_; }
    void close();
    bool pidiendo() const { return pidiendo_; }

    // The address of a request for the user: base and path joined by one slash, the id
    // percent-encoded; empty when the base is not https (or a local stub).
    static QUrl direccion(const QString& base, const char* ruta, const QString& jugador);
    // Whether a reply offers the recharge.
    static bool ofrece(const platform::HttpReply& reply);

    BotonComun* botonCompraItem6() const { return boton_; }

private:
    void pedir(const char* ruta);
    void leer(const platform::HttpReply& reply);
    void escribirSaldo();

    BotonComun* boton_ = nullptr;
    QPointer<Jugador> jugador_;
    bool preparada_ = false;
    bool pidiendo_ = false;
};
