#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <QStringList>
#include <optional>

class BotonComun;
class BotonCrearMesa;
class CrearMesaParticular;
class Mesa;
class OurComboBox;
class OurSlider;
class OurTextInput;
namespace platform {
class TextField;
}

// The create-table form: name, seats, stake, required level, incognito, privacy with password,
// points type and the family's options, from the table rules and the start settings. It sends
// the create request (message 10 through the dealer) and stores the choices in the preference
// "parametrosCrearMesa" (never the password), which it restores at each opening.
//
// The stake sent always lies between the minimum m and the slider's maximum (a maximum below m is
// m): a drag to the far end, a track click and a typed stake are held to that range.
class CrearMesaGeneral : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 540;
    static constexpr double ALTO = 540;
    static constexpr int MS_RESET_APUESTA = 100;
    static constexpr double TRAMO_CLIC_PISTA = 0.82;
    static constexpr auto MODALIDAD_TRUCO_VE = "truco_ve";
    static constexpr int MAXIMO_TRUCO_VE = 100;

    explicit CrearMesaGeneral(platform::View* parent = nullptr);
    ~CrearMesaGeneral() override;

    // Builds the choices from the rules (once per lobby set-up).
    void cargarValores();
    // The opening's defaults and actions, and the closing's clean-up.
    void agregarListeners();
    void sacarListeners();
    // Restores the stored text; none uses the default record.
    void cargarParametrosGuardados(const std::optional<QString>& guardado);
    void enviarCrearMesa();

    QString puntosTag() const { return puntosTag_; }
    void setPuntosTag(const QString& tag);

    int valorApuesta() const { return valorApuesta_; }
    // The minimum stake m for the selected points type.
    int apuestaMinima() const;
    // The slider's maximum (never below m for the stake).
    double apuestaMaxima() const;
    // The typed stake as the field would take it on leaving.
    void tipearApuesta(const QString& texto);
    void alCambiarPuntos();

    BotonCrearMesa* boton(const QString& nombre) const;
    OurTextInput* inputNombreMesa() const { return inputNombre_; }
    OurTextInput* inputClave() const { return inputClave_; }
    platform::TextField* campoApuesta() const { return campoApuesta_; }
    platform::TextField* campoError() const { return campoError_; }
    OurSlider* slider() const { return slider_; }
    OurComboBox* boxPuntos() const { return boxPuntos_; }
    OurComboBox* boxReenganches() const { return boxReenganches_; }
    CrearMesaParticular* crearMesaParticular() const { return particular_; }
    BotonComun* botonCrear() const { return botonCrear_; }
    BotonComun* botonCancelar() const { return botonCancelar_; }

private:
    void construir();
    void etiquetar();
    QList<BotonCrearMesa*> botonesAsiento() const;
    QList<BotonCrearMesa*> fila2() const;
    QList<BotonCrearMesa*> fila3() const;
    QList<BotonCrearMesa*> niveles() const;
    void enlazarGrupo(const QList<BotonCrearMesa*>& grupo, bool asientos = false);
    void desenlazar(const QList<BotonCrearMesa*>& grupo);
    void alElegirAsiento();
    void elegirPrivada(bool privada);
    int asientosElegidos() const;
    bool mostrarCartas() const;
    // Stake.
    void fijarApuesta(int apuesta);
    void moverCabeza();
    void resetearApuesta();
    void programarReset();
    void alEntrarApuesta();
    void alSalirApuesta();
    void alCambiarTextoApuesta();
    void empezarArrastre();
    void seguirArrastre();
    void terminarArrastre();
    void clicEnPista(const platform::Event& e);
    void enlazarApuesta(bool on);

    platform::TextField* titulo_ = nullptr;
    OurTextInput* inputNombre_ = nullptr;
    OurTextInput* inputClave_ = nullptr;
    platform::TextField* campoApuesta_ = nullptr;
    platform::View* fondoApuesta_ = nullptr;
    OurSlider* slider_ = nullptr;
    OurComboBox* boxPuntos_ = nullptr;
    OurComboBox* boxReenganches_ = nullptr;
    CrearMesaParticular* particular_ = nullptr;
    platform::TextField* campoError_ = nullptr;
    BotonComun* botonCrear_ = nullptr;
    BotonComun* botonCancelar_ = nullptr;
    QString puntosTag_ = QStringLiteral("puntos");
    int valorApuesta_ = 0;
    bool arrastrando_ = false;
    platform::TimerId reset_ = 0;
};
