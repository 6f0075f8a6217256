#include "document/ClassInfoChoice.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/Profile.h"

#include <QFileInfo>

ClassInfoChoice ClassInfoChoice::From(const CGDoc& doc)
{
    AppState& app = doc.Program();
    if (app.webId.isEmpty() && app.profile)
        app.webId = app.profile->Text(ProfileKey::WebId);
    return {doc.m_info.className, doc.m_info.period, doc.m_info.termName, doc.m_info.contactPhone, app.webId};
}

void ClassInfoChoice::Apply(CGDoc& doc) const
{
    doc.m_info.className = className;
    doc.m_info.period = period;
    doc.m_info.termName = termName;
    doc.m_info.contactPhone = contactPhone;
    AppState& app = doc.Program();
    app.webId = webId;
    if (app.profile)
        app.profile->Set(ProfileKey::WebId, webId);
    doc.SetTitle(QFileInfo(doc.GetPathName()).fileName());
    doc.SetModified(true, false);
}
