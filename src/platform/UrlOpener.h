#pragma once

#include <QString>

// Opens a file or web address in the user's browser; the UI implements it on the
// desktop services, tests record the request.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const QString& fileOrUrl) = 0;
};
