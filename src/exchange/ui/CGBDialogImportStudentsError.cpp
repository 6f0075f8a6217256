/*
 * Lays out a question about unknown column names, with the names the import does know below them
 * for comparison. The class keeps no state: the caller gets the answer from the dialog's result
 * alone, accepted to go on and rejected to stop.
 */
#include "exchange/ui/CGBDialogImportStudentsError.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qsizetype kNamesPerLine = 5;

// The names separated by commas, a few to a line.
QString Lines(const QStringList& names)
{
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The break comes before each index divisible by five: seven names give five on the first
        // line and two on the second, with the comma kept at the line's end.
        if (i > 0)
            text += i % kNamesPerLine == 0 ? QStringLiteral(",\n") : QStringLiteral(", ");
        text += names[i];
    }
    return text;
}

} // namespace

CGBDialogImportStudentsError::CGBDialogImportStudentsError(const QStringList& unknownHeaders, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import Student Information"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Marklow has detected the following headers which it doesn't recognize:"), this));
    auto* unknown = new QLabel(Lines(unknownHeaders), this);
    unknown->setObjectName(QStringLiteral("1174"));
    unknown->setIndent(20);
    layout->addWidget(unknown);
    layout->addSpacing(8);
    // The known names in lines of their own: a wrapped label's height is not known before
    // the dialog is laid out.
    layout->addWidget(new QLabel(QStringLiteral("Marklow can import student information with the following headers:\n\n"
                                                "student_name, first_name, last_name,  student_id, phone_number,\n"
                                                "year_in_school, parent_name, address_street, address_city,\n"
                                                "address_state, address_zip, email_address1, email_address2"),
        this));
    auto* proceed = new QPushButton(QStringLiteral("Continue Importing"), this);
    proceed->setObjectName(QStringLiteral("1"));
    // Enter therefore continues the import; Escape rejects like the cancel button.
    proceed->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel Importing"), this);
    cancel->setObjectName(QStringLiteral("2"));
    connect(proceed, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Created without a parent, since addLayout below hands it to the dialog's layout.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(proceed);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}
