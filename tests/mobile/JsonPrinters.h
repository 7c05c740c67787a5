#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <ostream>

// JSON objects as their text in test failure messages.
inline void PrintTo(const QJsonObject& o, std::ostream* os)
{
    *os << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}
