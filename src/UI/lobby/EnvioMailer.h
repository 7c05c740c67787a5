#pragma once

#include <QUrl>
#include <optional>

// The mail endpoint the lobby's forms (feedback, player reports) post to: the configured mailer
// when it is https with a host, or plain http to this machine; none otherwise.
namespace EnvioMailer {
std::optional<QUrl> direccion();
// A 2xx answer that arrived whole.
bool exito(bool ok, int status);
} // namespace EnvioMailer
