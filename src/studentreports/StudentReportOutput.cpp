/*
 * Supplies the default listed name, which an output may override.
 */
#include "studentreports/StudentReportOutput.h"

#include "model/CGBStudentRecord.h"

QString StudentReportOutput::Listed(const CGBStudentRecord& student) const
{
    return student.NameUnmarked();
}
