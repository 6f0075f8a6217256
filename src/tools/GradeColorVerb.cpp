// The verb that colours a letter grade, as Color Code Grades does for one letter.

#include "document/CGDoc.h"
#include "model/CGBGradeConverter.h"
#include "model/CGBSubject.h"
#include "model/GradeColorCoding.h"
#include "tools/ToolRun.h"

#include <optional>

namespace {

// "#RRGGBB" as the scale stores a colour; nothing for any other text.
std::optional<std::uint32_t> ParseColour(const QString& text)
{
    bool ok = false;
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    // The size and the leading # are checked here because mid(1) above drops the first character
    // whatever it is. "#FFF" fails on its size, "1FF8000" on its first character.
    if (text.size() != 7 || !text.startsWith(QLatin1Char('#')) || !ok)
        return std::nullopt;
    // The parts are passed unmasked: for #102030 they are 0x10, 0x1020 and 0x102030, with red,
    // green and blue in the lowest byte of each.
    return GradeColorCoding::ColorRef(int(rgb >> 16), int(rgb >> 8), int(rgb));
}

// Nothing is saved unless the letter is found: the only Save sits inside the loop, directly after
// the colour is set.
int GradeColor(ToolRun& run)
{
    if (!run.Parse({QStringLiteral("letter"), QStringLiteral("color"), QStringLiteral("subject")})
        || run.Positional().size() != 2)
        return run.Usage();
    const std::optional<std::uint32_t> colour = ParseColour(run.Option(QStringLiteral("color")));
    const QString letter = run.Option(QStringLiteral("letter"));
    if (!colour || letter.isEmpty())
        return run.Usage();
    if (!run.OptionsStorable({QStringLiteral("letter"), QStringLiteral("subject")}))
        return ToolRun::Stopped;
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    if (doc->m_standardsBased)
        return run.Fail(QStringLiteral("a standards-based class has no letter grades to colour"));
    const QStringList named = run.Options(QStringLiteral("subject"));
    // One flag per subject, in the order of m_subjects. With Math, Art and Music, --subject Art
    // gives false, true, false; without --subject all are true. Names must match exactly.
    std::vector<bool> chosen;
    for (const auto& subject : doc->m_subjects)
        chosen.push_back(named.isEmpty() || named.contains(subject->m_name));
    // Negative when no flag is set, which must be caught before the value is used as an index
    // below.
    const int first = GradeColorCoding::FirstChosen(*doc, chosen);
    if (first < 0)
        return run.Fail(QStringLiteral("no such subject"));
    const CGBSubject& subject = *doc->m_subjects[std::size_t(first)];
    // The entries are indexes into m_gradeScale of the first chosen subject. That scale alone
    // decides whether the letter exists; SetColour gets the flags to carry the colour to the other
    // chosen subjects.
    for (const int entry : GradeColorCoding::EntriesToAsk(subject)) {
        if (subject.m_gradeScale[std::size_t(entry)]->m_letter != letter)
            continue;
        GradeColorCoding::SetColour(*doc, chosen, first, entry, *colour);
        return run.Save(*doc, run.Positional()[1]);
    }
    // Reached only when no entry offered for colouring had the letter.
    return run.Fail(QStringLiteral("the scale of %1 has no letter %2").arg(subject.m_name, letter));
}

const ToolVerbRegistration gradeColor({QStringLiteral("grade-color"),
    QStringLiteral("IN OUT --letter L --color #RRGGBB [--subject S]..."),
    QStringLiteral("Colours the letter grade L as Color Code Grades does: the letter in the scale of the first\n"
                   "chosen subject, and the same letter (case counts) in the other chosen subjects. The\n"
                   "subjects are those named with --subject, or all of them. Saves the class to OUT."),
    &GradeColor});

} // namespace
