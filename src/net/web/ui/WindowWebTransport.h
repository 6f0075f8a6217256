#pragma once

#include "net/web/WebTransport.h"

#include <memory>

class WebSession;

// Runs each request of a web command on a worker thread while the window goes on drawing,
// with a busy progress window (shown once a request takes longer than a moment) that keeps
// the teacher from starting other commands meanwhile. The request's own time limits end
// the wait; nothing it throws reaches the window.
class WindowWebTransport : public WebTransport
{
public:
    explicit WindowWebTransport(std::shared_ptr<WebTransport> inner);

    QJsonObject Post(const QString& op, const QJsonObject& record) override;

    // Makes every CWebPost of the session's commands run through this (its wrapTransport).
    static void Install(WebSession& session);

private:
    std::shared_ptr<WebTransport> m_inner;
};
