#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct AppState;
class CGDoc;
class Profile;

// Three small classes of made-up students for a teacher to look around in before setting
// up a class of their own: one graded by total points, one by weighted categories with an
// earlier grading period carried in, and one standards-based. Each has scores with a few
// late and excused marks. They are built here from the records, so they always match the
// class file this build writes.
class SampleClasses
{
public:
    enum class Kind { TotalPoints, Weighted, StandardsBased };
    struct Sample {
        Kind kind;
        QString fileName;
    };
    struct Written {
        QStringList files; // the paths written
        QString error;     // why writing stopped; empty when every missing sample was written
    };

    static const std::vector<Sample>& All();
    // The sample class of the program, its grades calculated, unmodified and without a file.
    static std::unique_ptr<CGDoc> Make(AppState& program, Kind kind);
    // Writes each sample the folder lacks, making the folder when needed; a file already
    // there is never replaced.
    static Written WriteMissing(AppState& program, const QString& folder);
    // At program start: the samples go into the class folder until the teacher has been
    // offered them ("Preferences"/"Don't Open Sample" still 0).
    static Written InstallAtStart(AppState& program, const Profile& profile);
};
