#pragma once

#include "platform/UrlOpener.h"

// Opens web addresses, "mailto:" addresses and files with the desktop's own programs.
class DesktopUrlOpener : public UrlOpener
{
public:
    bool Open(const QString& fileOrUrl) override;
};
