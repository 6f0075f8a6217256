#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

// One page (1-based) of a PDF file rendered by pdftoppm at `dpi` dots per inch, also saved
// under screenshots/ in the build folder of the tests as `name`, to be looked at; a null
// image when the page cannot be rendered.
inline QImage PdfPageImage(const QString& pdf, int page, int dpi, const QString& name)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    process.waitForFinished(30000);
    const QImage image(prefix + QStringLiteral(".png"));
    const QDir shots(QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots"));
    shots.mkpath(QStringLiteral("."));
    image.save(shots.filePath(name));
    return image;
}

// The columns of an image from its first to its last that hold a dark pixel; empty (first
// after last) for a blank image.
inline std::pair<int, int> InkColumns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}
