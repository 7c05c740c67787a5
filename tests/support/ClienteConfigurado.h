#pragma once

#include <QVariantMap>

namespace testkit {

// The client's settings as a start with these page parameters leaves them: a deployment with a
// game host and a scrambler key, then the options, the server settings and the user, each from
// the validated parameters. Parameters not given keep the validation's defaults.
void configurarCliente(QVariantMap parametros);

} // namespace testkit
