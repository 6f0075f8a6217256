#pragma once

#include <QString>

class CGBSubject;
class CGDoc;
class ClassSetupPages;

// What the Add Subject dialog returns.
struct AddSubjectForm {
    QString name;
    QString categories; // 1 to 99
    bool weighted = false;
};

// Class > Add Subject: a new subject after the others, set up through its categories and
// scale pages (and, in a class with earlier grading periods, its term weights, one per
// period, asked until they reach their total). Cancel in the subject's pages discards the new subject alone:
// the class's subjects stay as they were; so does a form that gives up on the weights.
class SubjectAdder
{
public:
    SubjectAdder(CGDoc& doc, ClassSetupPages& pages) : m_doc(doc), m_pages(pages) {}

    // True when the subject was added; the class then shows it. `shown` is the subject the
    // class shows now: it shows it again when the new subject is discarded.
    bool Add(const AddSubjectForm& form, CGBSubject& shown);

private:
    // False when the page gives up before the weights reach their total.
    bool EnterTermWeights(CGBSubject& subject);

    CGDoc& m_doc;
    ClassSetupPages& m_pages;
};
