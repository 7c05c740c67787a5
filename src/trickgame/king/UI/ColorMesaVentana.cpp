#include "trickgame/king/UI/ColorMesaVentana.h"

#include "UI/mesa/ArtePaneles.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QPointer>

void pedirColorMesa(platform::View* fondo, const QList<platform::TextField*>& textos)
{
    if (!fondo || !Usuario::configurado())
        return;
    QPointer<platform::View> f = fondo;
    QList<QPointer<platform::TextField>> t(textos.begin(), textos.end());
    Usuario::getMeta(QStringLiteral("mesa"), [f, t](const std::optional<QString>& valor) {
        if (!f || !valor || !f->hasState(*valor))
            return;
        f->gotoState(*valor);
        QList<platform::TextField*> vivos;
        for (const QPointer<platform::TextField>& x : t)
            if (x)
                vivos << x.data();
        ArtePaneles::aplicarColorMesa(f, vivos);
    });
}
