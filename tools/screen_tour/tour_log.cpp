/*
 * Sends Qt's messages and the app's console lines to one file, flushing after each line. The
 * constructor installs the handler and the sink, and the destructor removes both. A global pointer
 * lets the plain-function handler reach the live object.
 */
#include "tour_log.h"

#include "app/core/console.h"

#include <QtGlobal>
#include <cstdio>

namespace
{
// This is a global because qInstallMessageHandler accepts only a plain function.
TourLog *current = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = qFormatLogMessage(type, context, message);
    current->write(line);
    const bool fromQml = context.file && QByteArray(context.file).endsWith(".qml");
    // Only warnings and worse from .qml files are echoed; debug and info lines go to the file
    // alone.
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        std::fprintf(stderr, "%s\n", qPrintable(line));
}
} // namespace

TourLog::TourLog(const QString &path)
    : m_file(path)
{
    // If the file cannot be opened, the handlers are still installed, and write drops every line.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        std::fprintf(stderr, "Cannot write the log %s: %s\n", qPrintable(path), qPrintable(m_file.errorString()));
    current = this;
    qSetMessagePattern(
        QStringLiteral("%{if-category}%{category}: %{endif}%{message}%{if-warning} (%{file}:%{line})%{endif}"));
    qInstallMessageHandler(handleMessage);
    setConsoleSink([this](const QString &line) { write(line); });
}

TourLog::~TourLog()
{
    setConsoleSink({});
    qInstallMessageHandler(nullptr);
    current = nullptr;
}

void TourLog::write(const QString &line)
{
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8() + '\n');
    m_file.flush();
}
