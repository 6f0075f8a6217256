#include "model/GradeTestClass.h"

#include "grading/CategoryWeightsStep.h"
#include "grading/EarlierPeriodAverage.h"
#include "grading/GradingOptions.h"
#include "grading/WhatIfProjection.h"
#include "model/CGBStudentRecord.h"
#include "platform/Archive.h"
#include "platform/Profile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

using namespace GradeTestClass;

namespace {

// Two weighted subjects of two categories, three students and one earlier period, each
// subject with scores and averages of its own; the one in front is the first or the second.
std::unique_ptr<CGDoc> TwoSubjects(bool secondInFront)
{
    auto doc = Make({{{"10", "10"}, {{"8", "4"}, {"6", "9"}, {"", "7"}}}, {{"20"}, {{"15"}, {"e"}, {"18"}}}}, {60, 40});
    auto other = Make({{{"10", "20"}, {{"3", "17"}, {"10", ""}, {"5", "5"}}}, {{"50"}, {{"45"}, {"20"}, {"30"}}}}, {30, 70});
    doc->m_subjects.push_back(std::move(other->m_subjects[0]));
    doc->m_subjects[1]->SetDocument(doc.get());
    doc->m_subjectCount = 2;
    doc->m_hasPreviousTerms = 1;
    doc->m_previousTermCount = 1;
    for (std::size_t s = 0; s < 2; ++s) {
        doc->m_subjects[s]->m_termWeights = {50, 50};
        for (std::size_t row = 0; row < doc->m_students.size(); ++row)
            doc->m_students[row]->SetTermAverage(QString::number(60 + 10 * s + row) + QLatin1Char('%'), int(s), 0);
        doc->CalculateGrades(doc->m_subjects[s].get(), true);
    }
    doc->ShowSubject(*doc->m_subjects[secondInFront ? 1 : 0]);
    doc->m_currentStudent = 0;
    return doc;
}

// What a subject holds, as the class file keeps it, with its students' earlier averages.
// Storing settles what a cell counts of its width in memory: a subject's first store may
// differ from the next ones.
QByteArray Held(CGDoc& doc, CGBSubject& subject, int index)
{
    Archive ar;
    subject.Serialize(ar);
    QByteArray held = ar.TakeBytes();
    for (const auto& student : doc.m_students)
        held += student->GetTermAverage(index, 0).toUtf8();
    return held;
}

// The weights dialog answered once with `percents`, then cancelled.
CategoryWeightsStep::Ask AnswerOnce(std::vector<int> percents)
{
    return [percents, asked = false](const auto&) mutable -> std::optional<std::vector<int>> {
        if (std::exchange(asked, true))
            return std::nullopt;
        return percents;
    };
}

// An operation on the subject handed in, its choices drawn from `d`; what it returns is
// what its caller sees.
struct Operation {
    const char* name;
    std::function<QString(CGDoc&, CGBSubject&, std::uint32_t d)> run;
};

const Operation kOperations[] = {
    {"drop low scores",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            GradingOptions::SetDropCounts(doc, s, {int(d % 2), int(d / 2 % 2)});
            return QString();
        }},
    {"weighted categories",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            const int w = int(d % 101);
            CategoryWeightsStep::SwitchToWeighted(doc, s, AnswerOnce({w, 100 - w}), doc.Program().prompt);
            return QString();
        }},
    {"unweighted points",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t) {
            GradingOptions::SwitchToUnweighted(doc, s);
            return QString();
        }},
    {"category weights",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            CategoryWeightsStep::EditWeights(doc, s, AnswerOnce({int(d % 60), 40}), doc.Program().prompt);
            return QString();
        }},
    {"excuse categories",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            CategoryWeightsStep::SetExcludedCategories(
                doc, s, {(d & 1) != 0, (d & 2) != 0}, AnswerOnce({100}), doc.Program().prompt);
            return QString();
        }},
    {"decimal places",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            return QString::number(GradingOptions::SetDecimalPlaces(doc, s, int(d % 4)));
        }},
    {"display mode",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            GradingOptions::SetDisplayMode(doc, s, *s.Category(1 + int(d % 2)), int(d / 2 % 5));
            return QString();
        }},
    {"earlier average",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            const int row = int(d % 3);
            const bool changed = EarlierPeriodAverage::Change(doc, s, row, 0, QString::number(d % 100) + QLatin1Char('%'));
            return QString::number(changed) + EarlierPeriodAverage::Text(doc, s, row, 0).value_or(QString());
        }},
    {"what if",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t d) {
            doc.m_currentStudent = std::int16_t(d % 3);
            return QString::number(WhatIfProjection::ProjectWhatIf(
                doc, s, doc.Program(), 1 + int(d / 3 % 2), 0.5f + float(d % 50) / 100, 10 + int(d % 90)));
        }},
    {"grading scale",
        [](CGDoc& doc, CGBSubject& s, std::uint32_t) {
            GradingOptions::GradingScaleEdited(doc, &s, true, false, nullptr);
            return QString();
        }},
};

// Whatever the grading operations do to the second subject while the first is in front,
// they do as they do with the second in front: the same results, messages and records,
// and the subject in front is left as it was.
TEST(SubjectHandedIn, GradingOperationsWorkOnItWhileAnotherIsInFront)
{
    TestEnvironment env;
    // The warning that a category drops every score shows once a program: seen already,
    // so that the two classes meet the same messages.
    env.profile().Set(ProfileKey::DropWarningShown, 1);
    const auto& messages = env.prompt().Messages();
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        auto behind = TwoSubjects(false);
        auto inFront = TwoSubjects(true);
        CGBSubject& first = *behind->m_subjects[0];
        Held(*behind, first, 0);
        const QByteArray firstBefore = Held(*behind, first, 0);
        std::mt19937 random(seed);
        for (int step = 0; step < 16; ++step) {
            const Operation& op = kOperations[random() % std::size(kOperations)];
            const std::uint32_t d = random();
            const std::size_t shownBefore = messages.size();
            const QString seenBehind = op.run(*behind, *behind->m_subjects[1], d);
            const std::size_t shownBehind = messages.size() - shownBefore;
            const QString seenInFront = op.run(*inFront, *inFront->m_subjects[1], d);
            const std::size_t shownInFront = messages.size() - shownBefore - shownBehind;
            const std::string where = std::string(op.name) + ", seed " + std::to_string(seed) + ", step " + std::to_string(step);
            ASSERT_EQ(seenBehind, seenInFront) << where;
            ASSERT_EQ(shownBehind, shownInFront) << where;
            ASSERT_EQ(Held(*behind, *behind->m_subjects[1], 1), Held(*inFront, *inFront->m_subjects[1], 1)) << where;
            ASSERT_EQ(Held(*behind, first, 0), firstBefore) << where;
            ASSERT_EQ(behind->SubjectInFront(), &first) << where;
        }
    }
}

} // namespace
