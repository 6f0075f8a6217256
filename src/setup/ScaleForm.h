#pragma once

#include "setup/ClassSetupForms.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CGBGradeConverter;
class CGBSubject;
class CGDoc;
class Prompt;

// What a grading-scale page edits: the scale's bands as texts, the page's title (the
// subject's name) and whether the scale becomes the default for future classes. A minimum
// of 0 shows as an empty box; a box that is empty or not a number gives 0.
struct ScaleForm {
    using Scale = std::vector<std::shared_ptr<CGBGradeConverter>>;

    static ScaleForm From(const Scale& scale, const QString& title);
    // Sets each entry of the scale from its band; entries beyond the bands are emptied.
    // True when an entry changed.
    bool ApplyTo(const Scale& scale) const;
    // True when the scale has an entry for every band (the dialog has a box for each entry
    // and no more); otherwise the teacher is told through the prompt, and nothing should be
    // applied.
    bool FitsScale(const Scale& scale, Prompt* prompt) const;
    // A set-up's scale page: the scale (the rubric, or the subject's letters) is loaded from
    // the default, shown by the page and, after OK, takes what was entered and becomes the
    // default when asked. False when the page is cancelled or gives more bands than the
    // scale holds.
    static bool EditFromDefault(CGDoc& doc, CGBSubject* subject, const Scale& scale, const QString& title,
        const std::function<bool(ScaleForm&)>& page);

    QString title;
    std::vector<ScaleEntryText> entries;
    bool saveAsDefault = false;
};
