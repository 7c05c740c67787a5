#pragma once

#include "UI/mesa/VistaInformativa.h"
#include "platform/Scheduler.h"

namespace platform {
class TextField;
} // namespace platform

// A speech balloon beside a seat (and the error balloon at the user's place): the text
// ("texto"), the private mark ("etiquetaPrivado") and the background ("fondo"), a bubble of
// ANCHO x ALTO from the balloon's origin with a tail out of one side toward its speaker. Once
// shown it hides itself after 6 s, or at once when pressed, and forgets its text. It only informs:
// the press that hides it goes on to the card or button under it.
class GloboDialogo : public VistaInformativa {
    Q_OBJECT
public:
    static constexpr double ANCHO = 160;
    static constexpr double ALTO = 78;
    // How far the tail reaches out of the bubble.
    static constexpr double COLA = 14;
    // How far the bubble's shadow falls under it.
    static constexpr double SOMBRA = 2;
    // The side of the bubble the tail comes out of.
    enum class Lado { Abajo, Arriba, Izquierda, Derecha };

    explicit GloboDialogo(const QString& name = QStringLiteral("globoDialogo"),
                          platform::View* parent = nullptr);

    // Writes a plain text (what a player typed or one of our labels): a text longer than 55
    // characters is cut to 50 and "..." added, then escaped; a short one gets one or two line
    // breaks in front so it sits in the middle of the balloon.
    void etiquetar(const QString& textoPlano);
    // The private mark and a lighter background, or neither.
    void setPrivado(bool privado);
    // The tail: out of that side, its tip at `punta` (the balloon's coordinates; along the side
    // it is held over the bubble's straight part). A new balloon's tail leaves the bottom near
    // the left corner.
    void setCola(Lado lado, const QPointF& punta);
    Lado ladoCola() const { return lado_; }
    QPointF puntaCola() const { return punta_; }
    // Shows the balloon and (re)starts its 6 s.
    void mostrar();
    void ocultar();
    bool hidePendiente() const;

    // The balloon rule: a balloon that is no chat line always shows, and the error balloon
    // always; a chat line only while the user's own table chat is on and the rules show chat
    // balloons.
    static bool debeMostrarse(bool chat, bool esError, bool chatUsuarioActivo, bool reglasMuestranGlobos);
    // The frame's balloon call on one balloon: by the rule above, with the user's table-chat
    // switch and the rules' chat balloons, it writes, marks and shows the balloon on top of its
    // siblings. Returns whether it showed; no balloon shows nothing.
    static bool mostrarSegunRegla(GloboDialogo* globo, bool esError, const QString& textoPlano, bool chat,
                                  bool privado);
    // The markup etiquetar writes for a plain text.
    static QString markupDe(const QString& textoPlano);

    platform::TextField* texto() const { return texto_; }
    platform::TextField* etiquetaPrivado() const { return etiquetaPrivado_; }
    platform::View* fondo() const { return fondo_; }

protected:
    void alPresionarEncima() override;

private:
    platform::View* fondo_ = nullptr;
    platform::TextField* texto_ = nullptr;
    platform::TextField* etiquetaPrivado_ = nullptr;
    platform::TimerId hide_ = 0;
    Lado lado_ = Lado::Abajo;
    QPointF punta_{16, ALTO + COLA};
};
