#include "document/CGDoc.h"

#include "attendance/AttendanceCodes.h"
#include "attendance/CGBAttendanceCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"

CGDoc::CGDoc()
    : m_currentDate(TodayLongDate())
{
    Profile* profile = AppState::Global().profile;
    m_attendanceCodes = profile ? LoadAttendanceCodes(*profile) : DefaultAttendanceCodes();
}

CGDoc::~CGDoc() = default;

const std::vector<std::shared_ptr<CGBGradeConverter>>* CGDoc::CurrentScale() const
{
    if (!m_pCurrentSubject || m_pCurrentSubject->m_gradeScale.empty())
        return nullptr;
    return &m_pCurrentSubject->m_gradeScale;
}

bool CGDoc::LetterToPercent(float& percent, const QString& letter, std::uint32_t& colour) const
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

void CGDoc::PercentToLetter(float percent, QString& letter, std::uint32_t& colour) const
{
    const auto* scale = CurrentScale();
    if (!scale)
        return;
    for (const auto& entry : *scale) {
        if (entry && entry->LetterForPercent(letter, percent, colour))
            return;
    }
}
