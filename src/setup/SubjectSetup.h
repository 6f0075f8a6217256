#pragma once

#include "setup/ClassSetupForms.h"

#include <vector>

class CGBSubject;
class CGDoc;
class ClassSetupPages;

// The set-up of one subject, for the new-class wizard and Add Subject: its categories page,
// the categories built from it for every student, the weights of a weighted subject
// (asked until they total 100) and the letter scale of a traditional subject, starting
// from the default scale. The class shows the subject from the start.
class SubjectSetup
{
public:
    SubjectSetup(CGDoc& doc, ClassSetupPages& pages) : m_doc(doc), m_pages(pages) {}

    // False when the teacher cancels a page (or a form answers one wrongly): the subject is
    // then unfinished and the caller discards it.
    bool Run(CGBSubject& subject, int categories);
    // The rows the categories page starts with: the subject's category i + 1 where it has
    // one, else an unnamed row of 10 assignments.
    static std::vector<CategorySetupRow> PrefilledRows(const CGBSubject& subject, int rows);
    static CategoryPage PageFor(const CGBSubject& subject, bool standardsBased);

private:
    bool EnterWeights(CGBSubject& subject);
    bool EnterScale(CGBSubject& subject);

    CGDoc& m_doc;
    ClassSetupPages& m_pages;
};
