#pragma once

#include <functional>

class DocumentManager;

// Auto-save on idle. Every idle call of the event loop is counted; the check runs on the
// call that finds the counter above 50 (the 52nd counted call after start-up, then every
// 51st). The first idle call after a new class was created switches auto-save off instead
// and counts nothing. The check saves the active class when auto-save is on and the class
// is modified; a class whose file is read-only or missing is warned about once and
// auto-save is switched off.
class IdleAutoSave
{
public:
    // `switchAutoSave` is File > Auto Save, run after the read-only warning.
    IdleAutoSave(std::function<DocumentManager*()> documents, std::function<void()> switchAutoSave);

    enum class Tick { NewClassHandled, Counted, CheckDue };

    // Counts one idle call. NewClassHandled: auto-save was switched off for a new class,
    // nothing was counted and no further idle work belongs to this call.
    Tick Count();
    // The check of a due call: the warning or the save.
    void Check();

    int IdleCount() const { return m_idleCount; }

private:
    std::function<DocumentManager*()> m_documents;
    std::function<void()> m_switchAutoSave;
    int m_idleCount = 0;
};
