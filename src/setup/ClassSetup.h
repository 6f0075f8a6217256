#pragma once

#include "setup/ClassSetupForms.h"

#include <vector>

class CGDoc;
class ClassSetupPages;

// The new-class wizard over a class document: the grading system, the class data, the
// rubric of a standards-based class, the subjects and each subject's set-up, whether
// missing assignments count, and the closing page. Going back restarts it: Cancel on
// the class data or rubric page, or on the subjects page, starts again from the grading
// system; Cancel in a subject's pages starts again from the subjects page. Every page
// starts from what the document holds, so a restart shows what was entered. The class data
// page shows and changes the teacher's web login that the program holds.
class ClassSetup
{
public:
    enum Step { FromStart = 1, FromSubjects = 2 };

    // `programWebId` is the program's web login (its web session's, or the tool's own).
    ClassSetup(CGDoc& doc, ClassSetupPages& pages, QString& programWebId)
        : m_doc(doc), m_pages(pages), m_programWebId(programWebId)
    {
    }

    // False when the teacher cancels the grading system page: no class results.
    bool Run(Step step);

    // The class data page as the document fills it; the e-mail is the teacher's web login,
    // the profile's while the program holds none.
    ClassDataForm PrefilledClassData() const;
    // The subjects page: one row per subject the document asks for, from its subjects.
    std::vector<SubjectSetupRow> PrefilledSubjects() const;

private:
    // Grading system, class data and rubric; false to start again.
    bool ClassPages();
    bool EnterClassData();
    bool EnterRubric();
    // Subjects and their set-ups; false to go back to the start.
    enum class Subjects { Done, Again, Back };
    Subjects EnterSubjects();
    void Finish();

    CGDoc& m_doc;
    ClassSetupPages& m_pages;
    QString& m_programWebId;
};
