/*
 * Puts a single edit line above OK and Cancel and hands back its text as it stands, untrimmed and
 * unchecked, so the caller decides what to do with an empty code.
 */
#include "attendance/ui/CDialogEditAttendanceCode.h"

#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogEditAttendanceCode::CDialogEditAttendanceCode(const QString& code, QWidget* parent)
    : QDialog(parent)
    , m_code(new QLineEdit(code, this))
{
    setObjectName(QStringLiteral("223"));
    setWindowTitle(QStringLiteral("Attendance Code"));
    m_code->setObjectName(QStringLiteral("1028"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_code);
    layout->addWidget(DialogButtons::OkCancel(this));
}

QString CDialogEditAttendanceCode::Code() const
{
    return m_code->text();
}
