#include "model/ClassRecords.h"

#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassObserver.h"
#include "model/GradeCalculator.h"
#include "model/GradeScales.h"

ClassRecords::ClassRecords() = default;
ClassRecords::~ClassRecords() = default;

const std::vector<std::shared_ptr<CGBGradeConverter>>* ClassRecords::CurrentScale() const
{
    if (!m_pCurrentSubject || m_pCurrentSubject->m_gradeScale.empty())
        return nullptr;
    return &m_pCurrentSubject->m_gradeScale;
}

bool ClassRecords::LetterToPercent(float& percent, const QString& letter, std::uint32_t& colour) const
{
    const auto* scale = CurrentScale();
    if (!scale)
        return false;
    float low = 0;
    float high = 100;
    for (std::size_t i = 0; i < scale->size(); ++i) {
        const CGBGradeConverter* entry = (*scale)[i].get();
        if (!entry)
            continue;
        if (entry->MatchLetter(letter, low, colour) || i + 1 == scale->size())
            break;
        high = low;
    }
    if (low != 0) {
        percent = (low + high) / 2;
        return true;
    }
    if (high != 0) {
        percent = high - 10;
        return true;
    }
    percent = 0;
    return false;
}

void ClassRecords::PercentToLetter(float percent, QString& letter, std::uint32_t& colour) const
{
    const auto* scale = CurrentScale();
    if (!scale)
        return;
    for (const auto& entry : *scale) {
        if (entry && entry->LetterForPercent(letter, percent, colour))
            return;
    }
}

void ClassRecords::CalculateGrades(bool invalidate)
{
    GradeCalculator::CalculateGrades(*this, invalidate);
}

void ClassRecords::CalculateAllSubjects()
{
    for (const auto& subject : m_subjects) {
        m_pCurrentSubject = subject.get();
        m_gradesUpToDate = 0;
        CalculateGrades(true);
    }
}

bool ClassRecords::IsGradeLetterChar(QChar c) const
{
    return GradeScales::IsGradeLetterChar(*this, c);
}

QString ClassRecords::GetGradingScaleText(bool secondLanguage) const
{
    return GradeScales::GetGradingScaleText(*this, secondLanguage);
}

void ClassRecords::LoadDefaultGradeScales()
{
    GradeScales::LoadDefaultGradeScales(*this);
}

void ClassRecords::SaveDefaultGradeScales() const
{
    GradeScales::SaveDefaultGradeScales(*this);
}

void ClassRecords::SetModified(bool modified, bool invalidate)
{
    m_modified = modified;
    if (invalidate)
        m_gradesUpToDate = 0;
    if (modified)
        Observer().ClassModified();
}

void ClassRecords::RecordEdited(bool scores)
{
    if (!m_reading)
        SetModified(true, scores);
}

ClassObserver& ClassRecords::Observer() const
{
    static ClassObserver none;
    return m_observer && !m_reading ? *m_observer : none;
}

void ClassRecords::LinkStudents()
{
    for (const auto& student : m_students) {
        if (student)
            student->m_doc = this;
    }
}
