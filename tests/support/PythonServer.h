#pragma once

#include <QProcess>
#include <QStringList>

// A test server written in Python, started with its arguments; it prints "PORT n" once it
// listens on a free loopback port. Stopped when this ends.
class PythonServer
{
public:
    // `what` names the server in a failure.
    PythonServer(const QStringList& arguments, const char* what);
    ~PythonServer();
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;

    int Port() const { return m_port; }
    // Writes a line to the server's stdin and returns the line it answers on stdout; empty
    // when no line came within 20 seconds.
    QByteArray Ask(const QByteArray& line);

private:
    QProcess m_process;
    int m_port = 0;
};
