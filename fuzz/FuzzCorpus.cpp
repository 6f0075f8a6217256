// Writes generated class files of several shapes into the folder given: the starting
// corpus of the class-file fuzzer.

#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"

#include <QDir>
#include <QFile>

#include <cstdio>

// Turns each entry of a fixed table of class shapes into one class file, stopping with exit code 1
// at the first that cannot be written; a wrong argument count gives 2.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_corpus FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Table order sets the file numbers, so a shape added anywhere but last renumbers those after
    // it.
    const ClassShape shapes[] = {
        {.students = 2, .subjects = 1, .categories = 1, .assignments = 2, .attendanceMarks = 1},
        {.students = 4, .subjects = 2, .categories = 2, .assignments = 3, .weighted = true, .attendanceMarks = 2},
        {.students = 3, .subjects = 2, .categories = 1, .assignments = 2, .standardsBased = true, .attendanceMarks = 0},
        {.students = 0, .subjects = 1, .categories = 1, .assignments = 1, .attendanceMarks = 0},
        {.students = 6, .subjects = 1, .categories = 3, .assignments = 4, .attendanceMarks = 3, .variant = 7},
    };
    int n = 0;
    for (const ClassShape& shape : shapes) {
        QFile file(folder.filePath(QStringLiteral("class%1.mkb").arg(++n)));
        // Opening empties a file of the same name but makes no folder, so a missing folder fails
        // here, before the class is generated.
        if (!file.open(QIODevice::WriteOnly) || file.write(ClassGenerator::Generate(shape)->WriteClassFile()) < 0) {
            std::fprintf(stderr, "fuzz_corpus: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
