#pragma once

#include "seating/CGBSeatArrangement.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class CGBAttendanceCategory;
class CGBGradeConverter;
class CGBStudentRecord;
class CGBSubject;

// The document of one class: it owns every record of the class (subjects with their
// categories, cells and assignments, students, seating arrangements, attendance months,
// rubric scale), the class's texts and switches, and the state that the grid, the reports
// and the commands share while the class is open.
class CGDoc
{
public:
    CGDoc();
    ~CGDoc();

    CGDoc(const CGDoc&) = delete;
    CGDoc& operator=(const CGDoc&) = delete;

    // The percent that a letter of the current subject's scale stands for: the midpoint
    // between its minimum and the next higher entry's (100 above the first); the lowest
    // letter is worth 10 below the next one's minimum. A letter that matches no entry is
    // valued like the last entry. False, with 0, when that value is 0 or there is no scale.
    bool LetterToPercent(float& percent, const QString& letter, std::uint32_t& colour) const;
    // The letter and colour of the first entry of the current subject's scale that the
    // percent reaches. When none does, an empty letter and the last entry's colour; with
    // no scale both are left as they were.
    void PercentToLetter(float percent, QString& letter, std::uint32_t& colour) const;

    QString m_contactPhone;
    std::int16_t m_currentCategory = 1; // 1-based; 1 is "Summary"
    std::int16_t m_reportCategory = 0;
    std::int16_t m_nameMaxChars = 35;
    std::int16_t m_subjectCount = 0;
    std::int16_t m_studentCount = 0;
    std::int16_t m_nameColumnWidth = 125;
    std::int16_t m_currentStudent = 0; // -1 none
    int m_seatScreenWidth = 0;
    int m_seatScreenHeight = 0;
    int m_seatFontHeight = 0;
    int m_previousTermCount = 0;
    float m_proficiencyCutoff = 90.0f;
    float m_deficiencyCutoff = 60.0f;
    std::uint8_t m_rebuildPanes = 0;
    // Blank-copy switches: set only while a new grading period or a clone is written.
    std::uint8_t m_carryNames = 0;
    std::uint8_t m_blankCopy = 0;
    std::uint8_t m_carryTotals = 0;
    std::uint8_t m_carryAssignments = 0;
    std::uint8_t m_carryAverages = 0;
    std::uint8_t m_hasPreviousTerms = 0;
    std::uint8_t m_gradesUpToDate = 0;
    std::uint8_t m_curveRoundToWholes = 0;
    std::uint8_t m_seatsReset = 0;
    std::uint8_t m_printSelectedStudentOnly = 0;
    std::uint8_t m_hasLateMarks = 0;
    std::uint8_t m_showIdsOnReports = 0;
    std::vector<std::unique_ptr<CGBSubject>> m_subjects;
    std::vector<std::unique_ptr<CGBStudentRecord>> m_students;
    std::vector<std::unique_ptr<CGBSeatArrangement>> m_seatArrangements;
    CGBSeatArrangement m_seating;
    QStringList m_standardComments;
    QString m_className;
    QString m_termName;
    QString m_sectionId;
    QString m_period;
    QStringList m_attendanceCodes;
    QString m_currentDate; // working date, long form
    int m_printRowsPerPage = 0;
    int m_printColumnsPerPage = 0;
    int m_printPagesAcross = 0;
    std::uint8_t m_printingGradebook = 0;
    std::uint8_t m_attendanceSetUp = 0;
    std::uint8_t m_excuseEmptyCategories = 1;
    CGBSubject* m_pCurrentSubject = nullptr;
    QStringList m_attendanceMonthNames;
    std::vector<std::int16_t> m_meetingDays; // 7 weekday flags, Sunday first
    std::vector<std::unique_ptr<CGBAttendanceCategory>> m_attendanceMonths;
    int m_currentAttendanceMonth = 0;
    std::uint8_t m_excuseEmptyAsked = 0;
    std::uint8_t m_printingWeek = 0;
    std::uint8_t m_postedToPortal = 0;
    std::uint8_t m_smallSeats = 0;
    std::uint8_t m_deletingAttendance = 0;
    int m_printFirstDay = 0;
    int m_printLastDay = 0;
    int m_decimalPlaces = 0;
    std::uint8_t m_printStudentInfoRequested = 0;
    std::uint8_t m_autoBackup = 1;
    int m_backupSlot = 0;
    std::uint8_t m_maxPointsWarned = 0;
    std::uint8_t m_offerShortcut = 1;
    std::uint8_t m_shortcutMade = 0;
    QString m_webClassTitle;
    QString m_webClassKey;
    bool m_standardsBased = false;
    // Owned here; the subjects of a standards-based class hold the same entries.
    std::vector<std::shared_ptr<CGBGradeConverter>> m_rubricScale;
    int m_reportSubject = 0;
    int m_reportCardMode = 0;
    std::uint8_t m_showSubjectAverages = 0;
    QString m_reportSchoolName;
    QString m_reportPrincipalName;
    QString m_reportCounselorName;
    QString m_reportGradingPeriod;
    QString m_reportSchoolPhone;
    QString m_reportSchoolMessage;
    QString m_reportSchoolYear;
    QString m_reportSchoolAddress;
    QString m_reportCityStateZip;

private:
    const std::vector<std::shared_ptr<CGBGradeConverter>>* CurrentScale() const;
};
