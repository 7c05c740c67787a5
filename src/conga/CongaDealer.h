#pragma once

#include "core/net/NetDealer.h"
#include "model/Carta.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

class CongaScene;
class Jugador;

// The network dealer of the Conga family. While a conga table scene is set up (between
// setUpConga and tearDownConga) it reads the family's game messages and calls that scene once
// per message; it sends the scene's requests, and passes every server error to the scene after the
// common routing. It keeps no game state. A message that cannot be read is skipped with a debug
// line; no empty player id reaches the registry. The other Conga-family dealers extend it and
// replace any handler (all are virtual).
class CongaDealer : public NetDealer {
public:
    // The winners show this long after the news.
    static constexpr int DEMORA_GANADORES_MS = 2000;

    explicit CongaDealer(std::unique_ptr<ManejoComunicacion> enlace, QObject* parent = nullptr);

    // The table delegate as a conga scene; none when no conga scene is linked.
    CongaScene* congaGameDelegate() const;

    // A subclass adds its own handlers after the base in set-up, removes them before it in
    // tear-down.
    virtual void setUpConga();
    virtual void tearDownCongaGame();

    // ---- requests ----
    void enviarPeticion(QLatin1StringView palabra, const std::optional<Carta>& carta = std::nullopt);
    void enviarPeticion(const QString& palabra, const std::optional<Carta>& carta = std::nullopt);
    // The cut text goes out as its checked fields; a text with a field that is no suit or number
    // sends nothing.
    void enviarCortar(const QString& texto);
    void enviarBajar(const QString& texto);
    void bajarJuego(const QStringList& lista);
    void colocarCartas(int juego, const QStringList& lista);
    // Without a number (-1) only the cards.
    void enviarJuegoAValidarV2(const QList<Carta>& cartas, int juego = -1);
    void enviarCartasValidar(const QString& texto);
    void enviarLevantarJuego(int juego);
    void enviarRespuestaReenganche(const QString& respuesta);

protected:
    void onError(const QString& errorText, const QString& parametro, const QStringList& resto) override;

    // The registry's player for a non-empty id; none (with a debug line) for an empty one.
    static Jugador* jugadorDe(const QString& id, const ComunicacionEvent& e);

    virtual void cbRepartoCartas(const ComunicacionEvent& e);
    virtual void cbMuestra(const ComunicacionEvent& e);
    virtual void cbHabilitarPeticiones(const ComunicacionEvent& e);
    virtual void cbAvisoAccion(const ComunicacionEvent& e);
    virtual void cbPuntos(const ComunicacionEvent& e);
    virtual void cbCantCartasMazo(const ComunicacionEvent& e);
    virtual void cbExponerJuego(const ComunicacionEvent& e);
    virtual void cbColocarCartas(const ComunicacionEvent& e);
    virtual void cbValidate(const ComunicacionEvent& e);
    virtual void cbCantidadCartas(const ComunicacionEvent& e);
    virtual void cbGanador(const ComunicacionEvent& e);
    virtual void cbGanadorAbandono(const ComunicacionEvent& e);
    virtual void cbPerdedores(const ComunicacionEvent& e);
    virtual void cbAvisoConga(const ComunicacionEvent& e);
    virtual void cbRespuestaReenganche(const ComunicacionEvent& e);
    virtual void cbEsperandoReenganche(const ComunicacionEvent& e);
    virtual void cbReenganche(const ComunicacionEvent& e);
    virtual void cbCantidadReenganches(const ComunicacionEvent& e);
    virtual void cbVueltaMazo(const ComunicacionEvent& e);
    virtual void cbMazoAgotadoUltima(const ComunicacionEvent& e);
    virtual void cbAvisoBonusConga(const ComunicacionEvent& e);
    virtual void cbGanadoresOrdenados(const ComunicacionEvent& e);
    virtual void cbPozoApuesta(const ComunicacionEvent& e);

private:
    struct Escucha {
        QLatin1StringView codigo;
        void (CongaDealer::*cb)(const ComunicacionEvent&);
    };
    static constexpr int CANT_ESCUCHAS = 23;
    static const std::array<Escucha, CANT_ESCUCHAS>& escuchas();
};
