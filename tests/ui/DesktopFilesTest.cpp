/*
 * Reads the desktop entry and the MIME type description from the source tree and checks that they
 * agree: the entry names the same class file type that the XML file declares for *.mkb files.
 * Nothing is installed or started.
 */
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString kDesktopDir = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src/resources/desktop/");

// Cuts each line at its first "=", so a value may hold more of them. Lines without one, such as
// group headings, are left out, and a repeated key keeps its last value. A file that cannot be
// opened gives an empty map, on which the comparisons fail.
QMap<QString, QString> DesktopEntry(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QMap<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// The value of the attribute of every element of that name, in document order.
QStringList Attributes(const QString& path, const QString& element, const QString& attribute)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QStringList values;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            values.append(xml.attributes().value(attribute).toString());
    }
    // The reader also stops at malformed XML, so without this check a list cut short could pass
    // for a full one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return values;
}

} // namespace

TEST(DesktopFiles, TheDesktopEntryStartsTheProgramWithAClassFileOfTheRegisteredType)
{
    const QMap<QString, QString> entry = DesktopEntry(kDesktopDir + "marklow.desktop");
    EXPECT_EQ(entry.value("Type"), QStringLiteral("Application"));
    EXPECT_EQ(entry.value("Exec"), QStringLiteral("marklow %f"));
    EXPECT_EQ(entry.value("Icon"), QStringLiteral("marklow"));
    EXPECT_EQ(entry.value("MimeType"), QStringLiteral("application/x-marklow-class;"));

    const QString types = kDesktopDir + "marklow.xml";
    EXPECT_EQ(Attributes(types, "mime-type", "type"), QStringList{"application/x-marklow-class"});
    EXPECT_EQ(Attributes(types, "glob", "pattern"), QStringList{"*.mkb"});
}
