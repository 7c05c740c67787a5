#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The pot of an Ace-Deuce table: its figure and a pile of up to twenty coins that grows with
// the pot counted in table stakes (one coin a stake up to ten, then one every two stakes up to
// thirty). Children "moneda1" to "moneda20" and the figure "campoApuesta".
class MonedasPozo : public platform::View {
    Q_OBJECT
public:
    static constexpr int CANT_MONEDAS = 20;

    explicit MonedasPozo(platform::View* parent = nullptr);

    // The figure takes the text; the coins follow it read as a whole number (none when it is
    // no number).
    void setText(const QString& texto);
    QString text() const;
    // Shows the coins a pot of n holds at the current stake.
    void showCoins(double n);

    // The table stake the coins are counted in; 1 until the table says.
    double bet() const { return bet_; }
    void setBet(double stake) { bet_ = stake; }

    // The stakes at which coin k (1 to 20) shows.
    static int apuestasMoneda(int k);

    platform::View* moneda(int k) const;
    platform::TextField* campoApuesta() const { return campoApuesta_; }

private:
    platform::TextField* campoApuesta_ = nullptr;
    double bet_ = 1;
};
