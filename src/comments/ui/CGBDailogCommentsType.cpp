/*
 * Asks a question with two answers and reports the choice through the dialog's own result, so the
 * caller needs nothing but the value that running it returns.
 */
#include "comments/ui/CGBDailogCommentsType.h"

#include <QHBoxLayout>
#include <QPushButton>

CGBDailogCommentsType::CGBDailogCommentsType(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Comments"));
    auto* layout = new QHBoxLayout(this);
    auto* list = new QPushButton(QStringLiteral("Show Comments List"), this);
    list->setObjectName(QStringLiteral("1"));
    // Enter picks the comments list.
    list->setDefault(true);
    auto* student = new QPushButton(QStringLiteral("Comments for this Student Only"), this);
    student->setObjectName(QStringLiteral("2"));
    layout->addWidget(list);
    layout->addWidget(student);
    connect(list, &QPushButton::clicked, this, &QDialog::accept);
    connect(student, &QPushButton::clicked, this, &QDialog::reject);
}
