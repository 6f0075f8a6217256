// Writes a generated class file of a given size, for measuring the programs end to end
// (scripts/bench-table.sh): generate-class STUDENTS ASSIGNMENTS OUT.mkb [SCHOOL_DAYS]

#include "bench/ClassGenerator.h"
#include "document/CGDoc.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && args.size() != 5) {
        std::fprintf(stderr, "usage: generate-class STUDENTS ASSIGNMENTS OUT.mkb [SCHOOL_DAYS]\n");
        return 2;
    }
    ClassShape shape = ClassShape::FiveWeightedCategories(args[1].toInt(), args[2].toInt());
    if (args.size() == 5) {
        shape.attendanceMarks = args[4].toInt();
        shape.attendanceMonths = 10;
    }
    if (shape.students <= 0 || shape.assignments <= 0) {
        std::fprintf(stderr, "generate-class: students and assignments must be positive\n");
        return 2;
    }
    return ClassGenerator::Generate(shape)->OnSaveDocument(args[3]) ? 0 : 1;
}
