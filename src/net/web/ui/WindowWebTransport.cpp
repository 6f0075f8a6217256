/*
 * Turns a blocking web request into one that lets the window paint: Post gives the call to the
 * wrapped transport on a worker thread and runs a local event loop until that thread ends.
 */
#include "net/web/ui/WindowWebTransport.h"

#include "net/web/WebCodes.h"
#include "net/web/WebProtocol.h"
#include "net/web/WebSession.h"
#include "platform/ProgramName.h"
#include "shell/MessageBoxPrompt.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

namespace {

constexpr int kShowAfterMs = 400;

} // namespace

WindowWebTransport::WindowWebTransport(std::shared_ptr<WebTransport> inner)
    : m_inner(std::move(inner))
{
}

void WindowWebTransport::Install(WebSession& session)
{
    session.wrapTransport = [](std::shared_ptr<WebTransport> inner) -> std::shared_ptr<WebTransport> {
        return std::make_shared<WindowWebTransport>(std::move(inner));
    };
}

QJsonObject WindowWebTransport::Post(const QString& op, const QJsonObject& record)
{
    QJsonObject reply;
    // The worker writes reply by reference, so Post must not return before wait() has joined the
    // thread.
    std::unique_ptr<QThread> worker(QThread::create([&reply, inner = m_inner, op, record] {
        // An exception that left the thread function would end the program, so it becomes an error
        // reply.
        try {
            reply = inner->Post(op, record);
        } catch (...) {
            reply = WebProtocol::ClientReply(WebCodes::kNoConnection, QStringLiteral("The web client failed."));
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QProgressDialog busy(QStringLiteral("Contacting the web service..."), QString(), 0, 0, MessageBoxPrompt::Owner());
    busy.setWindowTitle(ProgramName::kTitle);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(kShowAfterMs);
    busy.setCancelButton(nullptr);
    worker->start();
    // The finished signal reaches the loop as a queued call, so quit still takes effect if the
    // worker ends just before exec starts.
    if (!worker->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return reply;
}
