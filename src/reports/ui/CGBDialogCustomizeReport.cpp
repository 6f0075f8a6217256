/*
 * Builds the report options dialog from a choice and reads the controls back into a new one. The
 * constructor makes one row of three radio buttons per category and a column of check boxes,
 * naming them by control id. Result() finds the check boxes again by those names, and the radio
 * rows through m_rows, which runs parallel to the categories.
 */
#include "reports/ui/CGBDialogCustomizeReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Row i's radio buttons are named by the control ids of their columns.
constexpr int kColumnIds[] = {6700, 7700, 8700};
// Same order as kColumnIds and the column headings; the index is also the button's id within its
// row's group.
constexpr CustomizeReportChoice::Show kColumnShows[] = {
    CustomizeReportChoice::Show::Summary, CustomizeReportChoice::Show::All, CustomizeReportChoice::Show::Missing};

} // namespace

CGBDialogCustomizeReport::CGBDialogCustomizeReport(const CustomizeReportChoice& choice, QWidget* parent)
    : QDialog(parent)
    , m_choice(choice)
{
    setWindowTitle(QStringLiteral("Customize Report"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Category"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Summary"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("All"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Missing"), this), 0, 3);
    // Grid row 0 holds the headings, so category i stands in row i + 1.
    for (std::size_t i = 0; i < choice.categories.size(); ++i) {
        grid->addWidget(new QLabel(choice.categories[i].name, this), int(i) + 1, 0);
        // Radio buttons with the same parent exclude one another, so without a group per row the
        // whole dialog would allow one selection.
        auto* group = new QButtonGroup(this);
        for (int column = 0; column < 3; ++column) {
            auto* radio = new QRadioButton(this);
            // The first category's buttons are 6701, 7701 and 8701; the third category's "Missing"
            // is 8703.
            radio->setObjectName(QString::number(kColumnIds[column] + int(i) + 1));
            radio->setChecked(choice.categories[i].show == kColumnShows[column]);
            group->addButton(radio, column);
            grid->addWidget(radio, int(i) + 1, column + 1, Qt::AlignHCenter);
        }
        m_rows.push_back(group);
    }
    layout->addWidget(new QLabel(QStringLiteral("Assignments:"), this));
    layout->addLayout(grid);
    layout->addWidget(Check(1122, QStringLiteral("Show Student IDs"), choice.showIds));
    layout->addWidget(Check(1190, QStringLiteral("Show Class\nAssignment Averages"), choice.assignmentAverages));
    layout->addWidget(Check(1191, QStringLiteral("Show Class\nCategory Averages"), choice.categoryAverages));
    QCheckBox* subject = Check(1147, QStringLiteral("Show Subject Average"), choice.subjectAverage);
    // Hidden, not left out: Result() looks this box up in every case, and its value then comes
    // back as it was given.
    subject->setVisible(choice.standardsBased);
    layout->addWidget(subject);
    layout->addWidget(Check(1163, QStringLiteral("Show Student's Average"), choice.studentAverage));
    // One control and one flag, letterGrade, under two labels.
    layout->addWidget(Check(1164, choice.standardsBased ? QStringLiteral("Show Grade Scale") : QStringLiteral("Show Letter Grade"),
        choice.letterGrade));
    layout->addWidget(Check(1148,
        QStringLiteral("Don't automatically show this dialog. Only display it when the \"Customize Display\" button is clicked."),
        choice.dontShowDialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

// Result() uses the found box without a null check, so every id it reads must have been created
// here.
QCheckBox* CGBDialogCustomizeReport::Check(int id, const QString& text, bool checked)
{
    auto* check = new QCheckBox(text, this);
    check->setObjectName(QString::number(id));
    check->setChecked(checked);
    return check;
}

CustomizeReportChoice CGBDialogCustomizeReport::Result() const
{
    // Starting from the given choice keeps what has no control, such as the category names and
    // standardsBased.
    CustomizeReportChoice result = m_choice;
    const auto checked = [&](int id) { return findChild<QCheckBox*>(QString::number(id))->isChecked(); };
    result.showIds = checked(1122);
    result.assignmentAverages = checked(1190);
    result.categoryAverages = checked(1191);
    result.subjectAverage = checked(1147);
    result.studentAverage = checked(1163);
    result.letterGrade = checked(1164);
    result.dontShowDialog = checked(1148);
    // checkedId() is -1 when no button of the row is checked, as when the given value matched no
    // column; max() turns that into column 0, Summary.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        result.categories[i].show = kColumnShows[std::max(0, m_rows[i]->checkedId())];
    return result;
}
