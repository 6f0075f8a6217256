/*
 * Finds the labels of reports in one table that holds both languages side by side. Text does the
 * lookup for the other two: ById first splits a string id into a label number and a language, and
 * Line adds the ending that stands before a value.
 */
#include "reports/ReportLabels.h"


namespace {

struct LabelRow {
    int n;
    const char* english;
    const char* spanish;
};

// Rows are found by their number and not by position, so gaps and order do not matter. The texts
// are read as Latin-1, so a letter stored as UTF-8 bytes would come out as two wrong characters.
constexpr LabelRow kLabels[] = {
    {ReportLabels::MaximumPoints, "Maximum Points", "Puntos Maximos"},
    {ReportLabels::Score, "Score", "Marca"},
    {ReportLabels::Percent, "Percent", "Porciento"},
    {ReportLabels::LowestNotIncluded, "*Lowest Score is not included in average.",
        "La marca mas baja no se incluye en el promedio"},
    {ReportLabels::StudentReport, "Student Report", "Informe de Estudiante"},
    {ReportLabels::Weight, "Weight", "Importancia"},
    {ReportLabels::Points, "Points", "Puntos"},
    {ReportLabels::MissingAssignments, "Missing Assignments", "Tareas que no ha entregado"},
    {ReportLabels::TotalPoints, "Total Points", "Puntas Sumados"},
    {ReportLabels::LetterGrade, "Letter Grade", "Nota"},
    {ReportLabels::Proficiency, "Proficiency", "Informe Proficiente"},
    {ReportLabels::Deficiency, "Deficiency", "Informe Deficiente"},
    {ReportLabels::GradingScale, "Grading Scale: ", "Escala de Notas: "},
    {ReportLabels::Date, "Date", "Fecha"},
    {ReportLabels::ParentSignature, "Parent Signature", "Firma del Padre"},
    {ReportLabels::StudentSignature, "Student Signature", "Firma del Estudiante"},
    {ReportLabels::ToTheParentsOf, "To the parents of ", "A los padres de "},
    {ReportLabels::ReportCard, "Report Card", "Boletin de Notas"},
    {ReportLabels::Attendance, "Attendance:  ", "Asistencia:  "},
    {ReportLabels::ClassAverage, "Class Ave.", "Medio"},
    {ReportLabels::ProficiencyLevel, "Proficiency Level", "Nivel de la habilidad"},
    {ReportLabels::Average, "Average", "Medio"},
};

} // namespace

QString ReportLabels::Text(int n, bool secondLanguage)
{
    for (const LabelRow& row : kLabels) {
        if (row.n == n)
            return QString::fromLatin1(secondLanguage ? row.spanish : row.english);
    }
    return {};
}

QString ReportLabels::ById(int id)
{
    // Each language owns 100 ids: 62009 gives "Letter Grade" and 62109 gives "Nota". Labels from
    // 100 on cannot be reached this way, since 62000 + 100 is already the Spanish entry 0.
    if (id >= kSecondLanguageBase && id < kSecondLanguageBase + 100)
        return Text(id - kSecondLanguageBase, true);
    if (id >= kEnglishBase && id < kEnglishBase + 100)
        return Text(id - kEnglishBase, false);
    return {};
}

QString ReportLabels::Line(int n, bool secondLanguage)
{
    // Score becomes "Score:  ". A number the table lacks still gives the bare colon and spaces,
    // and a text that has its own colon, such as GradingScale, would get a second one.
    return Text(n, secondLanguage) + QStringLiteral(":  ");
}
