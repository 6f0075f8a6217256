/*
 * Builds an index from each text that may name a student to the rows it names, then looks up the
 * lines of a score file in it. The constructor fills the index through Add, and Rows reads it
 * through the same Key, so both sides ignore case and outer blanks alike. Match sorts the lines by
 * the number of rows found, and ConfirmUnplaced puts the leftovers to the teacher.
 */
#include "exchange/StudentMatcher.h"

#include "exchange/ExportClass.h"
#include "exchange/ExportTexts.h"
#include "exchange/ImportPrompt.h"
#include "model/CGBStudentRecord.h"

StudentMatcher::StudentMatcher(const ExportClass& cls)
{
    for (int row = 0; row < cls.studentRows; ++row) {
        const CGBStudentRecord* student = cls.Student(row);
        if (!student)
            continue;
        // Added before the name is checked, so a row with only an ID number can still be matched.
        Add(student->m_idNumber, row);
        if (student->m_name.isEmpty())
            continue;
        QString barred = student->m_name;
        // The blank after the comma stays: "Lee, Ann" becomes "Lee | Ann".
        barred.replace(QLatin1Char(','), QStringLiteral(" |"));
        Add(student->m_name, row);
        Add(barred, row);
        Add(ExportTexts::HandheldName(*student), row);
    }
}

void StudentMatcher::Add(const QString& text, int row)
{
    const QString key = Key(text);
    if (key.isEmpty())
        return;
    QList<int>& rows = m_rows[key];
    // Rows arrive in ascending order, so a look at the last one is enough to catch a repeat. A
    // name without a comma equals its barred form, and without this check its student would count
    // as several.
    if (rows.isEmpty() || rows.back() != row)
        rows.append(row);
}

QList<int> StudentMatcher::Rows(const QString& text) const
{
    return m_rows.value(Key(text));
}

StudentMatcher::Matches StudentMatcher::Match(const QStringList& keys, const QStringList& lines) const
{
    Matches matches;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QList<int> rows = Rows(keys[i]);
        // The number stored is the position in keys, not a line of the file; a caller that left
        // out leading lines has to add them back.
        if (rows.size() == 1)
            matches.lineOfRow[rows.front()] = std::size_t(i);
        else
            (rows.isEmpty() ? matches.unmatched : matches.several).append(lines.value(i));
    }
    return matches;
}

bool StudentMatcher::ConfirmUnplaced(const ImportPrompt& prompt, const Matches& matches)
{
    if (matches.unmatched.isEmpty() && matches.several.isEmpty())
        return true;
    QString text;
    if (!matches.unmatched.isEmpty())
        text += QStringLiteral("These lines of the file name no student of the class:\r\r")
            + ImportPrompt::Listing(matches.unmatched) + QStringLiteral("\r\r");
    if (!matches.several.isEmpty())
        text += QStringLiteral("These lines of the file name more than one student:\r\r")
            + ImportPrompt::Listing(matches.several) + QStringLiteral("\r\r");
    text += QStringLiteral("Do you want to import the scores of the other students?");
    return prompt.Confirm(text, Prompt::Icon::Warning);
}
