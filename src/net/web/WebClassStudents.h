#pragma once

#include "net/web/WebContext.h"
#include "net/web/WebPrompt.h"
#include "net/web/WebRecords.h"

#include <QPair>
#include <QSet>
#include <QString>

#include <vector>

class CGDoc;
class CWebPost;
class WebSteps;

// The students the class's web class has on the service. A class file made from another
// (Save As, a plain file copy, Clone or New Grading Period kept as the same class for web
// reporting) shares that class's web class key, so the web class may hold the students of
// another class file; a student renamed or given another web ID stays there under the old
// one. Nothing of theirs is taken off the web unless the teacher chooses them.
class WebClassStudents
{
public:
    WebClassStudents(CGDoc& doc, WebSteps& steps, const WebContext& web);

    // Asks the service for the web class's students; a class it does not have has none.
    // False, after telling the teacher what may be left on the web, when it did not list them.
    bool Read(CWebPost& post);
    // True when the web class has students and none of them is one of this class's: it
    // seems to belong to another class file.
    bool OfAnotherClassFile() const;
    // Lists the web class's students who are not in this class (WebSteps::AskRemoveStudents)
    // and takes those the teacher chose off the web with their pages; the rest stay, and the
    // steps are shown what became of each. True when none of them is left on the web.
    bool OfferOthers(CWebPost& post);

private:
    bool Own(const STUDENT_TYPE& student) const;

    const CGDoc& m_doc;
    WebSteps& m_steps;
    WebContext m_web;
    WebPrompt m_prompt;
    // The class's students with a web ID, by web ID and name as the service knows them.
    QSet<QPair<QString, QString>> m_own;
    std::vector<STUDENT_TYPE> m_listed;
};
