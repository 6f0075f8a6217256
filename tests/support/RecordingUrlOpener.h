#pragma once

#include "platform/UrlOpener.h"

#include <QStringList>

// Records what would be opened in the browser; opens only when told it can.
class RecordingUrlOpener : public UrlOpener
{
public:
    bool Open(const QString& fileOrUrl) override
    {
        opened.append(fileOrUrl);
        return succeeds;
    }
    QStringList opened;
    bool succeeds = true;
};
