/*
 * Converts a scale to texts and back by position: band i belongs to entry i. EditFromDefault runs
 * the whole round, from loading the default to storing what the page returned.
 */
#include "setup/ScaleForm.h"

#include "document/CGDoc.h"
#include "model/CGBGradeConverter.h"
#include "model/FormatHelpers.h"
#include "model/GradeScales.h"
#include "platform/AppState.h"
#include "setup/SetupMessages.h"

ScaleForm ScaleForm::From(const Scale& scale, const QString& title)
{
    ScaleForm form;
    form.title = title;
    for (const auto& entry : scale) {
        ScaleEntryText text;
        // A null entry still gets an empty band, which keeps the later positions aligned.
        if (entry) {
            text.letter = entry->m_letter;
            if (entry->m_minPercent != 0)
                text.minimum = FormatFixed(entry->m_minPercent, 1);
        }
        form.entries.push_back(text);
    }
    return form;
}

bool ScaleForm::ApplyTo(const Scale& scale) const
{
    bool changed = false;
    for (std::size_t i = 0; i < scale.size(); ++i) {
        if (!scale[i])
            continue;
        // With 5 bands for 7 entries, the last two get an empty letter and a minimum of 0.
        const ScaleEntryText band = i < entries.size() ? entries[i] : ScaleEntryText{};
        const float minimum = NarrowToFloat(TextToDouble(band.minimum));
        // Compared before Set overwrites the old values; one difference keeps the result true for
        // the rest of the loop.
        changed = changed || scale[i]->m_letter != band.letter || scale[i]->m_minPercent != minimum;
        scale[i]->Set(band.letter, minimum);
    }
    return changed;
}

bool ScaleForm::FitsScale(const Scale& scale, Prompt* prompt) const
{
    if (entries.size() <= scale.size())
        return true;
    SetupMessages::Tell(prompt, QStringLiteral("The grading scale has room for %1 grades only.").arg(scale.size()));
    return false;
}

bool ScaleForm::EditFromDefault(CGDoc& doc, CGBSubject* subject, const Scale& scale, const QString& title,
    const std::function<bool(ScaleForm&)>& page)
{
    Profile* profile = doc.Program().profile;
    // The default goes into the scale before the page opens, so it stays there even after Cancel.
    GradeScales::LoadDefaultGradeScales(doc, subject, profile);
    ScaleForm form = From(scale, title);
    if (!page(form) || !form.FitsScale(scale, doc.Program().prompt))
        return false;
    form.ApplyTo(scale);
    if (form.saveAsDefault)
        GradeScales::SaveDefaultGradeScales(doc, subject, profile);
    return true;
}
