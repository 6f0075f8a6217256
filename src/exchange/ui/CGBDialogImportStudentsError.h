#pragma once

#include <QDialog>

// "Import Student Information": the column names of a student-information file that the
// import does not know, and the ones it does. Continue Importing accepts, Cancel Importing
// rejects.
class CGBDialogImportStudentsError : public QDialog
{
public:
    CGBDialogImportStudentsError(const QStringList& unknownHeaders, QWidget* parent);
};
