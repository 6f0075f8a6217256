/*
 * Proposes file names by joining texts of the class with fixed endings and then filtering the
 * result. Most names go through Clean, which keeps them readable; the handheld and label names go
 * through Short, which also squeezes them. A missing subject, category or student adds an empty
 * text, so a name always comes back.
 */
#include "exchange/ExportFileNames.h"

#include "exchange/ExportClass.h"
#include "exchange/ExportTexts.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"

namespace {

constexpr qsizetype kShortNameLength = 30;

QString Without(QString name, QLatin1StringView characters)
{
    name.removeIf([characters](QChar c) { return characters.contains(c); });
    return name;
}

QString ShortPart(const QString& part)
{
    // Only lower-case vowels go, so "Algebra One" becomes "Algbr_On".
    return Without(part, QLatin1StringView(":/*?\\\"aeiou")).replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString SubjectName(const ExportClass& cls)
{
    return cls.currentSubject ? cls.currentSubject->m_name : QString();
}

QString CategoryName(const ExportClass& cls, int k)
{
    // Category 0 is the subject's summary, so numbering starts at 1 here; 0 or less gives an empty
    // name without a lookup.
    const CGBCategory* category = cls.currentSubject && k >= 1 ? cls.currentSubject->Category(k) : nullptr;
    return category ? category->m_name : QString();
}

} // namespace

QString ExportFileNames::Clean(const QString& name)
{
    return Without(name, QLatin1StringView(":/\\\"<>"));
}

QString ExportFileNames::Short(const QString& first, const QString& second)
{
    QString head = ShortPart(first);
    const QString tail = ShortPart(second);
    // The total decides whether to cut, but only the head is cut, so the tail keeps its file
    // extension. A head of 40 and a tail of 12 give 42 characters, while a head of 25 with the
    // same tail stays whole at 37.
    if (head.size() + tail.size() > kShortNameLength)
        head.truncate(kShortNameLength);
    return head + tail;
}

QString ExportFileNames::Summary(const ExportClass& cls)
{
    return Clean(cls.className + QStringLiteral("  ") + SubjectName(cls) + QStringLiteral("  Summary.csv"));
}

QString ExportFileNames::Category(const ExportClass& cls, int category)
{
    return Clean(cls.className + QLatin1Char(' ') + SubjectName(cls) + QLatin1Char(' ') + CategoryName(cls, category)
        + QStringLiteral(".csv"));
}

QString ExportFileNames::Roster(const ExportClass& cls)
{
    return Clean(cls.className + QStringLiteral(" Student Information.csv"));
}

QString ExportFileNames::HandheldStudentList(const ExportClass& cls)
{
    // The fixed ending is shortened like the rest and comes out as "-ClssLst.csv".
    return Short(cls.className, QStringLiteral("-ClassList.csv"));
}

QString ExportFileNames::HandheldAssignments(const ExportClass& cls, int category)
{
    return Short(cls.className, QLatin1Char('-') + CategoryName(cls, category) + QStringLiteral(".csv"));
}

QString ExportFileNames::MailingLabels(const ExportClass& cls)
{
    // The period leads the name and counts towards the head's 30 characters; the ending becomes
    // "-Mlng_Lbls.csv".
    return Short(cls.period + QLatin1Char('_') + cls.className, QStringLiteral("-Mailing_Labels.csv"));
}

QString ExportFileNames::PartnerClassSummary(const ExportClass& cls)
{
    return Clean(cls.className + QLatin1Char(' ') + cls.sectionId + QLatin1Char(' ') + cls.termName + QStringLiteral(" .csv"));
}

QString ExportFileNames::PartnerStudentSummary(const ExportClass& cls, int row)
{
    const CGBStudentRecord* student = cls.Student(row);
    const QString id = student ? student->m_idNumber : QString();
    return Clean(cls.className + QLatin1Char(' ') + id + QLatin1Char(' ') + cls.termName + QStringLiteral(" .csv"));
}

QString ExportFileNames::DailyAttendance(const ExportClass& cls, const QString& teacherName, const QString& longDate)
{
    // The date loses its comma but keeps its blanks, as in "December 09 2026.csv" at the end of
    // the name.
    return Clean(teacherName + QLatin1Char('_') + cls.period + QLatin1Char('_') + ExportTexts::WithoutCommas(longDate)
        + QStringLiteral(".csv"));
}
