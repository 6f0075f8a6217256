#pragma once

#include <QString>

class CGDoc;
class ClassSetupPages;

// File > New: the welcome page (which may open an existing or sample class instead), the
// first-run page, the new-class wizard, then the class's empty student rows and standard
// comments, and the question whether to enter the students' information now.
class NewClassFlow
{
public:
    struct Result {
        enum Kind { Created, OpenFile, None } kind = None;
        QString path;                  // OpenFile: the class file chosen
        bool enterStudentInfo = false; // Created: the teacher answered YES
    };

    // The wizard shows and changes `programWebId`, the program's web login.
    NewClassFlow(CGDoc& doc, ClassSetupPages& pages, QString& programWebId)
        : m_doc(doc), m_pages(pages), m_programWebId(programWebId)
    {
    }

    Result Run();

private:
    // The welcome page and its open dialog: the file chosen, or empty to create a class.
    QString ChosenClassFile();
    bool PassFirstRunPage();

    CGDoc& m_doc;
    ClassSetupPages& m_pages;
    QString& m_programWebId;
};
