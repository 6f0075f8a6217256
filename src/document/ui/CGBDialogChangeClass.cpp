/*
 * Shows the class information in line edits and gives it back as a ClassInfoChoice. Edit runs the
 * whole exchange: it collects the values from the document, runs the dialog and applies the texts
 * after OK.
 */
#include "document/ui/CGBDialogChangeClass.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "shell/DialogRunner.h"
#include "widgets/DialogButtons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

CGBDialogChangeClass::CGBDialogChangeClass(const ClassInfoChoice& info, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Class Information"));
    auto* form = new QFormLayout(this);
    // Makes one labelled row and returns its edit for the member. A limit of 0 leaves the line
    // edit's own default length in place, as for the email.
    const auto edit = [&](int id, const char* label, const QString& text, int limit) {
        auto* line = new QLineEdit(text, this);
        line->setObjectName(QString::number(id));
        if (limit > 0)
            line->setMaxLength(limit);
        line->setMinimumWidth(line->fontMetrics().averageCharWidth() * 32);
        form->addRow(QString::fromLatin1(label), line);
        return line;
    };
    m_className = edit(1036, "Class Name", info.className, 50);
    m_period = edit(1013, "Period/Section", info.period, 30);
    m_termName = edit(1030, "Grading Period", info.termName, 30);
    m_phone = edit(1031, "Contact Phone Number", info.contactPhone, 30);
    m_webId = edit(1032, "Contact Email", info.webId, 0);
    auto* buttons = DialogButtons::OkCancel(this);
    form->addRow(buttons);
}

ClassInfoChoice CGBDialogChangeClass::Info() const
{
    // The order has to match the fields of ClassInfoChoice, since the texts are placed by
    // position.
    return {m_className->text(), m_period->text(), m_termName->text(), m_phone->text(), m_webId->text()};
}

bool CGBDialogChangeClass::Edit(CGDoc& doc, QString& programWebId, QWidget* parent)
{
    // The profile is read again before From collects the values the dialog starts with.
    doc.Program().ReadProfileAfresh();
    CGBDialogChangeClass dialog(ClassInfoChoice::From(doc, programWebId), parent);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    dialog.Info().Apply(doc, programWebId);
    return true;
}
