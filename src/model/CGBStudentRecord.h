#pragma once

#include "model/CGBAbstractCell.h"
#include "model/CGBAttendanceRecord.h"
#include "model/CStringArray.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class ClassRecords;

// One student of a class and, at the same time, the editable name cell of the grid's name
// column. The document keeps one record per student row, parallel to the rows of every
// category's cells.
//
// The name editing operations (TypeNameChar, BackspaceName, SetName, Clear) and a new
// attendance mark mark the student's class modified; a student that belongs to no class
// (m_doc null) marks nothing.
class CGBStudentRecord : public CGBAbstractCell
{
public:
    static constexpr int kDefaultMaxNameLength = 35;
    static constexpr int kMaxIdLength = 18;
    static constexpr int kMaxPhoneLength = 25;
    static constexpr int kMaxYearLength = 15;

    const char* ClassName() const override { return "CGBStudentRecord"; }
    // Comment switches, attendance marks, then the name cell, ID and contact fields. The
    // e-mail addresses, parent, address, report comments, earlier averages, extra strings,
    // infractions and the marks' dates travel in the class file's appended blocks. A null
    // attendance mark fails the load.
    void Serialize(Archive& ar) override;

    // ---- name cell
    // Empties the name, only while the name may be typed.
    void Clear() override;
    bool HoldsNothing() const override { return m_name.isEmpty(); }
    void EndEdit() override;
    // While an edit is open, swaps the name with the one saved when it began.
    void CancelEdit() override;
    void BeginEdit() override;
    // A keystroke, only while the name may be typed: backspace (8) removes the last
    // character, any other character is appended while the name is shorter than the limit.
    void TypeNameChar(QChar c);
    void BackspaceName();
    // Begins an edit and stores the text cut to the name limit.
    void SetName(const QString& name);
    const QString& GetName() const { return m_name; }
    // The name without the archive mark, as lists of students give it.
    QString NameUnmarked() const;
    const QString& GetIdNumber() const { return m_idNumber; }

    // ---- other fields
    // At most 18 characters; the numeric value follows (0 when the text is not numeric).
    void SetIdNumber(const QString& id);
    void UpdateIdValue();
    void SetPhone(const QString& phone);        // at most 25 characters
    void SetYearInSchool(const QString& year);  // at most 15 characters
    void SetSeat(std::int16_t seat) { m_seat = seat; }
    // The overall average from a summary text such as "87.5%"; 0 when it is not numeric.
    void SetAverageText(const QString& text);
    // Archiving puts one "@" in front of the name (any other "@" removed); restoring takes
    // every "@" out. Asking for the state the student is in changes nothing.
    void SetArchived(bool archived);

    // Standard comment i chosen for the student's reports; 0 for an index the list lacks.
    std::int16_t CommentFlag(int index) const;
    // Sets switch i; an index the list lacks does nothing.
    void SetCommentFlag(int index, std::int16_t value);

    // The average text of an earlier grading period of a subject. Setting creates the
    // subject's list (and empty ones for the subjects before it) and grows it as needed;
    // negative indexes do nothing.
    void SetTermAverage(const QString& text, int subject, int period);
    // Empty when the subject has no list. Asking for the period just past the end appends
    // an empty entry first; periods beyond that give an empty text and change nothing.
    QString GetTermAverage(int subject, int period);
    // Replaces the subject's list of earlier averages (old class files carry one list per
    // student for every subject); a negative subject does nothing.
    void SetTermAverages(int subject, const QStringList& periods);

    // ---- attendance marks, in date order, found by their long date
    // Takes the mark. The list stays in the order of the long dates (as ParseLongDate reads
    // them): the mark goes before the first mark that is not earlier, or, when that mark
    // is of the same day, its code is appended to that mark's code after one blank and the
    // new mark is dropped. Then the pane in front is told that the class changed.
    void AddAttendance(std::unique_ptr<CGBAttendanceRecord> mark);
    // The first mark whose long date equals the text exactly; null when none. A student
    // read as const hands out its marks as const.
    const CGBAttendanceRecord* FindAttendance(const QString& longDate) const { return AttendanceOf(longDate); }
    CGBAttendanceRecord* FindAttendance(const QString& longDate) { return AttendanceOf(longDate); }
    // Removes that mark; nothing when none.
    void RemoveAttendance(const QString& longDate);

    // ---- web and mail
    // Trims the two e-mail addresses and the ID in the record, then gives the first of
    // them that is not empty.
    QString GetWebId();
    // The parent addresses that look like e-mail addresses: the first goes to first, the
    // second to second, each left alone when it fails; the count of those set. An archived
    // student has none.
    int GetParentEmails(QString& first, QString& second) const;

    // ---- clipboard transfer
    // The student as tab-ended fields, ended by the record end (character 11).
    QString GetTransferText() const;
    // Resets the numbers and switches, then reads the fields from the position, moving it
    // past each field (not past the record end). The marks are replaced by the transferred
    // ones, each dated from its long date as ParseMarkDate reads it; the comment switches
    // are replaced; the earlier averages are emptied.
    void ParseTransferText(const QString& text, int& position);

    // ---- blank copies (new grading period, clone)
    // Turns the record into what a blank copy writes, by the document's blank-copy
    // switches: without student names the name, contact texts, numbers other than the
    // seat and the name limit, comment switches and marks are emptied; with averages
    // carried only the marks are.
    void PrepareBlankCopy(const ClassRecords& doc);

    QString m_name;
    QString m_idNumber;
    QString m_phone;
    QString m_yearInSchool;
    QString m_privateComments; // never printed
    QString m_savedName;       // taken by BeginEdit; not stored
    QString m_email;
    QString m_email2;
    QString m_address;         // several lines
    QString m_parentName;
    std::int32_t m_idValue = 0; // numeric value of the ID, 0 when not numeric
    std::int32_t m_spareInt = 0;
    float m_average = 0;        // overall average in percent, set by the grade calculation
    QString m_reportComments;   // printed on reports and letters
    std::int16_t m_nameLength = 0;
    std::int16_t m_maxNameLength = kDefaultMaxNameLength;
    std::int16_t m_seat = 0;    // 1-based place in the class list, 0 = none
    std::uint8_t m_archived = 0;
    std::uint8_t m_secondLanguage = 0;
    std::uint8_t m_editable = 1;
    std::vector<std::int16_t> m_commentFlags; // entry i = 1 when standard comment i is chosen
    std::vector<std::unique_ptr<CGBAttendanceRecord>> m_attendance;
    std::vector<std::unique_ptr<CStringArray>> m_termAverages; // [subject][period]; may hold nulls read from a file
    QStringList m_legacyTermAverages; // earlier-period averages of old class files
    QStringList m_extraStrings;
    QString m_infractions;
    std::uint8_t m_markIncomplete = 0; // the letter grade shows "I"

    // The class the student belongs to, not owned; not stored. A student read as const
    // hands out its class as const.
    const ClassRecords* Document() const { return m_doc; }
    ClassRecords* Document() { return m_doc; }
    void SetDocument(ClassRecords* doc) { m_doc = doc; }

private:
    ClassRecords* m_doc = nullptr;
    // What the two forms of FindAttendance give.
    CGBAttendanceRecord* AttendanceOf(const QString& longDate) const;
    void SetNameLength(int length);
    // An edit of the name (no score) or of the attendance marks, which the attendance
    // view counts with the scores.
    void Edited(bool scores);
    // The subject's list of earlier averages, created with those of the subjects before it
    // when missing; the subject is not negative.
    QStringList& TermList(int subject);
};
