#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <mutex>
#include <thread>
#include <vector>

// A server on a free port of 127.0.0.1 that plays a fixed script to one client: sends
// bytes, reads command lines or message data (recording them), pauses, closes. When the
// script ends it answers QUIT with 221 and records whatever else arrives. Every wait
// gives up after a few seconds, so a test never hangs on it.
class ScriptedSmtpServer
{
public:
    ScriptedSmtpServer();
    ~ScriptedSmtpServer();

    ScriptedSmtpServer& Send(const QByteArray& bytes);
    ScriptedSmtpServer& ReadLine();
    // Reads message data up to and including the line with a single period.
    ScriptedSmtpServer& ReadData();
    ScriptedSmtpServer& Pause(int milliseconds);
    ScriptedSmtpServer& Close();
    // Reads a command and answers it: the common step of a script.
    ScriptedSmtpServer& Reply(const QByteArray& reply) { return ReadLine().Send(reply); }

    // Starts serving the script on its own thread.
    void Start();
    // Waits for the script (and the client) to finish; the lines received, each without
    // its CR LF, message data as one entry.
    QByteArrayList Received();
    int Port() const { return m_port; }

private:
    struct Step {
        enum Kind { SendBytes, ReadLine, ReadData, Pause, Close } kind;
        QByteArray bytes;
        int milliseconds = 0;
    };

    void Run();
    bool ReadUntil(const QByteArray& end, QByteArray& out);
    void Record(QByteArray entry);

    int m_listener = -1;
    int m_client = -1;
    int m_port = 0;
    std::vector<Step> m_steps;
    QByteArray m_buffer;
    std::thread m_thread;
    std::mutex m_mutex;
    QByteArrayList m_received;
};
