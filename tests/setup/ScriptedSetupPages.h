/*
 * Lets tests run the set-up code without a user. Form pages go through Next, which logs the page
 * and hands the form to the next queued answer to edit in place; the two weight pages take lists
 * of percents, and the welcome and student information pages read a plain field. Tests queue
 * answers before the run and read the logs after it.
 */
#pragma once

#include "setup/ClassSetupPages.h"
#include "setup/ScaleForm.h"

#include <QStringList>

#include <deque>
#include <functional>

// Set-up pages answered by the test: each page runs the next answer queued for it, or,
// with none left, OKs what it was given. Every page shown is logged by name.
class ScriptedSetupPages : public ClassSetupPages
{
public:
    // An answer edits the form by reference and returns true for OK, false for Cancel.
    template <typename Form>
    using Answers = std::deque<std::function<bool(Form&)>>;

    Welcome WelcomePage(bool offerSample) override
    {
        log << QStringLiteral("welcome");
        offeredSample.push_back(offerSample);
        return welcome;
    }
    bool FirstRunPage(bool& dontShowAgain) override { return Next("first run", firstRun, dontShowAgain); }
    bool GradingSystemPage(bool& standardsBased) override { return Next("grading system", grading, standardsBased); }
    bool ClassDataPage(ClassDataForm& form) override { return Next("class data", classData, form); }
    bool RubricScalePage(ScaleForm& form) override { return Next("rubric", rubric, form); }
    // The log entry includes the form's title, so a test looking for this page must give the whole
    // text.
    bool LetterScalePage(ScaleForm& form) override { return Next("scale " + form.title, letterScale, form); }
    bool SubjectsPage(bool, std::vector<SubjectSetupRow>& rows) override { return Next("subjects", subjects, rows); }
    bool CategoriesPage(CategoryPage page, const QString& subject, std::vector<CategorySetupRow>& rows) override
    {
        // The log names only the subject, so the variant of the page is recorded here.
        pagesShown.push_back(page);
        return Next("categories " + subject, categories, rows);
    }
    // With no weights queued this page is given up, unlike the form pages, which are OKed.
    std::optional<std::vector<int>> CategoryWeightsPage(const std::vector<GradingOptions::WeightRow>& rows) override
    {
        log << QStringLiteral("weights");
        std::vector<int> percents;
        for (const auto& row : rows)
            percents.push_back(row.percent);
        if (weights.empty())
            return std::nullopt;
        percents = weights.front();
        weights.pop_front();
        return percents;
    }
    std::optional<std::vector<int>> TermWeightsPage(const TermWeightsStep::Form& form) override
    {
        log << QStringLiteral("term weights");
        // Recorded before the queue is looked at, so a page that is then given up counts too.
        termWeightRows.push_back(form.weights.size());
        // An empty queue must give up: a caller that asks again until the total is right would
        // never end if the same weights kept coming back.
        if (termWeights.empty())
            return std::nullopt;
        std::vector<int> entered = termWeights.front();
        termWeights.pop_front();
        return entered;
    }
    bool CountMissingPage(bool& countAsZero) override { return Next("count missing", countMissing, countAsZero); }
    // The page has no Cancel, so the answer's result is dropped and only its change to the flag
    // matters.
    void SetupDonePage(bool& dontShowAgain) override { Next("setup done", setupDone, dontShowAgain); }
    bool EnterStudentInfoPage() override
    {
        log << QStringLiteral("student info");
        return enterStudentInfo;
    }

    Welcome welcome = Welcome::CreateClass;
    Answers<bool> firstRun, grading, countMissing, setupDone;
    Answers<ClassDataForm> classData;
    // One queue serves every letter scale page whatever its title, in the order shown. The
    // categories queue below works the same way across subjects.
    Answers<ScaleForm> rubric, letterScale;
    Answers<std::vector<SubjectSetupRow>> subjects;
    Answers<std::vector<CategorySetupRow>> categories;
    std::deque<std::vector<int>> weights, termWeights;
    bool enterStudentInfo = false;

    // Grows across runs until a test clears it.
    QStringList log;
    std::vector<bool> offeredSample;
    std::vector<CategoryPage> pagesShown;
    std::vector<std::size_t> termWeightRows;

private:
    // Logs first, so cancelled pages appear as well. With no answer left, the form stays as the
    // caller filled it.
    template <typename Form>
    bool Next(const QString& name, Answers<Form>& answers, Form& form)
    {
        log << name;
        if (answers.empty())
            return true;
        // Taken off the queue before it runs, so an answer may itself queue another for the same
        // page.
        auto answer = std::move(answers.front());
        answers.pop_front();
        return answer(form);
    }
};

// Answers for a page: fill the form, then OK (or Cancel).
template <typename Form>
std::function<bool(Form&)> Fill(Form filled)
{
    // Holds its own copy of the form, so it can outlive the caller's. The whole form is replaced,
    // including anything the caller had filled in beforehand.
    return [filled](Form& form) {
        form = filled;
        return true;
    };
}

// Nothing in the arguments tells the form's type, so it has to be written out, as in
// Cancel<bool>().
template <typename Form>
std::function<bool(Form&)> Cancel()
{
    return [](Form&) { return false; };
}

inline CategorySetupRow Category(const QString& name, const QString& assignments, const QString& weight = {},
    bool dontCount = false)
{
    // Values are matched by position, so a change in the order of the row's fields must be
    // followed here and in Subject.
    return {name, assignments, weight, dontCount};
}

inline SubjectSetupRow Subject(const QString& name, const QString& categories, bool weighted = false)
{
    return {name, categories, weighted};
}
