#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The whole of a file a test wrote or a program left; empty when it cannot be read.
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
