#pragma once

#include <QString>

#include <vector>

class CGBSubject;
class CGDoc;
class Profile;

// What the Customize Report dialog edits: the student reports' switches and, per real
// category of the subject reported, whether reports show its summary, all its assignments
// or only the missing ones.
struct CustomizeReportChoice {
    enum class Show { Summary, All, Missing };
    struct Category {
        QString name;
        Show show = Show::All;
    };

    bool showIds = false;
    bool assignmentAverages = false;
    bool categoryAverages = false;
    bool subjectAverage = false; // standards-based classes only
    bool dontShowDialog = false;
    bool letterGrade = true;     // "Show Grade Scale" in a standards-based class
    bool studentAverage = true;
    bool standardsBased = false;
    std::vector<Category> categories;

    // The class's and the profile's current values ("Preferences" section).
    static CustomizeReportChoice FromClass(const CGDoc& doc, const CGBSubject* subject, const Profile* profile);
    // OK: the categories' choices, the show-IDs switch, the subject-average switch of a
    // standards-based class and the five profile values. True when a value of the class
    // changed.
    bool Apply(CGDoc& doc, CGBSubject* subject, Profile* profile) const;
};
