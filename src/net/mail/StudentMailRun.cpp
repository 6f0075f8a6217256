/*
 * Mails a run's reports, one student at a time, over a session it borrows and does not own. Admit
 * keeps students without a reachable address out of the run, and Take builds the message once and
 * sends it to each address of the student. The static methods serve the copy that goes to the
 * sender afterwards and need no run object.
 */
#include "net/mail/StudentMailRun.h"

#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"
#include "net/mail/MailRecipients.h"
#include "net/mail/MailSession.h"
#include "platform/EnglishDate.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

StudentMailRun::StudentMailRun(MailSession& session, MakePiece make)
    : m_session(session)
    , m_make(std::move(make))
{
}

QString StudentMailRun::Listed(const CGBStudentRecord& student) const
{
    return NameFirstLast(student.NameUnmarked());
}

StudentReportOutput::Admission StudentMailRun::Admit(const CGBStudentRecord& student, int)
{
    // An empty text from Unreachable means there is no obstacle to mailing the student; the row
    // plays no part.
    return Unreachable(student).isEmpty() ? Admission::Attempt : Admission::NotAttempted;
}

QString StudentMailRun::Unreachable(const CGBStudentRecord& student) const
{
    return MailRecipients::Unreachable(student);
}

StudentReportOutput::Delivery StudentMailRun::Take(const StudentReport& report)
{
    using Outcome = StudentReportResults::Outcome;
    // The piece is made once, before the address loop, so every parent gets the same subject, text
    // and attachment.
    const Piece piece = m_make(report);
    if (!piece.made)
        return {Outcome::Failed};
    Delivery delivery;
    QStringList refused;
    const QStringList addresses = MailRecipients::Addresses(report.student);
    for (const QString& address : addresses) {
        if (m_session.Send(address, piece.subject, piece.text, piece.attachment))
            delivery.sentTo << address;
        else
            refused << address;
    }
    // With two addresses and one refused, 1 differs from 2 and the delivery goes on to name the
    // refused one. With both refused, or with no addresses at all (0 equals 0), the student fails
    // as a whole.
    if (refused.size() == addresses.size())
        return {Outcome::Failed};
    const QString name = Listed(report.student);
    for (const QString& address : refused)
        delivery.partsFailed << QStringLiteral("%1 (%2)").arg(name, address);
    return delivery;
}

void StudentMailRun::OfferCopy(MailSession& session, const QString& list, const QString& text)
{
    Prompt* prompt = session.Context().prompt;
    // The null test comes first, so a session without a prompt neither asks nor sends.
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
    // The period is added only to a list with names: "Ann" and "Bob" give "Ann, Bob.", while no
    // names give no text rather than a lone period.
    return names.isEmpty() ? QString() : names.join(QStringLiteral(", ")) + QLatin1Char('.');
}
