/*
 * Counts a subject's real categories and picks the printer for a class window.
 */
#include "shell/ClassWindow.h"

#include "document/CGDoc.h"
#include "model/CGBSubject.h"
#include "shell/ProgramServices.h"

#include <QPrinter>

#include <algorithm>

int ClassWindow::RealCategoryCount(const CGDoc* doc)
{
    // The size becomes an int before the summary is taken off: 4 entries give 3, an empty list
    // gives -1, raised to 0.
    return doc && doc->SubjectInFront() ? std::max(0, int(doc->SubjectInFront()->m_categories.size()) - 1)
                                         : 0;
}

ClassWindow::ClassWindow(QWidget* parent)
    : QWidget(parent)
{
}

ClassWindow::~ClassWindow() = default;

QPrinter& ClassWindow::Printer()
{
    if (ProgramServices* program = Program())
        return program->Printer();
    if (!m_ownPrinter)
        m_ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_ownPrinter;
}
