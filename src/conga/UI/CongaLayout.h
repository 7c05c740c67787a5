#pragma once

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/mesa/CountdownSiguienteMano.h"
#include "UI/mesa/PanelGanadoresOrdenados.h"
#include "UI/ventanas/Ventana.h"
#include "conga/CongaScene.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

class CongaBaza;
class DatosCongaLayout;

// The table area of every Conga-family table: the conga hand, the table's options badge and the
// game's own notices (the conga, the closing bonus badges, the re-entry question and messages,
// and Indian Rummy's hand results). The rummy parts of the base stay hidden. The scene links
// itself through congaGameDelegate while it is set up; the hand and the stock reach it that way.
class CongaLayout : public LayoutParticularJuego {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_AVISO_CONGA{19, 30};
    static constexpr QSizeF TAMANO_AVISO_CONGA{370, 380};
    static constexpr int AVISO_CONGA_MS = 3000;
    static constexpr int ESTRELLAS_MS = 800;
    static constexpr int BONUS_SUBIDA_MS = 800;
    static constexpr int BONUS_MS = 4500;
    static constexpr int ESPERANDO_REENGANCHE_MS = 8000;
    static constexpr int RESPUESTA_REENGANCHE_MS = 6000;
    static constexpr QPointF SITIO_COUNTDOWN{72, 362};
    static constexpr double SEPARACION_COUNTDOWN = 8;
    // Message window type of the re-entry question.
    static constexpr int PREGUNTAR_REENGANCHE = 8;

    explicit CongaLayout(platform::View* parent = nullptr);
    ~CongaLayout() override;

    CongaBaza* congaBaza() const;
    DatosCongaLayout* datosConga() const { return datosConga_; }
    CongaScene* congaGameDelegate() const { return congaGameDelegate_; }
    void setCongaGameDelegate(CongaScene* escena) { congaGameDelegate_ = escena; }
    Ventana* ventanaReenganche() const { return ventanaReenganche_; }
    PanelGanadoresOrdenados* ventanaPuntos() const { return ventanaPuntos_; }
    CountdownSiguienteMano* timerMano() const { return timerMano_; }

    void setUp(Mesa* mesa) override;
    void limpiarMesa() override;
    // An open re-entry question goes with the table.
    void tearDown() override;
    void ocultarResultadosMano() override;
    // The base's, and the options badge.
    QList<QRectF> estorbosFranjas(const platform::View* espacio) const override;

    // ---- for the scene ----
    virtual void avisoConga(Jugador* jugador);
    void avisoBonus(Jugador* jugador, int cantidad);
    void avisoReenganche(int puntos, int restantes);
    void avisoEsperandoReenganche();
    void avisoRespuestaReenganche(Jugador* jugador, bool acepto);
    void mostrarPuntaje(int segundos, const QList<Jugador*>& jugadores, const QStringList& puntos,
                        const QList<double>& cambios);
    void ocultarPuntaje(bool conCountdown = true);

    // Where the seat view of a player stands, in the area's coordinates; none without one.
    virtual std::optional<QPointF> sitioPuesto(Jugador* jugador) const;

    // The state of a bonus badge for an amount; empty for an amount that has none.
    static QString estadoBonus(int cantidad);

private:
    void ubicarCountdown(CountdownSiguienteMano* cuenta, const platform::View* panel) const;
    void responderReenganche(Ventana* ventana, const QString& respuesta);

    DatosCongaLayout* datosConga_ = nullptr;
    QPointer<CongaScene> congaGameDelegate_;
    QPointer<Ventana> ventanaReenganche_;
    QPointer<PanelGanadoresOrdenados> ventanaPuntos_;
    QPointer<CountdownSiguienteMano> timerMano_;
};
