/*
 * Runs a Python script as a child process and talks to it in lines: the constructor waits for the
 * port line, Ask exchanges one line for another, and the destructor ends the process.
 */
#include "support/PythonServer.h"

#include <gtest/gtest.h>

PythonServer::PythonServer(const QStringList& arguments, const char* what)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    QByteArray line;
    // A line may arrive in pieces, so they are joined until the newline comes or a wait of 10
    // seconds brings nothing.
    while (!line.endsWith('\n') && m_process.waitForReadyRead(10000))
        line += m_process.readLine();
    // "PORT 4025" gives 4025; any other text gives 0, which is reported as a failure.
    m_port = line.startsWith("PORT ") ? line.mid(5).trimmed().toInt() : 0;
    if (m_port == 0)
        ADD_FAILURE() << what << " did not start: " << line.constData();
}

QByteArray PythonServer::Ask(const QByteArray& line)
{
    m_process.write(line + '\n');
    QByteArray answer;
    while (!answer.endsWith('\n') && (m_process.canReadLine() || m_process.waitForReadyRead(20000)))
        answer += m_process.readLine();
    return answer;
}

PythonServer::~PythonServer()
{
    m_process.terminate();
    // A server that has not ended 3 seconds after being asked to is killed.
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(3000);
}
