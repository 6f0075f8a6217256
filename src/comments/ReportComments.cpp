/*
 * Reads and changes the class's bank of comment texts, each student's flags for those texts and
 * the student's individual comment, all held in the CGDoc. The setters compare first and mark the
 * document edited only when something changes, and they return false for a student or index that
 * does not exist. SetBank, SetChosenList and UncheckAll work through the single setters, so they
 * follow the same rules.
 */
#include "comments/ReportComments.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/Profile.h"

#include <algorithm>

namespace {

CGBStudentRecord& CommentStudentAt(CGDoc& doc, int student)
{
    // Does no check of its own: callers must have passed HasStudent first.
    return *doc.m_students[std::size_t(student)];
}

// The bank as long as it is meant to be: an older class may hold fewer texts.
QStringList& FullCommentBank(CGDoc& doc)
{
    QStringList& bank = doc.m_reports.standardComments;
    // Only grows the bank, so texts beyond kCount stay. The padding itself does not mark the class
    // edited.
    while (bank.size() < ReportComments::kCount)
        bank.append(QString());
    return bank;
}

void MarkCommentEdited(CGDoc& doc)
{
    doc.RecordEdited(false);
}

} // namespace

bool ReportComments::HasStudent(const CGDoc& doc, int student)
{
    return student >= 0 && student < int(doc.m_students.size()) && doc.m_students[std::size_t(student)];
}

QString ReportComments::Text(const CGDoc& doc, int index)
{
    // An index outside the bank gives an empty string, so a short bank reads like a padded one.
    return doc.m_reports.standardComments.value(index);
}

bool ReportComments::SetText(CGDoc& doc, int index, const QString& text)
{
    if (index < 0 || index >= kCount)
        return false;
    QStringList& bank = FullCommentBank(doc);
    if (bank[index] != text) {
        bank[index] = text;
        MarkCommentEdited(doc);
    }
    return true;
}

bool ReportComments::SetBank(CGDoc& doc, const QStringList& texts)
{
    if (texts.size() > kCount)
        return false;
    // A shorter list clears the rest: with two texts, every entry from index 2 on becomes empty.
    for (int i = 0; i < kCount; ++i)
        SetText(doc, i, texts.value(i));
    return true;
}

bool ReportComments::Chosen(const CGDoc& doc, int student, int index)
{
    return HasStudent(doc, student) && doc.m_students[std::size_t(student)]->CommentFlag(index) != 0;
}

bool ReportComments::SetChosen(CGDoc& doc, int student, int index, bool chosen)
{
    if (!HasStudent(doc, student) || index < 0 || index >= kCount)
        return false;
    CGBStudentRecord& record = CommentStudentAt(doc, student);
    // Must be read before the resize below. A list that had to grow counts as an edit even if the
    // flag keeps its value: clearing a flag in an empty list stores zeros and marks the class
    // edited.
    const bool sized = record.m_commentFlags.size() >= std::size_t(kCount);
    record.m_commentFlags.resize(std::max(record.m_commentFlags.size(), std::size_t(kCount)), 0);
    if (!sized || (record.m_commentFlags[std::size_t(index)] != 0) != chosen) {
        record.m_commentFlags[std::size_t(index)] = chosen ? 1 : 0;
        MarkCommentEdited(doc);
    }
    return true;
}

bool ReportComments::SetChosenList(CGDoc& doc, int student, const std::vector<int>& indexes)
{
    if (!HasStudent(doc, student))
        return false;
    // All indexes are checked before the first change, so one bad index leaves the student's flags
    // untouched.
    for (const int index : indexes) {
        if (index < 0 || index >= kCount)
            return false;
    }
    // Replaces the whole choice: {2, 2} sets flag 2 once and clears the others.
    for (int i = 0; i < kCount; ++i)
        SetChosen(doc, student, i, std::find(indexes.begin(), indexes.end(), i) != indexes.end());
    return true;
}

void ReportComments::UncheckAll(CGDoc& doc)
{
    for (int student = 0; student < int(doc.m_students.size()); ++student) {
        if (!HasStudent(doc, student))
            continue;
        for (int i = 0; i < kCount; ++i)
            SetChosen(doc, student, i, false);
    }
}

bool ReportComments::SetIndividual(CGDoc& doc, int student, const QString& text)
{
    if (!HasStudent(doc, student))
        return false;
    CGBStudentRecord& record = CommentStudentAt(doc, student);
    if (record.m_reportComments != text) {
        record.m_reportComments = text;
        MarkCommentEdited(doc);
    }
    return true;
}

void ReportComments::ApplyToAll(const CGDoc& doc, Profile& profile)
{
    // Each text is stored under its index as a string, "0" for the first. Empty texts are written
    // too, so they replace what the profile held.
    for (int i = 0; i < kCount; ++i)
        profile.Set(ProfileKey::StandardComment, Text(doc, i), QString::number(i));
    profile.Set(ProfileKey::CommentsApplyToAll, 1);
}
