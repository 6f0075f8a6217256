/*
 * Edits one whole percent for a cutoff notice, whose kind picks the title, the field's object name
 * and the wording. The validator set in the constructor is what accept tests before the dialog may
 * close, and Percent reads the same field afterwards.
 */
#include "studentreports/ui/CGBDialogCutoff.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/ShellTexts.h"
#include "studentreports/CutoffNotice.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CGBDialogCutoff::CGBDialogCutoff(const CutoffNotice& notice, int percent, QWidget* parent)
    : QDialog(parent)
    , m_percent(new QLineEdit(QString::number(percent), this))
{
    const bool proficiency = notice.IsProficiency();
    setWindowTitle(
        proficiency ? QStringLiteral("Set Proficiency Percent") : QStringLiteral("Set Deficiency Percent"));
    m_percent->setObjectName(proficiency ? QStringLiteral("1051") : QStringLiteral("1052"));
    // The validator keeps letters out during typing but lets an empty field stand as unfinished
    // input, so accept has to test again.
    m_percent->setValidator(new QIntValidator(0, CutoffNotice::kHighestPercent, m_percent));
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_percent, 0, 0);
    grid->addWidget(new QLabel(proficiency ? QStringLiteral("percent is the minimum")
                                           : QStringLiteral("percent is the maximum"),
                        this),
        0, 1);
    grid->addWidget(new QLabel(proficiency ? QStringLiteral("level to receive a Proficiency Report.")
                                           : QStringLiteral("level to receive a Deficiency Report."),
                        this),
        1, 0, 1, 2);
    grid->addWidget(DialogButtons::OkCancel(this), 2, 0, 1, 2);
}

// Meant for use after OK, when the text has passed the validator; toInt gives 0 for an empty
// field.
int CGBDialogCutoff::Percent() const
{
    return m_percent->text().toInt();
}

void CGBDialogCutoff::accept()
{
    if (!m_percent->hasAcceptableInput()) {
        // With no prompt installed the message is skipped, but the dialog still stays open with
        // the text selected for retyping.
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(ShellTexts::kProgramTitle,
                QStringLiteral("Please enter an integer between 0 and %1.")
                    .arg(CutoffNotice::kHighestPercent),
                Prompt::Icon::Warning);
        m_percent->setFocus();
        m_percent->selectAll();
        return;
    }
    QDialog::accept();
}
