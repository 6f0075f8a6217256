#pragma once

#include "reports/ui/CGBReportKindPane.h"

#include <QStringList>

class ClassWindow;
class QComboBox;
class QToolButton;
class QWidget;

// The view of a report of one student (the subject report, the notices, the student
// report, the report cards...): the kind's report of the request's student, with a strip
// above the page that moves to the previous or next student or any student of the list.
// The student shown is the class's current student, so the grid, Print Class and every
// report shown next start from it. It answers the report bar's Show IDs, Customize Report
// and, for a notice, Set Cutoff; Print, Web Page and Font come with every report pane.
class CGBStudentReportPane : public CGBReportKindPane
{
public:
    CGBStudentReportPane(const ReportKind& kind, ClassWindow& frame);

    // Shows the report of another student (0-based row of the class).
    void ShowStudent(int row);
    int Student() const { return Request().student; }
    void AskCutoff(QWidget* parent) override;
    // The student list follows the class's names as well.
    void ShowAgain(ReportRequest request) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildStrip();
    void FillStudents();
    void UpdateStrip();
    void OnShowIds();
    void OnCustomizeReport();
    // The report again, after a change of the class or the profile's choices.
    void Reread();

    // The names of the class's students, in its order.
    QStringList ClassNames() const;

    QWidget* m_strip = nullptr;
    QToolButton* m_previous = nullptr;
    QComboBox* m_students = nullptr;
    QStringList m_names; // the names the list shows
    QToolButton* m_next = nullptr;
};
