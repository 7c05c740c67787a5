#pragma once

#include <QString>
#include <QUrl>

// Which addresses the client fetches from, and how an address may appear in the debug output.
namespace platform::url {

// 127.0.0.0/8, ::1 and "localhost".
bool isLoopback(const QUrl& url);

// https with a host; plain http only to a loopback address (local stubs of tests and demos);
// qrc: for the client's own packaged files. Everything else (file:, data:, remote http) is refused.
bool allowedForFetch(const QUrl& url);

// A redirect may not leave the policy, and may not step down from https to http.
bool allowedRedirect(const QUrl& from, const QUrl& to);

// scheme://host:port/path, without user info, query or fragment (those may carry tokens).
QString forLog(const QUrl& url);

} // namespace platform::url
