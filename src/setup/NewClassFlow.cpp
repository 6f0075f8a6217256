/*
 * Leads from the welcome page to either the path of a chosen file or a newly set-up class. A
 * chosen file ends the flow at once; otherwise the first-run page and the wizard must both pass
 * before the class gets its contents.
 */
#include "setup/NewClassFlow.h"

#include "document/CGDoc.h"
#include "platform/AppState.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "document/ClassFolder.h"
#include "setup/ClassSetup.h"
#include "setup/ClassSetupPages.h"

NewClassFlow::Result NewClassFlow::Run()
{
    AppState& state = m_doc.Program();
    // Raised before the first page and lowered at the end unless a class was created.
    state.newClassStarted = true;
    Result result;
    if (const QString path = ChosenClassFile(); !path.isEmpty()) {
        result.kind = Result::OpenFile;
        result.path = path;
    } else if (PassFirstRunPage() && ClassSetup(m_doc, m_pages, m_programWebId).Run(ClassSetup::FromStart)) {
        m_doc.NewClassContents();
        result.kind = Result::Created;
        result.enterStudentInfo = m_pages.EnterStudentInfoPage();
    }
    if (result.kind != Result::Created)
        state.newClassStarted = false;
    return result;
}

QString NewClassFlow::ChosenClassFile()
{
    Profile* profile = m_doc.Program().profile;
    const QString folder = profile ? ClassFolder::Made(*profile) : ClassFolder::DefaultPath();
    const bool offerSample = profile && profile->Int(ProfileKey::DontOpenSample) == 0;
    // Stored before the page is answered, so a profile is offered the sample once, whatever the
    // teacher then picks.
    if (offerSample)
        profile->Set(ProfileKey::DontOpenSample, 1);
    if (m_pages.WelcomePage(offerSample) != ClassSetupPages::Welcome::OpenClass)
        return {};
    Prompt* prompt = m_doc.Program().prompt;
    if (!prompt)
        return {};
    Prompt::FileRequest request;
    request.filter = QStringLiteral("Marklow files (*.mkb)");
    request.defaultName = folder;
    // A cancelled file dialog gives an empty path, which Run treats like the choice to create a
    // class.
    return prompt->AskFileName(request).value_or(QString());
}

bool NewClassFlow::PassFirstRunPage()
{
    Profile* profile = m_doc.Program().profile;
    if (profile && profile->Int(ProfileKey::DontShowWelcome) != 0)
        return true;
    bool dontShow = false;
    if (!m_pages.FirstRunPage(dontShow))
        return false;
    if (dontShow && profile)
        profile->Set(ProfileKey::DontShowWelcome, 1);
    return true;
}
