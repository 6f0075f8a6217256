#pragma once

#include <QString>

// A file or a folder of files that goes when the program is ended by a signal (Ctrl-C, the
// terminal closed, a kill) while the object lives: the partial document of a print job,
// written beside the file it is to replace; the private temporary folder of a run. The
// handler, installed with the first registration for each signal whose action is still the
// default one, removes the files and folders registered at that moment (a folder's files,
// not folders within it), then lets the signal end the program as it would have. The
// handler stays: a second signal while it runs waits for it instead of ending the program
// half-way. It does nothing but system calls, so that it is safe whatever the program was
// doing: the paths are copied into fixed slots when registered.
class SignalCleanup
{
public:
    // Registers the file or folder; a path that finds no free slot, or is longer than one, is
    // left where it is on a signal.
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
