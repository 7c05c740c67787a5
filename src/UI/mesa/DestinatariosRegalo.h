#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class BotonInvisible;
class Jugador;

// The choice of a gift's recipient: the recipient buttons over the occupied seats show, and a
// click sends the gift to whoever sits in that seat at the click. A seat emptied meanwhile sends
// nothing. Either way every button hides again and stops listening.
class DestinatariosRegalo : public QObject {
    Q_OBJECT
public:
    // The player seated now in a seat view (2 to 6), or null.
    using Ocupante = std::function<Jugador*(int puesto)>;
    // The frame's request to its scene: the gift and its recipient.
    using Enviar = std::function<void(const QString& regalo, Jugador* destinatario)>;

    // The buttons of seats 2 to 6 (each knows its seat); the frame owns them.
    DestinatariosRegalo(const QList<BotonInvisible*>& botones, Ocupante ocupante, Enviar enviar,
                        QObject* parent = nullptr);

    // Keeps the gift and shows the buttons of the seats someone sits in now.
    void pedirDestinatario(const QString& regalo);
    // Hides every button (set-up, and after a choice).
    void ocultar();
    QString regalo() const { return regalo_; }

private:
    void elegir(BotonInvisible* boton);

    QList<QPointer<BotonInvisible>> botones_;
    Ocupante ocupante_;
    Enviar enviar_;
    QString regalo_;
};
