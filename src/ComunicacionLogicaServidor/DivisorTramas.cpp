#include "ComunicacionLogicaServidor/DivisorTramas.h"

#include <algorithm>

DivisorTramas::DivisorTramas(qsizetype maximo) : maximo_(maximo) {}

void DivisorTramas::agregar(QByteArrayView datos)
{
    if (excedido_)
        return;
    // A large read on an empty buffer is the start of a large frame: room for one as large as the
    // last, so it is not grown (and copied) piece by piece. A small message gets no such room.
    if (buffer_.isEmpty() && datos.size() >= LECTURA_GRANDE && ultimaGrande_ > datos.size()) {
        buffer_.reserve(std::min(ultimaGrande_, maximo_) + 1);
        ultimaGrande_ = 0;
    }
    buffer_.append(datos);
}

std::optional<QByteArray> DivisorTramas::siguiente()
{
    if (excedido_)
        return std::nullopt;
    const qsizetype cero = buffer_.indexOf('\0', qMax(inicio_, escaneado_));
    if (cero < 0) {
        escaneado_ = buffer_.size();
        if (pendientes() > maximo_) {
            excedido_ = true;
            buffer_.clear();
            inicio_ = escaneado_ = 0;
        } else {
            compactar();
        }
        return std::nullopt;
    }
    if (cero - inicio_ > maximo_) {
        excedido_ = true;
        buffer_.clear();
        inicio_ = escaneado_ = 0;
        return std::nullopt;
    }
    if (inicio_ == 0 && cero == buffer_.size() - 1) {
        // The frame is all there is, as a large one mostly is: it is handed over, not copied.
        QByteArray trama = std::move(buffer_);
        trama.truncate(cero);
        if (cero >= LECTURA_GRANDE)
            ultimaGrande_ = cero;
        buffer_ = QByteArray();
        inicio_ = escaneado_ = 0;
        return trama;
    }
    QByteArray trama = buffer_.sliced(inicio_, cero - inicio_);
    inicio_ = escaneado_ = cero + 1;
    return trama;
}

void DivisorTramas::limpiar()
{
    buffer_.clear();
    inicio_ = escaneado_ = 0;
    ultimaGrande_ = 0;
    excedido_ = false;
}

void DivisorTramas::compactar()
{
    if (inicio_ == 0)
        return;
    buffer_.remove(0, inicio_);
    escaneado_ -= inicio_;
    inicio_ = 0;
    // The room a large frame needed is given back once it has gone, so one burst does not hold
    // megabytes for the rest of the connection.
    if (buffer_.capacity() > CAPACIDAD_RETENIDA && buffer_.size() < CAPACIDAD_RETENIDA / 2)
        buffer_.squeeze();
}
