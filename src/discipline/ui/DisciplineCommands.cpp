/*
 * Offers the referral command while the class has a current student, and runs the dialog for that
 * student. ReferralStudent decides both whether the command is enabled and whom it works on. The
 * form travels from the student into the dialog and, once accepted, on to
 * DisciplineReferral::Save.
 */
#include "discipline/ui/DisciplineCommands.h"

#include "discipline/DisciplineReferral.h"
#include "discipline/ReferralForm.h"
#include "discipline/ui/CGBDiscipline.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

namespace {

const CGBStudentRecord* ReferralStudent(const CGDoc* doc)
{
    // A negative index or one past the end of the list means that no student is current.
    if (!doc || doc->m_currentStudent < 0 || std::size_t(doc->m_currentStudent) >= doc->m_students.size())
        return nullptr;
    return doc->m_students[std::size_t(doc->m_currentStudent)];
}

} // namespace

DisciplineCommands::DisciplineCommands(ClassWindow& frame)
{
    SetRows({
        {.id = ID_PRINT_DISCIPLINE_REFERRAL,
            .run = [&frame] { OnReferral(frame); },
            .enabled = [&frame] { return ReferralStudent(frame.Document()) != nullptr; }},
    });
}

void DisciplineCommands::OnReferral(ClassWindow& frame)
{
    CGDoc& doc = *frame.Document();
    const CGBStudentRecord* student = ReferralStudent(&doc);
    if (!student)
        return;
    Profile* profile = AppState::Global().profile;
    // Comes before ReadIncludes, so that the checks start from the profile as just read.
    AppState::Global().ReadProfileAfresh();
    ReferralForm form = ReferralForm::Of(*student);
    form.includes = profile ? ReferralForm::ReadIncludes(*profile) : ReferralForm::kAllFields;
    CGBDiscipline dialog(form, frame);
    // Rejecting the dialog leaves the student's texts alone, though a printout made meanwhile has
    // already gone out.
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    if (!DisciplineReferral::Save(doc, doc.m_currentStudent, dialog.Form(), profile))
        return;
    // The name column shows the name as edited; the grades stand.
    frame.RepaintGrid();
}
