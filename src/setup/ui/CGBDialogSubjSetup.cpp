/*
 * Edits the subject list for both kinds of class through one table. The standardsBased flag picks
 * the heading of the count column, the buttons and whether a weighted column exists; Rows and
 * Check then work from the same cells.
 */
#include "setup/ui/CGBDialogSubjSetup.h"

#include "setup/SetupChecks.h"

namespace {

enum { kName, kCount, kWeighted };

std::vector<SetupRowsDialog::Column> Columns(bool standardsBased)
{
    std::vector<SetupRowsDialog::Column> columns = {
        {QStringLiteral("Subject Name"), SetupRowsDialog::Kind::Edit, 16, SetupChecks::kSubjectNameChars},
        {standardsBased ? QStringLiteral("Number of\nStandards") : QStringLiteral("Number of\nCategories"),
            SetupRowsDialog::Kind::Edit, 4},
    };
    // The optional column comes last, so kName and kCount keep their indices without it.
    if (!standardsBased)
        columns.push_back({QStringLiteral("Weighted\nCategories"), SetupRowsDialog::Kind::Check});
    return columns;
}

} // namespace

CGBDialogSubjSetup::CGBDialogSubjSetup(const std::vector<SubjectSetupRow>& rows, QWidget* parent)
    : CGBDialogSubjSetup(rows, false, parent)
{
}

// The flag is passed to Columns directly because the base is built before m_standardsBased is set.
CGBDialogSubjSetup::CGBDialogSubjSetup(const std::vector<SubjectSetupRow>& rows, bool standardsBased, QWidget* parent)
    : SetupRowsDialog(QStringLiteral("Subjects You Teach"), QString(), Columns(standardsBased), int(rows.size()),
          standardsBased ? OkCancel() : NextBack(), parent)
    , m_standardsBased(standardsBased)
{
    for (int i = 0; i < RowCount(); ++i) {
        const SubjectSetupRow& row = rows[std::size_t(i)];
        SetText(i, kName, row.name);
        SetText(i, kCount, row.categories);
        if (!standardsBased)
            SetChecked(i, kWeighted, row.weighted);
    }
}

std::vector<SubjectSetupRow> CGBDialogSubjSetup::Rows() const
{
    std::vector<SubjectSetupRow> rows;
    // The test of m_standardsBased comes first and short-circuits, so the absent weighted column
    // is never read and such rows come back as not weighted.
    for (int i = 0; i < RowCount(); ++i)
        rows.push_back({Text(i, kName), Text(i, kCount), !m_standardsBased && Checked(i, kWeighted)});
    return rows;
}

QString CGBDialogSubjSetup::Check() const
{
    return SetupChecks::Subjects(Rows());
}
