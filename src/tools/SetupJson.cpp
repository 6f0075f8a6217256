/*
 * Reads a JSON object and fills the class setup form from it, holding numbers as the text a user
 * would have typed. Read loads and parses the input; Form then builds the form for a whole class,
 * and SubjectForm the one for a single subject. Both take their subjects through SubjectFrom and
 * their grading scale through ReadScale.
 */
#include "tools/SetupJson.h"

#include "platform/AppState.h"
#include "platform/TeacherNames.h"
#include "tools/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A number or a text as the page's box would hold it.
QString Typed(const QJsonObject& object, const char* key)
{
    // A missing key and an explicit null both give an empty box; the number 25 gives "25".
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() ? QString() : value.toVariant().toString();
}

bool Flag(const QJsonObject& object, const char* key)
{
    // Only a JSON true counts: the text "true" and the number 1 both read as false.
    return object.value(QLatin1String(key)).toBool();
}

ClassSetupForm::Subject SubjectFrom(const QJsonObject& object)
{
    ClassSetupForm::Subject subject;
    subject.row.name = Typed(object, "name");
    subject.row.weighted = Flag(object, "weighted");
    const QJsonArray categories = object.value(QLatin1String("categories")).toArray();
    // The count is taken from the array, so it cannot disagree with the categories listed.
    subject.row.categories = QString::number(categories.size());
    for (const QJsonValue& value : categories) {
        const QJsonObject category = value.toObject();
        subject.categories.push_back({Typed(category, "name"), Typed(category, "assignments"),
            Typed(category, "weight"), Flag(category, "dontCount")});
    }
    return subject;
}

// The scale and term weights both forms may give.
void ReadScale(const QJsonObject& object, ClassSetupForm& form)
{
    // An absent key leaves form.scale as constructed, while an empty array assigns an empty scale.
    if (object.contains(QLatin1String("scale"))) {
        std::vector<ScaleEntryText> scale;
        for (const QJsonValue& value : object.value(QLatin1String("scale")).toArray())
            scale.push_back({Typed(value.toObject(), "letter"), Typed(value.toObject(), "minimum")});
        form.scale = scale;
    }
    form.saveScaleAsDefault = Flag(object, "saveScaleAsDefault");
}

} // namespace

std::optional<QJsonObject> SetupJson::Read(ToolRun& run, const QString& path)
{
    const std::optional<QByteArray> bytes = run.ReadInput(path);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(*bytes, &error);
    // False for text that does not parse and also for valid JSON with an array at the top, so one
    // test covers both.
    if (!json.isObject()) {
        run.Fail(path + QStringLiteral(": not a JSON object: ") + error.errorString());
        return std::nullopt;
    }
    return json.object();
}

ClassSetupForm SetupJson::Form(const QJsonObject& object)
{
    ClassSetupForm form;
    form.standardsBased = Flag(object, "standardsBased");
    // The names the profile holds stay unless the form gives others.
    const TeacherNames names = TeacherNames::Current(AppState::Global());
    // The values go by position. The empty one is the number of subjects, filled in below from the
    // array. A teacher or school given as "" or null clears the name; only leaving the key out
    // keeps the profile's.
    form.data = {Typed(object, "class"), Typed(object, "term"), Typed(object, "phone"), Typed(object, "email"),
        Typed(object, "students"), QString(),
        object.contains(QLatin1String("teacher")) ? Typed(object, "teacher") : names.teacher,
        object.contains(QLatin1String("school")) ? Typed(object, "school") : names.school};
    const QJsonArray subjects = object.value(QLatin1String("subjects")).toArray();
    form.data.subjects = QString::number(subjects.size());
    for (const QJsonValue& subject : subjects)
        form.subjects.push_back(SubjectFrom(subject.toObject()));
    ReadScale(object, form);
    form.countMissingAsZero = Flag(object, "countMissingAsZero");
    return form;
}

ClassSetupForm SetupJson::SubjectForm(const QJsonObject& object)
{
    ClassSetupForm form;
    // The object itself is the subject here, with no "subjects" array around it.
    form.subjects.push_back(SubjectFrom(object));
    ReadScale(object, form);
    // Weights must be whole JSON numbers, as toInt gives 0 for anything else.
    for (const QJsonValue& weight : object.value(QLatin1String("termWeights")).toArray())
        form.termWeights.push_back(weight.toInt());
    return form;
}
