#include "document/SubjectAveragesSwitch.h"

#include "document/CGDoc.h"

bool SubjectAveragesSwitch::Shown(const CGDoc& doc)
{
    return doc.m_reports.showSubjectAverages != 0;
}

void SubjectAveragesSwitch::Toggle(CGDoc& doc)
{
    doc.m_reports.showSubjectAverages = Shown(doc) ? 0 : 1;
    // Stored with the class: the change is saved like any other, and the grades stand.
    doc.SetModified(true, false);
}
