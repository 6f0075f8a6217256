#include "platform/TeacherNames.h"

#include "platform/AnsiCodec.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/ProfileScramble.h"

#include <utility>

TeacherNames TeacherNames::Current(const AppState& state)
{
    return {state.teacherName, state.schoolName};
}

QString TeacherNames::Unstorable() const
{
    const std::pair<QString, QString> fields[] = {{teacher, QStringLiteral("Teacher Name")}, {school, QStringLiteral("School Name")}};
    for (const auto& [text, field] : fields) {
        if (const QString why = AnsiCodec::Refusal(text, field); !why.isEmpty())
            return why;
    }
    return {};
}

void TeacherNames::Store(AppState& state, Profile& profile) const
{
    state.teacherName = teacher.trimmed();
    state.schoolName = school.trimmed();
    profile.Set(ProfileKey::TeacherName, state.teacherName);
    profile.Set(ProfileKey::SchoolName, ScrambleText(state.schoolName));
}
