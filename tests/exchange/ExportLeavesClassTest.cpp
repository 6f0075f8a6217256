/*
 * Checks that exporting only reads the class: the class file written after a run of all the listed
 * exports must equal the one written before. This is repeated for three grading systems, each with
 * earlier periods and an attendance mark in place. One comparison covers the whole run, so a
 * failure names the grading system but not the export that changed the class.
 */
#include "model/CGBAttendanceRecord.h"
#include "exchange/DailyAttendanceExport.h"
#include "exchange/ExportClass.h"
#include "exchange/GradeSummaryExport.h"
#include "exchange/PartnerSummaryExport.h"
#include "exchange/RosterExport.h"
#include "support/TestEnvironment.h"
#include "SmallClass.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ExportLeavesClassTest, SavedBytesAreTheSameAfterEveryExport)
{
    using Export = std::function<QByteArray(const ExportClass&)>;
    const Export exports[] = {
        [](const ExportClass& c) { return GradeSummaryExport::SummaryCsv(c, StudentField::Names); },
        [](const ExportClass& c) { return GradeSummaryExport::CategoryCsv(c, 1, StudentField::IdNumbers, QStringLiteral("S")); },
        [](const ExportClass& c) { return RosterExport::Roster(c); },
        [](const ExportClass& c) { return RosterExport::HandheldStudentList(c); },
        [](const ExportClass& c) { return RosterExport::HandheldAssignments(c, 2); },
        [](const ExportClass& c) { return RosterExport::MailingLabels(c); },
        [](const ExportClass& c) { return PartnerSummaryExport::ClassSummary(c); },
        [](const ExportClass& c) { return PartnerSummaryExport::StudentSummary(c, 1); },
        [](const ExportClass& c) { return DailyAttendanceExport::Csv(c, QStringLiteral("March 05, 2024"), QStringLiteral("T")); },
    };
    for (GradingSystem system : {GradingSystem::TotalPoints, GradingSystem::Weighted, GradingSystem::Standards}) {
        TestEnvironment env;
        auto doc = SmallClass(system);
        AddEarlierPeriods(*doc, {});
        doc->m_students[0]->AddAttendance(CGBAttendanceRecord::FromLongDate(QStringLiteral("March 05, 2024"), QStringLiteral("A")));
        // The result of this first write is dropped. The slot is read after it and put back before
        // the last write, so both compared writes start from the same backup slot on a class that
        // has been written before.
        doc->WriteClassFile();
        const int slot = doc->m_file.backupSlot;
        const QByteArray before = doc->WriteClassFile();
        // An export that returned nothing might not have touched the class at all, so each must
        // give some output for the comparison to mean anything.
        for (const Export& write : exports)
            EXPECT_FALSE(write(ExportClass::Of(*doc, doc->SubjectInFront())).isEmpty());
        doc->m_file.backupSlot = slot;
        EXPECT_EQ(doc->WriteClassFile(), before) << int(system);
    }
}
