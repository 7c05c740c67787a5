#pragma once

#include "platform/View.h"

#include <QList>
#include <QVariant>

class BotonSimple;
class OurComboBoxItem;

// A carousel selector: one item at a time between a left and a right arrow; an arrow slides the
// next item in (wrapping around) and raises EVENT_CHANGED at once. A press during a slide cuts
// it short: the incoming slot takes the newer item and starts again from the side.
//
// Parts: "fondo", "mascara" (the window of the sliding items), "botonIzq", "botonDer", and the
// slots item1 (the item on show) and item2 (the next to slide in).
class OurComboBox : public platform::View {
public:
    static constexpr auto EVENT_CHANGED = "OurComboBox:EVENT_CHANGED";
    static constexpr double ANCHO = 125;
    static constexpr double ALTO = 28;

    struct DatosItem {
        QString label;
        QVariant value;
    };

    explicit OurComboBox(const QString& name = {}, platform::View* parent = nullptr);

    void addItemData(const QString& label, const QVariant& value);
    // Binds the arrows (once) and shows item 0 without an event. Call it after adding items.
    void setUp();
    // Shows an existing item at once, without slide or event; any other index is ignored.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selectedIndex_; }
    // Null when the list is empty or the index is beyond it.
    QVariant getSelectedValue() const;
    QString getSelectedLabel() const;
    QVariant getValueAt(int index) const;
    const QList<DatosItem>& lista() const { return listaDatosItems_; }
    // Empties the list; what is on show and the index stay until the owner selects again.
    void removeAll();

    // Scales the slots, the background and the mask; nothing is shown until the next selection.
    void setWidth(double w);
    void setHeight(double h);

    OurComboBoxItem* item1() const { return item1_; }
    OurComboBoxItem* item2() const { return item2_; }
    BotonSimple* botonIzq() const { return botonIzq_; }
    BotonSimple* botonDer() const { return botonDer_; }
    platform::View* fondo() const { return fondo_; }
    platform::View* mascara() const { return mascara_; }

private:
    void mover(int sentido);
    void terminarDeslizamiento();
    void cambiarRoles();
    void dibujar();
    void colocarFlechas();
    double margen() const;

    platform::View* fondo_ = nullptr;
    platform::View* mascara_ = nullptr;
    platform::View* ventana_ = nullptr; // holds the slots, clipped by the mask
    OurComboBoxItem* item1_ = nullptr;
    OurComboBoxItem* item2_ = nullptr;
    BotonSimple* botonIzq_ = nullptr;
    BotonSimple* botonDer_ = nullptr;
    QList<DatosItem> listaDatosItems_;
    int selectedIndex_ = 0;
    QSizeF tam_{ANCHO, ALTO};
    bool enlazado_ = false;
};
