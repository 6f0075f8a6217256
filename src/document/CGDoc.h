#pragma once

#include "document/ClassInfo.h"
#include "document/FileSettings.h"
#include "document/ReportSettings.h"
#include "document/ViewState.h"
#include "model/ClassRecords.h"
#include "records/CGBSeatArrangement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Archive;
struct AppState;
class CGBAttendanceCategory;
class CGBStudentRecord;

// What a blank copy of the class (new grading period, clone) carries over.
struct BlankCopyChoice {
    bool names = false;
    bool totals = false;
    bool averages = false;
    bool assignments = false;
};

// The document of one class: beyond the records and grading state it shares with the
// records (ClassRecords) it owns the seating arrangements and attendance months, the
// class's texts and switches, its file, and the state that the grid, the reports and the
// commands share while the class is open.
class CGDoc : public ClassRecords
{
public:
    // A class of the program given: today's date and the attendance codes come from it,
    // and the class asks and reads through it for as long as it lives.
    explicit CGDoc(AppState& program);
    ~CGDoc() override;

    CGDoc(const CGDoc&) = delete;
    CGDoc& operator=(const CGDoc&) = delete;

    // The program the class was made in: its profile, prompt, clock and switches. The
    // application, marklow-tool and each test hand theirs in when they make the class;
    // what the class does for the teacher asks and reads through it. A class read as const
    // (a layout's, a report's) has no way to it, and neither have its records: what such a
    // reader needs of the program its caller hands it.
    AppState& Program() { return m_program; }

    // ---- grades: the calculation as the program runs it (grading/GradeCalculation), the
    // teacher asked what the calculation query finds
    using ClassRecords::CalculateGrades;
    void CalculateGrades(CGBSubject* subject, bool invalidate) override;
    void CalculateAllSubjects() override;

    // ---- life cycle
    // Deletes every record of the class: students, seating arrangements, subjects,
    // attendance months and rubric scale.
    void DeleteContents();
    // Replaces the student rows by count empty ones, each with 35 unchosen comments and
    // the seat of its row number + 1.
    void MakeEmptyStudentRows(int count);
    // An empty student with 35 unchosen comments at the seat.
    static std::unique_ptr<CGBStudentRecord> NewStudentRecord(int seat);
    // The 35 standard comments from the profile ("comments"/"0".."34"); the value "0" or
    // a missing one gives an empty comment.
    void LoadStandardComments();
    // Opens a class file: reads and checks it whole, remembers its folder as the class
    // folder, takes the profile's comments when they apply to all classes and asks before
    // opening a class marked as uploaded to the portal. False when the file cannot be read
    // or is damaged (LastError() says why; the class is left empty) or when the teacher
    // declines (LastError() empty).
    bool OnOpenDocument(const QString& path);
    // Writes the class to path: the current subject's grades are calculated first, the
    // bytes go to a temporary file that replaces path only once complete. While a new
    // class is being started the shortcut is offered first. False, with LastError(), when
    // the file cannot be written: the old file stays, and the class keeps its modified
    // marker and backup slot.
    bool OnSaveDocument(const QString& path);
    // Save As: saves to path and, when that succeeds, makes it the class's file.
    bool DoSave(const QString& path);
    // Closing the class window: the backup copy when the class has a file and automatic
    // backup is on (a failure is reported), then the contents are deleted.
    void OnCloseDocument();
    // Offers shortcuts to the class file (desktop, applications menu) unless the class or
    // the profile declined them or one was made.
    void CreateDesktopShortcut(const QString& path);
    // File > Shortcut Icon: offers the shortcut again, once; the class is marked modified
    // only when its shortcut switches change.
    void OnFileShortcutIcon();
    // File > Auto Backup: switches the class's backup copy on, or off after a question.
    void OnFileAutoBackup();

    // ---- blank copies (new grading period, clone)
    // Writes a blank copy of the class to path. The copy is made from a copy of the
    // class: prepare may change that copy before it is written (term weights, earlier
    // periods). When the write succeeds this document becomes the new class, read back
    // from the bytes written, with path as its file, the same subject current, its panes
    // to be rebuilt and its grades due for calculation; when it fails this document is
    // left exactly as it was.
    bool SaveBlankCopy(const QString& path, const BlankCopyChoice& choice,
        const std::function<void(CGDoc&)>& prepare = {});
    // Clone: an empty copy of the structure, without earlier grading periods.
    bool SaveClone(const QString& path);
    // New Grading Period: a blank copy carrying the choice, every category showing points.
    // With averages carried the copy records the period just ended: subject s takes the
    // term weights termWeights[s] (kept as they are when none is given) and its summary
    // stores each student's result as period m_previousTermCount, which then grows by 1;
    // without averages the copy has no earlier periods. Afterwards every subject's grades
    // are calculated afresh and the last subject is current. Grade totals are refused
    // (nothing written, nothing changed) while a category drops low scores: dropped
    // scores have no place in a total carried forward.
    bool SaveNewGradingPeriod(const QString& path, const BlankCopyChoice& choice,
        const std::vector<std::vector<std::uint32_t>>& termWeights = {});
    // Whether any real category of any subject drops its low scores.
    bool DropsLowScores() const;

    // ---- a new class
    // The contents of a class just set up: m_studentCount empty student rows, the 35
    // standard comments from the profile, marked modified with the grades latch kept.
    void NewClassContents();

    // ---- the class file
    // Writes or reads the whole class; reading throws ArchiveException on a malformed or
    // damaged stream. Leaves the class unmodified without touching the grades latch.
    void Serialize(Archive& ar);
    // The class-file bytes of the class, the current subject's grades calculated first;
    // advances the backup slot like every write.
    QByteArray WriteClassFile();
    // Replaces the contents by the class the bytes hold, leaving the application's file
    // version back at this build's. False with LastError() when they do not hold a sound
    // class; the contents are then deleted.
    bool ReadClassFile(const QByteArray& bytes);

    // ---- title, path
    // The window title: the class name (or the given title when the class has no name),
    // then a blank and the term name when there is one.
    void SetTitle(const QString& title);
    const QString& GetTitle() const { return m_title; }
    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path);
    const QString& LastError() const { return m_lastError; }
    // The messages of a class file that could not be opened or saved.
    static QString OpenFailureText(const QString& path, const QString& reason);
    static QString SaveFailureText(const QString& path, const QString& reason);

    ClassInfo m_info;
    ReportSettings m_reports;
    ViewState m_view;
    FileSettings m_file;
    std::uint8_t m_curveRoundToWholes = 0; // the curving tool rounds to whole points
    std::vector<std::unique_ptr<CGBSeatArrangement>> m_seatArrangements;
    CGBSeatArrangement m_seating;
    std::vector<std::unique_ptr<CGBAttendanceCategory>> m_attendanceMonths;

private:
    class ReadingScope;

    bool Fail(const QString& reason);
    bool WriteFile(const QString& path, QByteArray* written);
    // Works out the current subject's grades, as every save does, and writes the class.
    void StoreClassFile(Archive& ar);
    // Writes the backup copy to backupPath, the backup folder's file under the slot's
    // letter (empty without a profile); the class keeps its own path. False with
    // LastError() when it cannot be written.
    bool WriteBackupCopy(const QString& backupPath);
    // Asks whether to make shortcuts to the class file and makes those chosen: declined, the
    // class stops offering them; accepted, it offers them until one is made.
    void AskForShortcut(const QString& path);
    // The class's shortcut switches, marked modified when they change.
    void SetShortcutSwitches(std::uint8_t offer, std::uint8_t made);

    AppState& m_program;
    QString m_pathName;
    QString m_title;
    QString m_lastError;
    // The size of the class file read or written last: the next write makes its buffer
    // about that size at once instead of growing it on the way.
    qsizetype m_classFileBytes = 0;
};
