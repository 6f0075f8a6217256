#include "document/ClassInfoChoice.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/WebLogin.h"

#include <QFileInfo>

ClassInfoChoice ClassInfoChoice::From(CGDoc& doc, QString& programWebId)
{
    const ClassInfo& info = doc.m_info;
    return {info.className, info.period, info.termName, info.contactPhone,
        WebLogin::Held(programWebId, doc.Program().profile)};
}

void ClassInfoChoice::Apply(CGDoc& doc, QString& programWebId) const
{
    doc.m_info.className = className;
    doc.m_info.period = period;
    doc.m_info.termName = termName;
    doc.m_info.contactPhone = contactPhone;
    WebLogin::Keep(programWebId, doc.Program().profile, webId);
    doc.SetTitle(QFileInfo(doc.GetPathName()).fileName());
    doc.SetModified(true, false);
}
