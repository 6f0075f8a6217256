/*
 * Maps a ProfileKey to its section, key name and defaults through one constant table. The public
 * methods find the row by the enum's value and share no state that changes, so they may be called
 * in any order. Section and Name put the argument in place of "%1", while the two default methods
 * return the row's value as it stands. A compile-time check ties the table to the enum's order, on
 * which the lookup relies.
 */
#include "platform/ProfileKeys.h"

#include "platform/RowsInKeyOrder.h"

#include <array>
#include <cstddef>

namespace {

// A row carries both an integer and a text default, since the key itself does not say which type
// its setting has.
struct Row {
    ProfileKey key;
    const char* section;
    const char* name;
    int intDefault;
    const char* textDefault;
};

// In the order of ProfileKey.
constexpr std::array kRows = {
    Row {ProfileKey::AttendanceCodes, "Attendance", "AttendanceCodes", 0, ""},
    Row {ProfileKey::BackupFolder, "BackupString", "Path", 0, "0"},
    Row {ProfileKey::StandardComment, "comments", "%1", 0, "0"},
    Row {ProfileKey::CommentsApplyToAll, "comments", "ApplyToAll", 0, ""},
    Row {ProfileKey::LastClassFolder, "Settings", "MRUD", 0, ""},
    Row {ProfileKey::DontAskShortcut, "Preferences", "Don'tShowDialogShortcut", 0, ""},
    Row {ProfileKey::DropWarningShown, "Settings", "DLS", 0, ""},
    Row {ProfileKey::CopyAllStudentInfo, "Copy", "All Student Info", 0, ""},
    Row {ProfileKey::LetterScale, "Grades", "GradeScale", 0, ""},
    Row {ProfileKey::RubricScale, "Grades", "GradeScaleR", 0, ""},
    Row {ProfileKey::GpaThreshold, "GPA", "GPA%1", 0, ""},
    Row {ProfileKey::MissingCountsAsZero, "Version", "HS", 0, ""},
    Row {ProfileKey::GradebookColors, "color", "setting", 1, ""},
    Row {ProfileKey::Colour, "Colors", "%1", 0, ""},
    Row {ProfileKey::WebId, "scty", "webID", 0, ""},
    Row {ProfileKey::DataWebAddress, "Settings", "URL", 0, ""},
    Row {ProfileKey::WebCaFile, "Settings", "WebCA", 0, ""},
    Row {ProfileKey::SchoolName, "scty", "file3", 0, ""},
    Row {ProfileKey::TeacherName, "TeacherName", "Name", 0, ""},
    Row {ProfileKey::PasswordMode, "scty", "file", 30, ""}, // 30: never asked
    Row {ProfileKey::Password, "scty", "file2", 0, ""},
    Row {ProfileKey::RecentFile, "Recent File List", "File%1", 0, ""},
    Row {ProfileKey::ToolbarLayoutVersion, "%1", "Version", -1, ""},
    Row {ProfileKey::ToolbarsLocked, "%1", "Locked", 0, ""},
    Row {ProfileKey::ToolbarBands, "%1", "BandStateInfo", 0, ""},
    Row {ProfileKey::HideSeatScores, "Parameters", "hide_scores", 0, ""},
    Row {ProfileKey::ReportFont, "ReportFont", "%1", 0, "Arial"},
    Row {ProfileKey::ReportCategoryAverages, "Preferences", "Display Report Category Ave", 0, ""},
    Row {ProfileKey::ReportAssignmentAverages, "Preferences", "Display Report Assign Ave", 0, ""},
    Row {ProfileKey::DontAskCustomizeReport, "Preferences", "Don't Display Customize Report Dialog", 0, ""},
    Row {ProfileKey::ReportStudentAverage, "Preferences", "Display Student Ave", 1, ""},
    Row {ProfileKey::ReportLetterGrade, "Preferences", "Display Letter", 1, ""},
    Row {ProfileKey::ReportSaveFolder, "Settings", "Default File", 0, ""},
    Row {ProfileKey::DontOpenSample, "Preferences", "Don't Open Sample", 0, ""},
    Row {ProfileKey::DontShowWelcome, "Preferences", "Don't Show Welcome", 0, ""},
    Row {ProfileKey::DontShowSetupDone, "Preferences", "Don'tShowDialogSetupDone", 0, ""},
    Row {ProfileKey::ReportCardSetting, "ReportCard", "%1", 0, ""},
    Row {ProfileKey::ReportCardPreviousTerms, "Preferences", "Display Report Card Prev Ave", 0, ""},
    Row {ProfileKey::ReportLateIncomplete, "Settings", "displayIncompleteLate", 0, ""},
    Row {ProfileKey::AssignmentInfoItem, "AssignReportInfo", "%1", 1, ""},
    Row {ProfileKey::DisciplineInclude, "Discipline", "%1", 1, ""},
    Row {ProfileKey::ReportMailText, "Mail", "message", 0, ""},
    Row {ProfileKey::ClassFileAddress, "Email", "FileAddrs", 0, ""},
};

// A row swapped or left out in the middle stops the build: without BackupFolder's row,
// StandardComment would sit at index 1 while its value is 2.
static_assert(RowsInKeyOrder(kRows, &Row::key), "the rows follow ProfileKey");

// The key's value is the index, so an enumerator added at the end needs its row too.
const Row& RowOf(ProfileKey key)
{
    return kRows[std::size_t(key)];
}

// QString::arg warns when the text has no marker, so a fixed pattern skips it and ignores the
// argument: "GPA%1" with "3" gives "GPA3", "Path" stays "Path".
QString Filled(const char* pattern, const QString& arg)
{
    QString text = QString::fromLatin1(pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(arg) : text;
}

} // namespace

// For the toolbar rows the argument is the whole section and the name is fixed.
QString ProfileKeys::Section(ProfileKey key, const QString& arg)
{
    return Filled(RowOf(key).section, arg);
}

QString ProfileKeys::Name(ProfileKey key, const QString& arg)
{
    return Filled(RowOf(key).name, arg);
}

// ToolbarLayoutVersion gives -1, so a missing version differs from a stored 0.
int ProfileKeys::IntDefault(ProfileKey key)
{
    return RowOf(key).intDefault;
}

// One text serves a whole family: ReportFont gives "Arial" whichever member is meant, as no
// argument reaches here.
QString ProfileKeys::TextDefault(ProfileKey key)
{
    return QString::fromLatin1(RowOf(key).textDefault);
}
