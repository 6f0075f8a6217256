#include "GridWindow.h"
#include "ScriptedDialogs.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/CGBDialogBackupLocation.h"
#include "support/ClassBuilder.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Types text key by key, as a keyboard sends it, whatever its characters.
void TypeInto(QWidget* field, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Pastes text from the clipboard with the field's own Paste.
template <typename Field>
void PasteInto(Field* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    field->paste();
}

// The message beside a field, or nothing.
QString Tip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void HideTip()
{
    QToolTip::hideText();
}

} // namespace

// A student renamed "Dvořák, Łukasz" would come back from the class file as
// "Dvo?ák, ?ukasz": the dialog's fields take none of such characters, typed or pasted, and
// say which they refused; what the class file can store goes in.
TEST(TextFields, TheStudentInformationDialogRefusesWhatTheClassFileCannotStore)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    window.Click(window.Names(), 1);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("1007"));
        name->clear();
        HideTip();
        TypeInto(name, QStringLiteral("Dvořák, Łukasz"));
        EXPECT_EQ(name->text(), QStringLiteral("Dvoák, ukasz"));
        EXPECT_EQ(Tip(), QStringLiteral("A class file cannot store Ł."));
        name->clear();
        TypeInto(name, QStringLiteral("Dvorák, Lukasz "));
        // A paste that holds such characters is refused whole.
        PasteInto(name, QStringLiteral("Zoë ŐŁ ő 😀"));
        EXPECT_EQ(name->text(), QStringLiteral("Dvorák, Lukasz "));
        EXPECT_EQ(Tip(), QStringLiteral("A class file cannot store Ő Ł ő 😀."));
        PasteInto(name, QStringLiteral("Zoë"));

        auto* comments = d->findChild<QPlainTextEdit*>(QStringLiteral("1008"));
        TypeInto(comments, QStringLiteral("Née à Brno."));
        HideTip();
        PasteInto(comments, QStringLiteral(" Dvořák\nŁódź"));
        EXPECT_EQ(comments->toPlainText(), QStringLiteral("Née à Brno."));
        EXPECT_EQ(Tip(), QStringLiteral("A class file cannot store ř Ł ź."));
        TypeInto(comments, QStringLiteral("ř€"));
        EXPECT_EQ(comments->toPlainText(), QStringLiteral("Née à Brno.€"));
        // Undo never brings a refused text back.
        comments->undo();
        EXPECT_FALSE(comments->toPlainText().contains(QChar(0x0159))) << comments->toPlainText().toStdString();
        comments->setPlainText(QStringLiteral("Née à Brno."));
        d->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    window.Command(ID_STUDENT_INFO);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.mkb"));
    ASSERT_TRUE(window.Doc().DoSave(path));
    CGDoc reopened{AppState::Global()};
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.m_students[0]->m_name, QStringLiteral("Dvorák, Lukasz Zoë"));
    EXPECT_EQ(reopened.m_students[0]->m_reportComments, QStringLiteral("Née à Brno."));
}

// A text the program puts into a field (a name kept elsewhere) passed no typing rule: OK
// with it is refused with a message naming the character and the field, and the dialog
// comes back as the teacher left it, the field in focus, for the text to be changed.
TEST(TextFields, OkWithATextTheClassFileCannotStoreIsRefusedAndTheDialogComesBack)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    window.Click(window.Names(), 1);
    ScriptedDialogs dialogs;
    dialogs.Answer([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("1007"))->setText(QStringLiteral("Dvořák, Anna"));
        d->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    dialogs.Answer([](QDialog* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("1007"));
        EXPECT_EQ(name->text(), QStringLiteral("Dvořák, Anna"));
        EXPECT_EQ(d->focusWidget(), name);
        name->setText(QStringLiteral("Dvorak, Anna"));
        d->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    window.Command(ID_STUDENT_INFO);

    const auto& messages = window.Env().prompt().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("The character \"ř\" (U+0159) in the field Student Name (Last, First) cannot be stored in a class file."));
    EXPECT_EQ(window.Doc().m_students[0]->m_name, QStringLiteral("Dvorak, Anna"));
}

// The grid's in-place editor keeps the same rule as the dialogs.
TEST(TextFields, TheGridsNameEditorRefusesWhatTheClassFileCannotStore)
{
    GridWindow window(ClassBuilder().Students(3).Categories(1).Build());
    window.Click(window.Names(), 1);
    window.Command(ID_EDIT_CELL);
    ASSERT_NE(window.Names().Editor(), nullptr);
    window.Names().Editor()->clear();
    HideTip();
    window.Type(QStringLiteral("Dvořák"));
    EXPECT_EQ(window.Names().Editor()->text(), QStringLiteral("Dvoák"));
    EXPECT_EQ(Tip(), QStringLiteral("A class file cannot store ř."));
    window.Key(Qt::Key_Return);
    EXPECT_EQ(window.Doc().m_students[0]->m_name, QStringLiteral("Dvoák"));
}

// Fields whose text never goes into a class file take any text: a folder's name in the
// backup location dialog, a file name in the file dialog.
TEST(TextFields, FolderAndFileNamesTakeAnyText)
{
    CGBDialogBackupLocation backup(QString{});
    backup.show();
    auto* folder = backup.findChild<QLineEdit*>(QStringLiteral("1028"));
    TypeInto(folder, QStringLiteral("/home/Łukasz"));
    EXPECT_EQ(backup.Path(), QStringLiteral("/home/Łukasz"));

    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    const QList<QLineEdit*> names = files.findChildren<QLineEdit*>();
    ASSERT_FALSE(names.isEmpty());
    for (QLineEdit* name : names)
        EXPECT_EQ(name->validator(), nullptr);
}
