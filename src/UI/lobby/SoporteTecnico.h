#pragma once

#include "platform/View.h"

class BotonComun;
class BotonSimple;
class OurTextInput;
namespace platform {
class TextField;
}

// The support form of the installed app: the user's e-mail, subject and message, posted to the
// feedback mail endpoint (the deployment's mailer address, https only; plain http only to a
// loopback address). Only a 2xx reply closes the form; anything else shows "errorEnviar" and
// keeps what was typed. A press while a post is on its way sends nothing.
//
// Parts: "etiquetaEmail", "etiquetaAsunto", "etiquetaConsulta", "inputEmail", "inputAsunto",
// "inputComentario", "botonEnviar", "botonRegreso", "campoError".
class SoporteTecnico : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 460;
    static constexpr double ALTO = 250;
    static constexpr int MINIMO_EMAIL = 5;

    explicit SoporteTecnico(platform::View* parent = nullptr);

    void agregarListeners();
    void sacarListeners();
    void enviar();
    void regresar();

    // The checks of a send in order: the error id of the first that fails, or empty.
    static QString validar(const QString& email, const QString& asunto, const QString& mensaje);
    // The feedback subject line (no line breaks of the user's subject in it).
    static QString subject(const QString& asuntoTipeado);
    bool enviando() const { return enviando_; }

    OurTextInput* inputEmail() const { return email_; }
    OurTextInput* inputAsunto() const { return asunto_; }
    platform::TextField* inputComentario() const { return comentario_; }
    platform::TextField* campoError() const { return error_; }
    BotonComun* botonEnviar() const { return enviar_; }
    BotonSimple* botonRegreso() const { return regreso_; }

private:
    void alResponder(int status, bool ok);

    OurTextInput* email_ = nullptr;
    OurTextInput* asunto_ = nullptr;
    platform::TextField* comentario_ = nullptr;
    platform::TextField* error_ = nullptr;
    BotonComun* enviar_ = nullptr;
    BotonSimple* regreso_ = nullptr;
    bool enviando_ = false;
};
