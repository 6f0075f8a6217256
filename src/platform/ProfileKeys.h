#pragma once

#include <QString>

// Every setting the program keeps in the profile. Where a setting is one of a family (a
// standard comment, a colour, a recent file) the caller names the member with an argument.
enum class ProfileKey {
    AttendanceCodes,      // the attendance codes, tab-separated
    BackupFolder,         // the backup folder; "0" unset
    StandardComment,      // standard comment arg ("0".."34"); "0" empty
    CommentsApplyToAll,   // 1: the profile's comments replace a class's own on opening
    LastClassFolder,      // the folder of the class opened last
    DontAskShortcut,      // 1: no shortcut to a class file is offered
    DropWarningShown,     // 1: the warning that a category drops every score was shown
    CopyAllStudentInfo,   // 1: the name column's last Copy took whole students, so Paste does
    LetterScale,          // the default letter scale
    RubricScale,          // the default rubric of a standards-based class
    GpaThreshold,         // the least percent of grade point arg ("1".."4"); "" built in
    MissingCountsAsZero,  // 1: missing assignments count as zero, 0: they are excused
    GradebookColors,      // 1: the grid is drawn in the gradebook's colours
    Colour,               // colour arg as 0x00BBGGRR; 0 built in
    WebId,                // the teacher's login at the web service
    DataWebAddress,       // the web service's address the teacher chose (https only)
    WebCaFile,            // a CA file the web client trusts in place of the system's store
    SchoolName,           // the school's name, scrambled
    TeacherName,          // the teacher's name on report headers
    PasswordMode,         // when the start-up password is asked
    Password,             // the start-up password, scrambled
    RecentFile,           // recent file number arg ("1"..)
    ToolbarLayoutVersion, // the version of the toolbar layout in section arg; 1 is read
    ToolbarsLocked,       // 1: the toolbars of section arg are locked
    ToolbarBands,         // the toolbar bands of section arg, one a line
    HideSeatScores,       // 1: the classroom's seats show no scores
    ReportFont,           // the report font's setting arg: font, height, weight, italic, underline, color
    ReportCategoryAverages,   // 1: reports show each category's average
    ReportAssignmentAverages, // 1: reports show each assignment's average
    DontAskCustomizeReport,   // 1: Customize Report is not offered before a report
    ReportStudentAverage,     // 1: reports show the student's average
    ReportLetterGrade,        // 1: reports show the letter grade
    ReportSaveFolder,     // the folder the last report page was saved in
    DontOpenSample,       // 1: the welcome page no longer offers the sample classes
    DontShowWelcome,      // 1: File > New skips the first-run page
    DontShowSetupDone,    // 1: the new-class wizard ends without its closing page
    ReportCardSetting,    // report card #2's setting arg (school texts and display switches)
    ReportCardPreviousTerms, // 1: report card #1 shows the earlier grading periods
    ReportLateIncomplete, // 1: the missing-assignment report adds the late and incomplete ones
    AssignmentInfoItem,   // 1: the assignment information report prints item arg ("ID", "Name", ...)
    DisciplineInclude,    // 1: the discipline referral prints field arg ("IncludeName", ...)
    ReportMailText,       // the text of the mail that carries a student's report
    ClassFileAddress,     // the address the class file was mailed to last
};

// Where each setting lives in the profile and what it reads as when it is missing: the one
// place that knows the profile's sections, keys and defaults, but for the mail server's
// settings, which MailSettings reads and writes by its own table onto its fields.
class ProfileKeys
{
public:
    // The section and key of the setting; "%1" in either stands for the argument.
    static QString Section(ProfileKey key, const QString& arg);
    static QString Name(ProfileKey key, const QString& arg);
    static int IntDefault(ProfileKey key);
    static QString TextDefault(ProfileKey key);
};
