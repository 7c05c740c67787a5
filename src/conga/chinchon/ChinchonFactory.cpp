/*
 * Supplies the Chinchón table area in place of the Conga one.
 */
#include "conga/chinchon/ChinchonFactory.h"

#include "conga/CongaScene.h"
#include "conga/chinchon/UI/ChinchonLayout.h"

platform::View* ChinchonFactory::nuevoLayoutParticular()
{
    return new ChinchonLayout();
}
