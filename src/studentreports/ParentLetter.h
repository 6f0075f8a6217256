#pragma once

struct ReportKind;

// The letter to a student's parents: the Student Report's body under "To the parents of",
// closed by the teacher's lines and the signature lines (StudentReportCard, Letter). A
// letter whose grades could not all be calculated is refused rather than sent out
// looking complete.
class ParentLetter
{
public:
    static const ReportKind& Kind();
};
