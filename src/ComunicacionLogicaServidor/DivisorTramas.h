#pragma once

#include "ComunicacionLogicaServidor/LimitesEnlace.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Cuts the socket's byte stream into frames at every zero byte. A frame longer than the limit,
// terminated or not, stops the splitter for good (excedido): the stream can no longer be trusted
// and the link reconnects. Bytes already searched are not searched again, so a large frame that
// arrives in many pieces costs one pass.
class DivisorTramas {
public:
    explicit DivisorTramas(qsizetype maximo = LimitesEnlace::MAX_TRAMA_BYTES);

    void agregar(QByteArrayView datos);
    // The next complete frame, without its zero byte; nullopt when none is complete (or excedido).
    std::optional<QByteArray> siguiente();
    bool excedido() const { return excedido_; }
    // Drops everything, also the excedido state (a new connection).
    void limpiar();
    qsizetype pendientes() const { return buffer_.size() - inicio_; }

    qsizetype capacidad() const { return buffer_.capacity(); }

    // Room kept between frames; beyond it the buffer gives memory back.
    static constexpr qsizetype CAPACIDAD_RETENIDA = 256 * 1024;
    // A socket read this large starts a large frame.
    static constexpr qsizetype LECTURA_GRANDE = 64 * 1024;

private:
    void compactar();

    QByteArray buffer_;
    qsizetype inicio_ = 0;    // start of the first unreturned frame
    qsizetype escaneado_ = 0; // no zero byte before this position, from inicio_ on
    qsizetype maximo_;
    // The length of the large frame just handed over whole: the next frame's buffer starts that
    // big once, so a list that comes again does not grow it piece by piece.
    qsizetype ultimaGrande_ = 0;
    bool excedido_ = false;
};
