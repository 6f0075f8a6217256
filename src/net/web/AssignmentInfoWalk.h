#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CGDoc;
class WebSteps;

// The walk of Upload and Delete Assignment Information: each chosen subject in order, the
// teacher asked for its categories (a subject whose question is cancelled is passed over),
// then for its students, then each chosen category in order.
class AssignmentInfoWalk
{
public:
    // The students of a subject whose categories were chosen; none stops the walk.
    using Students = std::function<std::optional<std::vector<bool>>()>;
    // One chosen category (0-based subject, category counted from 1, its name) for the
    // students chosen; false stops the walk.
    using Category = std::function<bool(int subject, int category, const QString& name, const std::vector<bool>& students)>;

    // `verb` heads the categories' question ("Upload", "Delete"). True when every chosen
    // subject was walked; false when it stopped.
    static bool Walk(const CGDoc& doc, WebSteps& steps, const QString& verb, const std::vector<bool>& subjects,
        const Students& students, const Category& each);
};
