#include "truco/UI/ColumnaPuntos.h"

#include "platform/Services.h"
#include "truco/UI/IndicadorPuntos.h"

#include <algorithm>

using platform::View;

ColumnaPuntos::ColumnaPuntos(int segmentos, const QString& name, View* parent)
    : View(name, parent), segmentos_(std::clamp(segmentos, 1, IndicadorPuntos::MAX_SEGMENTOS))
{
    for (int i = 0; i < TOTAL_CUADROS; ++i) {
        auto* cuadro = new IndicadorPuntos(segmentos_, QStringLiteral("cuadro%1").arg(i + 1), this);
        cuadro->setPos(0, i * IndicadorPuntos::ALTO);
        cuadros_.append(cuadro);
    }
    setMouseEnabled(false);
}

// The draw timer is owned by the column, so it never outlives it.
ColumnaPuntos::~ColumnaPuntos() = default;

void ColumnaPuntos::dibujarPuntos(int total)
{
    // At most one entry per box: a huge total fills the column and stops there.
    entradas_.clear();
    total = std::max(total, 0);
    for (int i = 0; i < total / segmentos_ && entradas_.size() < TOTAL_CUADROS; ++i)
        entradas_.append(segmentos_);
    if (total % segmentos_ != 0 && entradas_.size() < TOTAL_CUADROS)
        entradas_.append(total % segmentos_);

    detener();
    indice_ = ultimoCuadroLleno_;
    // A start past the entries (a lower total after a full column) has nothing to hand.
    if (indice_ < entradas_.size())
        timer_ = platform::Services::scheduler().every(
            INTERVALO_MS, [this] { tick(); }, this);
}

void ColumnaPuntos::tick()
{
    if (indice_ < entradas_.size() && indice_ < TOTAL_CUADROS) {
        const int valor = entradas_[indice_];
        cuadros_[indice_]->setValor(valor);
        if (valor == segmentos_)
            ultimoCuadroLleno_ = indice_;
        ++indice_;
    }
    if (indice_ >= entradas_.size() || indice_ >= TOTAL_CUADROS)
        detener();
}

void ColumnaPuntos::detener()
{
    if (timer_)
        platform::Services::scheduler().cancel(timer_);
    timer_ = 0;
}

void ColumnaPuntos::reset()
{
    for (IndicadorPuntos* c : cuadros_)
        c->reset();
    ultimoCuadroLleno_ = 0;
    indice_ = 0;
    entradas_.clear();
    detener();
}

void ColumnaPuntos::completar()
{
    while (dibujando())
        tick();
    for (IndicadorPuntos* c : cuadros_)
        c->completar();
}

IndicadorPuntos* ColumnaPuntos::cuadro(int n) const
{
    return n >= 1 && n <= cuadros_.size() ? cuadros_[n - 1] : nullptr;
}

bool ColumnaPuntos::dibujando() const
{
    return timer_ != 0 && platform::Services::scheduler().isPending(timer_);
}
