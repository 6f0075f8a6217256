/*
 * Asks for a room's rows and columns and lets OK close the dialog only when both are in range. The
 * entries are gathered in a local result and stored together, so a half-valid pair never reaches
 * Values.
 */
#include "seating/ui/CGBDialogSetupClassroom.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kRowsId = 1025;
constexpr int kColumnsId = 1026;

QLineEdit* NumberEdit(int id)
{
    auto* edit = new QLineEdit(QStringLiteral("0"));
    edit->setObjectName(QString::number(id));
    return edit;
}

} // namespace

const QString CGBDialogSetupClassroom::kRangeMessage = QStringLiteral("Please enter an integer between 1 and 8.");

CGBDialogSetupClassroom::CGBDialogSetupClassroom(QWidget* parent)
    : QDialog(parent)
    , m_rows(NumberEdit(kRowsId))
    , m_columns(NumberEdit(kColumnsId))
{
    setWindowTitle(QStringLiteral("Initial Seating Arrangement"));
    auto* text = new QLabel(QStringLiteral(
        "Use this dialog to set up the initial arrangement of seats in your classroom. You will be able to change "
        "both the arrangement of seats and students whenever you wish."));
    text->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Number of Rows\n(front to back)"), m_rows);
    form->addRow(QStringLiteral("Number of Columns\n(across front)"), m_columns);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    // OK runs the override below, which decides whether QDialog::accept is reached.
    connect(buttons, &QDialogButtonBox::accepted, this, &CGBDialogSetupClassroom::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CGBDialogSetupClassroom::accept()
{
    Result result;
    for (auto [edit, value] : {std::pair{m_rows, &result.rows}, std::pair{m_columns, &result.columns}}) {
        bool ok = false;
        *value = edit->text().trimmed().toInt(&ok);
        // With rows "3" and columns "9" the rows pass and the columns fail: the columns field gets
        // the focus with its text selected, and m_result keeps its zeros. Text that is not a whole
        // number fails the same way.
        if (!ok || *value < 1 || *value > 8) {
            // Without a prompt the entry is still refused, just without a message.
            if (Prompt* prompt = AppState::Global().prompt)
                prompt->Inform(windowTitle(), kRangeMessage, Prompt::Icon::Warning);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    m_result = result;
    QDialog::accept();
}
