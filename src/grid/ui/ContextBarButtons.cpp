/*
 * Builds the table of context bars, giving for each its index, its template id and its buttons in
 * order. Bars that resemble one another are derived from shared lists: Without drops buttons by
 * caption and Join appends others, so a change to StudentReportButtons reaches the report card,
 * cutoff, missing work and student card bars as well. The table is made on the first request and
 * kept from then on.
 */
#include "grid/ui/ContextBarButtons.h"

#include "resources/CommandTable.h"

namespace {

enum : int {
    IDC_DISPLAY_TERMS = 1126,
};

using Buttons = std::vector<ContextBarButtonDef>;

// The first list is taken by value and extended, so a shared list passed in stays as it was; the
// added buttons come last on the bar.
Buttons Join(Buttons a, const Buttons& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Drops the buttons whose whole caption equals one of those given, including case and any line
// break. A caption that matches nothing is passed over silently, so renaming a button means
// renaming it in the calls that leave it out, or it reappears on those bars.
Buttons Without(Buttons buttons, std::initializer_list<const char*> captions)
{
    for (const char* caption : captions)
        std::erase_if(
            buttons, [caption](const ContextBarButtonDef& b) { return b.caption == QLatin1String(caption); });
    return buttons;
}

// The base list of nine buttons from which other bars are derived. Its captions serve as keys for
// Without, and its order carries over to the derived bars.
const Buttons& StudentReportButtons()
{
    static const Buttons buttons = {
        {QStringLiteral("Print Student"), ID_FILE_PRINT},
        {QStringLiteral("Print Class"), IDC_PRINT_CLASS},
        {QStringLiteral("Customize Report"), IDC_CUSTOMIZE_REPORT},
        {QStringLiteral("Web Page"), IDC_WEB_PAGE},
        {QStringLiteral("E-Mail Student"), 0},
        {QStringLiteral("E-Mail Class"), 0},
        {QStringLiteral("Add Comments"), ID_GRADING_REPORT_COMMENTS},
        {QStringLiteral("Show IDs"), IDC_SHOW_IDS},
        {QStringLiteral("Font"), IDC_REPORT_FONT},
    };
    return buttons;
}

// Nine student report buttons less "Customize Report" plus two at the end make ten. The missing
// work and student card bars start from this list, so buttons added here show up there too unless
// they are left out by caption.
Buttons ReportCard1Buttons()
{
    return Join(Without(StudentReportButtons(), {"Customize Report"}),
        {{QStringLiteral("Display Terms"), IDC_DISPLAY_TERMS}, {QStringLiteral("Select Subjects"), IDC_SELECT_SUBJECTS}});
}

std::vector<ContextBarDef> MakeTable()
{
    const Buttons print = {{QStringLiteral("Print"), ID_FILE_PRINT}};
    // A button's third value, where given, is the menu it drops down; otherwise it stays 0. The
    // derived bars work out from the lists above: the cutoff report has 9 + 1 = 10 buttons,
    // missing work 10 - 3 + 1 = 8, and the student card 10 - 1 = 9.
    return {
        {CONTEXT_BAR_GRID, 4104,
            {{QStringLiteral("Student Information"), ID_STUDENT_INFO},
                {QStringLiteral("Assignment Information"), ID_ASSIGNMENT_INFO},
                {QStringLiteral("What If?"), IDC_WHAT_IF},
                {QStringLiteral("Display\nStudent ID's"), IDC_DISPLAY_STUDENT_IDS},
                {QStringLiteral("Percents"), IDC_DISPLAY_PERCENTS},
                {QStringLiteral("Letters"), IDC_DISPLAY_LETTERS},
                {QStringLiteral("Points/Percents"), IDC_DISPLAY_POINTS_PERCENTS},
                {QStringLiteral("Points/Letters"), IDC_DISPLAY_POINTS_LETTERS},
                {QStringLiteral("Points"), IDC_DISPLAY_POINTS},
                {QStringLiteral("Color Grades"), ID_GRADING_COLOR_CODE_GRADES}}},
        {CONTEXT_BAR_STUDENT_REPORT, 4106, StudentReportButtons()},
        {CONTEXT_BAR_ASSIGNMENT_REPORT, 4189,
            {{QStringLiteral("Print Report"), ID_FILE_PRINT},
                {QStringLiteral("Use Student Numbers"), IDC_USE_STUDENT_NUMBERS},
                {QStringLiteral("Sort"), IDC_SORT_REPORT}, {QStringLiteral("Rank"), IDC_RANK_REPORT},
                {QStringLiteral("Web Page"), IDC_WEB_PAGE}, {QStringLiteral("Font"), IDC_REPORT_FONT}}},
        {CONTEXT_BAR_GRAPH, 4190, print},
        {CONTEXT_BAR_CURVE, 4196,
            {{QStringLiteral("Display Curve"), IDC_DISPLAY_CURVE}, {QStringLiteral("Curve Assignment"), IDC_CURVE_APPLY},
                {QStringLiteral("Restore Assignment"), IDC_RESTORE_ASSIGNMENT},
                {QStringLiteral("Round To Wholes"), IDC_ROUND_TO_WHOLES},
                {QStringLiteral("Done"), IDC_CURVE_DONE}}},
        {CONTEXT_BAR_CUTOFF_REPORT, 216,
            Join(StudentReportButtons(), {{QStringLiteral("Set Cutoff"), IDC_SET_CUTOFF}})},
        {CONTEXT_BAR_PRINT, 4191, print},
        {CONTEXT_BAR_REPORT_CARD1, 281, ReportCard1Buttons()},
        {CONTEXT_BAR_MISSING, 290,
            Join(Without(ReportCard1Buttons(), {"Add Comments", "Display Terms", "Select Subjects"}),
                {{QStringLiteral("Display Late and Incomplete Assignments"), 0}})},
        {CONTEXT_BAR_ATTENDANCE, 296,
            {{QStringLiteral("Student Information"), ID_STUDENT_INFO}, {QStringLiteral("Daily Journal"), IDC_DAILY_JOURNAL},
                {QStringLiteral("Print\nSummary"), ID_PRINT_ATTENDANCE_SUMMARY},
                {QStringLiteral("Print\nWeek"), ID_PRINT_WEEKLY_ATTENDANCE},
                {QStringLiteral("Print\nMonth"), ID_PRINT_MONTHLY_ATTENDANCE}}},
        {CONTEXT_BAR_STATISTICS, 363, print},
        {CONTEXT_BAR_STUDENT_CARD, 365, Without(ReportCard1Buttons(), {"Display Terms"})},
        {CONTEXT_BAR_REPORT_CARD2, 103,
            {{QStringLiteral("Print Student"), ID_FILE_PRINT},
                {QStringLiteral("Print Class"), IDC_PRINT_CLASS}, {QStringLiteral("Configure"), 0}}},
        // The seating chart's bar: its three drop-downs open the menus of the same numbers.
        {CONTEXT_BAR_SEATING, 59393,
            {{QStringLiteral("Alphabetize"), ID_SEATS_ALPHABETIZE},
                {QStringLiteral("Ability Group"), ID_SEATS_ABILITY_GROUP},
                {QStringLiteral("Randomize"), ID_SEATS_RANDOMIZE},
                {QStringLiteral("Arrangement"), MENU_SEATS_ARRANGEMENT, MENU_SEATS_ARRANGEMENT},
                {QStringLiteral("Display Assignment"), MENU_SEATS_ASSIGNMENT, MENU_SEATS_ASSIGNMENT},
                {QStringLiteral("Attendance"), MENU_SEATS_ATTENDANCE, MENU_SEATS_ATTENDANCE},
                {QStringLiteral("Show/Hide Grades"), ID_SEATS_SHOW_HIDE_GRADES},
                {QStringLiteral("Small/Large Seats"), ID_SEATS_SMALL_LARGE},
                {QStringLiteral("Add Students"), ID_CLASS_ADD_STUDENTS},
                {QStringLiteral("Delete Student"), ID_CLASS_DELETE_STUDENT}}},
    };
}

} // namespace

const std::vector<ContextBarDef>& ContextBarButtonTable()
{
    // Built once, on the first call, so references to the table and its bars stay valid until the
    // program ends.
    static const std::vector<ContextBarDef> table = MakeTable();
    return table;
}
