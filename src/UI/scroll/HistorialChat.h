#pragma once

#include <QString>
#include <deque>

// The plain length of each line a chat area shows, oldest first, so that the oldest lines can
// leave once the area holds more than its limit without the whole text being read again. The
// newest line always stays.
class HistorialChat {
public:
    explicit HistorialChat(int maxCaracteres) : max_(maxCaracteres) {}

    // Counts a new line (its markup) and returns how many of the oldest lines must now go.
    int agregar(const QString& markup);
    void vaciar();
    int largo() const { return total_; }
    int lineas() const { return int(lineas_.size()); }
    int maximo() const { return max_; }

private:
    int max_;
    std::deque<int> lineas_;
    int total_ = 0;
};
