/*
 * Puts a strip with a student list and two arrows above a report and keeps the two in step. Arrows
 * and list all go through ShowStudent, which updates the class's current student, the report's
 * student and the strip. Show IDs and Customize Report change stored choices and then call Reread,
 * which builds a fresh request for the same student. The names in the list are kept in m_names, so
 * ShowAgain refills it only when they differ.
 */
#include "studentreports/ui/CGBStudentReportPane.h"

#include "document/CGDoc.h"
#include "grid/ui/ClassCommandRules.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "reports/CustomizeReportChoice.h"
#include "reports/ReportKind.h"
#include "reports/ui/CGBDialogCustomizeReport.h"
#include "reports/ui/ReportCommands.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "studentreports/CutoffNotice.h"
#include "studentreports/ui/CGBDialogCutoff.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

constexpr int kStripMargin = 2;
// The student list is as wide as this many characters, whatever the names: sizing it to
// its names would shape every name of the class each time the pane is made.
constexpr int kNameCharacters = 32;

} // namespace

CGBStudentReportPane::CGBStudentReportPane(const ReportKind& kind, ClassWindow& frame)
    : CGBReportKindPane(kind, ReportCommands::WindowRequest(frame, kind), frame)
{
    BuildStrip();
    const auto open = ClassCommandRules::ClassOpen(Frame());
    SetCommand({ .id = IDC_SHOW_IDS,
        .run = [this] { OnShowIds(); },
        .enabled = open,
        .text =
            [this] {
                const CGDoc* doc = Frame().Document();
                return doc && doc->m_reports.showIdsOnReports ? QStringLiteral("Hide IDs")
                                                              : QStringLiteral("Show IDs");
            } });
    SetCommand({ .id = IDC_CUSTOMIZE_REPORT, .run = [this] { OnCustomizeReport(); }, .enabled = open });
    // CutoffNotice::Of gives null for a report kind without a cutoff, which leaves the command
    // disabled there.
    SetCommand({ .id = IDC_SET_CUTOFF,
        .run = [this] { AskCutoff(this); },
        .enabled = [this] { return Frame().Document() && CutoffNotice::Of(Kind()); } });
}

void CGBStudentReportPane::BuildStrip()
{
    m_strip = new QWidget(this);
    auto* layout = new QHBoxLayout(m_strip);
    layout->setContentsMargins(kStripMargin, kStripMargin, kStripMargin, kStripMargin);
    m_previous = new QToolButton(m_strip);
    m_previous->setObjectName(QStringLiteral("previousStudent"));
    m_previous->setArrowType(Qt::LeftArrow);
    m_previous->setToolTip(QStringLiteral("Previous student"));
    m_students = new QComboBox(m_strip);
    m_students->setObjectName(QStringLiteral("studentChoice"));
    m_students->setToolTip(QStringLiteral("The student reported"));
    m_students->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_students->setMinimumContentsLength(kNameCharacters);
    m_next = new QToolButton(m_strip);
    m_next->setObjectName(QStringLiteral("nextStudent"));
    m_next->setArrowType(Qt::RightArrow);
    m_next->setToolTip(QStringLiteral("Next student"));
    layout->addWidget(m_previous);
    layout->addWidget(m_students, 1);
    layout->addWidget(m_next);
    connect(m_previous, &QToolButton::clicked, this, [this] { ShowStudent(Student() - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { ShowStudent(Student() + 1); });
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // UpdateStrip can't lead back into ShowStudent.
    connect(m_students, &QComboBox::activated, this, [this](int index) { ShowStudent(index); });
    FillStudents();
    // Keeps the top of the pane free of the viewport; resizeEvent places the strip there with the
    // same height.
    setViewportMargins(0, m_strip->sizeHint().height(), 0, 0);
}

// A null student gives an empty name rather than being left out, because a row in the list is used
// as an index into the class's students.
QStringList CGBStudentReportPane::ClassNames() const
{
    QStringList names;
    if (const CGDoc* doc = Frame().Document()) {
        names.reserve(qsizetype(doc->m_students.size()));
        for (const auto& student : doc->m_students)
            names << (student ? student->NameUnmarked() : QString());
    }
    return names;
}

void CGBStudentReportPane::FillStudents()
{
    // Clearing and refilling move the current index; the signals stay blocked until UpdateStrip
    // has set the right row.
    const QSignalBlocker block(m_students);
    m_students->clear();
    m_names = ClassNames();
    m_students->addItems(m_names);
    UpdateStrip();
}

void CGBStudentReportPane::ShowAgain(ReportRequest request)
{
    // Comparing the whole lists catches a renamed or moved student as well as a changed count.
    if (ClassNames() != m_names)
        FillStudents();
    CGBReportKindPane::ShowAgain(std::move(request));
    // Needed even after FillStudents, which set the strip before the base class took the new
    // request.
    UpdateStrip();
}

void CGBStudentReportPane::UpdateStrip()
{
    const int count = m_students->count();
    const int row = Student();
    {
        const QSignalBlocker block(m_students);
        m_students->setCurrentIndex(row >= 0 && row < count ? row : -1);
    }
    // With 3 students, row 0 disables Previous and row 2 disables Next, as 2 + 1 < 3 fails. Row
    // -1, no student, still lets Next reach row 0, and row 3, just past the end, lets Previous go
    // back to row 2.
    m_previous->setEnabled(row > 0 && row <= count);
    m_next->setEnabled(row >= -1 && row + 1 < count);
}

// The row is checked against the class, not the list, so a step past either end or a row from an
// outdated list does nothing.
void CGBStudentReportPane::ShowStudent(int row)
{
    CGDoc* doc = Frame().Document();
    if (!doc || row < 0 || row >= int(doc->m_students.size()))
        return;
    doc->m_currentStudent = std::int16_t(row);
    SetStudent(row);
    UpdateStrip();
}

void CGBStudentReportPane::resizeEvent(QResizeEvent* event)
{
    CGBReportKindPane::resizeEvent(event);
    const QRect inner = contentsRect();
    // No layout manages the strip, so its width has to follow the pane here on every resize.
    m_strip->setGeometry(inner.left(), inner.top(), inner.width(), m_strip->sizeHint().height());
}

void CGBStudentReportPane::Reread()
{
    // The class's and the profile's choices as a new request would read them, for the
    // student shown.
    ReportRequest request = ReportCommands::WindowRequest(Frame(), Kind());
    // The request is built anew from the window, so the student shown in this pane must be put
    // back into it.
    request.student = Student();
    Reset(std::move(request));
}

void CGBStudentReportPane::OnShowIds()
{
    // Relies on the command's enabled rule for an open class.
    CGDoc& doc = *Frame().Document();
    doc.m_reports.showIdsOnReports = doc.m_reports.showIdsOnReports ? 0 : 1;
    doc.SetModified(true, false);
    Reread();
}

void CGBStudentReportPane::OnCustomizeReport()
{
    CGDoc& doc = *Frame().Document();
    CGBSubject* subject = doc.SubjectInFront();
    Profile* profile = AppState::Global().profile;
    AppState::Global().ReadProfileAfresh();
    CGBDialogCustomizeReport dialog(CustomizeReportChoice::FromClass(doc, subject, profile), this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    if (dialog.Result().Apply(doc, subject, profile))
        doc.SetModified(true, false);
    // Runs after OK whatever Apply returned, since a new request reads the profile's choices as
    // well as the class's.
    Reread();
}

// The dialog takes an int, so a cutoff with a fraction would open without it, 59.5 as 59. Cancel
// leaves the cutoff untouched; OK stores the number through the notice and doesn't reread the
// report from here.
void CGBStudentReportPane::AskCutoff(QWidget* parent)
{
    const CutoffNotice* notice = CutoffNotice::Of(Kind());
    CGDoc* doc = Frame().Document();
    if (!notice || !doc)
        return;
    CGBDialogCutoff dialog(*notice, int(notice->Cutoff(*doc)), parent);
    if (DialogRunner::Exec(dialog) == QDialog::Accepted)
        notice->SetCutoff(*doc, dialog.Percent());
}
