#pragma once

#include "net/web/WebPrompt.h"
#include "net/web/SharedWebStudents.h"
#include "net/web/WebRecords.h"
#include "studentreports/StudentReportOutput.h"

#include <optional>

class CGDoc;
class CWebPost;

// The posts of a web upload run over the students (StudentReportRun): each report page, or
// the one page of the run, goes to the service under the student's web ID over the one
// connection of the run. A chosen student without a web ID is not posted, once the teacher
// agrees to post the rest of the class (No ends the run). A service that stops answering
// is told once, and the students left are not attempted. Students are listed by name, the
// upload's suffix after each.
class WebReportPost : public StudentReportOutput
{
public:
    // The page posted to every student instead of a report of each: made, or why not.
    struct OnePage {
        bool made = true;
        QString html{};
        QString error{};
    };

    // `stamp` holds what every post of the run carries: the class, teacher, date, term,
    // page and title; each post adds the student and the page.
    // The questions and messages go through `prompt`.
    WebReportPost(CGDoc& doc, CWebPost& post, const WebPrompt& prompt, const REPORT_TYPE& stamp, const QString& listSuffix,
        std::optional<OnePage> page);

    Form Takes() const override { return Form::Page; }
    QString Listed(const CGBStudentRecord& student) const override;
    Admission Admit(const CGBStudentRecord& student, int row) override;
    Delivery Take(const StudentReport& report) override;
    bool Closed() const override { return m_unanswered; }

private:
    // The web ID of the student of the row (GetWebId trims the stored addresses).
    QString WebIdOf(int row) const;

    CGDoc& m_doc;
    CWebPost& m_post;
    WebPrompt m_prompt;
    REPORT_TYPE m_stamp;
    QString m_listSuffix;
    std::optional<OnePage> m_page;
    SharedWebStudents m_shared;
    bool m_unanswered = false;
};
