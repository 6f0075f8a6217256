/*
 * Carries out the commands that change a class's subjects, categories, assignment columns, name
 * column and colours. Apart from the colours, a handler runs a dialog, gives its answers to a
 * StructureEditor and rebuilds the grid only if the editor reports success. Colours go to the
 * program's brushes and the profile instead and need only a repaint. Adding a category or changing
 * category information can also lead through EditWeights, which routes the weights command instead
 * of opening a dialog itself.
 */
#include "document/ui/StructureCommands.h"

#include "document/CGDoc.h"
#include "document/StructureEditor.h"
#include "document/ui/CGBDiaColorPicker.h"
#include "document/ui/CGBDialogAddCategory.h"
#include "document/ui/CGBDialogAssignColumns.h"
#include "document/ui/CGBDIALOGCHANGCATINFO.h"
#include "document/ui/CGBDialogChangeSubjInfo.h"
#include "grading/ui/CGBDialogChangeWeights.h"
#include "grid/ui/CGBDialogStudentColumn.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "shell/ProgramServices.h"

namespace {

// The names of the current subject's categories; an unnamed one is listed as such.
QStringList CategoryNames(const CGDoc& doc, const QString& unnamed)
{
    QStringList names;
    const CGBSubject* subject = doc.SubjectInFront();
    // Counts from 1, so list position 0 stands for category 1; OnDeleteCategory relies on this
    // when it adds 1 to the selection.
    for (int k = 1; subject && k <= subject->m_categoryCount; ++k) {
        const CGBCategory* category = subject->Category(k);
        // A null category still gets an entry, as leaving it out would shift the positions of
        // those after it.
        const QString name = category ? category->m_name : QString();
        names << (name.isEmpty() ? unnamed : name);
    }
    return names;
}

QStringList SubjectNames(const CGDoc& doc)
{
    QStringList names;
    // Keeps the order of m_subjects, so that a list position is also the subject's index.
    for (const auto& subject : doc.m_subjects)
        names << subject->m_name;
    return names;
}

} // namespace

StructureCommands::StructureCommands(ClassWindow& frame)
    : m_frame(frame)
    , m_grid(frame)
{
    // The three rules build on each other: an open class without an attendance month in front,
    // then a subject in front, then at least one real category. The handlers that dereference the
    // subject are tied to the second or third rule, and the short circuit keeps a null document
    // from being read.
    const auto editable = [this] { return m_frame.Document() != nullptr && !m_grid.AttendanceShown(); };
    const auto subject = [this, editable] { return editable() && m_frame.Document()->SubjectInFront(); };
    const auto categories = [this, subject] { return subject() && ClassWindow::RealCategoryCount(m_frame.Document()) > 0; };
    SetRows({
        {.id = ID_CLASS_ADD_ASSIGNMENTS, .run = [this] { OnAssignments(true); }, .enabled = categories},
        {.id = ID_CLASS_DELETE_ASSIGNMENTS, .run = [this] { OnAssignments(false); }, .enabled = categories},
        {.id = ID_CLASS_ADD_CATEGORY, .run = [this] { OnAddCategory(); }, .enabled = subject},
        {.id = ID_CLASS_DELETE_CATEGORY, .run = [this] { OnDeleteCategory(); }, .enabled = categories},
        {.id = ID_CLASS_DELETE_SUBJECT, .run = [this] { OnDeleteSubject(); }, .enabled = subject},
        {.id = ID_CLASS_CHANGE_CATEGORY_INFO, .run = [this] { OnChangeCategoryInfo(); }, .enabled = categories},
        {.id = ID_CLASS_CHANGE_SUBJECT_INFO, .run = [this] { OnChangeSubjectInfo(); }, .enabled = subject},
        {.id = ID_CLASS_CHANGE_STUDENT_COLUMN, .run = [this] { OnChangeStudentColumn(); }, .enabled = editable},
        {.id = ID_CLASS_SELECT_COLORS, .run = [this] { OnSelectColors(); }, .enabled = editable},
    });
}

// Does nothing unless the subject in front is weighted and the weights command can be routed at
// that moment, so callers need not test for either.
void StructureCommands::EditWeights()
{
    const CGBSubject* subject = m_grid.Doc().SubjectInFront();
    if (subject && subject->m_weighted && m_frame.CanRoute(ID_GRADING_CATEGORY_WEIGHTS))
        m_frame.RouteCommand(ID_GRADING_CATEGORY_WEIGHTS);
}

void StructureCommands::OnAssignments(bool add)
{
    CGDoc& doc = m_grid.Doc();
    // Taken before the dialog opens, so it is the column current when the command was given.
    // Column 2 reaches AddAssignments as 2 and DeleteAssignments as 3, while -1 reaches both as 0.
    const int column = m_grid.CurrentColumn();
    using Kind = CGBDialogAssignColumns::Kind;
    CGBDialogAssignColumns dialog(add ? Kind::Add : Kind::Delete, CategoryNames(doc, QString()), &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    StructureEditor editor(doc);
    CGBSubject& subject = *doc.SubjectInFront();
    // Adding goes before the selected column (the first without one); deleting starts at
    // the 1-based selected column (0: none selected).
    const bool done = add ? editor.AddAssignments(subject, dialog.Choice(), std::max(column, 0))
                          : editor.DeleteAssignments(subject, dialog.Choice(), column + 1);
    if (done)
        m_grid.Rebuild();
}

void StructureCommands::OnAddCategory()
{
    CGBDialogAddCategory dialog(&m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    CGDoc& doc = m_grid.Doc();
    if (!StructureEditor(doc).AddCategory(*doc.SubjectInFront(), dialog.Name(), dialog.Assignments()))
        return;
    // Brings the tabs and panes in line with the added category before the weights command runs on
    // this window.
    m_grid.Rebuild();
    EditWeights();
    // Made again because the weights may have changed since the first rebuild; it also runs when
    // EditWeights did nothing.
    m_grid.Rebuild();
}

void StructureCommands::OnDeleteCategory()
{
    CGDoc& doc = m_grid.Doc();
    CGBDialogListChoice dialog(QStringLiteral("Delete Assignment Category"), QStringLiteral("Category to delete:"),
        CategoryNames(doc, QStringLiteral("[unlabled category]")), &m_frame);
    dialog.setObjectName(QStringLiteral("4157"));
    // A negative selection means no entry was picked, so accepting the dialog that way deletes
    // nothing.
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || dialog.Selected() < 0)
        return;
    // The list counts from 0 and the categories from 1: picking the third entry, position 2,
    // deletes category 3. Category 1 is shown afterwards, since the number shown before may now
    // belong to another category or to none.
    if (StructureEditor(doc).DeleteCategory(
            *doc.SubjectInFront(), dialog.Selected() + 1, CGBDialogChangeWeights::Asking(&m_frame)))
        m_grid.Rebuild(1);
}

void StructureCommands::OnDeleteSubject()
{
    CGDoc& doc = m_grid.Doc();
    CGBDialogListChoice dialog(
        QStringLiteral("Delete Subject"), QStringLiteral("Subject to delete:"), SubjectNames(doc), &m_frame);
    dialog.setObjectName(QStringLiteral("280"));
    if (DialogRunner::Exec(dialog) != QDialog::Accepted || dialog.Selected() < 0)
        return;
    // Subjects are indexed from 0, unlike the categories, so the selection is passed on without
    // adding 1.
    if (StructureEditor(doc).DeleteSubject(dialog.Selected()))
        m_grid.Rebuild(1);
}

void StructureCommands::OnChangeCategoryInfo()
{
    CGDoc& doc = m_grid.Doc();
    StructureEditor editor(doc);
    CGBSubject& subject = *doc.SubjectInFront();
    CGBDIALOGCHANGCATINFO dialog(editor.CategoryInfoRows(subject), doc.m_standardsBased, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // Set by ChangeCategoryInfo through a reference; it is looked at only when that call reports a
    // change.
    bool weightsToEdit = false;
    if (!editor.ChangeCategoryInfo(subject, dialog.Rows(), weightsToEdit))
        return;
    // The weights come before the rebuild, so a single rebuild shows both changes.
    if (weightsToEdit)
        EditWeights();
    m_grid.Rebuild();
}

void StructureCommands::OnChangeSubjectInfo()
{
    CGDoc& doc = m_grid.Doc();
    CGBDialogChangeSubjInfo dialog(SubjectNames(doc), &m_frame);
    // The names are stored only after the dialog is accepted, and a false result from the editor
    // leaves the grid alone.
    if (DialogRunner::Exec(dialog) == QDialog::Accepted && StructureEditor(doc).ChangeSubjectNames(dialog.Names()))
        m_grid.Rebuild();
}

void StructureCommands::OnChangeStudentColumn()
{
    CGDoc& doc = m_grid.Doc();
    CGBDialogStudentColumn dialog({doc.m_info.nameMaxChars, doc.m_view.nameColumnWidth}, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    const CGBDialogStudentColumn::Settings settings = dialog.Result();
    // Rebuild makes the name column again, where Repaint would only redraw it; passing 1 also
    // moves the window to the first category.
    if (StructureEditor(doc).ChangeStudentColumn(settings.charLimit, settings.columnWidth))
        m_grid.Rebuild(1);
}

void StructureCommands::OnSelectColors()
{
    AppState& state = AppState::Global();
    ProgramServices* program = m_frame.Program();
    // The brushes and the final store both need the profile, so without one the dialog is not
    // opened.
    if (!state.profile)
        return;
    // The program's current brushes are the starting point; a window without a program has them
    // made from the profile.
    const CGApp::SharedBrushes before
        = program ? program->Brushes() : CGApp::MakeBrushes(*state.profile, state.gradebookColors);
    // Lets the dialog put brushes to use without knowing the window: they go to the program, if
    // there is one, and the grid repaints. It captures this window's commands, which must live as
    // long as the dialog does.
    const auto apply = [this, program](const CGApp::SharedBrushes& brushes) {
        if (program)
            program->SetBrushes(brushes);
        m_grid.Repaint();
    };
    CGBDiaColorPicker dialog(before, *state.profile, apply, &m_frame);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // Comes after the acceptance test, so a cancelled dialog returns before this write to the
    // profile.
    CGBDiaColorPicker::Store(dialog.Brushes(), *state.profile);
    m_grid.Repaint();
}
