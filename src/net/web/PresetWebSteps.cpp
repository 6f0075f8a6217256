#include "net/web/PresetWebSteps.h"

#include "platform/JobProgress.h"
#include "reports/ReportKind.h"

#include <algorithm>
#include <utility>

namespace {

// A progress that nobody watches and nobody stops.
class SilentProgress : public JobProgress
{
public:
    void Begin(int) override {}
    bool Step() override { return true; }
    bool Stopped() const override { return false; }
};

std::vector<bool> Checked(const QStringList& chosen, const QStringList& names)
{
    std::vector<bool> checks;
    for (const QString& name : names)
        checks.push_back(chosen.isEmpty() || chosen.contains(name));
    return checks;
}

// The kind of the name among those offered, the first one for no name; null when the name
// is not offered.
const ReportKind* OfferedKind(const std::vector<const ReportKind*>& offered, const QString& name)
{
    const auto found = std::find_if(offered.begin(), offered.end(),
        [&name](const ReportKind* kind) { return name.isEmpty() || kind->name == name; });
    return found == offered.end() ? nullptr : *found;
}

} // namespace

bool PresetWebSteps::First(const QString& dialog)
{
    asked << dialog;
    if (m_answered.contains(dialog))
        return false;
    m_answered.insert(dialog);
    return true;
}

std::vector<bool> PresetWebSteps::Rows(int count) const
{
    std::vector<bool> rows(std::size_t(std::max(count, 0)), true);
    for (int row : *uncheckedRows) {
        if (row >= 0 && std::size_t(row) < rows.size())
            rows[std::size_t(row)] = false;
    }
    return rows;
}

std::optional<WebSteps::SignIn> PresetWebSteps::AskSignIn(const QString& email, const QString& rememberedPassword)
{
    if (!First(QStringLiteral("Web Sign-In")) || !signIn)
        return std::nullopt;
    SignIn answer = *signIn;
    if (answer.email.isEmpty())
        answer.email = email;
    if (answer.password.isEmpty())
        answer.password = rememberedPassword;
    return answer;
}

std::optional<WebSteps::SignUp> PresetWebSteps::AskTeacherInformation(const QString&, const QString& email)
{
    if (!First(QStringLiteral("Teacher Information")) || !signUp)
        return std::nullopt;
    SignUp answer = *signUp;
    if (answer.email.isEmpty())
        answer.email = email;
    return answer;
}

std::optional<QString> PresetWebSteps::AskTerm()
{
    return First(QStringLiteral("Grading Period")) ? term : std::nullopt;
}

std::optional<QString> PresetWebSteps::AskTeacherPasswordEmail(const QString& email)
{
    if (!First(QStringLiteral("Teacher Password")))
        return std::nullopt;
    return teacherPasswordEmail ? teacherPasswordEmail : email;
}

std::optional<WebSteps::Address> PresetWebSteps::AskDataAddress(const Address&)
{
    return First(QStringLiteral("Change Upload Address")) ? address : std::nullopt;
}

std::optional<std::vector<bool>> PresetWebSteps::AskDeleteStudents(const QString& caption, int rows)
{
    asked << caption;
    if (!uncheckedRows)
        return std::nullopt;
    return Rows(rows);
}

std::optional<WebSteps::ReportChoice> PresetWebSteps::AskDeleteSubjectReports(
    const std::vector<const ReportKind*>& offered, int rows)
{
    asked << QStringLiteral("Delete Web Report");
    const ReportKind* kind = OfferedKind(offered, reportKind);
    if (!uncheckedRows || !kind)
        return std::nullopt;
    return ReportChoice{kind, Rows(rows)};
}

std::optional<std::vector<bool>> PresetWebSteps::AskSubjects(const QString&, const QStringList& names)
{
    asked << QStringLiteral("Subject");
    return Checked(subjects, names);
}

std::optional<std::vector<bool>> PresetWebSteps::AskCategories(const QString&, const QStringList& names)
{
    asked << QStringLiteral("Assignment Categories");
    return Checked(categories, names);
}

std::optional<int> PresetWebSteps::AskMessagePage()
{
    asked << QStringLiteral("Delete Message");
    return messagePage;
}

std::optional<WebSteps::Recipients> PresetWebSteps::AskUploadStudents(const QString& caption, int rows)
{
    asked << caption;
    if (!uncheckedRows)
        return std::nullopt;
    return Recipients{nullptr, Rows(rows), typedWebIds};
}

std::optional<WebSteps::Recipients> PresetWebSteps::AskUploadSubjectReports(
    const std::vector<const ReportKind*>& offered, int rows)
{
    asked << QStringLiteral("Upload Subject Report");
    const ReportKind* kind = OfferedKind(offered, reportKind);
    if (!uncheckedRows || !kind)
        return std::nullopt;
    return Recipients{kind, Rows(rows), typedWebIds};
}

std::optional<WebSteps::Days> PresetWebSteps::AskAttendanceDays()
{
    asked << QStringLiteral("Attendance Days");
    return days;
}

std::optional<int> PresetWebSteps::AskCutoff(const CutoffNotice&, int)
{
    asked << QStringLiteral("Cutoff");
    return cutoff;
}

std::optional<WebSteps::Message> PresetWebSteps::AskMessage(const QString&)
{
    asked << QStringLiteral("Message");
    return message;
}

std::optional<unsigned> PresetWebSteps::AskAssignmentItems(unsigned items)
{
    asked << QStringLiteral("Select Assignment Information");
    return assignmentItems.value_or(items);
}

std::optional<std::vector<bool>> PresetWebSteps::AskMissingSubjects(const QStringList& names, const std::vector<bool>& included)
{
    asked << QStringLiteral("Missing Assignment Report");
    if (!missingSubjects)
        return included;
    std::vector<bool> checks;
    for (const QString& name : names)
        checks.push_back(missingSubjects->contains(name));
    return checks;
}

std::vector<bool> PresetWebSteps::AskRemoveStudents(const QStringList& others)
{
    asked << QStringLiteral("Students Not in This Class");
    return std::vector<bool>(std::size_t(others.size()), removeOthers);
}

void PresetWebSteps::ShowRemovals(const Results& shown)
{
    removals.push_back(shown);
}

void PresetWebSteps::ShowResults(const Results& shown)
{
    asked << QStringLiteral("Web Results");
    results.push_back(shown);
}

bool PresetWebSteps::MayRetry()
{
    asked << QStringLiteral("Retry");
    return !std::exchange(m_retried, true);
}

std::unique_ptr<JobProgress> PresetWebSteps::Progress(const QString&)
{
    return std::make_unique<SilentProgress>();
}
