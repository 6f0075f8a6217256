#include "shell/CGBDialogBackupLocation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CGBDialogBackupLocation::CGBDialogBackupLocation(const QString& path, QWidget* parent)
    : QDialog(parent)
    , m_path(new QLineEdit(path, this))
{
    setWindowTitle(QStringLiteral("Change Backup Location"));
    m_path->setObjectName(QStringLiteral("1028"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Enter the name and path of your backup folder.\nFor example: \nC:\\Marklow Backups"), this));
    layout->addWidget(m_path);
    layout->addWidget(buttons);
}

QString CGBDialogBackupLocation::Path() const
{
    return m_path->text();
}
