#include "net/mail/MailRecipients.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"

QStringList MailRecipients::Addresses(const CGBStudentRecord& student)
{
    QString first;
    QString second;
    student.GetParentEmails(first, second);
    QStringList addresses;
    for (const QString& address : {first.trimmed(), second.trimmed()}) {
        if (!address.isEmpty() && !addresses.contains(address, Qt::CaseInsensitive))
            addresses << address;
    }
    return addresses;
}

std::vector<MailSteps::StudentRow> MailRecipients::StudentsWithAddresses(const CGDoc& doc)
{
    std::vector<MailSteps::StudentRow> rows;
    for (std::size_t i = 0; i < doc.m_students.size(); ++i) {
        const CGBStudentRecord* student = doc.m_students[i].get();
        if (!student)
            continue;
        const QStringList addresses = Addresses(*student);
        if (!addresses.isEmpty())
            rows.push_back({int(i), student->GetName(), addresses.front(), true});
    }
    return rows;
}

std::vector<MailSteps::StudentRow> MailRecipients::EveryStudent(const CGDoc& doc)
{
    std::vector<MailSteps::StudentRow> rows;
    for (std::size_t i = 0; i < doc.m_students.size(); ++i) {
        const CGBStudentRecord* student = doc.m_students[i].get();
        if (!student)
            continue;
        const QStringList addresses = Addresses(*student);
        QString shown;
        for (const QString& candidate : addresses + QStringList{student->m_email, student->m_email2, student->m_idNumber}) {
            shown = candidate.trimmed();
            if (!shown.isEmpty())
                break;
        }
        rows.push_back({int(i), student->GetName(), shown, !shown.isEmpty()});
    }
    return rows;
}

bool MailRecipients::TakeTypedAddress(CGBStudentRecord& student, const QString& typed)
{
    const QString address = typed.trimmed();
    if (!IsEmailAddress(address) || Addresses(student).contains(address, Qt::CaseInsensitive))
        return false;
    student.m_email = address;
    return true;
}
