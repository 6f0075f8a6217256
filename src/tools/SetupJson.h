#pragma once

#include "setup/ClassSetupForms.h"

#include <QJsonObject>
#include <QString>

#include <optional>

class ToolRun;

// The JSON forms of the set-up verbs: a whole class as the new-class wizard's pages would
// be answered, or one subject as Add Subject's. Numbers may be given as numbers or texts,
// as the pages' boxes hold them.
class SetupJson
{
public:
    // The object a file holds; none after a failure line.
    static std::optional<QJsonObject> Read(ToolRun& run, const QString& path);
    // "standardsBased", "class", "term", "phone", "email", "students", "subjects", "scale",
    // "saveScaleAsDefault", "countMissingAsZero".
    static ClassSetupForm Form(const QJsonObject& object);
    // One subject: "name", "weighted", "categories", and the form's "scale",
    // "saveScaleAsDefault" and "termWeights".
    static ClassSetupForm SubjectForm(const QJsonObject& object);
};
