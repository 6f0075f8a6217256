/*
 * Runs the grade calculation for one subject or for the whole class and puts its findings to the
 * teacher. Run takes the program's switches through ProgramOptions and hands them to RunWith,
 * which both ways of calculating share. RunWith repeats the calculation while it raises the
 * empty-categories question, feeding each answer back through the options. The drop warning goes
 * through WarnDropsEveryScore, which other code can call too and which remembers in the profile
 * that it was shown.
 */
#include "grading/GradeCalculation.h"

#include "model/CGBSubject.h"
#include "model/ClassObserver.h"
#include "model/ClassRecords.h"
#include "model/GradeCalculator.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

namespace {

const QString kMissingMaximum = QStringLiteral(
    "Assignments have been entered without a maximum point value and calculation of averages will not be correct.\n\n"
    "Maximum values can be entered in the 2nd row of the gradebook or in the Assignment Information window.\n"
    "If you are entering letter grades or percents, 100 is a good value to use.");
const QString kDropWarning = QStringLiteral(
    "The drop low scores feature has been selected and\nthe number of scores dropped is equal or greater to\n"
    "the number of assignments with scores.\n\nIf you wish to change the number of dropped scores,\n"
    "select \"Drop Low Score\" from the Grading menu.\n\nThis message will not appear again,\n"
    "so be sure to check all your classes.");
const QString kExcuseEmptyTitle = QStringLiteral("Excuse Empty Categories");
const QString kExcuseEmptyText = QStringLiteral(
    "You have categories with no assignments entered. If those categories are not excused, your students grade "
    "will appear low. You can turn this feature on and off using the Grading menu.\n\n"
    "Do you want to excuse empty categories?");

} // namespace

void GradeCalculation::WarnDropsEveryScore(AppState& program)
{
    Profile* profile = program.profile;
    if (profile && profile->Int(ProfileKey::DropWarningShown) != 0)
        return;
    Prompt* prompt = program.prompt;
    const bool seen = !prompt || prompt->InformOnce(ProgramName::kTitle, kDropWarning, Prompt::Icon::Warning);
    // The flag is stored only when InformOnce reports the warning as seen; otherwise it stays
    // unset and a later calculation can warn again.
    if (profile && seen)
        profile->Set(ProfileKey::DropWarningShown, 1);
}

GradeOptions GradeCalculation::ProgramOptions(const AppState& program)
{
    GradeOptions options;
    options.excuseMissingAssignments = program.excuseMissingAssignments;
    options.askQuestions = program.prompt != nullptr;
    return options;
}

void GradeCalculation::Run(ClassRecords& doc, AppState& program, CGBSubject* subject, bool invalidate)
{
    if (subject)
        RunWith(doc, program, *subject, ProgramOptions(program), invalidate);
}

void GradeCalculation::RunWith(
    ClassRecords& doc, AppState& program, CGBSubject& subject, GradeOptions options, bool invalidate)
{
    // A half-typed score counts: the window's edit ends before the calculation reads.
    doc.Observer().EndEdit();
    bool dropWarned = false;
    // Each pass calculates afresh with the options as they now stand. The loop ends at the first
    // pass that leaves the empty-categories question unasked, or after a single pass when there is
    // no prompt to answer it.
    for (;;) {
        const GradeFindings found = GradeCalculator::Calculate(doc, subject, options, invalidate);
        Prompt* prompt = program.prompt;
        if (found.missingMaximum && prompt)
            prompt->Inform(ProgramName::kTitle, kMissingMaximum, Prompt::Icon::Warning);
        // The local flag keeps a second pass, made after the question, from warning again even
        // when the profile could not record the first warning.
        if (found.dropsEveryScore && !dropWarned) {
            dropWarned = true;
            WarnDropsEveryScore(program);
        }
        if (!found.excuseEmptyQuestion || !prompt)
            return;
        const Prompt::Answer answer
            = prompt->Ask(kExcuseEmptyTitle, kExcuseEmptyText, Prompt::Icon::Question, Prompt::Buttons::YesNo);
        // An answer other than Yes counts as No. The options are a copy belonging to this call, so
        // the caller's own options keep their value.
        options.excuseEmptyCategories = answer == Prompt::Answer::Yes;
    }
}

void GradeCalculation::RunAll(ClassRecords& doc, AppState& program)
{
    for (const auto& subject : doc.m_subjects) {
        if (!subject)
            continue;
        // The latch is cleared here for each subject just before its turn, so grades that were up
        // to date are calculated again too.
        subject->m_gradesUpToDate = 0;
        Run(doc, program, subject.get(), true);
    }
}
