/*
 * Checks typed texts and answers with the first message that applies, or an empty text. Count
 * reads the same trimmed text as Integer but reports no error, so a check has to come before it.
 */
#include "setup/SetupChecks.h"

namespace {

// The caller has built all the messages by now; their order in the list decides which one the
// teacher sees.
QString FirstOf(std::initializer_list<QString> messages)
{
    for (const QString& message : messages) {
        if (!message.isEmpty())
            return message;
    }
    return {};
}

} // namespace

QString SetupChecks::Integer(const QString& text, int low, int high)
{
    bool ok = false;
    // Spaces around the number are accepted, so " 12 " reads as 12, while an empty text or "12.5"
    // clears ok and gets the message.
    const int value = text.trimmed().toInt(&ok);
    if (ok && value >= low && value <= high)
        return {};
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(low).arg(high);
}

QString SetupChecks::TextLength(const QString& text, int chars)
{
    if (text.size() <= chars)
        return {};
    return QStringLiteral("Enter no more than %1 characters.").arg(chars);
}

int SetupChecks::Count(const QString& text)
{
    // Text that is not a whole number gives 0 here.
    return text.trimmed().toInt();
}

QString SetupChecks::ClassData(const ClassDataForm& form)
{
    return FirstOf({TextLength(form.className, kClassTextChars), TextLength(form.term, kClassTextChars),
        TextLength(form.phone, kClassTextChars), Integer(form.students, 1, kMaxStudents),
        Integer(form.subjects, 1, kMaxSubjects)});
}

QString SetupChecks::Subjects(const std::vector<SubjectSetupRow>& rows)
{
    for (const SubjectSetupRow& row : rows) {
        const QString why = FirstOf({TextLength(row.name, kSubjectNameChars), Integer(row.categories, 1, kMaxCategories)});
        if (!why.isEmpty())
            return why;
    }
    return {};
}

QString SetupChecks::Categories(CategoryPage page, const std::vector<CategorySetupRow>& rows)
{
    // A name of 40 characters passes on the unweighted and standards pages but not on the weighted
    // one.
    const int nameChars = page == CategoryPage::Weighted ? kWeightedCategoryNameChars : kCategoryNameChars;
    for (const CategorySetupRow& row : rows) {
        if (row.name.isEmpty())
            continue;
        const QString why = FirstOf({TextLength(row.name, nameChars), Integer(row.assignments, 1, kMaxAssignments)});
        if (!why.isEmpty())
            return why;
    }
    return {};
}
