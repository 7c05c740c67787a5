#pragma once

#include "platform/View.h"

class BotonComun;
class OurComboBox;
class OurTextInput;
namespace platform {
class TextField;
}

// The form that reports a player to the staff: a reason, details and the user's e-mail address,
// posted to the mail endpoint. Its texts are fixed English texts. Editing, sending, sent (the form
// closes itself 3 s later) and failed (a red line; the texts stay for another try).
class VentanaReportar : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 420;
    static constexpr double ALTO = 250;
    static constexpr int CIERRE_MS = 3000;
    static constexpr int MAX_DETALLES = 1000;

    explicit VentanaReportar(platform::View* parent = nullptr);

    void setIDReportado(const QString& id) { id_ = id; }
    void setNombreReportado(const QString& nombre) { nombre_ = nombre; }
    // The subject of the post; the reported name is escaped in its markup.
    QString subject() const;

    void enviar();
    void cancelar();
    bool enviando() const { return enviando_; }

    OurComboBox* comboRazon() const { return razon_; }
    OurTextInput* campoMensaje() const { return mensaje_; }
    OurTextInput* campoMail() const { return mail_; }
    platform::TextField* campoError() const { return error_; }
    BotonComun* botonAceptar() const { return aceptar_; }
    BotonComun* botonCancelar() const { return cancelar_; }

private:
    void estado(const QString& texto, unsigned color);
    void alResponder(bool ok, int status);

    QString id_;
    QString nombre_;
    OurComboBox* razon_ = nullptr;
    OurTextInput* mensaje_ = nullptr;
    OurTextInput* mail_ = nullptr;
    platform::TextField* error_ = nullptr;
    BotonComun* aceptar_ = nullptr;
    BotonComun* cancelar_ = nullptr;
    bool enviando_ = false;
};
