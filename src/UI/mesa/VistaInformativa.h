#pragma once

#include "platform/View.h"

#include <QPointer>

namespace platform {
class Event;
class Stage;
} // namespace platform

// The kind of the table's views that only inform: speech balloons, notices and the game message.
// Such a view never takes the pointer, so a press at its place lands on what lies under it (a
// card of the hand under a balloon). One that goes away when pressed hears the press through the
// stage, after the view under it has had it.
class VistaInformativa : public platform::View {
    Q_OBJECT
public:
    explicit VistaInformativa(const QString& name = {}, platform::View* parent = nullptr);
    ~VistaInformativa() override;

    // Makes any view one that only informs: it and everything inside it let the pointer through.
    static void soloInforma(platform::View* v);

protected:
    // While on, a press that lands on the shown view calls alPresionarEncima; off while not on a
    // stage.
    void escucharPresionesEncima(bool on);
    bool escuchaPresiones() const { return !escenario_.isNull(); }
    virtual void alPresionarEncima() {}

private:
    void alPresionarEscenario(const platform::Event& e);

    QPointer<platform::Stage> escenario_;
};
