// The verb that edits the report comments as the comments view and the individual
// comment dialog do.

#include "comments/ReportComments.h"
#include "document/CGDoc.h"
#include "tools/ToolRun.h"

#include <optional>
#include <vector>

namespace {

// The bank file: one comment a line, from the first comment on.
std::optional<QStringList> BankLines(const QByteArray& bytes)
{
    // Decoding does not fail on bytes that are not UTF-8; Qt puts replacement characters in their
    // place.
    QString text = QString::fromUtf8(bytes);
    // Only CR LF pairs are turned into LF. A lone carriage return stays in its line, where
    // ControlRefusal finds it later.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One final line end closes the last comment and does not start another: "A\nB\n" gives two
    // comments, while "A\n\n" gives A and an empty second one.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Splitting an empty text would give one empty line, so an empty file is answered apart with
    // no lines at all.
    if (text.isEmpty())
        return QStringList();
    return text.split(QLatin1Char('\n'));
}

// "3,7,12": comment numbers counted from 1; an empty list chooses none.
std::optional<std::vector<int>> CommentNumbers(const QString& list)
{
    std::vector<int> indexes;
    const ToolNumber number{1, ReportComments::kCount};
    // Empty items are skipped, so "3,,7" reads as 3 and 7.
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<int> n = ToolRun::NumberOf(QStringLiteral("set"), item.trimmed(), number);
        if (!n)
            return std::nullopt;
        // Stored counted from 0: "3,7,12" becomes 2, 6, 11. Order and repeats are kept as typed.
        indexes.push_back(*n - 1);
    }
    return indexes;
}

// The message refusing the first control character of a comment (a NUL byte, a tab, a
// lone carriage return), which would reach every page the comment is printed on; an
// individual comment keeps its CR LF line ends. Empty when there is none.
QString ControlRefusal(const QString& text, bool lineEnds, const QString& where)
{
    // CR LF is taken out only as a pair, so a carriage return or line feed standing alone is still
    // found. Bank lines get no such exemption.
    const QString kept = lineEnds ? QString(text).remove(QStringLiteral("\r\n")) : text;
    for (const QChar c : kept) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            // Written in hexadecimal with at least four digits: a tab, code 9, is reported as
            // U+0009.
            const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            return QStringLiteral("%1 holds the control character U+%2, which a comment cannot hold").arg(where, code);
        }
    }
    return {};
}

// The refusal of the first comment holding a control character; empty when none does.
QString ControlRefusal(const std::optional<QStringList>& bankLines, const QString& typed)
{
    // With --set there is neither a bank nor a typed text, so the empty text is scanned and
    // nothing is refused.
    if (!bankLines)
        return ControlRefusal(typed, true, QStringLiteral("--individual"));
    for (qsizetype i = 0; i < bankLines->size(); ++i) {
        // The message counts lines from 1, as an editor shows them, while i counts from 0.
        const QString why = ControlRefusal(bankLines->at(i), false, QStringLiteral("line %1 of the bank file").arg(i + 1));
        if (!why.isEmpty())
            return why;
    }
    return {};
}

int Comments(ToolRun& run)
{
    const QString bank = QStringLiteral("bank");
    const QString set = QStringLiteral("set");
    const QString individual = QStringLiteral("individual");
    if (!run.Parse({QStringLiteral("student"), bank, set, individual}) || run.Positional().size() != 2)
        return run.Usage();
    // Asks whether the option occurs, not whether its value has text: --set with an empty list is
    // a real request that takes all comments off.
    const auto given = [&run](const QString& name) { return !run.Options(name).isEmpty(); };
    const int edits = int(given(bank)) + int(given(set)) + int(given(individual));
    // 0 stands for no --student. That is allowed for --set, where it means every student, but
    // --individual needs one.
    const std::optional<int> student = run.Number(QStringLiteral("student"), ToolNumber::Index(), 0);
    if (edits != 1 || !student || (*student == 0 && given(individual)))
        return run.Usage();
    // Read even when --set is not given; the empty text then gives an empty list that is not used.
    const std::optional<std::vector<int>> chosen = CommentNumbers(run.Option(set));
    if (!chosen)
        return ToolRun::UsageError;

    // Holds a value only for --bank, and the later steps choose their branch by that. An empty
    // bank file still gives a value, a list without lines, so it is not mistaken for a missing
    // option.
    std::optional<QStringList> texts;
    if (given(bank)) {
        const std::optional<QByteArray> bytes = run.ReadInput(run.Option(bank));
        if (!bytes)
            return ToolRun::Failed;
        texts = BankLines(*bytes);
        if (!texts || texts->size() > ReportComments::kCount)
            return run.Fail(QStringLiteral("the bank file holds more than %1 comments").arg(ReportComments::kCount));
    }
    // The two typed characters \n become CR LF, the one line end ControlRefusal lets through in an
    // individual comment.
    const QString typed = QString(run.Option(individual)).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    // The bank lines are joined so that one call checks whichever text was given, under the name
    // of its option.
    if (!ToolRun::Storable(texts ? texts->join(QLatin1Char('\n')) : typed, QStringLiteral("--") + (texts ? bank : individual)))
        return ToolRun::Stopped;
    if (const QString refusal = ControlRefusal(texts, typed); !refusal.isEmpty())
        return run.Fail(refusal);

    // Everything that can be refused without the class has been checked by now; only the student's
    // upper limit needs the opened class.
    auto doc = run.Open(run.Positional()[0]);
    if (!doc)
        return ToolRun::Failed;
    // Without --student this is -1, which the last branch below takes as every student. Student 1
    // is row 0.
    const int row = *student - 1;
    if (*student > doc->m_studentCount)
        return run.Fail(QStringLiteral("the class has no student %1").arg(*student));
    if (texts)
        ReportComments::SetBank(*doc, *texts);
    else if (given(individual))
        ReportComments::SetIndividual(*doc, row, typed);
    else if (row >= 0)
        ReportComments::SetChosenList(*doc, row, *chosen);
    else {
        // Each student gets the same list, which replaces the earlier choice instead of adding to
        // it.
        for (int i = 0; i < doc->m_studentCount; ++i)
            ReportComments::SetChosenList(*doc, i, *chosen);
    }
    return run.Save(*doc, run.Positional()[1]);
}

// The help spells the number of comments out as 35 while the checks use ReportComments::kCount, so
// a change of the constant has to be carried over into this text.
const ToolVerbRegistration comments({QStringLiteral("comments"),
    QStringLiteral("IN OUT [--student N] (--bank FILE | --set N,N,... | --individual TEXT)"),
    QStringLiteral("Edits the report comments as the comments view does, and saves the class to OUT.\n"
                   "  --bank FILE       the class's 35 standard comments, one a line from the first (UTF-8);\n"
                   "                    comments past the last line become empty\n"
                   "  --set N,N,...     the standard comments chosen for the student's reports, counted\n"
                   "                    from 1 (others are taken off; an empty list takes all off); without\n"
                   "                    --student for every student\n"
                   "  --individual TEXT the student's own comment (\\n between lines); needs --student\n"
                   "  --student N       the student (1 = the first)\n"
                   "Exactly one of --bank, --set and --individual."),
    &Comments});

} // namespace
