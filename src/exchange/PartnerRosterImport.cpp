/*
 * Plans a roster import from a file with two marked sections. Plan finds the class section and
 * then the student section, turns the student lines into RosterPlanner records, and lets
 * RosterPlanner match them to the class and place them. What is planned gathers in a local
 * ImportChange, which is returned only when no step has stopped the import.
 */
#include "exchange/PartnerRosterImport.h"

#include "exchange/ExportClass.h"
#include "exchange/ImportPrompt.h"
#include "exchange/RosterPlanner.h"

namespace {

const QStringList kClassColumns = {QStringLiteral("Section Name"), QStringLiteral("Section_id"), QStringLiteral("Period"),
    QStringLiteral("Grading Period")};
// Student picks these names by position, so a change of order here must be matched there.
const QStringList kStudentColumns = {QStringLiteral("Last"), QStringLiteral("First"), QStringLiteral("Student_id"),
    QStringLiteral("Telephone Number"), QStringLiteral("Year in School"), QStringLiteral("Parent Name"),
    QStringLiteral("Parent Address Line 1"), QStringLiteral("Parent Address Line 2"),
    QStringLiteral("Parent Address Line 3"), QStringLiteral("Parent Email Address")};

// One section of the file: the line after its marker names the columns, each one of the
// known names, at least two of them; the lines after that hold the values.
class Section
{
public:
    // The section after the marker; nothing when the marker or a sound column line is
    // missing.
    static std::optional<Section> Find(const ImportRecords& records, std::size_t from, const QString& marker,
        const QStringList& known)
    {
        // The bound leaves room for the column line after the marker; a marker on the last record
        // is not found.
        for (std::size_t i = from; i + 1 < records.size(); ++i) {
            // The marker must be the only field of its record. The first match decides: if its
            // column line is unsound, the search ends instead of trying a later marker.
            if (records[i] != QStringList{marker})
                continue;
            const QStringList& names = records[i + 1];
            if (names.size() < 2)
                return std::nullopt;
            for (const QString& name : names) {
                if (!known.contains(name))
                    return std::nullopt;
            }
            // The values start two records after the marker. This may equal the record count when
            // the file ends with the column line, so callers must check it before indexing.
            return Section{names, i + 2};
        }
        return std::nullopt;
    }

    // The value of the named column in a line; empty when the section lacks the column
    // or the line is too short.
    QString Value(const QStringList& line, const QString& column) const
    {
        // For an unknown column indexOf gives -1, and value() returns an empty string for that as
        // for any index past the end.
        return line.value(m_names.indexOf(column));
    }

    // Tells a missing column from a blank value: without the column the class keeps its text,
    // while a column with an empty value clears it.
    std::optional<QString> Given(const QStringList& line, const QString& column) const
    {
        return m_names.contains(column) ? std::optional<QString>(Value(line, column)) : std::nullopt;
    }

    std::size_t FirstLine() const { return m_firstLine; }

private:
    Section(QStringList names, std::size_t firstLine) : m_names(std::move(names)), m_firstLine(firstLine) {}

    QStringList m_names;
    std::size_t m_firstLine;
};

RosterPlanner::Record Student(const Section& section, const QStringList& line)
{
    auto value = [&](int column) { return section.Value(line, kStudentColumns[column]); };
    RosterPlanner::Record record;
    record.name = RosterPlanner::ComposeName(value(0), value(1));
    record.id = value(2);
    record.phone = value(3);
    record.yearInSchool = value(4);
    record.parentName = value(5);
    record.address = RosterPlanner::ComposeAddress({value(6), value(7), value(8)});
    record.email = value(9);
    return record;
}

} // namespace

const QString PartnerRosterImport::kNotFormatted =
    QStringLiteral("The file you are importing is not correctly formatted.\r\nPlease contact your system administrator.");

ImportPlan PartnerRosterImport::Plan(CGDoc& doc, const ImportRecords& records,
    const ImportOptions&)
{
    const auto classSection = Section::Find(records, 0, QStringLiteral("#Class Header"), kClassColumns);
    // The range test guarantees the class values line that is read further down. With the class
    // marker at record 0, the names are at 1 and the values at 2, so the student marker is looked
    // for from record 3.
    const auto studentSection = classSection && classSection->FirstLine() < records.size()
        ? Section::Find(records, classSection->FirstLine() + 1, QStringLiteral("#Student Header"), kStudentColumns)
        : std::nullopt;
    // A student section is only looked for once the class section is found, so this one test
    // covers both.
    if (!studentSection) {
        ImportPrompt::Of(doc).Warn(kNotFormatted);
        return std::nullopt;
    }
    std::vector<RosterPlanner::Record> students;
    for (std::size_t i = studentSection->FirstLine(); i < records.size(); ++i) {
        const QStringList fields = records[i];
        // One short line refuses the whole roster, though lines with fewer fields than columns are
        // accepted from two fields up; the missing values read as empty.
        if (fields.size() < 2) {
            ImportPrompt::Of(doc).Warn(kNotFormatted);
            return std::nullopt;
        }
        students.push_back(Student(*studentSection, fields));
        if (!RosterPlanner::NameFits(ImportPrompt::Of(doc), *students.back().name, records.Line(i)))
            return std::nullopt;
    }

    ImportChange change;
    const QStringList& values = records[classSection->FirstLine()];
    change.className = classSection->Given(values, kClassColumns[0]);
    change.sectionId = classSection->Given(values, kClassColumns[1]);
    change.period = classSection->Given(values, kClassColumns[2]);
    change.termName = classSection->Given(values, kClassColumns[3]);
    const ExportClass cls = ExportClass::Of(doc, nullptr);
    // ReplaceById gets the change to fill and hands back the records that Place then works on, so
    // the two calls must keep this order.
    students = RosterPlanner::ReplaceById(cls, std::move(students), change);
    // When placing fails the change is dropped whole, including the class texts set above.
    if (!RosterPlanner::Place(cls, students, true, change))
        return std::nullopt;
    return change;
}
