#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// Form variables of a POST, in order.
using FormFields = QList<QPair<QString, QString>>;

// application/x-www-form-urlencoded: name=value pairs joined by "&", in the given order. Names and
// values are UTF-8 and percent-encoded except for the unreserved characters A-Z a-z 0-9 - . _ ~
// (a space becomes %20, so "+" always means a literal plus, written %2B).
QByteArray encodeForm(const FormFields& fields);

} // namespace platform
