#pragma once

#include <QString>

// A file that goes when the program is ended by a signal (Ctrl-C, the terminal closed, a
// kill) while the object lives: the partial document of a print job, written beside the
// file it is to replace. The handler, installed with the first file for each signal whose
// action is still the default one, unlinks the files registered at that moment, then lets
// the signal end the program as it would have. It does nothing else, so that it is safe
// whatever the program was doing: the paths are copied into fixed slots when registered.
class SignalCleanup
{
public:
    // Registers the file; a path that finds no free slot, or is longer than one, is left
    // where it is on a signal.
    explicit SignalCleanup(const QString& path);
    // The file is no longer removed on a signal.
    ~SignalCleanup();
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

    // Whether the file has a slot.
    bool Registered() const { return m_slot >= 0; }

private:
    int m_slot = -1;
};
