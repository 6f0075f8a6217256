/*
 * Leads the teacher through setting up a class: the grading system, the class data, a grading
 * scale for standards-based classes, the subjects with their own setup, and the closing pages. The
 * pages come from m_pages, and the answers go into m_doc along the way, so a page shown again is
 * prefilled from the document. Run owns the order and the way back; the steps only report how they
 * ended. Finish comes last and relies on the subjects EnterSubjects made.
 */
#include "setup/ClassSetup.h"

#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/FormatHelpers.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/TeacherNames.h"
#include "platform/WebLogin.h"
#include "setup/ClassSetupPages.h"
#include "setup/ScaleForm.h"
#include "setup/SetupChecks.h"
#include "setup/SetupMessages.h"
#include "setup/SubjectSetup.h"

namespace {

const QString kCheckEmail = QStringLiteral("Please double check your email address to be sure it is correct.");

QString CountText(int count)
{
    // A count of zero leaves the field blank instead of showing 0.
    return count != 0 ? QString::number(count) : QString();
}

} // namespace

bool ClassSetup::Run(Step step)
{
    for (;;) {
        if (step == FromStart) {
            bool standards = false;
            if (!m_pages.GradingSystemPage(standards))
                return false;
            m_doc.m_standardsBased = standards;
            if (!ClassPages())
                continue;
        }
        // Another starting step skips the first pages only once. From here on, Back from the
        // subjects leads to the grading system page.
        step = FromStart;
        Subjects subjects = EnterSubjects();
        while (subjects == Subjects::Again)
            subjects = EnterSubjects();
        if (subjects == Subjects::Done)
            break;
    }
    Finish();
    return true;
}

bool ClassSetup::ClassPages()
{
    return EnterClassData() && (!m_doc.m_standardsBased || EnterRubric());
}

ClassDataForm ClassSetup::PrefilledClassData() const
{
    const AppState& state = m_doc.Program();
    ClassDataForm form;
    form.className = m_doc.m_info.className;
    form.term = m_doc.m_info.termName;
    form.phone = m_doc.m_info.contactPhone;
    form.email = WebLogin::Held(m_programWebId, state.profile);
    form.students = CountText(m_doc.m_studentCount);
    form.subjects = CountText(m_doc.m_subjectCount);
    form.teacher = state.teacherName;
    form.school = state.schoolName;
    return form;
}

bool ClassSetup::EnterClassData()
{
    // The form shows the names and the login the profile holds now, another program's
    // among them, so that OK keeps those the teacher left alone.
    m_doc.Program().ReadProfileAfresh();
    ClassDataForm form = PrefilledClassData();
    if (!m_pages.ClassDataPage(form))
        return false;
    if (const QString why = SetupChecks::ClassData(form); !why.isEmpty()) {
        SetupMessages::Tell(m_doc.Program().prompt, why);
        return false;
    }
    // These values stay in the document even if a check below refuses the form, and the next form
    // is prefilled from them.
    m_doc.m_subjectCount = std::int16_t(SetupChecks::Count(form.subjects));
    m_doc.m_studentCount = std::int16_t(SetupChecks::Count(form.students));
    m_doc.m_info.className = form.className;
    m_doc.m_info.termName = form.term;
    m_doc.m_info.contactPhone = form.phone;
    if (!IsEmailAddress(form.email)) {
        SetupMessages::TellUntitled(m_doc.Program().prompt, kCheckEmail);
        return false;
    }
    const TeacherNames names{form.teacher, form.school};
    // This is tested before Keep and Store, so names that cannot be stored leave the login and the
    // stored names untouched.
    if (const QString why = names.Unstorable(); !why.isEmpty()) {
        SetupMessages::Tell(m_doc.Program().prompt, why);
        return false;
    }
    AppState& state = m_doc.Program();
    WebLogin::Keep(m_programWebId, state.profile, form.email);
    if (state.profile)
        names.Store(state, *state.profile);
    return true;
}

bool ClassSetup::EnterRubric()
{
    GradingOptions::PadRubricScale(m_doc);
    return ScaleForm::EditFromDefault(m_doc, nullptr, m_doc.m_rubricScale, QStringLiteral("Grading Scale"),
        [this](ScaleForm& form) { return m_pages.RubricScalePage(form); });
}

std::vector<SubjectSetupRow> ClassSetup::PrefilledSubjects() const
{
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge size.
    // The count sets the number of rows: with a count of 4 and two subjects present, two rows are
    // filled and two stay blank.
    std::vector<SubjectSetupRow> rows(std::size_t(std::max<int>(m_doc.m_subjectCount, 0)));
    for (std::size_t i = 0; i < rows.size() && i < m_doc.m_subjects.size(); ++i) {
        const CGBSubject& subject = *m_doc.m_subjects[i];
        rows[i] = {subject.m_name, QString::number(subject.m_categoryCount), subject.m_weighted != 0};
    }
    return rows;
}

ClassSetup::Subjects ClassSetup::EnterSubjects()
{
    const bool standards = m_doc.m_standardsBased;
    std::vector<SubjectSetupRow> rows = PrefilledSubjects();
    if (!m_pages.SubjectsPage(standards, rows))
        return Subjects::Back;
    // At least one subject is needed, since front() is called below and again in Finish.
    if (rows.empty())
        return Subjects::Back;
    if (const QString why = SetupChecks::Subjects(rows); !why.isEmpty()) {
        SetupMessages::Tell(m_doc.Program().prompt, why);
        return Subjects::Back;
    }
    // The old subjects go only after the page was accepted and checked; the rows hold their own
    // copies of the names.
    m_doc.RemoveSubjects();
    m_doc.m_subjectCount = std::int16_t(rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        auto subject = std::make_unique<CGBSubject>();
        subject->m_name = rows[j].name;
        // A standards-based class has no weighted subjects, whatever the row says.
        subject->m_weighted = !standards && rows[j].weighted ? 1 : 0;
        subject->m_number = std::int32_t(j);
        // The reference is taken before the move and stays valid, because moving a unique_ptr
        // leaves the object where it is, even when the vector grows.
        CGBSubject& made = *subject;
        m_doc.m_subjects.push_back(std::move(subject));
        // The subject is already in the document while its setup runs. When that is cancelled, Run
        // shows the subjects page again, prefilled from the subjects made so far.
        if (!SubjectSetup(m_doc, m_pages).Run(made, SetupChecks::Count(rows[j].categories)))
            return Subjects::Again;
    }
    m_doc.ShowSubject(*m_doc.m_subjects.front());
    return Subjects::Done;
}

void ClassSetup::Finish()
{
    bool countAsZero = false;
    // Leaving this page without an answer keeps the option as it was.
    if (m_pages.CountMissingPage(countAsZero))
        GradingOptions::SetCountMissingAsZero(m_doc.Program(), countAsZero);
    Profile* profile = m_doc.Program().profile;
    // Without a profile the choice cannot be remembered, so the page is shown each time.
    if (!profile || profile->Int(ProfileKey::DontShowSetupDone) == 0) {
        bool dontShow = false;
        m_pages.SetupDonePage(dontShow);
        if (dontShow && profile)
            profile->Set(ProfileKey::DontShowSetupDone, 1);
    }
    // The class shows its first subject (EnterSubjects).
    if (m_doc.m_subjects.front()->m_weighted)
        m_doc.m_rebuildPanes = 1;
    m_doc.SetTitle(QString());
}
