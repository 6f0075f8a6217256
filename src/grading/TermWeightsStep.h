#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CGBSubject;
class ClassRecords;
class Prompt;

// Grading Period Weights: the term-weights dialog for each subject in turn, shown again
// while its weights do not reach the total, then the class recalculated. Each refusal is
// told through the prompt given (when there is one).
class TermWeightsStep
{
public:
    // What the dialog of one subject shows: its name and one text per grading period
    // (earlier ones first, the current one last), empty where no weight is stored.
    struct Form {
        QString subjectName;
        std::vector<QString> weights;
    };
    // Shows the dialog; the entered weights (one per period) on OK, none on Cancel.
    using Ask = std::function<std::optional<std::vector<int>>(const Form&)>;

    static Form FormFor(const ClassRecords& doc, const CGBSubject& subject);
    // Every subject of the class, then, when a subject's weights changed, the subject shown
    // recalculated. Cancel goes on to the next subject, which keeps the weights stored
    // last, even refused ones.
    static void Run(ClassRecords& doc, CGBSubject* shown, const Ask& ask, Prompt* prompt);
    // One subject until its weights are accepted or the teacher cancels; true when accepted.
    // Weights of another count than the periods are refused as not reaching the total.
    static bool EditSubject(const ClassRecords& doc, CGBSubject& subject, const Ask& ask, Prompt* prompt);
    // Every subject's weights for the class as if it counted `periods` grading periods,
    // asked as Run asks them but kept out of the class: a subject the teacher cancelled
    // keeps the weights entered last, refused or not, or else its own.
    static std::vector<std::vector<std::uint32_t>> AskForPeriods(
        const ClassRecords& doc, int periods, const Ask& ask, Prompt* prompt);

private:
    static Form FormOf(const QString& subjectName, const std::vector<std::uint32_t>& weights, std::size_t periods);
    // Asks until the weights reach their total; each refusal is told through the prompt.
    static bool EditWeights(const QString& subjectName, std::vector<std::uint32_t>& weights,
        std::size_t periods, const Ask& ask, Prompt* prompt);
};
