#pragma once

#include <QDateTime>
#include <QString>

// What a run of a program leaves when it is killed before it can clean up (SIGKILL, a
// machine stopped): its temporary folder, the partial file beside a document it printed.
// A run marks each such file or folder it makes as the program's (an extended attribute no
// other program writes, whose value is the name the run gave it) and holds it while open (a
// shared flock, which the system lets go with the program); a later run of the same program
// removes those that carry the mark of the name they have, that no running program holds,
// that belong to the user and that were last changed before it began. A name alone proves
// nothing: the teacher's own files and folders of a look-alike name stay, and so do a copy
// or a renamed entry that kept a mark, and whatever a file system that keeps no mark holds.
// What a run finishes, a document moved into place, goes without the mark.
class RunLeftovers
{
public:
    // Marks the open file or folder at `path` as made by a run of the program under that
    // name, and as this run's while `fd` stays open.
    static void Hold(int fd, const QString& path);
    // Takes the mark off the open file a run finished before it takes the name it keeps: no
    // later run takes it for a leftover.
    static void Unmark(int fd);
    // Removes the entries of `folder` whose whole name matches `pattern` (a regular
    // expression) and that are left over by a run killed before this one began. A folder
    // goes with the entries directly in it, which only its run made; one holding a folder
    // stays whole.
    static void Remove(const QString& folder, const QString& pattern);
    // When this program began.
    static QDateTime RunStart();
};
