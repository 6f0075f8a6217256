/*
 * Carries a class document through its life: reading and writing its file, closing with a backup
 * copy, desktop shortcuts, blank copies and new grading periods. Reading and writing both pass
 * through Serialize, which leaves the document unmodified. Operations that can fail return false
 * and leave the reason in m_lastError. Blank copies are prepared in a second CGDoc, written,
 * checked by reading them back, and then read into this document, which continues as the new file.
 */
#include "document/CGDoc.h"

#include "document/ClassBackup.h"
#include "document/ClassFileRegistry.h"
#include "document/ClassFileSerializer.h"
#include "document/DesktopShortcut.h"
#include "grading/GradeCalculation.h"
#include "model/CGBCategory.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "model/ClassObserver.h"
#include "model/FormatHelpers.h"
#include "model/GradeScales.h"
#include "platform/AppState.h"
#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/FileBytes.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "records/AttendanceCodes.h"
#include "records/CGBAttendanceCategory.h"

#include <QDir>
#include <QFileInfo>

CGDoc::CGDoc(AppState& program)
    : m_program(program)
{
    m_attendance.currentDate = program.TodayLongDate();
    Profile* profile = program.profile;
    m_attendance.codes = profile ? LoadAttendanceCodes(*profile) : DefaultAttendanceCodes();
}

CGDoc::~CGDoc() = default;

// ---- life cycle

namespace {

// Sets both the length of each new student's m_commentFlags and the number of standard comments
// loaded, so one index fits both.
constexpr int kStandardComments = 35;
// A class written again is about as big as when read or written last; a sixteenth more
// leaves room for the edits in between.
constexpr qsizetype kClassFileSlack = 16;
// A save hands the file its bytes in pieces of this size.
constexpr qsizetype kClassFilePiece = qsizetype(1) << 20;
const QString kFrameworkTitle = QStringLiteral("G");

// Without a prompt the answer is Ok, which is neither Yes nor No. The callers here stop on No, so
// with nobody to ask the work goes on.
Prompt::Answer Ask(CGDoc& doc, const QString& title, const QString& text, Prompt::Icon icon, Prompt::Buttons buttons)
{
    Prompt* prompt = doc.Program().prompt;
    return prompt ? prompt->Ask(title, text, icon, buttons) : Prompt::Answer::Ok;
}

// Everything up to and including the last separator.
QString FolderOf(const QString& path)
{
    // Both kinds of separator count: "/home/x/math" gives "/home/x/". Without any, the index is -1
    // and the result is empty.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.left(slash + 1);
}

template <typename List>
void ClearBackwards(List& list)
{
    // Removes the last element first, so earlier ones still exist while a later one is destroyed;
    // clear() promises no such order.
    while (!list.empty())
        list.pop_back();
}

} // namespace

QString CGDoc::OpenFailureText(const QString& path, const QString& reason)
{
    // Both texts are filled in by one arg call, so a "%2" inside a path is shown as it is and not
    // replaced by the reason.
    return QStringLiteral("The class file \"%1\" could not be opened.\n\n%2").arg(QDir::toNativeSeparators(path), reason);
}

QString CGDoc::SaveFailureText(const QString& path, const QString& reason)
{
    return QStringLiteral("The class could not be saved as \"%1\".\n\n%2").arg(QDir::toNativeSeparators(path), reason);
}

bool CGDoc::Fail(const QString& reason)
{
    m_lastError = reason;
    return false;
}

void CGDoc::DeleteContents()
{
    // The pointer refers to an element of m_subjects, so it is dropped before the subjects are
    // destroyed.
    m_pCurrentSubject = nullptr;
    // A class read again has not been warned of its missing maximums.
    m_maxPointsWarned = 0;
    ClearBackwards(m_students);
    ClearBackwards(m_seatArrangements);
    ClearBackwards(m_subjects);
    ClearBackwards(m_attendanceMonths);
    ClearBackwards(m_rubricScale);
}

void CGDoc::MakeEmptyStudentRows(int count)
{
    m_students.clear();
    m_students.reserve(std::size_t(std::max(count, 0)));
    // Rows count from 0 and seats from 1. A negative count gives an empty list. LinkStudents runs
    // once the list is complete.
    for (int row = 0; row < count; ++row)
        m_students.push_back(NewStudentRecord(row + 1));
    LinkStudents();
}

// The record belongs to the caller, who adds it to m_students and links it. No standard comment is
// set for it.
std::unique_ptr<CGBStudentRecord> CGDoc::NewStudentRecord(int seat)
{
    auto student = std::make_unique<CGBStudentRecord>();
    student->m_commentFlags.assign(kStandardComments, 0);
    student->SetSeat(std::int16_t(seat));
    return student;
}

void CGDoc::LoadStandardComments()
{
    m_reports.standardComments.clear();
    Profile* profile = Program().profile;
    for (int i = 0; i < kStandardComments; ++i) {
        // A stored "0" stands for no comment. Empty comments are kept in the list, so that an
        // entry's index stays its number in the profile.
        const QString text = profile ? profile->Text(ProfileKey::StandardComment, QString::number(i)) : QString();
        m_reports.standardComments.append(text == QLatin1String("0") ? QString() : text);
    }
}

// While a class file is read its records report no edits: they are being made, not
// changed. Afterwards the file version is this build's again.
class CGDoc::ReadingScope
{
public:
    explicit ReadingScope(CGDoc& doc)
        : m_doc(doc)
        , m_wasReading(doc.m_reading)
    {
        doc.m_reading = true;
    }
    // Runs on failure too, when an exception leaves the reading. The earlier value is put back
    // instead of false, so scopes on one document can be nested.
    ~ReadingScope()
    {
        m_doc.m_reading = m_wasReading;
        m_doc.Program().fileVersion = ClassFileSerializer::kVersionText;
    }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    CGDoc& m_doc;
    bool m_wasReading;
};

void CGDoc::SetTitle(const QString& title)
{
    // Class "Algebra" with term "Fall" gives "Algebra Fall". Without a class name the passed title
    // takes its place, and the term still follows.
    m_title = m_info.className.isEmpty() ? title : m_info.className;
    if (!m_info.termName.isEmpty())
        m_title += QLatin1Char(' ') + m_info.termName;
}

void CGDoc::SetPathName(const QString& path)
{
    m_pathName = path;
    SetTitle(QFileInfo(path).fileName());
}

void CGDoc::Serialize(Archive& ar)
{
    AppState& program = Program();
    // The two program switches travel in the class file: they are handed in for writing, and a
    // loaded file's values replace the program's.
    ClassFileSerializer serializer(*this, ar, {program.autoSave, program.autoCalculate});
    serializer.Run();
    if (ar.IsLoading()) {
        program.autoSave = serializer.Switches().autoSave;
        program.autoCalculate = serializer.Switches().autoCalculate;
        program.fileVersion = serializer.VersionText();
    }
    LinkStudents();
    // Holds for writing as well as reading, so a caller whose write can still fail must save the
    // modified marker first and put it back, as WriteFile does.
    SetModified(false, false);
}

void CGDoc::CalculateGrades(CGBSubject* subject, bool invalidate)
{
    GradeCalculation::Run(*this, m_program, subject, invalidate);
}

void CGDoc::CalculateAllSubjects()
{
    GradeCalculation::RunAll(*this, m_program);
}

void CGDoc::StoreClassFile(Archive& ar)
{
    // Comes before Serialize, so the file gets the current subject's results as calculated now.
    // The size noted at the end is the estimate for the next WriteClassFile.
    CalculateGrades(m_pCurrentSubject, false);
    Serialize(ar);
    ar.Finish();
    m_classFileBytes = ar.Written();
}

QByteArray CGDoc::WriteClassFile()
{
    Archive ar;
    // After a file of 1,600,000 bytes, 1,700,000 are reserved. A class not yet read or written
    // reserves nothing.
    ar.ReserveBytes(m_classFileBytes + m_classFileBytes / kClassFileSlack);
    StoreClassFile(ar);
    return ar.TakeBytes();
}

bool CGDoc::ReadClassFile(const QByteArray& bytes)
{
    // Declared first so that it covers the emptying, the reading and the clean-up after a failure.
    // A failed reading leaves the document empty, not half filled.
    ReadingScope scope(*this);
    DeleteContents();
    m_classFileBytes = bytes.size();
    try {
        Archive ar(bytes, ClassFileRegistry());
        Serialize(ar);
    } catch (const ArchiveException& e) {
        DeleteContents();
        return Fail(QString::fromStdString(e.what()));
    }
    return true;
}

bool CGDoc::OnOpenDocument(const QString& path)
{
    FileBytes file;
    QString error;
    // The file is read in full before the document is touched, so an unreadable file leaves the
    // present contents in place.
    if (!file.Read(path, &error))
        return Fail(error);
    if (!ReadClassFile(file.Bytes()))
        return false;
    // Cleared before the question below: when the teacher declines, the result is false with an
    // empty reason, which tells it from a failure.
    m_lastError.clear();
    if (Profile* profile = Program().profile) {
        profile->Set(ProfileKey::LastClassFolder, FolderOf(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
        if (profile->Int(ProfileKey::CommentsApplyToAll) != 0)
            LoadStandardComments();
    }
    if (m_info.postedToPortal
        && Ask(*this, ProgramName::kTitle,
               QStringLiteral("This class has been uploaded to the FERRULE web site. That file may be more recent.\n\n"
                              "Do you wish to continue opening this version?"),
               Prompt::Icon::Information, Prompt::Buttons::YesNo)
            == Prompt::Answer::No) {
        DeleteContents();
        return false;
    }
    SetPathName(path);
    return true;
}

bool CGDoc::WriteFile(const QString& path, QByteArray* written)
{
    // Storing the class changes both values before it is known whether the file was written. After
    // a failure they go back, so the class still counts as modified and keeps its backup slot.
    const int slot = m_file.backupSlot;
    const bool modified = m_modified;
    QByteArray bytes;
    QString error;
    // Without a caller for the bytes, each piece of the stream goes to the file while the
    // next is being written, through one small buffer instead of one of the whole file.
    const auto writeInPieces = [this](ArchiveSink& sink) {
        Archive ar(sink, kClassFilePiece);
        StoreClassFile(ar);
    };
    bool saved = false;
    // Both ways write the same stream. A caller that wants the bytes gets them after a successful
    // write; on failure its array is left alone.
    if (written) {
        bytes = WriteClassFile();
        saved = AtomicFile::Write(path, bytes, &error);
    } else {
        saved = AtomicFile::Write(path, writeInPieces, &error);
    }
    if (!saved) {
        m_file.backupSlot = slot;
        m_modified = modified;
        return Fail(error);
    }
    if (written)
        *written = std::move(bytes);
    return true;
}

bool CGDoc::OnSaveDocument(const QString& path)
{
    // Asked before the write: accepting or declining may mark the class modified, and the save
    // that follows clears the marker again.
    if (Program().newClassStarted)
        CreateDesktopShortcut(path);
    m_lastError.clear();
    return WriteFile(path, nullptr);
}

bool CGDoc::DoSave(const QString& path)
{
    // The document takes the new path and title after a successful save. OnSaveDocument leaves
    // them alone, which lets WriteBackupCopy use it without renaming the class.
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    return true;
}

// ---- closing, backup copies and shortcuts

bool CGDoc::WriteBackupCopy(const QString& backupPath)
{
    if (backupPath.isEmpty())
        return Fail(QStringLiteral("No profile names the backup folder."));
    // A folder that cannot be made needs no check here, as the write into it then fails with its
    // own reason.
    QDir().mkpath(QFileInfo(backupPath).absolutePath());
    SetModified(true, true);
    return OnSaveDocument(backupPath);
}

void CGDoc::OnCloseDocument()
{
    // A class without a path has no backup. The copy is made while the contents still exist, and a
    // failed one is reported without stopping the close.
    if (!m_pathName.isEmpty() && m_file.autoBackup) {
        Profile* profile = Program().profile;
        const QString backupPath = profile ? ClassBackup::Path(m_pathName, m_file.backupSlot, *profile) : QString();
        if (!WriteBackupCopy(backupPath))
            Ask(*this, kFrameworkTitle, SaveFailureText(backupPath, m_lastError), Prompt::Icon::Warning, Prompt::Buttons::Ok);
    }
    DeleteContents();
}

void CGDoc::OnFileAutoBackup()
{
    // The question comes up when backup is being turned off; turning it on needs no confirmation.
    if (m_file.autoBackup
        && Ask(*this, ProgramName::kTitle, QStringLiteral("Are you sure you want to suspend automatic backup of this class?"),
               Prompt::Icon::Warning, Prompt::Buttons::YesNo)
            == Prompt::Answer::No)
        return;
    m_file.autoBackup = m_file.autoBackup ? 0 : 1;
    SetModified(true, false);
}

void CGDoc::CreateDesktopShortcut(const QString& path)
{
    Profile* profile = Program().profile;
    // These conditions hold for the offer made while saving. OnFileShortcutIcon calls
    // AskForShortcut directly and so passes them by.
    if (path.isEmpty() || !m_file.offerShortcut || m_file.shortcutMade
        || (profile && profile->Int(ProfileKey::DontAskShortcut) != 0))
        return;
    AskForShortcut(path);
}

void CGDoc::AskForShortcut(const QString& path)
{
    Profile* profile = Program().profile;
    const DesktopShortcut::Environment& env = DesktopShortcut::Current();
    const DesktopShortcut::Choice choice = env.ask ? env.ask() : DesktopShortcut::AskThroughPrompt(Program().prompt);
    if (choice.dontAskAgain && profile)
        profile->Set(ProfileKey::DontAskShortcut, 1);
    // Accepting with neither place chosen counts as declining: the class stops offering, and an
    // earlier shortcut stays noted as made.
    if (!choice.accepted || (!choice.desktop && !choice.startMenu)) {
        SetShortcutSwitches(0, m_file.shortcutMade);
        return;
    }
    const QString name = m_title.isEmpty() ? m_info.className + QLatin1Char(' ') + m_info.period + QLatin1Char(' ') + m_info.termName : m_title;
    const std::pair<bool, QString> places[] = {{choice.startMenu, env.menuFolder}, {choice.desktop, env.desktopFolder}};
    bool made = false;
    // Each wanted place is tried even when the other fails, and one success is enough to note the
    // shortcut as made.
    for (const auto& [wanted, folder] : places) {
        if (wanted && DesktopShortcut::Write(folder, name, path))
            made = true;
    }
    SetShortcutSwitches(1, made ? 1 : m_file.shortcutMade);
}

void CGDoc::SetShortcutSwitches(std::uint8_t offer, std::uint8_t made)
{
    // Unchanged switches return early, so that asking again with the same outcome does not mark
    // the class modified.
    if (m_file.offerShortcut == offer && m_file.shortcutMade == made)
        return;
    m_file.offerShortcut = offer;
    m_file.shortcutMade = made;
    SetModified(true, false);
}

void CGDoc::OnFileShortcutIcon()
{
    // Asked whatever the class and the profile say; the profile's "don't ask" stays as it was.
    Profile* profile = Program().profile;
    const int dontAsk = profile ? profile->Int(ProfileKey::DontAskShortcut) : 0;
    AskForShortcut(m_pathName);
    if (profile)
        profile->Set(ProfileKey::DontAskShortcut, dontAsk);
}

// ---- blank copies

bool CGDoc::SaveBlankCopy(const QString& path, const BlankCopyChoice& choice, const std::function<void(CGDoc&)>& prepare)
{
    // The copy is read from the class's own bytes, written without moving its backup slot
    // or its modified marker.
    const int slot = m_file.backupSlot;
    const bool modified = m_modified;
    const QByteArray snapshot = [&] {
        Archive ar;
        Serialize(ar);
        return ar.TakeBytes();
    }();
    m_file.backupSlot = slot;
    m_modified = modified;

    // The changes are made in a document of their own, so a failure up to the final reading leaves
    // this class's contents as they were.
    CGDoc copy(Program());
    if (!copy.ReadClassFile(snapshot))
        return Fail(copy.LastError());
    // Kept as an index because the copy has subject objects of its own, and reading the file back
    // replaces those of this class too. When no subject is current the index equals the list's
    // size and the checks below skip it.
    const std::size_t currentIndex = std::size_t(std::find_if(m_subjects.begin(), m_subjects.end(),
        [&](const auto& subject) { return subject.get() == m_pCurrentSubject; }) - m_subjects.begin());
    if (currentIndex < copy.m_subjects.size())
        copy.m_pCurrentSubject = copy.m_subjects[currentIndex].get();
    copy.m_blank.blankCopy = 1;
    // Totals and averages need their students, so choosing either carries the names along even
    // when names were not chosen.
    copy.m_blank.carryNames = choice.names || choice.totals || choice.averages;
    copy.m_blank.carryTotals = choice.totals;
    copy.m_blank.carryAverages = choice.averages;
    copy.m_blank.carryAssignments = choice.assignments;
    copy.m_blank.excuseMissing = GradeCalculation::ProgramOptions(Program()).excuseMissingAssignments;
    if (prepare)
        prepare(copy);

    QByteArray written;
    {
        ReadingScope quiet(copy); // the blanking is no edit of the copy
        if (!copy.WriteFile(path, &written))
            return Fail(copy.LastError());
    }
    // ReadClassFile empties its document first, so the written bytes are tried on a scratch
    // document before this class gives up its contents.
    CGDoc check(Program());
    if (!check.ReadClassFile(written))
        return Fail(check.LastError());
    ReadClassFile(written);
    if (currentIndex < m_subjects.size())
        m_pCurrentSubject = m_subjects[currentIndex].get();
    // The summaries read back are the results of the class before it was blanked.
    InvalidateGrades();
    m_rebuildPanes = 1;
    SetPathName(path);
    m_lastError.clear();
    return true;
}

bool CGDoc::SaveClone(const QString& path)
{
    // The copy forgets its earlier terms before it is written, so the clone starts without a term
    // history.
    return SaveBlankCopy(path, BlankCopyChoice{}, [](CGDoc& copy) {
        copy.m_hasPreviousTerms = 0;
        copy.m_previousTermCount = 0;
    });
}

bool CGDoc::DropsLowScores() const
{
    for (const auto& subject : m_subjects) {
        const auto& categories = subject->m_categories;
        // Starts at 1 because the front category is the subject's summary.
        for (std::size_t k = 1; k < categories.size(); ++k) {
            if (categories[k]->m_dropLowest)
                return true;
        }
    }
    return false;
}

bool CGDoc::SaveNewGradingPeriod(const QString& path, const BlankCopyChoice& choice,
    const std::vector<std::vector<std::uint32_t>>& termWeights)
{
    // Refused before anything is written, so the class and the target file stay untouched.
    if (choice.totals && DropsLowScores())
        return Fail(QStringLiteral("Saving grade totals is not compatble with dropping low scores."));
    const bool saved = SaveBlankCopy(path, choice, [&](CGDoc& copy) {
        // Runs on the copy after the blank switches are set and before it is written, so the terms
        // recorded here go into the new file.
        for (const auto& subject : copy.m_subjects) {
            for (std::size_t k = 1; k < subject->m_categories.size(); ++k)
                subject->m_categories[k]->m_displayMode = DISPLAY_POINTS;
        }
        copy.m_hasPreviousTerms = choice.averages ? 1 : 0;
        if (!choice.averages) {
            copy.m_previousTermCount = 0;
            return;
        }
        for (std::size_t s = 0; s < copy.m_subjects.size(); ++s) {
            CGBSubject& subject = *copy.m_subjects[s];
            // Weights are matched to subjects by position; a subject beyond the end of the list
            // keeps the weights it has.
            if (s < termWeights.size())
                subject.m_termWeights = termWeights[s];
            // The period is recorded from results that are up to date.
            subject.m_gradesUpToDate = 0;
            copy.CalculateGrades(&subject, false);
            CGBCategory& summary = *subject.m_categories.front();
            if (copy.m_standardsBased) {
                summary.SaveTermTotals(int(s), copy.m_previousTermCount);
                summary.BuildStandardTermCells(subject);
            } else {
                summary.SaveTermAverages(int(s), copy.m_previousTermCount);
                summary.BuildTermCells(subject);
            }
        }
        // Raised after the loop, so every subject records under the same term number: with two
        // earlier terms each passes 2, and the count then becomes 3.
        ++copy.m_previousTermCount;
    });
    if (!saved)
        return false;
    // SaveBlankCopy has invalidated the grades read back, so all subjects are calculated anew for
    // the blanked class.
    CalculateAllSubjects();
    // The new period shows its last subject.
    if (!m_subjects.empty())
        m_pCurrentSubject = m_subjects.back().get();
    return true;
}

// ---- a new class

void CGDoc::NewClassContents()
{
    // Takes the number of rows from m_studentCount, which must be set beforehand. The new class
    // counts as modified although nothing has been typed.
    MakeEmptyStudentRows(m_studentCount);
    LoadStandardComments();
    SetModified(true, false);
}
