#pragma once

#include <QByteArray>

class QIODevice;

// The lines of an import file, read from a device one at a time as they are asked for. A
// line ends at CR LF, LF or a CR alone (older spreadsheets end their lines with CR only)
// and keeps its line end; only the file's last line may lack one. The device is read no
// further than the line handed out, so a reader that stops early leaves the rest unread.
class ImportLines
{
public:
    explicit ImportLines(QIODevice& device) : m_device(device) {}

    bool AtEnd() const;
    QByteArray Next();

private:
    QIODevice& m_device;
};
