/*
 * Turns the records of a file with a heading line into one change of the class list. Plan maps the
 * headings to slots of a fixed array, has unknown ones accepted or refused, and builds a roster
 * record from each later line. The records then go through RosterPlanner twice, first to replace
 * students by ID number and then to place those that are left. The change is handed back only at
 * the end, so a refusal or a name that doesn't fit drops the whole import and not just one line.
 */
#include "exchange/StudentInfoImport.h"

#include "exchange/ExportClass.h"
#include "exchange/ImportOptions.h"
#include "exchange/ImportPrompt.h"
#include "exchange/RosterPlanner.h"

#include <array>

namespace {

// The values index both Values and kColumns, so the two orders must stay the same; a new column
// needs an entry at the same place in each, before kColumnCount.
enum Column {
    kStudentName,
    kStudentId,
    kFirstName,
    kLastName,
    kPhone,
    kYear,
    kParentName,
    kStreet,
    kCity,
    kState,
    kZip,
    kEmail1,
    kEmail2,
    kColumnCount
};

const QString kUnknownHeadersTitle = QStringLiteral("Import Student Information");

QString UnknownHeadersText(const QStringList& unknown)
{
    return QStringLiteral("Marklow has detected the following headers which it doesn't recognize:\r\r") + unknown.join(QStringLiteral(", "))
        + QStringLiteral("\r\rMarklow can import student information with the following headers:\r\rstudent_name, first_name, "
                         "last_name,  student_id, phone_number, year_in_school, parent_name, address_street, address_city, "
                         "address_state, address_zip, email_address1, email_address2\r\r"
                         "Continue importing?");
}

// The value of each known column in a line; empty for a column the file lacks or the
// line is too short for.
using Values = std::array<QString, kColumnCount>;

RosterPlanner::Record Student(const Values& v)
{
    RosterPlanner::Record record;
    record.id = v[kStudentId];
    // A full name wins over the separate parts, which are composed only when student_name is empty
    // or absent.
    record.name = v[kStudentName].isEmpty() ? RosterPlanner::ComposeName(v[kLastName], v[kFirstName]) : v[kStudentName];
    record.phone = v[kPhone];
    record.yearInSchool = v[kYear];
    record.parentName = v[kParentName];
    // The trim removes the joining blank when one part is missing: a state "OH" without a zip
    // gives "OH", and neither gives an empty text.
    const QString stateZip = QStringList{v[kState], v[kZip]}.join(QLatin1Char(' ')).trimmed();
    record.address = RosterPlanner::ComposeAddress({v[kStreet], v[kCity], stateZip});
    record.email = v[kEmail1];
    record.email2 = v[kEmail2];
    return record;
}

bool AcceptUnknown(const ImportPrompt& prompt, const QStringList& unknown, const ImportOptions& options)
{
    // A callback in the options answers in place of the plain message below.
    if (options.acceptUnknownColumns)
        return options.acceptUnknownColumns(unknown);
    return prompt.Ask(UnknownHeadersText(unknown), Prompt::Icon::Warning, Prompt::Buttons::OkCancel,
               kUnknownHeadersTitle)
        == Prompt::Answer::Ok;
}

} // namespace

const QStringList StudentInfoImport::kColumns = {
    QStringLiteral("student_name"), QStringLiteral("student_id"), QStringLiteral("first_name"),
    QStringLiteral("last_name"), QStringLiteral("phone_number"), QStringLiteral("year_in_school"),
    QStringLiteral("parent_name"), QStringLiteral("address_street"), QStringLiteral("address_city"),
    QStringLiteral("address_state"), QStringLiteral("address_zip"), QStringLiteral("email_address1"),
    QStringLiteral("email_address2"),
};

ImportPlan StudentInfoImport::Plan(CGDoc& doc, const ImportRecords& records,
    const ImportOptions& options)
{
    ImportChange change;
    // A file without records gives an empty change, which is a result, unlike the nothing returned
    // when the import is stopped.
    if (records.empty())
        return change;
    // The known column each field of a line goes to; -1 for an unknown one. A column
    // without a name (a heading line ending in a comma) is ignored without a question.
    std::vector<int> columnOf;
    QStringList unknown;
    for (const QString& name : records.front()) {
        const QString key = name.trimmed().toLower();
        // The position in kColumns is also the Column value: " Student_ID" is trimmed and lowered
        // to "student_id", found at 1, which is kStudentId.
        columnOf.push_back(int(kColumns.indexOf(key)));
        if (columnOf.back() < 0 && !key.isEmpty())
            unknown.append(name.trimmed());
    }
    if (!unknown.isEmpty() && !AcceptUnknown(ImportPrompt::Of(doc), unknown, options))
        return std::nullopt;

    std::vector<RosterPlanner::Record> students;
    // Record 0 holds the headings, so the students begin at 1.
    for (std::size_t line = 1; line < records.size(); ++line) {
        const QStringList fields = records[line];
        Values values;
        for (std::size_t i = 0; i < columnOf.size(); ++i) {
            // When two headings name the same column, the field further right overwrites the
            // earlier one, even with an empty value.
            if (columnOf[i] >= 0)
                values[std::size_t(columnOf[i])] = fields.value(qsizetype(i)).trimmed();
        }
        students.push_back(Student(values));
        if (!RosterPlanner::NameFits(ImportPrompt::Of(doc), *students.back().name, records.Line(line)))
            return std::nullopt;
    }
    const ExportClass cls = ExportClass::Of(doc, nullptr);
    // Must run before Place: it takes the whole list and gives back the records that Place still
    // has to handle, while both write into the same change.
    students = RosterPlanner::ReplaceById(cls, std::move(students), change);
    if (!RosterPlanner::Place(cls, students, true, change))
        return std::nullopt;
    return change;
}
