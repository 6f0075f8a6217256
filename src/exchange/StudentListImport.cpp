/*
 * Builds changes of the class list from two kinds of file, a plain list of names and the
 * district's records. Both imports turn lines into RosterPlanner records, stop at the first name
 * that doesn't fit, and leave the choice of rows to RosterPlanner::Place. For the district file,
 * ClassNumbers is meant to run first, so that the numbers chosen from it can come back in the
 * options; District checks them against the same list.
 */
#include "exchange/StudentListImport.h"

#include "exchange/ExportClass.h"
#include "exchange/ImportOptions.h"
#include "exchange/ImportPrompt.h"
#include "exchange/RosterPlanner.h"

namespace {

// District fields, counted from 0.
enum DistrictField {
    kClassNumber = 1,
    kId = 2,
    kName = 3,
    kListYear = 12,
    kParent = 13,
    kParentNote = 14,
    kAddress = 16,
    kListPhone = 19,
};

QString Parent(const QStringList& fields)
{
    const QString note = fields.value(kParentNote);
    // The brackets appear only with a note: parent "Lee" and note "aunt" give "Lee (aunt)".
    return note.isEmpty() ? fields.value(kParent) : fields.value(kParent) + QStringLiteral(" (") + note + QLatin1Char(')');
}

RosterPlanner::Record DistrictStudent(const QStringList& fields)
{
    RosterPlanner::Record record;
    record.id = fields.value(kId);
    record.name = fields.value(kName);
    record.yearInSchool = fields.value(kListYear);
    record.parentName = Parent(fields);
    // Takes fields 16, 17 and 18; a shorter line simply gives fewer parts.
    record.address = RosterPlanner::ComposeAddress(fields.mid(kAddress, 3));
    record.phone = fields.value(kListPhone);
    return record;
}

} // namespace

ImportPlan StudentListImport::Names(CGDoc& doc, const ImportRecords& lines, const ImportOptions&)
{
    const ExportClass cls = ExportClass::Of(doc, nullptr);
    std::vector<RosterPlanner::Record> records;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Quotes go before the trim, so blanks just inside them are removed as well.
        const QString name = lines[i].value(0).remove(QLatin1Char('"')).trimmed();
        if (name.isEmpty())
            continue;
        if (!RosterPlanner::NameFits(ImportPrompt(cls.prompt), name, lines.Line(i)))
            return std::nullopt;
        // Only the name is set; the other fields of the record keep their defaults.
        records.emplace_back();
        records.back().name = name;
    }
    ImportChange change;
    if (RosterPlanner::Place(cls, records, false, change))
        return change;
    const std::size_t space = RosterPlanner::EmptyRows(cls).size();
    // With 30 names and 25 empty rows the message asks for 5 more students. The subtraction is
    // unsigned, so it relies on Place failing only when the names outnumber the rows.
    ImportPrompt(cls.prompt).Warn(QStringLiteral("This list contains more students than you have space for. Please add %1 students "
                                      "to your class.")
                           .arg(records.size() - space));
    return std::nullopt;
}

QStringList StudentListImport::ClassNumbers(const ImportRecords& records)
{
    QStringList numbers;
    for (const QStringList& fields : records) {
        // A line too short for the field counts as having an empty class number, which is listed
        // once like the others.
        const QString number = fields.value(kClassNumber);
        if (!numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

ImportPlan StudentListImport::District(CGDoc& doc, const ImportRecords& records,
    const ImportOptions& options)
{
    const QStringList held = ClassNumbers(records);
    // Every chosen number is checked before a student is read, so one missing number stops the
    // import for the others too.
    for (const QString& number : options.classNumbers) {
        if (!held.contains(number)) {
            ImportPrompt::Of(doc).Warn(QStringLiteral("The file holds no class %1. Nothing was imported.").arg(number));
            return std::nullopt;
        }
    }
    std::vector<RosterPlanner::Record> students;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList fields = records[i];
        // The students of several chosen classes stay in file order and are not grouped by class.
        if (!options.classNumbers.contains(fields.value(kClassNumber)))
            continue;
        students.push_back(DistrictStudent(fields));
        if (!RosterPlanner::NameFits(ImportPrompt::Of(doc), *students.back().name, records.Line(i)))
            return std::nullopt;
    }
    ImportChange change;
    if (!RosterPlanner::Place(ExportClass::Of(doc, nullptr), students, true, change))
        return std::nullopt;
    return change;
}
