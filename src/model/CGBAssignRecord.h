#pragma once

#include "model/CGBAbstractCell.h"

#include <QString>

#include <cstdint>

// The descriptive record of one assignment column: full description, date, private
// information, the weight by which the category arithmetic multiplies the column's scores
// and maximum, and the text that assignment reports print.
class CGBAssignRecord : public CGBAbstractCell
{
public:
    CGBAssignRecord();

    const char* ClassName() const override { return "CGBAssignRecord"; }
    // The seven stored fields; the spare and report texts travel in appended blocks.
    void Serialize(Archive& ar) override;
    // Back to the defaults (weight "1.0"); the spare text stays.
    void Clear() override;

    void SetDescription(const QString& text) { m_description = text; }
    void SetDate(const QString& text) { m_date = text; }
    void SetPrivateInfo(const QString& text) { m_privateInfo = text; }
    // Stores the text and its value (0 when it is not a number); the record is weighted
    // when the value is not exactly 1.
    void SetWeightText(const QString& text);

    QString m_description;
    QString m_date;
    QString m_privateInfo;
    QString m_weightText;
    QString m_spareText;
    float m_weight = 1.0f;
    std::uint8_t m_flag = 0;
    std::uint8_t m_weighted = 0;
    QString m_reportText;
};
