/*
 * Captures one logging category by putting a message handler and a category filter in front of
 * Qt's current ones, and puts both back on destruction. Both hooks are plain functions, so they
 * reach the recorder through file-level variables, which allows one recorder at a time.
 */
#include "MobileFixture.h"

namespace {
RegistroMovil* g_activo = nullptr;
QLoggingCategory::CategoryFilter g_filtroAnterior = nullptr;
constexpr auto CATEGORIA = "cardclient.mobile";

void recoger(QtMsgType, const QMessageLogContext& contexto, const QString& mensaje)
{
    // Messages of other categories are dropped, not passed on, while a recorder lives.
    if (g_activo && contexto.category && qstrcmp(contexto.category, CATEGORIA) == 0)
        g_activo->lineas << mensaje;
}

// The debug lines of the category are on while a log is collected, whatever the test run's rules.
void filtrar(QLoggingCategory* categoria)
{
    // The earlier filter runs first so that its rules hold for the other categories; the line
    // below then overrides it for this one.
    if (g_filtroAnterior)
        g_filtroAnterior(categoria);
    if (qstrcmp(categoria->categoryName(), CATEGORIA) == 0)
        categoria->setEnabled(QtDebugMsg, true);
}
} // namespace

RegistroMovil::RegistroMovil()
{
    g_activo = this;
    anterior_ = qInstallMessageHandler(recoger);
    g_filtroAnterior = QLoggingCategory::installFilter(filtrar);
}

RegistroMovil::~RegistroMovil()
{
    // The filter is restored before its saved pointer is cleared, and the recorder is unset only
    // after the message handler no longer leads here.
    QLoggingCategory::installFilter(g_filtroAnterior);
    g_filtroAnterior = nullptr;
    qInstallMessageHandler(anterior_);
    g_activo = nullptr;
}

bool RegistroMovil::contiene(const QString& texto) const
{
    for (const QString& l : lineas)
        if (l.contains(texto))
            return true;
    return false;
}
