#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Renders a widget to a PNG under screenshots/ in the build folder of the tests, to be
// looked at.
inline void Screenshot(QWidget& widget, const QString& name)
{
    const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots"));
    dir.mkpath(QStringLiteral("."));
    widget.grab().save(dir.filePath(name));
}
