#pragma once

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Writes `content` to `name` in `dir` and returns the file's path.
inline QString WriteMailTestFile(const QString& dir, const QString& name, const QByteArray& content)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}
