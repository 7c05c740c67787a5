#pragma once

#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/CuentaSegundos.h"
#include "UI/mesa/EnlacePaneles.h"
#include "platform/View.h"

#include <QList>
#include <QStringList>
#include <QVariant>

class BotonComun;
class BotonSimple;
class Jugador;
class PortaThumb;
namespace platform {
class TextField;
}

// The ranked end-of-match panel: up to four players in the order of their places, each with
// photo, name, points and balance change, crowns for the first two places, a won or lost
// title, a countdown, rematch, publish and close buttons. Shown for the ranked results of the
// Conga and Hearts dealers; the Conga table area also uses button-less copies for the result of
// each Indian Rummy hand.
class PanelGanadoresOrdenados : public platform::View {
    Q_OBJECT
public:
    static constexpr double X = 161;
    static constexpr double Y = 86;
    static constexpr quint32 COLOR_GANA = 0x00FF00;
    static constexpr quint32 COLOR_PIERDE = 0xFF0000;
    static constexpr quint32 COLOR_NEUTRO = 0xFFFFFF;
    static QRectF panel() { return QRectF(0, 0, 428, 446); }

    explicit PanelGanadoresOrdenados(platform::View* parent = nullptr);

    void setEnlace(EnlacePaneles enlace) { enlace_ = std::move(enlace); }
    // The stake of the frame's table: another player without a known change shows "-" and it.
    void setApuesta(double apuesta) { apuesta_ = apuesta; }

    // The fields of message 1039: milliseconds, winner count, then pairs of player id and points.
    void setData(const QStringList& campos);
    // The frame's ranked end: placed, filled, on top and hidden now, shown after the delay
    // unless cancelled first (a tear-down or a new set-up).
    void mostrar(const QStringList& campos, int demoraMs = ConstantesPaneles::DEMORA_ORDENADOS_MS);
    void cancelarProgramados();
    // An Indian Rummy hand: result 0 tie, 1 won, other lost; points shown as given.
    void setIRData(int resultado, const QList<Jugador*>& jugadores, const QStringList& puntos,
                   const QList<double>& cambios);

    bool gano() const { return gano_; }
    bool contando() const { return cuenta_.corriendo(); }
    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* displayReloj() const { return displayReloj_; }
    platform::TextField* etiquetaTiempo() const { return etiquetaTiempo_; }
    platform::View* fondo() const { return fondo_; }
    BotonComun* botonPublicar() const { return botonPublicar_; }
    BotonComun* botonRevancha() const { return botonRevancha_; }
    BotonSimple* botonCerrar() const { return botonCerrar_; }
    // The parts of a place 1 to 4 by their names ("nombre", "puntos", ...).
    platform::View* parte(const QString& nombre, int lugar) const;
    platform::TextField* texto(const QString& nombre, int lugar) const;

private:
    struct Lugar {
        PortaThumb* foto = nullptr;
        platform::TextField* pos = nullptr;
        platform::TextField* nombre = nullptr;
        platform::TextField* puntos = nullptr;
        platform::TextField* etiquetaPuntos = nullptr;
        platform::TextField* difSaldo = nullptr;
        platform::View* monedas = nullptr;
        QList<platform::View*> partes() const;
    };
    void construirLugar(int k);
    void mostrarLugar(int k, bool si);
    void paso();
    void publicar();
    void revancha();
    void etiquetarCaptions();

    EnlacePaneles enlace_;
    CuentaSegundos cuenta_{this};
    platform::TimerId mostrarId_ = 0;
    platform::TimerId alFrenteId_ = 0;
    double apuesta_ = 0;
    bool gano_ = false;
    int segundos_ = 0;
    QList<Lugar> lugares_;
    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::View* corona1_ = nullptr;
    platform::View* corona2_ = nullptr;
    platform::TextField* displayReloj_ = nullptr;
    platform::TextField* etiquetaTiempo_ = nullptr;
    BotonComun* botonPublicar_ = nullptr;
    BotonComun* botonRevancha_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
};
