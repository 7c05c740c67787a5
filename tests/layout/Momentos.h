#pragma once

#include "LayoutCheck.h"
#include "platform/Stage.h"

#include <QString>
#include <QStringList>

// What the layout tests over demo moments and seat counts share.

// The findings at the stage's moment, with the shell's and the frame's paths cut short: "F." for
// "table.main.lobby.mesaLayout.", nothing for "table.main.lobby.".
inline QStringList hallazgosCortos(const platform::Stage& stage)
{
    QStringList r;
    for (QString h : testkit::LayoutCheck(stage).findings())
        r << h.replace(QStringLiteral("table.main.lobby.mesaLayout."), QStringLiteral("F."))
                 .replace(QStringLiteral("table.main.lobby."), QString());
    r.sort();
    return r;
}

// With CARDCLIENT_LAYOUT_SHOTS naming a folder, a checked moment's stage goes there as NAME.png
// and NAME@2x.png (twice the density), for a person to look at.
inline void guardarCaptura(const platform::Stage& stage, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("CARDCLIENT_LAYOUT_SHOTS");
    if (carpeta.isEmpty())
        return;
    stage.savePng(carpeta + "/" + nombre + ".png");
    stage.savePng(carpeta + "/" + nombre + "@2x.png", 1.0, 2.0);
}
