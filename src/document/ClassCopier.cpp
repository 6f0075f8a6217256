/*
 * Both commands work on the open document in place: they collect the teacher's choices through
 * ClassCopySteps and Prompt and hand them to SaveNewGradingPeriod or SaveClone, after which the
 * same CGDoc object holds the new class. The questions that can be cancelled come first, so no
 * class file is written until the file name is settled. Class information is changed just before
 * the save, so that the copy picks it up.
 */
#include "document/ClassCopier.h"

#include "document/CGDoc.h"
#include "grading/GradingOptions.h"
#include "model/CGBCategory.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/ProgramName.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>


namespace {

const QString kShortTitle = QStringLiteral("Marklow");
const QString kCopyFrameworkTitle = QStringLiteral("G");

// Without a prompt the answer is Ok, which is neither Cancel nor Yes: a clone then goes ahead, and
// the web question leaves the web key alone.
Prompt::Answer AskAboutCopy(
    CGDoc& doc, const QString& title, const QString& text, Prompt::Icon icon, Prompt::Buttons buttons)
{
    Prompt* prompt = doc.Program().prompt;
    return prompt ? prompt->Ask(title, text, icon, buttons) : Prompt::Answer::Ok;
}

void Warn(CGDoc& doc, const QString& title, const QString& text)
{
    AskAboutCopy(doc, title, text, Prompt::Icon::Warning, Prompt::Buttons::Ok);
}

// Everything up to and including the last separator.
QString CopyFolderOf(const QString& path)
{
    // Both separators are looked for, so native and Qt paths work. With neither, both searches
    // give -1, and adding 1 yields an empty folder.
    return path.left(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

// Every category of every subject shows points.
void ShowPoints(CGDoc& doc)
{
    for (const auto& subject : doc.m_subjects) {
        for (std::size_t k = 1; k < subject->m_categories.size(); ++k)
            subject->m_categories[k]->m_displayMode = DISPLAY_POINTS;
    }
}

} // namespace

// "/c/Math(Term1).mkb" with "(Term2)" gives "/c/Math(Term2)": cutting at "(T" keeps the suffixes
// of successive periods from piling up. The extension is left to the dialog's default suffix.
QString ClassCopier::ProposedName(const QString& path, const QString& suffix)
{
    const QString folder = CopyFolderOf(path);
    QString name = path.mid(folder.size());
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    const qsizetype term = name.indexOf(QStringLiteral("(T"));
    if (term >= 0)
        name.truncate(term);
    return folder + name + suffix;
}

bool ClassCopier::TermWeightsTotal(const TermWeights& weights, const CGDoc& doc, int rows)
{
    if (weights.size() != doc.m_subjects.size())
        return false;
    // The row count is tested first, so a list of the wrong length is refused whatever its sum.
    return std::all_of(weights.begin(), weights.end(), [rows](const std::vector<std::uint32_t>& subject) {
        return subject.size() == std::size_t(rows) && GradingOptions::TermWeightsReachTotal(subject);
    });
}

void ClassCopier::MakeWebClassKey(CGDoc& doc)
{
    if (!doc.m_info.webClassKey.isEmpty())
        return;
    const std::int64_t now = doc.Program().ClockInUse().Now();
    // Two classes of one name given their keys in one second differ by the random part.
    const QString random = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, QLatin1Char('0'));
    doc.m_info.webClassKey = doc.m_info.className + QString::number(now) + QLatin1Char('-') + random;
    doc.SetModified(true, false);
}

void ClassCopier::MakeNewWebClass(CGDoc& doc)
{
    // The old key has to go first, because MakeWebClassKey returns at once when a key is present.
    doc.m_info.webClassKey.clear();
    doc.m_info.webClassTitle.clear();
    MakeWebClassKey(doc);
}

bool ClassCopier::HasFile() const
{
    if (!m_doc.GetPathName().isEmpty())
        return true;
    Warn(m_doc, kShortTitle, QStringLiteral("Please save this class before continuing."));
    return false;
}

std::optional<TermWeights> ClassCopier::AskTermWeights(int rows)
{
    // Repeats until the weights reach their total or the dialog is cancelled; the cancel passes
    // through as an empty optional.
    for (;;) {
        std::optional<TermWeights> weights = m_steps.EnterTermWeights(m_doc, rows);
        if (!weights || TermWeightsTotal(*weights, m_doc, rows))
            return weights;
        Warn(m_doc, ProgramName::kTitle, QStringLiteral("Term Weights must total 100% for each semester"));
    }
}

std::optional<QString> ClassCopier::AskNewFile(const QString& suffix)
{
    Prompt::FileRequest request;
    request.save = true;
    request.title = QStringLiteral("Save As");
    request.filter = QStringLiteral("Marklow files (*.mkb)");
    request.defaultName = ProposedName(m_doc.GetPathName(), suffix);
    request.defaultSuffix = QStringLiteral("mkb");
    return m_steps.ChooseFile(request);
}

ClassCopier::Outcome ClassCopier::Saved(bool saved, const QString& path)
{
    // After a successful save m_doc already is the new class, so its views are refreshed before
    // the caller asks anything else.
    if (saved) {
        m_steps.ShowClass(m_doc);
        return Outcome::Saved;
    }
    Warn(m_doc, kCopyFrameworkTitle, CGDoc::SaveFailureText(path, m_doc.LastError()));
    return Outcome::Failed;
}

void ClassCopier::AskWebQuestion()
{
    if (AskAboutCopy(m_doc, ProgramName::kTitle,
            QStringLiteral(
                "Do you wish this class to be treated as a new class for web reporting?\n"
                "If YES, then reports you upload to the web will not replace previously posted reports."),
            Prompt::Icon::Question, Prompt::Buttons::YesNo)
        != Prompt::Answer::Yes)
        return;
    MakeNewWebClass(m_doc);
}

ClassCopier::Outcome ClassCopier::OnFileNewGradingPeriod()
{
    BlankCopyChoice choice;
    for (;;) {
        choice = {};
        if (!m_steps.ChooseCarry(choice)) {
            AskWebQuestion();
            return Outcome::Cancelled;
        }
        ShowPoints(m_doc);
        // The refusal leads back to the carry-over dialog with an empty choice, so the teacher can
        // drop the totals or cancel.
        if (!choice.totals || !m_doc.DropsLowScores())
            break;
        Warn(m_doc, kShortTitle, QStringLiteral("Saving grade totals is not compatble with dropping low scores."));
    }
    if (!HasFile())
        return Outcome::Stopped;
    // The weights and the period just ended go into the new class only: the open class
    // keeps its periods until the new file is written.
    TermWeights weights;
    if (choice.averages) {
        // One row for each earlier period, one for the period just ended and one for the new one:
        // with no earlier periods that is 2 rows, and the proposed suffix is "(Term2)".
        std::optional<TermWeights> entered = AskTermWeights(m_doc.m_previousTermCount + 2);
        if (!entered)
            return Outcome::Cancelled;
        weights = std::move(*entered);
    }
    const int term = choice.averages ? m_doc.m_previousTermCount + 2 : 1;
    const std::optional<QString> path = AskNewFile(QStringLiteral("(Term%1)").arg(term));
    if (!path) {
        AskWebQuestion();
        return Outcome::Cancelled;
    }
    m_steps.ChangeClassInfo(m_doc);
    const Outcome outcome = Saved(m_doc.SaveNewGradingPeriod(*path, choice, weights), *path);
    // Asked after the save: when that succeeded, a Yes gives the new key to the new class and
    // marks it modified.
    AskWebQuestion();
    return outcome;
}

ClassCopier::Outcome ClassCopier::OnFileClone()
{
    if (!HasFile())
        return Outcome::Stopped;
    if (AskAboutCopy(m_doc, QString(), QStringLiteral("Cloning will create an empty copy of this class."),
            Prompt::Icon::Warning, Prompt::Buttons::OkCancel)
        == Prompt::Answer::Cancel)
        return Outcome::Cancelled;
    const std::optional<QString> path = AskNewFile(QStringLiteral("(Clone)"));
    Outcome outcome = Outcome::Cancelled;
    if (path) {
        // The folder is remembered in native form; CopyFolderOf finds the last separator of either
        // kind, so converting first does no harm.
        if (Profile* profile = m_doc.Program().profile)
            profile->Set(ProfileKey::LastClassFolder, CopyFolderOf(QDir::toNativeSeparators(*path)));
        m_steps.ChangeClassInfo(m_doc);
        outcome = Saved(m_doc.SaveClone(*path), *path);
    }
    AskWebQuestion();
    return outcome;
}
