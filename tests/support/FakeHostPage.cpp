/*
 * Logs a call before looking up its answer; a function with no answer set returns a null string.
 */
#include "FakeHostPage.h"

namespace testkit {

QStringList FakeHostPage::functions() const
{
    QStringList out;
    for (const auto& c : calls_)
        out.append(c.function);
    return out;
}

QString FakeHostPage::call(const QString& function, const QStringList& args)
{
    calls_.append(Call{function, args});
    return answers_.value(function);
}

} // namespace testkit
