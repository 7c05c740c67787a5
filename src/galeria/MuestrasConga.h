#pragma once

#include <initializer_list>
#include <utility>

class CongaBaza;
class CongaLayout;
class Galeria;
class Mesa;
namespace platform {
class View;
}

// The Conga family's views on the gallery sheet: the table area with its hand, stock, pile and
// cut spot, the re-entry question, the notices and badges, and the lobby tile.
class MuestrasConga {
public:
    static void mesa(Galeria& g);

    // For the family's other samples: a table area with its own hand as the set-up leaves it,
    // the hand's cards (value, suit) laid out, and a sample's animations run to their end.
    static CongaLayout* areaNueva(Mesa* mesa);
    static void enMano(CongaBaza* baza, std::initializer_list<std::pair<int, const char*>> lista);
    static void asentar(platform::View* v);

    // The Spanish faces and the conga rules while the samples are made, where no family is
    // registered yet; what it registered goes when it ends.
    class Familia {
    public:
        Familia();
        ~Familia();
        Familia(const Familia&) = delete;
        Familia& operator=(const Familia&) = delete;
        // Whether the factory is this sheet's own (a sample may swap it for another family's).
        bool fabricaPropia() const { return fabricaPropia_; }

    private:
        bool fabricaPropia_;
        bool reglasPropias_;
    };
};
