// The script format of the scripted peer (also served by tools/peer): one step a line, run in
// order. Blank lines and lines that begin with "#" are skipped. TEXT is a message text,
// "code|arg|arg", with the code as the client reads it: the peer writes it behind its prefix.
//
//   wait-connection            wait for the client's next connection
//   expect CODE                wait for a client message with this code, whatever its arguments
//   expect TEXT                wait for a client message with exactly this code and arguments
//   expect-frame TYPE          wait for a client frame of this type (I, R, P, C, E, M)
//   send TEXT                  a numbered message
//   send-exact TEXT            a numbered message whose text goes exactly as written (no prefix)
//   send-b TEXT                an unnumbered message ("B" frame)
//   raw TEXT                   TEXT as one frame, with its zero byte
//   gap [N]                    hold back the next N numbered messages (default 1): a gap
//   repeat                     write the last numbered message again
//   ping                       a ping frame "P###"
//   close                      a close frame "C###"
//   error [TEXT]               an error frame "E###TEXT"
//   drop                       close the connection
//   silent on|off              stop / go on answering identify, resume and ping frames
//   resume accept|new|ignore   how to answer resumes: accept, start a new session, or ignore
//   resume number N            answer resumes naming N as the last client message held
//   pause MS                   wait MS milliseconds of real time

#include "ScriptedPeer.h"

#include <functional>
#include <vector>

namespace testkit {

namespace {

bool number(const QString& text, qint64* out)
{
    bool ok = false;
    *out = text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

bool ScriptedPeer::loadScript(const QString& script, QString* error)
{
    std::vector<std::function<void()>> steps; // nothing is added unless the whole script reads
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        line = line.trimmed();
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString word = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        const QStringList text = rest.split(QLatin1Char('|'));
        qint64 n = 0;
        bool ok = true;

        if (word == QLatin1String("wait-connection")) {
            steps.push_back([this] { waitConnection(); });
        } else if (word == QLatin1String("expect") && !rest.isEmpty()) {
            if (rest.contains(QLatin1Char('|')))
                steps.push_back([this, text] { expect(text.first(), text.mid(1)); });
            else
                steps.push_back([this, rest] { expect(rest); });
        } else if (word == QLatin1String("expect-frame") && !rest.isEmpty()) {
            steps.push_back([this, rest] { expectFrame(rest); });
        } else if (word == QLatin1String("send") && !rest.isEmpty()) {
            steps.push_back([this, text] { send(text.first(), text.mid(1)); });
        } else if (word == QLatin1String("send-exact")) {
            steps.push_back([this, rest] { sendText(rest); });
        } else if (word == QLatin1String("send-b") && !rest.isEmpty()) {
            steps.push_back([this, text] { sendUnnumbered(text.first(), text.mid(1)); });
        } else if (word == QLatin1String("raw")) {
            steps.push_back([this, rest] { sendRaw(rest.toUtf8() + '\0'); });
        } else if (word == QLatin1String("gap")) {
            if (rest.isEmpty())
                n = 1;
            else
                ok = number(rest, &n) && n > 0;
            steps.push_back([this, n] { gap(int(n)); });
        } else if (word == QLatin1String("repeat")) {
            steps.push_back([this] { repeatLast(); });
        } else if (word == QLatin1String("ping")) {
            steps.push_back([this] { pingFrame(); });
        } else if (word == QLatin1String("close")) {
            steps.push_back([this] { closeFrame(); });
        } else if (word == QLatin1String("error")) {
            steps.push_back([this, rest] { errorFrame(rest); });
        } else if (word == QLatin1String("drop")) {
            steps.push_back([this] { drop(); });
        } else if (word == QLatin1String("silent") &&
                   (rest == QLatin1String("on") || rest == QLatin1String("off"))) {
            const bool on = rest == QLatin1String("on");
            steps.push_back([this, on] { silent(on); });
        } else if (word == QLatin1String("resume")) {
            const QStringList parts = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString mode = parts.value(0);
            if (mode == QLatin1String("accept"))
                steps.push_back([this] { resumeWith(Resume::Accept); });
            else if (mode == QLatin1String("new"))
                steps.push_back([this] { resumeWith(Resume::NewSession); });
            else if (mode == QLatin1String("ignore"))
                steps.push_back([this] { resumeWith(Resume::Ignore); });
            else if (mode == QLatin1String("number") && parts.size() == 2 && number(parts[1], &n))
                steps.push_back([this, n] { resumeWith(Resume::Number, n); });
            else
                ok = false;
        } else if (word == QLatin1String("pause")) {
            ok = number(rest, &n) && n >= 0;
            steps.push_back([this, n] { pause(int(n)); });
        } else {
            ok = false;
        }
        if (!ok) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i]);
            return false;
        }
    }
    for (const auto& add : steps)
        add();
    return true;
}

} // namespace testkit
