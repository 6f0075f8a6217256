/*
 * Ties a student list and the comment pane to the class's document. Selecting a student loads that
 * student's choices into the pane's boxes, and a click on a box writes back to the student
 * selected at that moment. The texts belong to the class, so they are loaded once and stay put
 * when the selection changes. The view keeps a reference to the document, which must outlive it.
 */
#include "comments/ui/CGBCommentsView.h"

#include "comments/ReportComments.h"
#include "comments/ui/CGBCommentPane.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"

#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kCommentsListWidth = 180;
constexpr int kCommentsPaneWider = 120;

} // namespace

CGBCommentsView::CGBCommentsView(CGDoc& doc, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
{
    m_students = new QListWidget(this);
    m_students->setObjectName(QStringLiteral("1039"));
    m_students->setSelectionMode(QAbstractItemView::SingleSelection);
    // An empty student slot still gets a blank row, so that a row number is also the index into
    // m_students. Sorting or skipping rows would send the checks to the wrong student.
    for (const auto& student : doc.m_students)
        m_students->addItem(student ? student->NameUnmarked() : QString());
    m_pane = new CGBCommentPane(doc.m_reports.standardComments, this);
    m_applyToAll = new QPushButton(QStringLiteral("Use these comments in current and future classes"), this);
    m_applyToAll->setObjectName(QStringLiteral("1097"));
    m_uncheckAll = new QPushButton(QStringLiteral("Uncheck comments for all students"), this);
    m_uncheckAll->setObjectName(QStringLiteral("1150"));
    // No layout manages these buttons, so they take their natural size here; resizeEvent reads
    // those widths and never sets them.
    for (QPushButton* button : {m_applyToAll, m_uncheckAll})
        button->adjustSize();

    // The handler writes into the pane, so the pane has to exist before this connection is made.
    connect(m_students, &QListWidget::currentRowChanged, this, [this] { OnSelChangeStudentList(); });
    m_pane->OnTextChanged([this](int index, const QString& text) { ReportComments::SetText(m_doc, index, text); });
    m_pane->OnChecked([this](int index, bool checked) { OnCommentCheck(index, checked); });
    connect(m_applyToAll, &QPushButton::clicked, this, [this] { OnApplyToAll(); });
    connect(m_uncheckAll, &QPushButton::clicked, this, [this] { OnUncheckAll(); });
}

int CGBCommentsView::SelectedStudent() const
{
    return m_students->currentRow();
}

void CGBCommentsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list a third of the way in, the comments beside it, the buttons beside those.
    const int w = kCommentsListWidth;
    // ...moved left as far as the buttons need to be seen whole.
    const int buttons = std::max(m_applyToAll->width(), m_uncheckAll->width());
    // With buttons 260 wide, a view 1400 wide gives min(430, 410) = 410 and one 1000 wide gives
    // min(230, 10) = 10. Anything narrower stays at the margin of 10.
    const int listX = std::max(10, std::min((width() - 3 * w) / 2, width() - (3 * w + kCommentsPaneWider + 70 + buttons)));
    const QRect list(listX, 10, w, std::max(40, height() - 20));
    m_students->setGeometry(list);
    // The pane starts 20 pixels right of the list and is 300 wide, which leaves room for the
    // scroll bar beside its rows of 270.
    const QRect pane = list.adjusted(w + 20, -2, w + 20 + kCommentsPaneWider, 2);
    m_pane->setGeometry(pane);
    m_applyToAll->move(pane.right() + 20, 10);
    m_uncheckAll->move(pane.right() + 20, m_applyToAll->height() + 20);
}

void CGBCommentsView::OnSelChangeStudentList()
{
    const int student = SelectedStudent();
    std::vector<bool> checks;
    for (int i = 0; i < ReportComments::kCount; ++i)
        checks.push_back(ReportComments::Chosen(m_doc, student, i));
    m_pane->SetChecks(checks);
}

void CGBCommentsView::OnCommentCheck(int index, bool checked)
{
    // Without a selected student the box toggles and nothing is stored.
    const int student = SelectedStudent();
    if (student >= 0)
        ReportComments::SetChosen(m_doc, student, index, checked);
}

void CGBCommentsView::OnApplyToAll()
{
    // Without a profile the button does nothing.
    if (Profile* profile = AppState::Global().profile)
        ReportComments::ApplyToAll(m_doc, *profile);
}

void CGBCommentsView::OnUncheckAll()
{
    ReportComments::UncheckAll(m_doc);
    // The selected student lost their comments too, and the selection does not change, so the
    // boxes are cleared here by hand.
    m_pane->SetChecks({});
}
