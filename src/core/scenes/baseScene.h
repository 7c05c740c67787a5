#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Juego;

// A controller for one phase of the user's visit, on the running game's scene stack. Every scene
// calls this base's setUp first in its own set-up and this base's tearDown last in its own
// tear-down. A QObject, so that delegate links and delayed calls notice a scene that is gone.
class baseScene : public QObject {
    Q_OBJECT
public:
    ~baseScene() override;

    const QString& type() const { return type_; }
    // The running game while the scene is set up, null otherwise.
    Juego* owner() const;

    virtual void setUp(Juego* owner);
    virtual void tearDown();

protected:
    explicit baseScene(QString type);

private:
    QString type_;
    QPointer<Juego> owner_;
};
