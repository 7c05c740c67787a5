/*
 * Defines the logging categories and can send Qt's messages to a file. The handler serves the
 * whole process, not just these categories, and uses logFile unchecked, so logToFile opens the
 * file before installing it.
 */
#include "platform/Log.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

#include <cstdio>

Q_LOGGING_CATEGORY(lcPlatform, "cardclient.platform")
Q_LOGGING_CATEGORY(lcNet, "cardclient.net")
Q_LOGGING_CATEGORY(lcDealer, "cardclient.dealer")
Q_LOGGING_CATEGORY(lcModel, "cardclient.model")
Q_LOGGING_CATEGORY(lcStart, "cardclient.start")
Q_LOGGING_CATEGORY(lcLang, "cardclient.lang")
Q_LOGGING_CATEGORY(lcUi, "cardclient.ui")
Q_LOGGING_CATEGORY(lcLobby, "cardclient.lobby")
Q_LOGGING_CATEGORY(lcMesa, "cardclient.mesa")
Q_LOGGING_CATEGORY(lcFamily, "cardclient.family")
Q_LOGGING_CATEGORY(lcMobile, "cardclient.mobile")

namespace {
QFile* logFile = nullptr;

void writeToFile(QtMsgType, const QMessageLogContext& ctx, const QString& msg)
{
    const QByteArray line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                            (ctx.category ? ctx.category : "default") + ": " + msg.toUtf8() + '\n';
    logFile->write(line);
    // Flushed after each line, so the last messages before a crash are not left in the buffer.
    logFile->flush();
}
} // namespace

namespace platform {

bool logToFile(const QString& path)
{
    auto* f = new QFile(path);
    if (!f->open(QIODevice::Append | QIODevice::Text)) {
        delete f;
        return false;
    }
    // Reached only once the new file is open, so a failed call leaves earlier logging as it was.
    delete logFile;
    logFile = f;
    qInstallMessageHandler(writeToFile);
    return true;
}

} // namespace platform
