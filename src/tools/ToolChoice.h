#pragma once

#include <QString>

#include <functional>
#include <optional>

class CGBSubject;
class ToolRun;
struct ExportClass;

// How the verbs let the caller name one of a class's subjects or categories.
class ToolChoice
{
public:
    // The option `name` (`fallback` when not given): a 1-based number within 1..count, or
    // the 1-based position of the first name that matches; 0 when neither. Nothing after a
    // usage line naming the option when it is a number below 1 (which counts from 0) or
    // too long for any count.
    static std::optional<int> Option(ToolRun& run, const QString& name, const QString& fallback, int count,
        const std::function<QString(int)>& nameOf);

    // --subject: the subject of the class the option names (`index` 0-based), or the class's
    // current subject without the option (`index` -1). None after a usage line when the
    // number is malformed, or after a failure line when the class has no subject so named,
    // or none at all while one is `needed`; the exit code is in `failure`.
    struct Subject {
        const CGBSubject* subject = nullptr;
        int index = -1;
    };
    static std::optional<Subject> SubjectOption(ToolRun& run, const ExportClass& cls, bool needed, int& failure);
};
