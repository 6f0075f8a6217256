#pragma once

#include <QDateTime>
#include <QString>

// What a run of a program leaves when it is killed before it can clean up (SIGKILL, a
// machine stopped): its temporary folder, the partial file beside a document it printed.
// A run holds each such file or folder it has open (a shared flock, which the system lets go
// with the program); a later run of the same program removes those that no running program
// holds, that belong to the user and that were last changed before it began.
class RunLeftovers
{
public:
    // Marks the open file or folder as this run's while `fd` stays open.
    static void Hold(int fd);
    // Removes the entries of `folder` whose whole name matches `pattern` (a regular
    // expression) and that are left over by a run killed before this one began.
    static void Remove(const QString& folder, const QString& pattern);
    // When this program began.
    static QDateTime RunStart();
};
