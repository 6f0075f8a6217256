/*
 * Keeps the program's menu bars, drop-downs and pop-ups as one constant table of rows, and derives
 * from it a list that has one entry for each command number. A command may stand in several rows,
 * so the builder merges them, taking label and shortcut from the earliest row. Commands caches
 * that list on first use and Find looks up entries in it by number, while Rows and MenuRows hand
 * out the table's own rows, separators included. No set-up call is needed, and because neither
 * table nor list changes afterwards, pointers to their entries can be kept.
 */
#include "resources/CommandTable.h"

#include <map>

namespace {

// A command's number and its name, written once.
#define CMD(id) id, #id
// A separator line, marked by the number 0 and by null name, text, prompt and icon. It still
// carries a menu and a path, because these place it: the one with the path "&Web/EMail > &Delete
// from Web" belongs inside that submenu, not in the menu above it. Code that walks the rows has to
// test the number before it uses the strings, as BuildCommands does. A real command must not have
// the number 0, or it would be left out of the command list.
#define SEP(menu, path) {menu, path, 0, nullptr, nullptr, nullptr, nullptr}
// Attendance month n, 1 to 12, named after its month by the class in front.
#define MONTH(n) {MENU_CLASS, "&Attendance", ID_ATTENDANCE_MONTH_FIRST + n, "ID_ATTENDANCE_MONTH_" #n, "Month " #n, "Show the attendance of this month", nullptr}
// Category n of the current subject on the seats, named after the category by the class in front.
#define SEATS_CATEGORY(n) {MENU_SEATS_ASSIGNMENT, "", ID_SEATS_CATEGORY_FIRST + n, "ID_SEATS_CATEGORY_" #n, "Category " #n, "Show this category's scores on the seats", nullptr}
// Saved seating arrangement n, named after the arrangement by the class in front.
#define SEATS_ARRANGEMENT(n) {MENU_SEATS_ARRANGEMENT, "", ID_SEATS_ARRANGEMENT_FIRST + n, "ID_SEATS_ARRANGEMENT_" #n, "Arrangement " #n, "Seat the students as this arrangement does", nullptr}

// clang-format off
constexpr CommandRow kRows[] = {
    // The menu bar while no class is open.
    {MENU_FRAME, "&File", CMD(ID_FILE_NEW), "&New\tCtrl+N", "Create a new class or open a sample class\nNew", "document-new"},
    {MENU_FRAME, "&File", CMD(ID_FILE_OPEN), "&Open...\tCtrl+O", "Open an existing class\nOpen", "document-open"},
    SEP(MENU_FRAME, "&File"),
    {MENU_FRAME, "&File", CMD(ID_FILE_PASSWORD), "&Password...", "Add, change or remove the start-up password", nullptr},
    {MENU_FRAME, "&File", CMD(ID_FILE_TEACHER_NAMES), "&Teacher and School...", "Change the teacher's and the school's names that reports, letters and mail carry", nullptr},
    SEP(MENU_FRAME, "&File"),
    {MENU_FRAME, "&File", CMD(ID_FILE_OPEN_BACKUP_FOLDER), "Open Bac&kup Folder...", "Open a class from the backup folder", nullptr},
    {MENU_FRAME, "&File", CMD(ID_FILE_CHANGE_BACKUP_LOCATION), "Change Backup &Location...", "Choose the folder of the automatic backup copies", nullptr},
    SEP(MENU_FRAME, "&File"),
    {MENU_FRAME, "&File", CMD(ID_FILE_PRINT_SETUP), "P&rint Setup...", "Change the printer and printing options\nPrint Setup", "document-page-setup"},
    SEP(MENU_FRAME, "&File"),
    {MENU_FRAME, "&File", CMD(ID_FILE_MRU_FILE1), "Recent &File", "Open this class", nullptr},
    SEP(MENU_FRAME, "&File"),
    {MENU_FRAME, "&File", CMD(ID_APP_EXIT), "E&xit", "Quit the program; asks to save changed classes\nExit", "application-exit"},
    {MENU_FRAME, "&View", CMD(ID_VIEW_TOOLBAR), "&Toolbar", "Show or hide the main toolbar\nToggle Toolbar", nullptr},
    {MENU_FRAME, "&View", CMD(ID_VIEW_STATUS_BAR), "&Status Bar", "Show or hide the status bar\nToggle Status Bar", nullptr},
    {MENU_FRAME, "&Help", CMD(ID_HELP_TOPICS), "&Help Topics\tF1", "Open the user guide\nUser Guide", "help-contents"},
    SEP(MENU_FRAME, "&Help"),
    {MENU_FRAME, "&Help", CMD(ID_APP_ABOUT), "&About Marklow Rudodiruv...", "Show the program's version and how to reach support\nAbout", "help-about"},

    // The menu bar of an open class: File.
    {MENU_CLASS, "&File", CMD(ID_FILE_NEW), "&New\tCtrl+N", nullptr, nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_OPEN), "&Open...\tCtrl+O", nullptr, nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_SAVE), "&Save\tCtrl+S", "Save the class\nSave", "document-save"},
    {MENU_CLASS, "&File", CMD(ID_FILE_SAVE_AS), "Save &As...", "Save the class under a new name\nSave As", "document-save-as"},
    SEP(MENU_CLASS, "&File"),
    {MENU_CLASS, "&File", CMD(ID_FILE_NEW_GRADING_PERIOD), "New &Grading Period...", "Start the next grading period as a new class file\nNew Term", "appointment-new"},
    {MENU_CLASS, "&File", CMD(ID_FILE_CLONE), "&Clone...", "Make an empty copy of this class's structure", nullptr},
    SEP(MENU_CLASS, "&File"),
    {MENU_CLASS, "&File > &Import", CMD(ID_IMPORT_STUDENT_NAMES), "Student &Names...", "Import student names from .txt and .csv filrs", nullptr},
    {MENU_CLASS, "&File > &Import", CMD(ID_IMPORT_STUDENT_INFORMATION), "Student &Infromation...", "Import student information from a spreadsheet", nullptr},
    {MENU_CLASS, "&File > &Import", CMD(ID_IMPORT_OXLANE), "Oxlane &Roster...", "Import a class roster of the Oxlane web gradebook", nullptr},
    {MENU_CLASS, "&File > &Import", CMD(ID_IMPORT_TVUSD_STUDENTS), "&TVUSD Students...", "Imports student lists supplied by Tarrow Valley Unified School District", nullptr},
    {MENU_CLASS, "&File > &Import", CMD(ID_IMPORT_LESSON), "&Lesson from BRS...", "Imports lesson from Brenlo Respnse System", nullptr},
    {MENU_CLASS, "&File > &Import", CMD(ID_IMPORT_VOTTARO), "Import Assignment from &Vottaro...", "Import an assignment from a Vottaro results file", nullptr},
    {MENU_CLASS, "&File > &Import > &Scores from Spreadsheet (.csv)", CMD(ID_IMPORT_SCORES_ADD), "&Add...", "Add the spreadsheet's assignments after the columns in use", nullptr},
    {MENU_CLASS, "&File > &Import > &Scores from Spreadsheet (.csv)", CMD(ID_IMPORT_SCORES_OVERWRITE), "&Overwrite...", "Put the spreadsheet's assignments into the category's columns from the first on", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_SUMMARY), "&Summary...", "Exports grade summary to spreadsheet.", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_ASSIGNMENT_CATEGORY), "Assignment &Category...", "Exports assignment category to spreadsheet", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_STUDENT_DATA), "Student &Data...", "Exports student data to spreadsheet or Brenlo Response System.", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_DAILY_ATTENDANCE), "Daily &Attendance...", "Export the attendance of one day", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_HANDHELD_STUDENT_LIST), "&Handheld Student List...", "Creates a CSV file of student names that can be exported to pda spreadsheets.", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_HANDHELD_ASSIGNMENTS), "Handheld Assi&gnments...", "Creates a CSV file of students and Assignments which can be exported to pda spreadsheets.", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_MAILING_LABELS), "&Mailing Labels...", "Write the students' addresses for labels", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_OXLANE_SUMMARY), "&Oxlane Class Summary...", "Export every student's summary for the Oxlane web gradebook", nullptr},
    {MENU_CLASS, "&File > &Export", CMD(ID_EXPORT_OXLANE_STUDENT_SUMMARY), "Oxlane S&tudent Summary...", "Export the selected student's summary for the Oxlane web gradebook", nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_SAVE_SUMMARY_AS_WEB_PAGE), "Save Summary As &Web Page...", "Save the grade summary as a web page", nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_EMAIL_CLASS_FILE), "E&mail Class File...", "Send the saved class file by e-mail", "mail-attachment"},
    SEP(MENU_CLASS, "&File"),
    {MENU_CLASS, "&File", CMD(ID_FILE_AUTO_SAVE), "Auto Sa&ve", "Save the class automatically while the program is idle", nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_AUTO_BACKUP), "Auto &Backup", "Write a backup copy of the class when it is closed", nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_SHORTCUT_ICON), "S&hortcut Icon...", "Put a shortcut to this class on the desktop or in the applications menu", nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_PASSWORD), "&Password...", nullptr, nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_TEACHER_NAMES), "&Teacher and School...", nullptr, nullptr},
    SEP(MENU_CLASS, "&File"),
    {MENU_CLASS, "&File", CMD(ID_FILE_OPEN_BACKUP_FOLDER), "Open Bac&kup Folder...", nullptr, nullptr},
    {MENU_CLASS, "&File", CMD(ID_FILE_CHANGE_BACKUP_LOCATION), "Change Backup &Location...", nullptr, nullptr},
    SEP(MENU_CLASS, "&File"),
    {MENU_CLASS, "&File", CMD(ID_FILE_PRINT_SETUP), "P&rint Setup...", nullptr, nullptr},
    SEP(MENU_CLASS, "&File"),
    {MENU_CLASS, "&File", CMD(ID_FILE_MRU_FILE1), "Recent &File", nullptr, nullptr},
    SEP(MENU_CLASS, "&File"),
    {MENU_CLASS, "&File", CMD(ID_APP_EXIT), "E&xit", nullptr, nullptr},

    // Edit.
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_UNDO), "&Undo\tCtrl+Z", "Undo the typing in the cells\nUndo", "edit-undo"},
    SEP(MENU_CLASS, "&Edit"),
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_CUT), "Cu&t\tCtrl+X", "Cut the selected cells and put them on the clipboard\nCut", "edit-cut"},
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_COPY), "&Copy\tCtrl+C", "Copy the selected cells to the clipboard\nCopy", "edit-copy"},
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_PASTE), "&Paste\tCtrl+V", "Paste the clipboard into the cells\nPaste", "edit-paste"},
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_CLEAR_SELECTION), "C&lear\tCtrl+B", "Clear the current cell and the selected cells\nClear", nullptr},
    SEP(MENU_CLASS, "&Edit"),
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_SELECT_ALL_CELLS), "Select &All", "Select every cell of the grid\nSelect All", "edit-select-all"},
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_FILL_SELECTION), "&Fill Selection\tCtrl+F", "Fill the selected cells with the current cell\nFill", "marklow-fill-selection"},
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_FILL_RIGHT), "Fill &Right", "Fill the rest of the row with the current cell", nullptr},
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_FILL_DOWN), "Fill &Down", "Fill the rest of the column with the current cell", nullptr},
    {MENU_CLASS, "&Edit", CMD(ID_EDIT_FILL_THIS_DAY), "Fill This Da&y", "Fill the day's attendance with the current mark", nullptr},
    SEP(MENU_CLASS, "&Edit"),
    {MENU_CLASS, "&Edit", CMD(ID_TRANSFER_STUDENT_OUT), "Transfer &Student Out", "Copy the selected students for another class", nullptr},
    {MENU_CLASS, "&Edit", CMD(ID_TRANSFER_STUDENT_IN), "Transfer Student &In", "Bring in students copied from another class", nullptr},
    {MENU_CLASS, "&Edit", CMD(ID_TRANSFER_ASSIGNMENT_OUT), "Transfer Assignment &Out", "Copy the assignment descriptions for another class", nullptr},
    {MENU_CLASS, "&Edit", CMD(ID_TRANSFER_ASSIGNMENT_IN), "Transfer Assignment I&n", "Bring in assignment descriptions copied from another class", nullptr},

    // Class.
    {MENU_CLASS, "&Class", CMD(ID_CLASS_ADD_STUDENTS), "&Add Students...", "Add students to the class\nAdd Students", "contact-new"},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_DELETE_STUDENT), "&Delete Selected Student", "Delete the selected student\nDelete Student", "marklow-delete-student"},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_ARCHIVE_STUDENT), "Achi&ve Selected Student", "Keep the selected student's grades as they are now", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_RESTORE_ARCHIVE), "&Restore Archive", "Return the selected student to the class", nullptr},
    SEP(MENU_CLASS, "&Class"),
    {MENU_CLASS, "&Class > Sort Rudodiruv by &Name", CMD(ID_CLASS_SORT_BY_NAME_ALL), "&Entire List", "Sort every student by name", nullptr},
    {MENU_CLASS, "&Class > Sort Rudodiruv by &Name", CMD(ID_CLASS_SORT_BY_NAME_SELECTION), "&Selection", "Sort the selected students by name", nullptr},
    {MENU_CLASS, "&Class > Sort Rudodiruv by ID N&umber", CMD(ID_CLASS_SORT_BY_ID_ALL), "&Entire List", "Sort every student by ID number", nullptr},
    {MENU_CLASS, "&Class > Sort Rudodiruv by ID N&umber", CMD(ID_CLASS_SORT_BY_ID_SELECTION), "&Selection", "Sort the selected students by ID number", nullptr},
    {MENU_CLASS, "&Class > Sort Rudodiruv by Ran&k", CMD(ID_CLASS_SORT_BY_RANK_ALL), "&Entire List", "Sort every student by rank", nullptr},
    {MENU_CLASS, "&Class > Sort Rudodiruv by Ran&k", CMD(ID_CLASS_SORT_BY_RANK_SELECTION), "&Selection", "Sort the selected students by rank", nullptr},
    SEP(MENU_CLASS, "&Class"),
    {MENU_CLASS, "&Class", CMD(ID_CLASS_ADD_ASSIGNMENTS), "Add Assi&gnments...", "Add assignment columns to the category\nAdd Assignments", "marklow-add-assignments"},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_DELETE_ASSIGNMENTS), "Delete Assign&ments...", "Delete assignment columns of the category\nDelete Assignments", "marklow-delete-assignments"},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_ADD_CATEGORY), "Add &Category...", "Add an assignment category to the subject", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_DELETE_CATEGORY), "Delete Ca&tegory...", "Delete an assignment category of the subject", nullptr},
    SEP(MENU_CLASS, "&Class"),
    {MENU_CLASS, "&Class", CMD(ID_CLASS_ADD_SUBJECT), "Add &Subject...", "Add a subject to the class", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_CHANGE_SUBJECT_INFO), "Change Sub&ject Info...", "Change the subject's name and set-up", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_DELETE_SUBJECT), "Delete Su&bject...", "Delete a subject of the class", nullptr},
    SEP(MENU_CLASS, "&Class"),
    {MENU_CLASS, "&Class", CMD(ID_CLASS_CHANGE_CLASS_INFO), "Change Class &Information...", "Change the class's name, term and texts", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_CHANGE_CATEGORY_INFO), "Change Categor&y Information...", "Change the category's name and grading options", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_CHANGE_STUDENT_COLUMN), "Change Student Co&lumn...", "Change the width of the student column", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_STUDENT_INFO), "Stud&ent Info...", "Show the selected student's information", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_ASSIGNMENT_INFO), "Assignment In&fo...", "Show the selected assignment's information", nullptr},
    SEP(MENU_CLASS, "&Class"),
    {MENU_CLASS, "&Class", CMD(ID_CLASS_SELECT_COLORS), "Select C&olors...", "Choose the colours of the grid stripes and the classroom", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_GRADEBOOK_COLOR), "Rudodiruv Color Off", "Turn the coloured grid stripes off or on", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_SEATING_CHART), "Seating C&hart", "Show the classroom and its seats", nullptr},
    {MENU_CLASS, "&Class", CMD(ID_CLASS_RESET_SEATS), "&Reset Seats", "Put every student back in the first seats", nullptr},
    SEP(MENU_CLASS, "&Class"),
    {MENU_CLASS, "&Class", CMD(ID_CONFIGURE_EMAIL), "Configure Email...", "Configures Email Settings", nullptr},

    // Grading.
    {MENU_CLASS, "&Grading", CMD(ID_CALCULATE_GRADES), "&Calculate Grades", "Calculate the averages and letter grades\nCalculate Grades", "accessories-calculator"},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_AUTO_CALCULATE), "Auto Calc&ulate", "Calculate the grades whenever the summary is shown", nullptr},
    SEP(MENU_CLASS, "&Grading"),
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_SCALE), "&Grading Scale...", "Set the letter grades of the subject\nGrade Scale", "marklow-grade-scale"},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_WEIGHTED_CATEGORIES), "&Weighted Categories", "Grade the subject by weighted categories", nullptr},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_UNWEIGHTED_POINTS), "U&nweighted Points", "Grade the subject by total points", nullptr},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_CATEGORY_WEIGHTS), "Category W&eights...", "Set the weights of the categories", nullptr},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_PERIOD_WEIGHTS), "Grading &Period Weights...", "Set the weights of the earlier grading periods", nullptr},
    SEP(MENU_CLASS, "&Grading"),
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_DROP_LOW_SCORE), "&Drop Low Score...", "Drop the lowest scores of a category\nDrop Low Score", "marklow-drop-low-score"},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_EXCUSE_CATEGORIES), "E&xcuse Categories...", "Leave chosen categories out of the grades", nullptr},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_EXCUSE_EMPTY_CATEGORIES), "Excuse E&mpty Categories", "Leave categories without scores out of the grades", nullptr},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_DONT_EXCUSE_MISSING), "Don'&t Excuse Missing Assignments", "Count missing assignments as zero", nullptr},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_SHOW_DECIMAL_PLACES), "&Show Decimal Places...", "Choose how many decimals the averages show\nDecimal Places", "marklow-decimal-places"},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_COLOR_CODE_GRADES), "C&olor Code Grades...", "Choose the colours of the letter grades", nullptr},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_SET_GPA_SCALE), "Set GPA Sc&ale...", "Set the lowest percent of each grade point", nullptr},
    SEP(MENU_CLASS, "&Grading"),
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_CURVE_ASSIGNMENT), "Cur&ve Assignment", "Curve the scores of the selected assignment\nCurve Assignment", "marklow-curve"},
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_REPORT_COMMENTS), "&Report Comments", "Edit the standard report comments", nullptr},
    // Shown in a standards-based class only.
    SEP(MENU_CLASS, "&Grading"),
    {MENU_CLASS, "&Grading", CMD(ID_GRADING_DISPLAY_SUBJECT_AVERAGES), "Display Su&bject Averages on Reports", "Print the subject averages on the reports", nullptr},

    // Print.
    {MENU_CLASS, "&Print", CMD(ID_PRINT_GRADE_SUMMARY), "&Print Grade Summary \tCtrl+P", "Print the grade summary of the subject", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_CLASSROOM), "Print C&lassroom", "Print the classroom", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_ASSIGNMENT_CATEGORIES), "Print &Assignment Categories...", "Print chosen assignment categories", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_GRADEBOOK), "Print Grade&book", "Print the summary and every category", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_GRID), "Print &Grid", "Print an empty grid of the class", nullptr},
    SEP(MENU_CLASS, "&Print"),
    {MENU_CLASS, "&Print", CMD(ID_PRINT_STUDENT_INFORMATION), "Print &Student Information...", "Print the students' information", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_ASSIGNMENT_INFORMATION), "Print Assignment &Information...", "Print the assignments' information", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_COLLATED_REPORTS), "Print &Collated Reports", "Print the reports of every student together", nullptr},
    SEP(MENU_CLASS, "&Print"),
    {MENU_CLASS, "&Print", CMD(ID_PRINT_WEEKLY_ATTENDANCE), "Print &Weekly Attendance", "Print the attendance of a week", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_ATTENDANCE_SUMMARY), "Print A&ttendance Summary", "Print the attendance summary", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_MONTHLY_ATTENDANCE), "Print &Monthly Attendance", "Print the attendance of a month", nullptr},
    {MENU_CLASS, "&Print", CMD(ID_PRINT_DAILY_JOURNAL), "Print &Daily Journal", "Print the daily journal", nullptr},
    SEP(MENU_CLASS, "&Print"),
    {MENU_CLASS, "&Print", CMD(ID_PRINT_DISCIPLINE_REFERRAL), "Discipline &Referral...", "Fill in and print a discipline referral for the selected student", nullptr},

    // Attendance; the summary and the months are shown in a class with attendance months,
    // each month item named after its month.
    {MENU_CLASS, "&Attendance", CMD(ID_ATTENDANCE_SET_UP), "Set &Up Attendence", "Set up the months and meeting days of attendance", nullptr},
    {MENU_CLASS, "&Attendance", CMD(ID_ATTENDANCE_DELETE), "&Delete Attendance", "Delete the attendance of the class", nullptr},
    {MENU_CLASS, "&Attendance", CMD(ID_ATTENDANCE_SET_DATE), "Set D&ate...", "Choose the day that attendance is taken for", nullptr},
    {MENU_CLASS, "&Attendance", CMD(ID_ATTENDANCE_CHANGE_CODES), "&Change Codes...", "Change the attendance codes", nullptr},
    SEP(MENU_CLASS, "&Attendance"),
    {MENU_CLASS, "&Attendance", CMD(ID_ATTENDANCE_DAILY_REPORT), "Daily &Report", "Show the daily attendance report", nullptr},
    {MENU_CLASS, "&Attendance", CMD(ID_ATTENDANCE_STUDENT_REPORT), "&Student Attendance Report", "Show a student's attendance report", nullptr},
    {MENU_CLASS, "&Attendance", CMD(ID_EXPORT_DAILY_ATTENDANCE), "&Export Daily Report...", nullptr, nullptr},
    SEP(MENU_CLASS, "&Attendance"),
    {MENU_CLASS, "&Attendance", CMD(ID_ATTENDANCE_MONTH_FIRST), "Attendance Su&mmary", "Show the attendance totals of every student", nullptr},
    MONTH(1), MONTH(2), MONTH(3), MONTH(4), MONTH(5), MONTH(6),
    MONTH(7), MONTH(8), MONTH(9), MONTH(10), MONTH(11), MONTH(12),

    // Graphs, the same as the drop-down of the Graphs button.
    {MENU_CLASS, "G&raphs", CMD(ID_GRAPHS_CLASS_BAR_GRAPH), "Class &Bar Graph", "Show the class's averages as a bar graph", nullptr},
    {MENU_CLASS, "G&raphs", CMD(ID_GRAPHS_CLASS_PIE_CHART), "Class &Pie Chart", "Show the class's letter grades as a pie chart", nullptr},
    {MENU_CLASS, "G&raphs", CMD(ID_GRAPHS_ASSIGNMENT_PIE_CHART), "Assgnment P&ie Chart", "Show the selected assignment as a pie chart", nullptr},
    {MENU_CLASS, "G&raphs", CMD(ID_GRAPHS_ASSIGNMENT_BAR_GRAPH), "Assignment Bar &Graph", "Show the selected assignment as a bar graph", nullptr},
    {MENU_CLASS, "G&raphs", CMD(ID_GRAPHS_STUDENT_PROGRESS), "&Student Progress", "Show the selected student's progress", nullptr},

    // Web and e-mail.
    {MENU_CLASS, "&Web/EMail", CMD(ID_CONFIGURE_EMAIL), "Configure &Email...", nullptr, nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_EMAIL_STUDENT_REPORTS), "Email &Student Reports...", "Mail reports to the parents of chosen students", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_EMAIL_MESSAGE), "Email &Message...", "Mail a message to the parents of chosen students", "mail-message-new"},
    {MENU_CLASS, "&Web/EMail", CMD(ID_FILE_EMAIL_CLASS_FILE), "Email &Class File...", nullptr, nullptr},
    SEP(MENU_CLASS, "&Web/EMail"),
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_UPLOAD_STUDENT_REPORTS), "&Upload Student Reports to Web", "Post student reports to the web service", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_UPLOAD_REPORT_CARDS), "Upload &Report Cards to Web", "Post report cards to the web service", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_UPLOAD_ATTENDANCE_REPORTS), "Upload &Attendance Reports to Web", "Post attendance reports to the web service", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_UPLOAD_SUBJECT_REPORTS), "Upload Su&bject Reports to Web", "Post subject reports and notices to the web service", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_UPLOAD_ASSIGNMENT_INFO), "Upload Assignment &Information to Web", "Post assignment information to the web service", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_UPLOAD_MESSAGE), "Upload Messa&ge", "Post a message to the web service", nullptr},
    SEP(MENU_CLASS, "&Web/EMail"),
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_REPORT_CARDS), "&Report Cards", "Take report cards off the web service", nullptr},
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_STUDENT_REPORTS), "&Student Reports", "Take student reports off the web service", nullptr},
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_ATTENDANCE_REPORTS), "&Attendance Reports", "Take attendance reports off the web service", nullptr},
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_SUBJECT_REPORTS), "Su&bject Reports", "Take subject reports and notices off the web service", nullptr},
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_ASSIGNMENT_INFO), "Assignment &Information", "Take assignment information off the web service", nullptr},
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_MESSAGE), "&Message", "Take a message off the web service", nullptr},
    SEP(MENU_CLASS, "&Web/EMail > &Delete from Web"),
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_STUDENT), "S&tudent", "Take a student out of the class on the web service", nullptr},
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_CLASS), "&Class", "Delete the class from the web service", nullptr},
    {MENU_CLASS, "&Web/EMail > &Delete from Web", CMD(ID_WEB_DELETE_TEACHER_ACCOUNT), "Teacher &Web Account", "Delete the teacher's account on the web service", nullptr},
    SEP(MENU_CLASS, "&Web/EMail"),
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_UPDATE_TEACHER), "Update &Teacher Web Information...", "Change the teacher's account on the web service", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_REQUEST_STUDENT_PASSWORD), "Request Student Web &Password...", "Have a student's web password mailed", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_REQUEST_TEACHER_PASSWORD), "Request Teac&her Web Password...", "Have the teacher's web password mailed", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_OPEN_LOGIN_PAGE), "&Open Web Login Page", "Open the member login page in the browser", "web-browser"},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_CHANGE_DATA_ADDRESS), "Change Data &Web Address...", "Change the address of the web service for this session", nullptr},
    {MENU_CLASS, "&Web/EMail", CMD(ID_WEB_LOG_OFF), "&Log Off Web", "Sign out of the web service", nullptr},

    {MENU_CLASS, "&View", CMD(ID_VIEW_TOOLBAR), "&Toolbar", nullptr, nullptr},
    {MENU_CLASS, "&View", CMD(ID_VIEW_STATUS_BAR), "&Status Bar", nullptr, nullptr},
    {MENU_CLASS, "&Help", CMD(ID_HELP_TOPICS), "&Help Topics\tF1", nullptr, nullptr},
    SEP(MENU_CLASS, "&Help"),
    {MENU_CLASS, "&Help", CMD(ID_APP_ABOUT), "&About Marklow Rudodiruv...", nullptr, nullptr},

    // Drop-down of the Open button: the recent classes take the place of this item.
    {MENU_RECENT_CLASSES, "", CMD(ID_FILE_MRU_FILE1), "Recent Classes", nullptr, nullptr},

    // Drop-down of the Print button; its items carry their own numbers.
    {MENU_PRINT, "", CMD(ID_PRINT_GRADE_SUMMARY), "&Print Grade Summary \tCtrl+P", nullptr, nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_CLASSROOM), "Print C&lassroom", "Print the classroom", nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_ASSIGNMENT_CATEGORIES), "Print &Assignment Categories...", nullptr, nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_GRADEBOOK), "Print Grade&book", nullptr, nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_GRID), "Print &Grid", nullptr, nullptr},
    SEP(MENU_PRINT, ""),
    {MENU_PRINT, "", CMD(ID_PRINT_STUDENT_INFO), "Print &Student Information", "Print the students' information", nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_ASSIGNMENT_INFORMATION), "Print Assignment &Information", nullptr, nullptr},
    SEP(MENU_PRINT, ""),
    {MENU_PRINT, "", CMD(ID_PRINT_WEEKLY_ATTENDANCE), "Print &Weekly Attendance", nullptr, nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_ATTENDANCE_SUMMARY), "Print A&ttendance Summary", nullptr, nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_MONTHLY_ATTENDANCE), "Print &Monthly Attendance", nullptr, nullptr},
    {MENU_PRINT, "", CMD(ID_PRINT_DAILY_JOURNAL), "Print Daily Journal", nullptr, nullptr},

    // Drop-down of the Upload button.
    {MENU_UPLOAD, "", CMD(ID_WEB_UPLOAD_STUDENT_REPORTS), "Upload Student Reports to Web", nullptr, nullptr},
    {MENU_UPLOAD, "", CMD(ID_WEB_UPLOAD_ATTENDANCE_REPORTS), "Upload Attendance Reports to Web", nullptr, nullptr},
    {MENU_UPLOAD, "", CMD(ID_WEB_UPLOAD_ASSIGNMENT_INFO), "Upload Assignment Information to Web", nullptr, nullptr},
    {MENU_UPLOAD, "", CMD(ID_WEB_UPLOAD_MESSAGE), "Upload Message", nullptr, nullptr},

    // Drop-down of the Graphs button.
    {MENU_GRAPHS, "", CMD(ID_GRAPHS_CLASS_BAR_GRAPH), "Class &Bar Graph", nullptr, nullptr},
    {MENU_GRAPHS, "", CMD(ID_GRAPHS_CLASS_PIE_CHART), "Class &Pie Chart", nullptr, nullptr},
    {MENU_GRAPHS, "", CMD(ID_GRAPHS_ASSIGNMENT_PIE_CHART), "Assgnment P&ie Chart", nullptr, nullptr},
    {MENU_GRAPHS, "", CMD(ID_GRAPHS_ASSIGNMENT_BAR_GRAPH), "Assignment Bar &Graph", nullptr, nullptr},
    {MENU_GRAPHS, "", CMD(ID_GRAPHS_STUDENT_PROGRESS), "&Student Progress", nullptr, nullptr},

    // Drop-down of the Sort button.
    {MENU_SORT, "Sort Rudodiruv by &Name", CMD(ID_CLASS_SORT_BY_NAME_ALL), "&Entire List", nullptr, nullptr},
    {MENU_SORT, "Sort Rudodiruv by &Name", CMD(ID_CLASS_SORT_BY_NAME_SELECTION), "&Selection", nullptr, nullptr},
    {MENU_SORT, "Sort Rudodiruv by ID N&umber", CMD(ID_CLASS_SORT_BY_ID_ALL), "&Entire List", nullptr, nullptr},
    {MENU_SORT, "Sort Rudodiruv by ID N&umber", CMD(ID_CLASS_SORT_BY_ID_SELECTION), "&Selection", nullptr, nullptr},
    {MENU_SORT, "Sort Rudodiruv by Ran&k", CMD(ID_CLASS_SORT_BY_RANK_ALL), "&Entire List", nullptr, nullptr},
    {MENU_SORT, "Sort Rudodiruv by Ran&k", CMD(ID_CLASS_SORT_BY_RANK_SELECTION), "&Selection", nullptr, nullptr},

    // Pop-up of a student.
    SEP(MENU_STUDENT_POPUP, ""),
    {MENU_STUDENT_POPUP, "", CMD(ID_STUDENT_INFO), "&Edit Student Information", nullptr, nullptr},
    SEP(MENU_STUDENT_POPUP, ""),

    // Pop-up of a score cell; the class window appends the categories.
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_CELL), "&Edit Cell", "Edit the text of the cell", nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_CUT), "Cu&t", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_COPY), "&Copy", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_PASTE), "&Paste", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_CLEAR_SELECTION), "C&lear", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_SELECT_ALL_CELLS), "Select &All", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_FILL_SELECTION), "&Fill Selection", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_FILL_RIGHT), "Fill &Right", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_EDIT_FILL_DOWN), "Fill &Down", nullptr, nullptr},
    SEP(MENU_CELL_POPUP, ""),
    {MENU_CELL_POPUP, "", CMD(ID_MARK_LATE), "&Mark Assignment Late", "Mark the score late", nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_REMOVE_LATE_MARK), "Remo&ve Late Mark", "Take the late mark off the score", nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_MARK_INCOMPLETE), "Mark Assignment &Incomplete", "Mark the score incomplete", nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_REMOVE_INCOMPLETE_MARK), "Remove Inc&omplete Mark", "Take the incomplete mark off the score", nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_CHECK_MARK), "C&heck Mark", "Put a check mark in the cell", nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_REMOVE_CHECK_MARK), "Remove Check Mar&k", "Take the check mark out of the cell", nullptr},
    SEP(MENU_CELL_POPUP, ""),
    {MENU_CELL_POPUP, "", CMD(ID_STUDENT_INFO), "&Student Info", nullptr, nullptr},
    {MENU_CELL_POPUP, "", CMD(ID_ASSIGNMENT_INFO), "Assi&gnment Info", nullptr, nullptr},
    SEP(MENU_CELL_POPUP, ""),

    // Pop-up of an attendance cell; the class window appends the codes and "Delete Code".
    {MENU_ATTENDANCE_POPUP, "", CMD(ID_STUDENT_INFO), "&Student Info", nullptr, nullptr},
    {MENU_ATTENDANCE_POPUP, "", CMD(ID_ATTENDANCE_CHANGE_CODES), "&Change Attendance Codes", nullptr, nullptr},
    {MENU_ATTENDANCE_POPUP, "", CMD(ID_ATTENDANCE_MARK_HOLIDAY), "Mark &Holiday", "Mark the day a holiday for every student", nullptr},
    {MENU_ATTENDANCE_POPUP, "", CMD(ID_ATTENDANCE_MARK_EMPTY_PRESENT), "Mark &Empty Cells Present", "Mark every student without a mark present", nullptr},
    {MENU_ATTENDANCE_POPUP, "", CMD(ID_EDIT_FILL_RIGHT), "Fill &Right", nullptr, nullptr},
    {MENU_ATTENDANCE_POPUP, "", CMD(ID_EDIT_FILL_DOWN), "Fill &Down", nullptr, nullptr},
    {MENU_ATTENDANCE_POPUP, "", CMD(ID_EDIT_FILL_THIS_DAY), "Fill &This Day", nullptr, nullptr},
    SEP(MENU_ATTENDANCE_POPUP, ""),

    // Drop-downs of the seating bar: the arrangements, the assignment shown on the seats and attendance.
    {MENU_SEATS_ARRANGEMENT, "", CMD(ID_SEATS_ADD_ARRANGEMENT), "&Add this Arrangement", "Keep this seating arrangement", nullptr},
    {MENU_SEATS_ARRANGEMENT, "", CMD(ID_SEATS_DELETE_ARRANGEMENT), "&Delete this Arrangement", "Delete this seating arrangement", nullptr},
    SEP(MENU_SEATS_ARRANGEMENT, ""),
    {MENU_SEATS_ARRANGEMENT, "", CMD(ID_SEATS_GRID_ON), "&Grid On", "Show or hide the classroom grid", nullptr},
    {MENU_SEATS_ARRANGEMENT, "", CMD(ID_CLASS_RESET_SEATS), "&Reset Seats", nullptr, nullptr},
    SEP(MENU_SEATS_ARRANGEMENT, ""),
    SEATS_ARRANGEMENT(0), SEATS_ARRANGEMENT(1), SEATS_ARRANGEMENT(2), SEATS_ARRANGEMENT(3), SEATS_ARRANGEMENT(4),
    SEATS_ARRANGEMENT(5), SEATS_ARRANGEMENT(6), SEATS_ARRANGEMENT(7), SEATS_ARRANGEMENT(8), SEATS_ARRANGEMENT(9),
    SEATS_ARRANGEMENT(10), SEATS_ARRANGEMENT(11), SEATS_ARRANGEMENT(12), SEATS_ARRANGEMENT(13), SEATS_ARRANGEMENT(14),
    SEATS_ARRANGEMENT(15), SEATS_ARRANGEMENT(16), SEATS_ARRANGEMENT(17), SEATS_ARRANGEMENT(18), SEATS_ARRANGEMENT(19),
    SEATS_ARRANGEMENT(20),
    SEATS_CATEGORY(0), SEATS_CATEGORY(1), SEATS_CATEGORY(2), SEATS_CATEGORY(3), SEATS_CATEGORY(4),
    SEATS_CATEGORY(5), SEATS_CATEGORY(6), SEATS_CATEGORY(7), SEATS_CATEGORY(8), SEATS_CATEGORY(9),
    SEATS_CATEGORY(10), SEATS_CATEGORY(11), SEATS_CATEGORY(12), SEATS_CATEGORY(13), SEATS_CATEGORY(14),
    SEATS_CATEGORY(15), SEATS_CATEGORY(16), SEATS_CATEGORY(17), SEATS_CATEGORY(18), SEATS_CATEGORY(19),
    SEATS_CATEGORY(20),
    {MENU_SEATS_ATTENDANCE, "", CMD(ID_SEATS_TODAYS_ATTENDANCE), "&Today's Attendance", "Show today's attendance on the seats", nullptr},
    {MENU_SEATS_ATTENDANCE, "", CMD(ID_ATTENDANCE_SET_DATE), "Select &Date", nullptr, nullptr},
    {MENU_SEATS_ATTENDANCE, "", CMD(ID_ATTENDANCE_CHANGE_CODES), "&Change Codes", nullptr, nullptr},

    // Commands of toolbars, tabs and bars that no menu carries.
    {MENU_NONE, nullptr, CMD(ID_FILE_PRINT), "&Print", "Print the report or grid in front\nPrint", "document-print"},
    {MENU_NONE, nullptr, CMD(ID_FILE_PRINT_PREVIEW), "Print Pre&view", "Show the pages as they will print\nPrint Preview", "document-print-preview"},
    {MENU_NONE, nullptr, CMD(ID_FILE_MRU_FILE2), "Recent File 2", "Open this class", nullptr},
    {MENU_NONE, nullptr, CMD(ID_FILE_MRU_FILE3), "Recent File 3", "Open this class", nullptr},
    {MENU_NONE, nullptr, CMD(ID_FILE_MRU_FILE4), "Recent File 4", "Open this class", nullptr},
    {MENU_NONE, nullptr, CMD(ID_WEB_UPLOAD), "Upload", "Upload to Web\nUpload", "network-transmit"},
    {MENU_NONE, nullptr, CMD(ID_DISPLAY_GRAPHS), "Graphs", "Show a graph of the class\nGraphs", "marklow-graphs"},
    {MENU_NONE, nullptr, CMD(ID_SORT_GRADEBOOK), "Sort", "Sort the students of the class\nSort", "view-sort-ascending"},
    {MENU_NONE, nullptr, CMD(ID_SUBJECT_REPORT), "Subject Report", "Show the selected student's subject report", nullptr},
    {MENU_NONE, nullptr, CMD(ID_PROFICIENCY_REPORT), "Proficiency", "Show the proficiency notice of the selected student", nullptr},
    {MENU_NONE, nullptr, CMD(ID_DEFICIENCY_REPORT), "Deficiency", "Show the deficiency notice of the selected student", nullptr},
    {MENU_NONE, nullptr, CMD(ID_ASSIGNMENT_REPORT), "Assignment Report", "Show the report of the selected assignment", nullptr},
    {MENU_NONE, nullptr, CMD(ID_ATTENDANCE_DELETE_CODE), "Delete Code", "Remove the attendance mark", nullptr},
    {MENU_NONE, nullptr, CMD(ID_SEATS_RANDOMIZE), "Randomize", "Randomize Seats\nRandomize", nullptr},
    {MENU_NONE, nullptr, CMD(ID_SEATS_ALPHABETIZE), "Alphabetize", "Seat the students in alphabetical order\nAlphabetize", nullptr},
    {MENU_NONE, nullptr, CMD(ID_SEATS_ABILITY_GROUP), "Ability Group", "Ability Group Students\nAbility Group", nullptr},
    {MENU_NONE, nullptr, CMD(ID_SEATS_SHOW_HIDE_GRADES), "Show/Hide Grades", "Show or hide the grades on the seats\nShow/Hide Grades", nullptr},
    {MENU_NONE, nullptr, CMD(ID_SEATS_SMALL_LARGE), "Small/Large Seats", "Switch between small and large seats\nSmall/Large Seats", nullptr},
    {MENU_NONE, nullptr, CMD(ID_VIEW_GRADEBOOK_TOOLBAR), "Rudodiruv Toolbar", "Show or hide the gradebook toolbar", nullptr},
    {MENU_NONE, nullptr, CMD(ID_GRID_FONT), "Grid Font", "Choose the font of the grid", nullptr},
    {MENU_NONE, nullptr, CMD(ID_TOOLBAR_CUSTOMIZE), "&Customize...", "Choose the buttons, labels and icon size of the toolbar", nullptr},
    {MENU_NONE, nullptr, CMD(ID_WINDOW_LIST), "&Windows...", "List the open class windows", nullptr},
    {MENU_NONE, nullptr, CMD(ID_REBAR_LOCK), "&Lock the Toolbars", "Keep the toolbars where they are", nullptr},
};
// clang-format on

#undef CMD
#undef SEP
#undef MONTH
#undef SEATS_CATEGORY
#undef SEATS_ARRANGEMENT

// Walks the table once and returns one entry for each distinct nonzero number, in the order in
// which the numbers first appear. Label and shortcut come from the first row of a number; prompt,
// button text and icon come from the first row that supplies them, so repeated rows may leave them
// null. Moving a block of the table can therefore change a command's label: ID_STUDENT_INFO is
// "Stud&ent Info..." because the Class menu stands before the pop-ups, which call it "&Edit
// Student Information" and "&Student Info".
std::vector<CommandInfo> BuildCommands()
{
    // Entries are appended and never removed or reordered, so a position noted in index stays
    // right until the return.
    std::vector<CommandInfo> commands;
    // Maps a command's number to its position in commands. Positions are kept instead of pointers
    // because push_back may move the elements to new storage, which would leave stored pointers
    // dangling. The map serves the merge alone; Find has its own for later lookups.
    std::map<int, std::size_t> index;
    // The order of this walk decides which row wins when rows of one number differ. The rows
    // themselves stay untouched, so the wording of a particular menu remains available through
    // Rows and MenuRows after the merge.
    for (const CommandRow& row : kRows) {
        // Separators share the number 0. Without this test the first of them would become a
        // command with no name and the others would merge into it, and Find(0) would return that
        // entry instead of null.
        if (row.id == 0)
            continue;
        // emplace changes nothing when the number is already there, so one call both looks it up
        // and registers it. commands.size() is read before the append below, which makes it the
        // position the new entry will take. At the start of the table ID_FILE_NEW gets 0,
        // ID_FILE_OPEN 1 and, after a skipped separator, ID_FILE_PASSWORD 2. When ID_FILE_NEW
        // comes again in the class menu, added is false and it->second is still 0.
        auto [it, added] = index.emplace(row.id, commands.size());
        // Entered once for a number. Whenever emplace has added a key, the append inside must
        // follow, since the code after the block uses it->second as a valid position; leaving
        // early here would put index and commands out of step.
        if (added) {
            // Prompt, button text and icon are not set in this block. The steps after it fill
            // them, in the same way for a new command and a repeated one.
            CommandInfo info;
            // Numbers, not names, decide what counts as the same command: two identifiers of equal
            // value would end as one entry under the first one's name. The numbered rows depend on
            // this too, as MONTH(3) takes the number ID_ATTENDANCE_MONTH_FIRST + 3, which no other
            // command may use. ID_ATTENDANCE_MONTH_FIRST itself is the attendance summary, so the
            // months start at 1.
            info.id = row.id;
            // The identifier as it is spelled in the table, because CMD turns its argument into
            // text without expanding it. Changing the identifier's value leaves this string alone,
            // while renaming the identifier changes it. Numbered rows join theirs from adjacent
            // literals: SEATS_CATEGORY(4) gives "ID_SEATS_CATEGORY_4".
            info.name = QString::fromLatin1(row.name);
            // The ampersand of the access key and the trailing dots stay in the label; the
            // shortcut and outer blanks go. Code that shows this text outside a menu has to deal
            // with the ampersand itself.
            info.text = CommandTable::MenuLabel(row.text);
            // A text without a tab gives an empty string and so an empty key sequence, meaning no
            // shortcut. Later rows are not consulted, so a shortcut has to stand in the first row
            // of its number. Cut gets Ctrl+X from the Edit menu, and the plain "Cu&t" of the cell
            // pop-up does not take it away; a shortcut written in the pop-up alone would not reach
            // the command list.
            info.accelerator = QKeySequence(CommandTable::AcceleratorText(row.text));
            // The vector stores a copy, so the local info is finished with here; whatever follows
            // must write to the element in the vector.
            commands.push_back(info);
        }
        // Taken after the possible push_back, because growth of the vector would invalidate an
        // earlier reference. For a repeated number this is the entry made by its first row, which
        // lets the row at hand fill in what is still empty.
        CommandInfo& info = commands[it->second];
        // A null prompt means that the row adds nothing. Otherwise the prompt is taken whole from
        // one row: both halves must still be empty, so the hint of one row is not paired with the
        // button text of another, and a prompt with just one half already closes the entry to
        // later rows. For ID_PRINT_CLASSROOM the Print menu's row sets the prompt, and the one in
        // the Print button's drop-down is passed over.
        if (row.prompt && info.prompt.isEmpty() && info.buttonText.isEmpty()) {
            // The conversion takes each byte as one character, so the table's texts have to stay
            // within Latin-1. A character stored as two UTF-8 bytes would appear as two wrong
            // ones.
            const QString prompt = QString::fromLatin1(row.prompt);
            // The part before the line break is the longer hint: "Save the class\nSave" gives
            // "Save the class". A prompt without a break is kept whole.
            info.prompt = prompt.section(QLatin1Char('\n'), 0, 0);
            // The part after the break is the short name, "Undo" in "Undo the typing in the
            // cells\nUndo". section returns an empty string when there is no break, so such
            // commands have an empty buttonText. Text after a second break would be dropped by
            // both calls.
            info.buttonText = prompt.section(QLatin1Char('\n'), 1, 1);
        }
        // Tested apart from the prompt, so the icon may come from a different row. The first name
        // given stays: ID_FILE_EMAIL_CLASS_FILE gets "mail-attachment" in the File menu, and its
        // row in the Web/EMail menu, with a null icon, leaves that alone. Just the name is stored,
        // of the kind CommandIcons::Icon takes; nothing here checks that an icon of that name
        // exists.
        if (row.icon && info.icon.isEmpty())
            info.icon = QString::fromLatin1(row.icon);
    }
    // Entries for which no row gave a prompt or an icon are returned with these empty, so users of
    // the list have to expect that.
    return commands;
}

} // namespace

// Hands out the whole table as a view, without copying. Rows come in the order written, separators
// with their null strings included, as well as the MENU_NONE rows, whose path is null. One command
// can come up several times, with different wording; use Commands where one entry for each is
// wanted.
std::span<const CommandRow> CommandTable::Rows()
{
    // The span takes its length from the array, so a row added to the table needs no count changed
    // elsewhere. The array has static storage, so the view stays valid after the return.
    return kRows;
}

// The merged commands, built at the first call and shared by later ones. The reference and the
// addresses of the entries stay valid until static objects are destroyed at exit. The order is
// that of first appearance in the table, from the menu bar without a class to the commands that no
// menu carries; it is not an order by number.
const std::vector<CommandInfo>& CommandTable::Commands()
{
    // A static inside a function is initialised once, even when several threads make the first
    // call together. It is also ready for a caller that runs during start-up, since the table it
    // reads is constant data. BuildCommands and the functions it uses must not call Commands or
    // Find, because entering this initialisation again from within itself is undefined behaviour.
    static const std::vector<CommandInfo> commands = BuildCommands();
    return commands;
}

// Looks a command up by its number and returns a pointer into the shared list, which the caller
// must not delete. The result is null for a number that no row carries and for 0, the number of
// separators, so it has to be tested before use. Numbers computed from a base work as well:
// ID_SEATS_CATEGORY_FIRST + 4 finds the entry of SEATS_CATEGORY(4). The table has such rows for
// categories 0 to 20.
const CommandInfo* CommandTable::Find(int id)
{
    // Filled at the first lookup by running the lambda once. Its call of Commands completes the
    // list before this map is complete, so the list is also destroyed after the map, and the
    // stored pointers do not outlive their targets. Later lookups then cost a tree search instead
    // of a walk through the list.
    static const std::map<int, const CommandInfo*> byId = [] {
        // The values are pointers, so Find returns the very entries that Commands holds, not
        // second copies with addresses of their own.
        std::map<int, const CommandInfo*> map;
        // The reference matters: looping over copies would store the address of a variable that
        // dies with each pass. emplace would keep the first of two equal numbers, but
        // BuildCommands has already made the numbers unique.
        for (const CommandInfo& info : Commands())
            map.emplace(info.id, &info);
        return map;
    }();
    // find leaves the map as it is on a miss, while operator[] would insert a null entry and
    // cannot be used on a const map at all. Since lookups just read, several threads may make them
    // at the same time.
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

// Collects one menu's rows, separators included, in table order. MENU_STUDENT_POPUP, for example,
// yields a separator, the row of ID_STUDENT_INFO and another separator. A row's path tells where
// it belongs, with " > " between levels as in "&File > &Import"; most drop-downs and pop-ups leave
// it empty, while the rows of MENU_SORT name a submenu in it. A menu that has no rows gives an
// empty vector.
std::vector<const CommandRow*> CommandTable::MenuRows(MenuResource menu)
{
    // Holds pointers to the table's own rows, which outlive this vector and must not be deleted.
    // Each call makes a new vector, so the caller may change or reorder it without affecting
    // others.
    std::vector<const CommandRow*> rows;
    // Scans to the end instead of stopping at the first row of another menu, so a menu's rows
    // would be found even if they stood apart in the table.
    for (const CommandRow& row : kRows) {
        // The menu alone is compared. Rows of submenus come along with their menu, such as those
        // under "&Class > Sort Rudodiruv by &Name" with MENU_CLASS, and the caller has to group
        // them by path. MENU_NONE is matched like the others and gives the commands that no menu
        // carries, whose path is null and not an empty string.
        if (row.menu == menu)
            rows.push_back(&row);
    }
    return rows;
}

// Gives the part of a menu text before the tab, which is the label without its shortcut.
// "&Open...\tCtrl+O" becomes "&Open...", and a text without a tab comes back whole apart from
// outer blanks. The ampersand stays, since menus read it as the mark of the access key. A
// separator's null text gives an empty label. BuildCommands uses this for a command's label; for a
// row from MenuRows it gives that menu's own wording.
QString CommandTable::MenuLabel(const char* text)
{
    // section counts fields from 0, so 0, 0 is the text up to the first tab. trimmed matters for a
    // text with a blank ahead of the tab: "&Print Grade Summary \tCtrl+P" would otherwise keep a
    // space at its end.
    return QString::fromLatin1(text).section(QLatin1Char('\t'), 0, 0).trimmed();
}

// Gives the shortcut as written after the tab: "Ctrl+Z" from "&Undo\tCtrl+Z". The result is empty
// for a text without a tab and for a null text. It is plain text, which BuildCommands turns into a
// key sequence. A repeated row may omit the shortcut, as "&Copy" in the cell pop-up does, so a
// command's actual shortcut is the accelerator of its entry in Commands, not what this returns for
// some row.
QString CommandTable::AcceleratorText(const char* text)
{
    // The bounds 1, 1 pick the field after the first tab; a second tab and what follows it would
    // be ignored. Blanks are not trimmed here as they are in MenuLabel, so this returns them with
    // the shortcut.
    return QString::fromLatin1(text).section(QLatin1Char('\t'), 1, 1);
}
