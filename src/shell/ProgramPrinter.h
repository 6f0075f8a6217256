#pragma once

class QPrinter;

// The printer of the program's print jobs: the application's, which keeps the teacher's
// choices from one job to the next, or, where no application runs (tests, developer
// programs), one printer kept for the life of the program.
class ProgramPrinter
{
public:
    static QPrinter& Get();
};
