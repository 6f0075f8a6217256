#include "document/ClassInfoChoice.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/Profile.h"

#include <QFileInfo>

ClassInfoChoice ClassInfoChoice::From(const CGDoc& doc, QString& programWebId)
{
    const Profile* profile = doc.Program().profile;
    if (programWebId.isEmpty() && profile)
        programWebId = profile->Text(ProfileKey::WebId);
    const ClassInfo& info = doc.m_info;
    return {info.className, info.period, info.termName, info.contactPhone, programWebId};
}

void ClassInfoChoice::Apply(CGDoc& doc, QString& programWebId) const
{
    doc.m_info.className = className;
    doc.m_info.period = period;
    doc.m_info.termName = termName;
    doc.m_info.contactPhone = contactPhone;
    programWebId = webId;
    if (Profile* profile = doc.Program().profile)
        profile->Set(ProfileKey::WebId, webId);
    doc.SetTitle(QFileInfo(doc.GetPathName()).fileName());
    doc.SetModified(true, false);
}
