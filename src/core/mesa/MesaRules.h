#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class LayoutParticularJuego;
class Mesa;

// One choice of a create-table list: the text shown and the value sent.
struct OpcionMesa {
    QString label;
    QVariant data;
    bool operator==(const OpcionMesa& o) const = default;
};

// The table rules: the choices the create-table form offers, the seat orders of the table frame
// and the switches the common views consult where the game families differ. One instance of the
// family's subclass is registered per running game; every view reads it through instance().
// Subclasses override the members where their family differs; this class holds the common
// defaults.
class MesaRules {
public:
    static constexpr auto NO_REGISTRADAS = "Rules not set";

    MesaRules() = default;
    virtual ~MesaRules();
    MesaRules(const MesaRules&) = delete;
    MesaRules& operator=(const MesaRules&) = delete;

    // The registered rules replace any earlier ones.
    static void registerRules(std::unique_ptr<MesaRules> reglas);
    // Throws std::logic_error("Rules not set") while none are registered.
    static MesaRules& instance();
    static bool registradas();
    // Registers the registered factory's rules product.
    static void registerDefault();
    // Drops the registered rules (tests, shutdown).
    static void reiniciar();

    virtual bool porEquipos() const { return true; }
    virtual double getApuestaBase() const;
    virtual double getApuestaMaxima() const;
    virtual bool limpiarMesaIncompleta() const { return true; }
    virtual void setUp(LayoutParticularJuego* area);
    virtual void tearDown(LayoutParticularJuego* area);
    // The three lists are filled once, by the populate hooks, on the first read of any of them
    // (a constructor cannot reach a subclass's hooks).
    const QList<OpcionMesa>& tipoMesa() const;
    const QList<OpcionMesa>& apuestaMesa() const;
    const QList<double>& minimosApuesta() const;
    virtual bool resetBaza() const { return true; }
    virtual bool penalizarAbandono() const { return true; }
    virtual QString clipMesaMode(const Mesa& mesa) const;
    virtual bool hayParamsParticularesRummy() const { return false; }
    virtual bool hayParamsParticularesConga() const { return false; }
    virtual bool permiteParametro2Cartas() const { return false; }
    virtual bool permiteElegirFlor() const { return false; }
    virtual bool permiteElegirReenganches() const { return false; }
    virtual bool permiteElegirComodines() const { return false; }
    virtual bool only2Mode() const { return false; }
    virtual bool only4Mode() const { return false; }
    virtual bool has2Mode() const { return false; }
    virtual bool has3Mode() const { return false; }
    virtual bool has5Mode() const { return false; }
    virtual bool has6Mode() const { return false; }
    // A language key of the etiquetas section.
    virtual QString etiquetaPuntos() const;
    // Seat orders: entry (offset mod N) is the seat view (1 to 6) of a player `offset` seats after
    // the user at a table of N seats. Made anew on each read.
    virtual QList<int> puesto_fix_6() const { return {1, 4, 6, 2, 5, 3}; }
    virtual QList<int> puesto_fix_5() const { return {1, 3, 6, 5, 4}; }
    virtual QList<int> puesto_fix_4() const { return {1, 3, 2, 4}; }
    virtual QList<int> puesto_fix_3() const { return {1, 3, 4}; }
    virtual QList<int> puesto_fix_2() const { return {1, 2}; }
    virtual bool terminarTodosLosTurnos() const { return true; }
    virtual bool permitirChatEquiposMesa() const { return false; }
    virtual bool permitirMesasIncognito() const { return true; }
    virtual bool mostrarGlobosChat() const { return true; }
    virtual QString textoTipoMesa(const QString& tipo) const;

    // The seat order for N seats (2 to 6), empty for any other count.
    QList<int> puestoFix(int asientos) const;
    // The seat view (1 to 6) that shows the player at `asientoJugador` to the user at
    // `asientoUsuario` at a table of `asientos` seats; 0 when the count or a seat is out of range.
    int puestoEnVista(int asientoJugador, int asientoUsuario, int asientos) const;

protected:
    virtual void populateTipoMesa() {}
    virtual void populateApuestaMesa() {}
    virtual void populateMinimosApuesta();

    // For the populate hooks.
    QList<OpcionMesa>& listaTipoMesa() { return tipoMesa_; }
    QList<OpcionMesa>& listaApuestaMesa() { return apuestaMesa_; }
    QList<double>& listaMinimosApuesta() { return minimosApuesta_; }
    // Appends one table type, or several whose label is the number itself ("1000" for 1000).
    void agregarTipoMesa(const QString& label, const QVariant& data);
    void agregarTiposMesa(std::initializer_list<int> valores);

private:
    void llenarListas() const;

    mutable bool llenas_ = false;
    QList<OpcionMesa> tipoMesa_;
    QList<OpcionMesa> apuestaMesa_;
    QList<double> minimosApuesta_;

    static std::unique_ptr<MesaRules> instancia_;
};
