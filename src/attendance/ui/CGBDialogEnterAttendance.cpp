/*
 * Edits a list of attendance codes held twice, as strings in m_codes and as lines in m_list, with
 * the same index for the same code in both. The Edit, Add and Delete handlers change the two
 * together, and Edit and Delete first get their index from SelectedLine. Codes can then return
 * m_codes without reading the widget.
 */
#include "attendance/ui/CGBDialogEnterAttendance.h"

#include "attendance/ui/CDialogEditAttendanceCode.h"
#include "grid/ui/GridStyle.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "shell/DialogRunner.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const QString CGBDialogEnterAttendance::kSelectCode =
    QStringLiteral("Please select an attendance code with a mouse click.");

CGBDialogEnterAttendance::CGBDialogEnterAttendance(const QStringList& codes, QWidget* parent)
    : QDialog(parent)
    , m_codes(codes)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("221"));
    setWindowTitle(QStringLiteral("Set Attendance Codes"));
    m_list->setObjectName(QStringLiteral("6000"));
    m_list->setFont(GridStyle::GridFont());
    m_list->addItems(m_codes);
    // Selecting the first line lets Edit and Delete work at once; an empty list has no line to
    // select.
    if (!m_codes.isEmpty())
        m_list->setCurrentRow(0);

    auto* side = new QVBoxLayout;
    const struct {
        const char* id;
        const char* text;
        void (CGBDialogEnterAttendance::*handler)();
    } kButtons[] = {
        {"1057", "Edit", &CGBDialogEnterAttendance::OnEdit},
        {"1058", "Add", &CGBDialogEnterAttendance::OnAdd},
        {"1059", "Delete", &CGBDialogEnterAttendance::OnDelete},
    };
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(QLatin1String(b.text), this);
        button->setObjectName(QLatin1String(b.id));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of these instead of OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.handler);
        side->addWidget(button);
    }
    side->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_list);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(DialogButtons::OkCancel(this));
}

int CGBDialogEnterAttendance::SelectedLine() const
{
    // An item can be current without being selected, for instance after a Ctrl+click that clears
    // the selection, so currentRow alone would act on a line that is not highlighted.
    const int line = m_list->currentItem() && m_list->currentItem()->isSelected() ? m_list->currentRow() : -1;
    if (line < 0) {
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(ProgramName::kTitle, kSelectCode, Prompt::Icon::None);
    }
    return line;
}

void CGBDialogEnterAttendance::OnEdit()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    CDialogEditAttendanceCode dialog(m_codes[line], this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // Reached only after the code dialog was accepted; cancelling it leaves both lists as they
    // were.
    m_codes[line] = dialog.Code();
    m_list->item(line)->setText(dialog.Code());
}

void CGBDialogEnterAttendance::OnAdd()
{
    CDialogEditAttendanceCode dialog(QString(), this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    m_codes << dialog.Code();
    m_list->addItem(dialog.Code());
}

void CGBDialogEnterAttendance::OnDelete()
{
    const int line = SelectedLine();
    if (line < 0)
        return;
    m_codes.removeAt(line);
    delete m_list->takeItem(line);
}
