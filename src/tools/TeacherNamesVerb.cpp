// The verb that shows or sets the teacher's and the school's names of the profile.

#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/TeacherNames.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"


namespace {

// Starts from the current names, overlays those given, and stores them only after the check. With
// no name given it skips straight to printing and changes nothing.
int SetTeacherNames(ToolRun& run)
{
    const QString teacher = QStringLiteral("teacher");
    const QString school = QStringLiteral("school");
    if (!run.Parse({teacher, school}) || !run.Positional().isEmpty())
        return run.Usage();
    TeacherNames names = TeacherNames::Current(AppState::Global());
    // The lists are tested, not the texts, which keeps an option given with an empty text apart
    // from one not given.
    const QStringList teachers = run.Options(teacher);
    const QStringList schools = run.Options(school);
    if (!teachers.isEmpty() || !schools.isEmpty()) {
        // When an option is repeated the last one counts; the name without an option keeps its
        // current value.
        names.teacher = teachers.isEmpty() ? names.teacher : teachers.last();
        names.school = schools.isEmpty() ? names.school : schools.last();
        // Checked before Store, so a refused name leaves the profile as it was.
        if (const QString why = names.Unstorable(); !why.isEmpty())
            return ToolFail(why, ToolRun::Stopped);
        Profile& profile = *AppState::Global().profile;
        names.Store(AppState::Global(), profile);
        // Store changes the profile object and this call saves it. A failure returns before the
        // output below, so new names are not printed as if they had been kept.
        if (const int saved = ToolRun::SaveProfile(profile, QStringLiteral("the names are not stored")); saved != ToolRun::Done)
            return saved;
        // As stored: a name not given is the one the profile holds now.
        names = TeacherNames::Stored(profile);
    }
    ToolOutput::Out(QStringLiteral("teacher %1\nschool %2\n").arg(names.teacher, names.school));
    return ToolRun::Done;
}

const ToolVerbRegistration teacherNames({QStringLiteral("names"), QStringLiteral("[--teacher NAME] [--school NAME]"),
    QStringLiteral("Sets the teacher's and the school's names as File > Teacher and School does (the\n"
                   "profile's \"TeacherName\"/\"Name\", and \"scty\"/\"file3\" scrambled), then prints both;\n"
                   "without options it only prints them. Report headers, the parent letter, mail signatures\n"
                   "and the web account carry them. A name with a character outside Windows-1252 is refused\n"
                   "(exit 3)."),
    &SetTeacherNames});

} // namespace
