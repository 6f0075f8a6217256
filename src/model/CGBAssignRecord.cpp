/*
 * Keeps an assignment's descriptive fields; SetWeightText derives value and flag from one text,
 * while Serialize reads all three back as stored.
 */
#include "model/CGBAssignRecord.h"

#include "model/FormatHelpers.h"
#include "platform/Archive.h"

namespace {

const QString kDefaultWeight = QStringLiteral("1.0");

} // namespace

CGBAssignRecord::CGBAssignRecord()
{
    SetWeightText(kDefaultWeight);
}

void CGBAssignRecord::Serialize(Archive& ar)
{
    // The order of these calls is the stored layout, for reading and writing alike.
    ar.Io(m_weighted);
    ar.Io(m_weight);
    ar.Io(m_flag);
    ar.Io(m_weightText);
    ar.Io(m_privateInfo);
    ar.Io(m_date);
    ar.Io(m_description);
}

void CGBAssignRecord::Clear()
{
    SetWeightText(kDefaultWeight);
    SetDate({});
    SetDescription({});
    SetPrivateInfo({});
    m_flag = 0;
    m_reportText.clear();
}

void CGBAssignRecord::SetWeightText(const QString& text)
{
    m_weightText = text;
    m_weight = ParseFloatText(text);
    m_weighted = m_weight != 1.0f ? 1 : 0;
}
