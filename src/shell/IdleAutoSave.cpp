/*
 * Counts idle calls and saves the active class when a check falls due. Count takes one idle call
 * and answers CheckDue when its caller should run Check, which looks up the active document afresh
 * and then warns or saves. Both work on the auto-save flag in AppState: Count may clear it, and
 * Check does nothing while it is off.
 */
#include "shell/IdleAutoSave.h"

#include "platform/AppState.h"
#include "platform/Prompt.h"
#include "shell/DocumentManager.h"
#include "shell/ShellDocument.h"

#include <QFileInfo>

namespace {

ShellDocument* ActiveDocument(DocumentManager* documents)
{
    return documents ? documents->ActiveDocument() : nullptr;
}

// A file is read-only when its owner may not write it, whoever runs the program; a
// class without a file, or whose file is gone, counts as read-only too.
bool CannotBeSaved(const QString& path)
{
    const QFileInfo file(path);
    return path.isEmpty() || !file.exists() || !(file.permissions() & QFileDevice::WriteOwner);
}

} // namespace

IdleAutoSave::IdleAutoSave(std::function<DocumentManager*()> documents, std::function<void()> switchAutoSave)
    : m_documents(std::move(documents))
    , m_switchAutoSave(std::move(switchAutoSave))
{
}

IdleAutoSave::Tick IdleAutoSave::Count()
{
    AppState& state = AppState::Global();
    if (state.newClassStarted && state.autoSave && ActiveDocument(m_documents())) {
        state.newClassStarted = false;
        state.autoSave = false;
        return Tick::NewClassHandled;
    }
    // A new class flagged while auto-save is off or no class is active is forgotten here, so it
    // cannot switch auto-save off on a later call.
    state.newClassStarted = false;
    const bool due = m_idleCount > 50;
    if (due)
        m_idleCount = 0;
    // A due call is counted too, so the counter goes from 51 to 0 to 1, and not to 0.
    ++m_idleCount;
    return due ? Tick::CheckDue : Tick::Counted;
}

void IdleAutoSave::Check()
{
    ShellDocument* document = ActiveDocument(m_documents());
    if (!document || !AppState::Global().autoSave)
        return;
    if (CannotBeSaved(document->PathName())) {
        AppState::Global().prompt->Ask(QStringLiteral("AutoSave Problem"),
            QStringLiteral("Your class file is marked \"Read Only\"and can't AutoSave can't save it.\r"
                           "Try closing Marklow, right clicking on your class file, and selecting\r"
                           "Properties from the pop-up menu. Uncheck the Read Only box"),
            Prompt::Icon::Warning, Prompt::Buttons::Ok);
        m_switchAutoSave();
        return;
    }
    if (document->IsModified())
        document->Save();
}
