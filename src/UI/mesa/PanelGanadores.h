#pragma once

#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/CuentaSegundos.h"
#include "UI/mesa/EnlacePaneles.h"
#include "UI/mesa/PiezasPaneles.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>

class BotonComun;
class BotonSimple;
class IndicadorStat;
class Jugador;
namespace platform {
class TextField;
}

// The end-of-match panel of the table frame: a won or lost title, the sentence naming the
// winners, the user's balance and rating with their change at this table, the level flag, the
// coin bag of a win, the rematch countdown and the publish, rematch and leave buttons. The
// factory makes it; no family supplies another.
class PanelGanadores : public platform::View {
    Q_OBJECT
public:
    static constexpr double X = -50;
    static constexpr double Y = 24;
    // The drawn panel inside the view (the view sits at X, Y in the frame).
    static QRectF panel() { return QRectF(215, 62, 420, 440); }

    explicit PanelGanadores(platform::View* parent = nullptr);

    void setEnlace(EnlacePaneles enlace) { enlace_ = std::move(enlace); }

    void diferenciaSaldo(double cambio, double saldo) { cifras_.diferenciaSaldo(cambio, saldo); }
    void diferenciaRanking(double cambio, double ranking) { cifras_.diferenciaRanking(cambio, ranking); }
    void escribirCifrasUsuario() { cifras_.escribirUsuario(); }
    void etiquetar(const QList<Jugador*>& ganadores, bool gano, double apuesta = 0);
    // The frame's showing of the winners: labelled, placed, shown on top.
    void mostrar(const QList<Jugador*>& ganadores, bool gano, double apuesta = 0);
    // The frame's end of a match: labelled and shown after the delay, unless cancelled first
    // (a tear-down or a new set-up), so an old table's winners never show over the next.
    void programarMostrar(const QList<Jugador*>& ganadores, bool gano, double apuesta = 0,
                          int demoraMs = ConstantesPaneles::DEMORA_GANADORES_MS);
    void cancelarProgramados();
    bool mostrarPendiente() const;
    void agregarListeners() {}
    // The rematch countdown: its caption, ring and seconds show only while it holds a count.
    void iniciarCountdown(int ms);
    // Stops it and empties it, so that no later panel shows a count of this one.
    void detenerCountdown();
    void informarPerdioAlAbandonar();
    void ocultarBotones();

    // The winners sentence: nicknames as they are (the panel writes it as plain text).
    static QString frase(const QList<Jugador*>& ganadores, bool gano);

    bool gano() const { return gano_; }
    bool contando() const { return cuenta_.corriendo(); }
    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* texto() const { return texto_; }
    platform::TextField* displayReloj() const { return displayReloj_; }
    platform::TextField* etiquetaTiempo() const { return etiquetaTiempo_; }
    platform::TextField* campoSaldo() const { return cifras_.campoSaldo; }
    platform::TextField* campoRanking() const { return cifras_.campoRanking; }
    IndicadorStat* indicadorSaldo() const { return cifras_.indicadorSaldo; }
    IndicadorStat* indicadorRanking() const { return cifras_.indicadorRanking; }
    platform::View* bolsaMonedas() const { return bolsaMonedas_; }
    platform::View* banderaNivel() const { return banderaNivel_; }
    platform::View* fondo() const { return fondo_; }
    BotonComun* botonPublicar() const { return botonPublicar_; }
    BotonComun* botonRevancha() const { return botonRevancha_; }
    BotonSimple* botonAbandonar() const { return botonAbandonar_; }

private:
    void paso();
    void mostrarReloj(bool si);
    void publicar();

    EnlacePaneles enlace_;
    CuentaSegundos cuenta_{this};
    platform::TimerId mostrarId_ = 0;
    platform::TimerId alFrenteId_ = 0;
    bool gano_ = false;
    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* texto_ = nullptr;
    platform::TextField* displayReloj_ = nullptr;
    platform::TextField* etiquetaTiempo_ = nullptr;
    CifrasPanel cifras_;
    platform::View* bolsaMonedas_ = nullptr;
    platform::View* banderaNivel_ = nullptr;
    BotonComun* botonPublicar_ = nullptr;
    BotonComun* botonRevancha_ = nullptr;
    BotonSimple* botonAbandonar_ = nullptr;
};
