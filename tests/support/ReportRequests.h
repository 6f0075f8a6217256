#pragma once

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "reports/ReportRequest.h"

// The choices of `choices` as a request of the class's current subject: the class, the
// subject, the header with the program's texts and the program's profile filled in, as
// the class window does.
inline ReportRequest RequestOf(const CGDoc& doc, ReportRequest choices = {})
{
    const ReportRequest window
        = ReportRequest::For(doc, ReportRequest::SubjectIndex(doc, doc.SubjectInFront()), AppState::Global());
    choices.doc = window.doc;
    choices.subject = window.subject;
    choices.header = window.header;
    choices.profile = window.profile;
    return choices;
}
