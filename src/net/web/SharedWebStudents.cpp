/*
 * Walks the class once and records, by row, a refusal text for a student whose web ID and name
 * repeat those of an earlier row; other rows keep an empty text. The constructor does the work, so
 * the texts match the class as it stood then.
 */
#include "net/web/SharedWebStudents.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"

#include <QSet>

SharedWebStudents::SharedWebStudents(CGDoc& doc)
    : m_refusals(doc.m_students.size())
{
    QSet<QString> keys;
    for (std::size_t row = 0; row < doc.m_students.size(); ++row) {
        CGBStudentRecord* student = doc.m_students[row].get();
        if (!student)
            continue;
        const QString webId = student->GetWebId();
        const QString name = NameFirstLast(student->NameUnmarked());
        // A line break stands in no web ID nor name, so the key names one pair only.
        const QString key = webId + QLatin1Char('\n') + name;
        // With web ID 7 and name Ann Lee in rows 0 and 2, row 0 stores the key and stays clear,
        // while row 2 gets the refusal.
        if (!keys.contains(key)) {
            keys.insert(key);
            continue;
        }
        m_refusals[row] = QStringLiteral("%1 has the same name and web ID (%2) as another student of the class: the web "
                                         "service keeps one page for both. Give one of them a web ID of their own.")
                              .arg(name, webId);
    }
}

QString SharedWebStudents::Refusal(std::size_t row) const
{
    return row < m_refusals.size() ? m_refusals[row] : QString();
}
