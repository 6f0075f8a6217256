#pragma once

#include <QJsonObject>
#include <QString>

// How one request reaches the web service and its answer comes back: the operation's name
// and record go out, the service's reply object comes back. A reply that never came is an
// object with one of the client's own codes (WebCodes) and a message saying why.
class WebTransport
{
public:
    virtual ~WebTransport() = default;
    virtual QJsonObject Post(const QString& op, const QJsonObject& record) = 0;
};
