/*
 * Copies the dialog's texts out of the class and back; the web login travels beside them through
 * WebLogin, since it is held outside the class.
 */
#include "document/ClassInfoChoice.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/WebLogin.h"

#include <QFileInfo>

#include <tuple>

ClassInfoChoice ClassInfoChoice::From(CGDoc& doc, QString& programWebId)
{
    const ClassInfo& info = doc.m_info;
    return {info.className, info.period, info.termName, info.contactPhone,
        WebLogin::Held(programWebId, doc.Program().profile)};
}

void ClassInfoChoice::Apply(CGDoc& doc, QString& programWebId) const
{
    // This comes before the comparison below, whose early return would otherwise drop a new web
    // login whenever the class's own texts are unchanged.
    WebLogin::Keep(programWebId, doc.Program().profile, webId);
    ClassInfo& info = doc.m_info;
    if (std::tie(info.className, info.period, info.termName, info.contactPhone)
        == std::tie(className, period, termName, contactPhone))
        return;
    info.className = className;
    info.period = period;
    info.termName = termName;
    info.contactPhone = contactPhone;
    doc.SetTitle(QFileInfo(doc.GetPathName()).fileName());
    doc.SetModified(true, false);
}
