#include "records/AttendanceCodes.h"

#include "platform/Profile.h"

namespace {

constexpr qsizetype kMaxCodeLength = 30;

} // namespace

QStringList DefaultAttendanceCodes()
{
    return {QStringLiteral("Exc Abs"), QStringLiteral("Unexc Abs"), QStringLiteral("Exc Tardy"),
        QStringLiteral("Unexc Tardy"), QStringLiteral("Warrant Abs"), QStringLiteral("Sch Activity")};
}

QStringList LoadAttendanceCodes(Profile& profile)
{
    const QString value = profile.Text(ProfileKey::AttendanceCodes);
    if (value.isEmpty()) {
        const QStringList defaults = DefaultAttendanceCodes();
        SaveAttendanceCodes(profile, defaults);
        return defaults;
    }
    QStringList codes = value.split(QLatin1Char('\t'));
    // Every code ends with a tab, so the last piece is empty unless a hand-written value
    // left out the final tab.
    if (codes.last().isEmpty())
        codes.removeLast();
    for (QString& code : codes)
        code.truncate(kMaxCodeLength);
    return codes;
}

void SaveAttendanceCodes(Profile& profile, const QStringList& codes)
{
    QString value;
    for (const QString& code : codes)
        value += code + QLatin1Char('\t');
    profile.Set(ProfileKey::AttendanceCodes, value);
}
