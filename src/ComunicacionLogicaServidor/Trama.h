#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

// One frame of the server protocol: a UTF-8 text whose fields are separated by "#", the frame type
// (one capital letter) first. Only the first four fields are ever read, so a frame full of "#"
// costs no more than any other. The fields are found in the bytes as they arrived; the payload
// (field 3) is handed on as bytes and made a text only when someone asks for it as one.
class Trama {
public:
    static constexpr int CAMPOS_LEIDOS = 4;

    explicit Trama(const QByteArray& bytes);

    QStringView tipo() const { return campo(0); }
    // Field i counted from 0; empty when the frame has fewer fields.
    QStringView campo(int i) const;
    // The bytes of field i; empty when the frame has fewer fields.
    QByteArrayView bytes(int i) const;
    bool tieneCampo(int i) const { return i < cantidad_; }

    // A number field read from its leading digits, with an optional sign; a text that is not a
    // number counts as 0. Saturates far above any real sequence number instead of overflowing.
    static qint64 numero(QStringView texto);

    // Frames the client writes, each with its terminating zero byte.
    static QByteArray datos(qint64 numero, const QString& payload);
    static QByteArray control(char tipo);
    static QByteArray reanudacion(const QString& identificador, qint64 ultimoRecibido);
    static QByteArray error(const QString& texto);

private:
    struct Campo {
        qsizetype desde = 0;
        qsizetype largo = 0;
    };
    QByteArray bytes_;
    std::array<Campo, CAMPOS_LEIDOS> campos_{};
    int cantidad_ = 0;
    // The fields as texts, made when first asked for.
    mutable std::array<std::optional<QString>, CAMPOS_LEIDOS> textos_;
};
