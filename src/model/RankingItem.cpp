/*
 * Keeps the picture address as stored and appends the size query at each read.
 */
#include "model/RankingItem.h"

#include "model/DireccionSegura.h"

QString RankingItem::foto() const
{
    return foto_ + QStringLiteral("?type=square&redirect=true&height=50&width=50");
}

void RankingItem::setFoto(const QString& direccion)
{
    foto_ = DireccionSegura::de(direccion);
}
