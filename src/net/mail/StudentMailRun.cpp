#include "net/mail/StudentMailRun.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/mail/MailRecipients.h"
#include "net/mail/MailSession.h"
#include "platform/EnglishDate.h"
#include "platform/JobProgress.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

StudentMailRun::StudentMailRun(const CGDoc& doc, MailSession& session)
    : m_doc(doc)
    , m_session(session)
{
}

MailSteps::Results StudentMailRun::Run(const std::vector<bool>& chosen, const MakePiece& make, JobProgress* progress)
{
    MailSteps::Results results;
    if (progress)
        progress->Begin(int(m_doc.m_students.size()));
    bool stopped = false;
    for (std::size_t i = 0; i < m_doc.m_students.size(); ++i) {
        const CGBStudentRecord* student = m_doc.m_students[i].get();
        if (!student)
            continue;
        stopped = stopped || (progress && !progress->Step());
        const QString name = NameFirstLast(student->GetName());
        const QStringList addresses = MailRecipients::Addresses(*student);
        if (stopped || addresses.isEmpty() || i >= chosen.size() || !chosen[i]) {
            results.notAttempted << name;
            continue;
        }
        const Piece piece = make(int(i));
        if (!piece.made) {
            results.unsuccessful << name;
            continue;
        }
        QStringList refused;
        for (const QString& address : addresses) {
            if (m_session.Send(address, piece.subject, piece.text, piece.attachment))
                results.sentTo << address;
            else
                refused << address;
        }
        if (refused.size() == addresses.size()) {
            results.unsuccessful << name;
            continue;
        }
        results.successful << name;
        for (const QString& address : refused)
            results.unsuccessful << QStringLiteral("%1 (%2)").arg(name, address);
    }
    return results;
}

void StudentMailRun::OfferCopy(MailSession& session, const QString& list, const QString& text)
{
    Prompt* prompt = session.Context().prompt;
    if (!prompt
        || prompt->Ask(ProgramName::kTitle,
               QStringLiteral("Do you wish to receive an email containing your message and a list of recipients?"),
               Prompt::Icon::Question, Prompt::Buttons::YesNo)
            != Prompt::Answer::Yes)
        return;
    SendCopy(session, list, text);
}

bool StudentMailRun::SendCopy(MailSession& session, const QString& list, const QString& text)
{
    return session.Send(session.Settings().address,
        QStringLiteral("Message sent ") + EnglishDate::LongDate(EnglishDate::LocalDate(session.Context().clock.Now())),
        QStringLiteral("Email sent to the following: ") + list + QStringLiteral("'\r\n'") + text);
}

QString StudentMailRun::NameList(const QStringList& names)
{
    return names.isEmpty() ? QString() : names.join(QStringLiteral(", ")) + QLatin1Char('.');
}
