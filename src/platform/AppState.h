#pragma once

#include <QString>

class Clock;
class Profile;
class Prompt;
class SecretBackend;
class UrlOpener;

// Application-wide state that the core reads: the switches that a class file sets for
// the whole program, the version text of the file being read, and the services of the
// running program (profile, prompt, clock, URL opener, keyring, grid fonts). The application owns the
// services; tests install their own and reset the state between cases.
struct AppState {
    bool autoSave = false;
    bool autoCalculate = false;
    bool gradebookColors = false;
    bool excuseMissingAssignments = false;
    QString fileVersion; // version text of the class file being read, e.g. "1201"
    QString teacherName; // printed on report headers
    QString schoolName;
    // A class was created and no idle call has run since; the idle call switches auto-save off.
    bool newClassStarted = false;

    Profile* profile = nullptr;
    Prompt* prompt = nullptr;
    const Clock* clock = nullptr;
    UrlOpener* urlOpener = nullptr;
    // The desktop keyring the password stores ask first (KeyringSecrets); none: they keep
    // passwords in their file.
    SecretBackend* keyring = nullptr;

    static AppState& Global();
    // The application's clock, or the system's while none is installed.
    const Clock& ClockInUse() const;
    // Today in the long form ("March 05, 2024") by the application's clock, or by the
    // system's while none is installed.
    QString TodayLongDate() const;
    // Hands the file or address to the browser through the URL opener; false when none is
    // installed or it fails.
    bool OpenInBrowser(const QString& fileOrUrl) const;
    // Takes the switches and texts the profile keeps for the whole program (whether missing
    // assignments are excused, the school and teacher names, the gradebook colours). The
    // program at start-up and marklow-tool both set up the application state with it, so
    // that both calculate alike.
    void ReadProfile(const Profile& profile);
    // Reads the profile afresh, so that what another program (the tool, a second run of this
    // one) wrote since shows under the changes this one has not written yet, and takes the
    // teacher's and school's names it holds now. Every dialog or command that shows settings
    // of the profile and may write them back calls it as it opens. Nothing without a profile.
    void ReadProfileAfresh();
};
