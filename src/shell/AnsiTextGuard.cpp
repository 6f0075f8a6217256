#include "shell/AnsiTextGuard.h"

#include "platform/AnsiCodec.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "shell/AnsiTextValidator.h"

#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

const char* const kAnyText = "marklowAnyText";

// The platform's own dialogs, whose fields hold file names, printer settings, font and
// colour names rather than a class's texts.
constexpr const char* kPlatformDialogs[] = {
    "QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog", "QFontDialog", "QColorDialog"};

// How the text of a document edit differs from the text before: the changed part starts at
// `start` and ends `tail` characters before the end of each.
struct Change {
    qsizetype start = 0;
    qsizetype tail = 0;
};

Change Between(const QString& before, const QString& after)
{
    Change change;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (change.start < shorter && before[change.start] == after[change.start])
        ++change.start;
    while (change.tail < shorter - change.start
        && before[before.size() - 1 - change.tail] == after[after.size() - 1 - change.tail])
        ++change.tail;
    return change;
}

// The text of a field the teacher can edit: a line edit's, a plain or rich text edit's;
// empty for any other widget and a read-only field.
QString EditableText(const QWidget& field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&field))
        return line->isReadOnly() ? QString() : line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&field))
        return plain->isReadOnly() ? QString() : plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(&field))
        return rich->isReadOnly() ? QString() : rich->toPlainText();
    return {};
}

// The label that names a field: its buddy, the label of its form row, or in a grid the
// label before it or above it; null when there is none.
const QLabel* LabelWidget(const QDialog& dialog, QWidget& field)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->buddy() == &field)
            return label;
    }
    for (QLayout* layout : dialog.findChildren<QLayout*>()) {
        const int index = layout->indexOf(&field);
        if (index < 0)
            continue;
        if (auto* form = qobject_cast<QFormLayout*>(layout))
            return qobject_cast<const QLabel*>(form->labelForField(&field));
        auto* grid = qobject_cast<QGridLayout*>(layout);
        if (!grid)
            return nullptr;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (const auto& [r, c] : {std::pair(row, column - 1), std::pair(row - 1, column)}) {
            const QLayoutItem* item = r >= 0 && c >= 0 ? grid->itemAtPosition(r, c) : nullptr;
            if (const QLabel* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr)
                return label;
        }
        return nullptr;
    }
    return nullptr;
}

// Where a field stands, for a message: "the field Name:"; empty when no label names it.
QString LabelOf(const QDialog& dialog, QWidget& field)
{
    const QLabel* label = LabelWidget(dialog, field);
    return label ? QStringLiteral("the field ") + label->text().remove(QLatin1Char('&')).simplified() : QString();
}

} // namespace

void AnsiTextGuard::AllowAnyText(QWidget& field)
{
    field.setProperty(kAnyText, true);
}

QString AnsiTextGuard::Unstorable(const QString& text)
{
    QString refused;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if ((c > 0xFFFF || !AnsiCodec::CanEncode(QChar(char16_t(c)))) && !refused.contains(character))
            refused += character;
    }
    return refused;
}

QString AnsiTextGuard::RefusalText(const QString& characters)
{
    QStringList each;
    for (const char32_t c : characters.toUcs4())
        each << QString::fromUcs4(&c, 1);
    return QStringLiteral("A class file cannot store %1.").arg(each.join(QLatin1Char(' ')));
}

void AnsiTextGuard::Refuse(QWidget& field, const QString& characters)
{
    QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), RefusalText(characters), &field);
}

bool AnsiTextGuard::Storable(QDialog& dialog)
{
    for (QWidget* field : dialog.findChildren<QWidget*>()) {
        if (!Guarded(*field))
            continue;
        const QString why = AnsiCodec::Refusal(EditableText(*field), LabelOf(dialog, *field));
        if (why.isEmpty())
            continue;
        field->setFocus();
        AppState::Global().prompt->Inform(ProgramName::kTitle, why, Prompt::Icon::Warning);
        return false;
    }
    return true;
}

bool AnsiTextGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Polish || !watched->isWidgetType())
        return false;
    auto& field = static_cast<QWidget&>(*watched);
    if (auto* line = qobject_cast<QLineEdit*>(&field); line && Guarded(field))
        Guard(*line);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&field); plain && Guarded(field))
        Guard(*plain->document(), field);
    else if (auto* rich = qobject_cast<QTextEdit*>(&field); rich && Guarded(field))
        Guard(*rich->document(), field);
    return false;
}

bool AnsiTextGuard::Guarded(const QWidget& field)
{
    for (const QWidget* widget = &field; widget; widget = widget->parentWidget()) {
        if (widget->property(kAnyText).toBool())
            return false;
        if (std::any_of(std::begin(kPlatformDialogs), std::end(kPlatformDialogs),
                [widget](const char* name) { return widget->inherits(name); }))
            return false;
    }
    return true;
}

void AnsiTextGuard::Guard(QLineEdit& edit)
{
    if (!edit.validator())
        edit.setValidator(new AnsiTextValidator(&edit));
}

// A document has no validator: each change is checked once made, and one that added such
// characters is undone at once by putting back what it replaced.
void AnsiTextGuard::Guard(QTextDocument& document, QWidget& field)
{
    struct Kept {
        QString text;
        bool restoring = false;
    };
    auto kept = std::make_shared<Kept>();
    kept->text = document.toPlainText();
    connect(&document, &QTextDocument::contentsChanged, &field, [&document, &field, kept] {
        if (kept->restoring)
            return;
        const QString text = document.toPlainText();
        const Change change = Between(kept->text, text);
        const QString refused = Unstorable(text.mid(change.start, text.size() - change.tail - change.start));
        if (refused.isEmpty()) {
            kept->text = text;
            return;
        }
        kept->restoring = true;
        QTextCursor cursor(&document);
        // One step for Undo with the edit refused, so that Undo never brings it back.
        cursor.joinPreviousEditBlock();
        cursor.setPosition(int(change.start));
        cursor.setPosition(int(text.size() - change.tail), QTextCursor::KeepAnchor);
        cursor.insertText(kept->text.mid(change.start, kept->text.size() - change.tail - change.start));
        cursor.endEditBlock();
        kept->restoring = false;
        Refuse(field, refused);
    });
}
