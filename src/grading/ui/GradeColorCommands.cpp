/*
 * Runs the command that recolours letter grades: one dialog picks the subjects, then each scale
 * entry to ask about gets a question and, on YES, a colour picker. The letters and present colours
 * come from the first chosen subject, but SetColour receives the whole selection. Only a reported
 * change marks the class modified and repaints the grid.
 */
#include "grading/ui/GradeColorCommands.h"

#include "document/CGDoc.h"
#include "grading/ui/CGBDialogGradeColor.h"
#include "grading/ui/CGBDialogGradeColorSubjects.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/GradeColorCoding.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"

#include <QColorDialog>

GradeColorCommands::GradeColorCommands(ClassWindow& frame)
    : m_frame(frame)
{
    // The handler dereferences the document without a test, so this enabled rule must keep
    // requiring one.
    SetRows({
        {.id = ID_GRADING_COLOR_CODE_GRADES,
            .run = [this] { OnGradingColorCodeGrades(); },
            .enabled = [&frame] { return frame.Document() && !frame.Document()->m_standardsBased; }},
    });
}

void GradeColorCommands::OnGradingColorCodeGrades()
{
    CGDoc& doc = *m_frame.Document();
    QStringList names;
    for (const auto& subject : doc.m_subjects)
        names << subject->m_name;
    CGBDialogGradeColorSubjects subjects(names, &m_frame);
    if (DialogRunner::Exec(subjects) != QDialog::Accepted)
        return;
    const std::vector<bool> chosen = subjects.Selected();
    const int first = GradeColorCoding::FirstChosen(doc, chosen);
    // A negative index must not reach the subject lookup below.
    if (first < 0)
        return;
    const CGBSubject& subject = *doc.m_subjects[std::size_t(first)];
    bool changed = false;
    for (const int entry : GradeColorCoding::EntriesToAsk(subject)) {
        const CGBGradeConverter& letter = *subject.m_gradeScale[std::size_t(entry)];
        CGBDialogGradeColor question(letter.m_letter + QStringLiteral("?"), &m_frame);
        // NO, or cancelling the picker, skips just this letter; colours set for earlier letters
        // stay.
        if (DialogRunner::Exec(question) != QDialog::Accepted)
            continue;
        QColorDialog colours(GridStyle::FromColorRef(letter.m_color), &m_frame);
        if (DialogRunner::Exec(colours) != QDialog::Accepted)
            continue;
        const QColor picked = colours.selectedColor();
        // SetColour stands before || changed: the other way round, the first change would
        // short-circuit the calls for later letters.
        changed = GradeColorCoding::SetColour(
                      doc, chosen, first, entry, GradeColorCoding::ColorRef(picked.red(), picked.green(), picked.blue()))
            || changed;
    }
    // The colours are part of the class: it has something to save, and the grid shows them.
    if (!changed)
        return;
    doc.SetModified(true, false);
    m_frame.RepaintGrid();
}
