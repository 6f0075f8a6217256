#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// What a run over the students of a class became of each student's report, in the order
// of the run: sent (printed, mailed, posted), refused by its kind, skipped (a notice's
// student on the other side of the cut-off), failed (the output could not take it), not
// attempted (not chosen, no address or web ID, left when the run stopped) or unanswered (sent
// to a service that never answered: it may have been carried out). The lists a
// results window shows keep that order, so refused and failed students stand interleaved
// in the unsuccessful list as the run met them.
class StudentReportResults
{
public:
    enum class Outcome { Sent, Refused, Skipped, Failed, NotAttempted, Unanswered };
    struct Entry {
        QString name; // as the results list it
        Outcome outcome = Outcome::Sent;
        QString detail{}; // a refusal's reason, a failure's message, why it was not attempted
        bool withoutAverage = false; // skipped by a notice for having no average yet
    };
    // How the run ended: through every student; stopped by the teacher or an output that
    // could take no more (the rest not attempted); ended at a question, without results.
    enum class End { Done, Stopped, Ended };
    // The detail of a student not attempted because the run stopped before it.
    static inline const QString kStopped = QStringLiteral("stopped");

    void Add(Entry entry) { m_entries.push_back(std::move(entry)); }
    void Add(const QString& name, Outcome outcome, const QString& detail = QString()) { Add({name, outcome, detail}); }
    // The entries and addresses of a later run after these (one command of several runs).
    void Append(const StudentReportResults& later);
    const std::vector<Entry>& Entries() const { return m_entries; }
    // The names of the entries with one of the outcomes, in order.
    QStringList Names(std::initializer_list<Outcome> outcomes) const;

    QStringList Successful() const { return Names({Outcome::Sent}); }
    QStringList Unsuccessful() const { return Names({Outcome::Refused, Outcome::Failed}); }
    QStringList NotAttempted() const { return Names({Outcome::Skipped, Outcome::NotAttempted}); }
    // The not-attempted students the run stopped before, and the others (not chosen, no
    // address, left by a notice).
    QStringList Stopped() const { return NotAttemptedFor(true); }
    QStringList LeftOut() const { return NotAttemptedFor(false); }
    QStringList Unanswered() const { return Names({Outcome::Unanswered}); }
    // The same, each name followed by why in brackets where the run knows why.
    QStringList NotAttemptedWithReasons() const;
    // The students a notice skipped for having no average yet.
    QStringList WithoutAverage() const;
    // Each refused report as "name: reason", one a line, under a heading; empty when none.
    QString RefusalMessage() const;
    // The detail of the last refused, failed or unanswered entry; empty when none.
    QString LastProblem() const;

    // The addresses a message went to, in order.
    const QStringList& SentTo() const { return m_sentTo; }
    void AddSentTo(const QStringList& addresses) { m_sentTo << addresses; }
    // The service's error shown under the lists.
    const QString& ErrorText() const { return m_errorText; }
    void SetErrorText(const QString& text) { m_errorText = text; }

    End RunEnd() const { return m_end; }
    void SetRunEnd(End end) { m_end = end; }

private:
    // The not-attempted students the run stopped before (`stopped`), or the others.
    QStringList NotAttemptedFor(bool stopped) const;

    std::vector<Entry> m_entries;
    QStringList m_sentTo;
    QString m_errorText;
    End m_end = End::Done;
};
