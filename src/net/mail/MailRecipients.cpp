/*
 * Decides which parent addresses a message can go to and turns a class's students into dialog
 * rows. Addresses is the base: the refusal reason, both row builders and the taking of a typed
 * address go through it, so they agree on what counts as usable. Nothing is cached, so a changed
 * record shows at the next call. Only TakeTypedAddress changes a record, and it leaves marking the
 * document as modified to its caller.
 */
#include "net/mail/MailRecipients.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/FormatHelpers.h"

#include <functional>
#include <optional>

namespace {

// The two addresses trimmed, without the empty ones and without repeats (case aside).
QStringList Distinct(const QString& first, const QString& second)
{
    QStringList addresses;
    for (const QString& address : {first.trimmed(), second.trimmed()}) {
        // The first spelling wins and the order stays, so front() is the first address whenever
        // that one is usable.
        if (!address.isEmpty() && !addresses.contains(address, Qt::CaseInsensitive))
            addresses << address;
    }
    return addresses;
}

} // namespace

QStringList MailRecipients::Addresses(const CGBStudentRecord& student)
{
    QString first;
    QString second;
    student.GetParentEmails(first, second);
    return Distinct(first, second);
}

QString MailRecipients::Unreachable(const CGBStudentRecord& student)
{
    if (student.m_archived)
        return QStringLiteral("archived");
    if (!Addresses(student).isEmpty())
        return QString();
    // Reached only when no address is usable, so a student with one good and one bad address is
    // never reported here.
    const QStringList typed = Distinct(student.m_email, student.m_email2);
    if (typed.isEmpty())
        return QStringLiteral("no parent address");
    // Distinct gives at most two entries, so typed[1] exists here. The two-argument arg fills both
    // places in one pass, so a "%2" inside the first address is left alone.
    return typed.size() == 1
        ? QStringLiteral("the address \"%1\" is not an e-mail address").arg(typed.front())
        : QStringLiteral("the addresses \"%1\" and \"%2\" are not e-mail addresses").arg(typed[0], typed[1]);
}

namespace {

// A row for each student that `make` gives one for.
std::vector<MailSteps::StudentRow> MailRows(const CGDoc& doc,
    const std::function<std::optional<MailSteps::StudentRow>(int, const CGBStudentRecord&)>& make)
{
    std::vector<MailSteps::StudentRow> rows;
    for (std::size_t i = 0; i < doc.m_students.size(); ++i) {
        // Empty slots give no row, so row numbers and student numbers can drift apart: with slot 1
        // null, row 1 carries student 2. Callers must go back through StudentRow::student.
        if (const CGBStudentRecord* student = doc.m_students[i]) {
            if (std::optional<MailSteps::StudentRow> row = make(int(i), *student))
                rows.push_back(*row);
        }
    }
    return rows;
}

} // namespace

std::vector<MailSteps::StudentRow> MailRecipients::StudentsWithAddresses(const CGDoc& doc)
{
    return MailRows(doc, [](int i, const CGBStudentRecord& student) -> std::optional<MailSteps::StudentRow> {
        const QStringList addresses = Addresses(student);
        if (addresses.isEmpty())
            return std::nullopt;
        return MailSteps::StudentRow{i, student.NameUnmarked(), addresses.front(), true};
    });
}

std::vector<MailSteps::StudentRow> MailRecipients::EveryStudent(const CGDoc& doc)
{
    return MailRows(doc, [](int i, const CGBStudentRecord& student) -> std::optional<MailSteps::StudentRow> {
        QString shown;
        // Usable addresses come first, so a good second address is shown before a mistyped first
        // one.
        for (const QString& candidate : Addresses(student) + QStringList{student.m_email, student.m_email2, student.m_idNumber}) {
            shown = candidate.trimmed();
            if (!shown.isEmpty())
                break;
        }
        return MailSteps::StudentRow{i, student.NameUnmarked(), shown, !shown.isEmpty()};
    });
}

bool MailRecipients::TakeTypedAddress(CGBStudentRecord& student, const QString& typed)
{
    const QString address = typed.trimmed();
    if (!IsEmailAddress(address) || Addresses(student).contains(address, Qt::CaseInsensitive))
        return false;
    // The new address replaces the first one typed; m_email2 stays as it is.
    student.m_email = address;
    return true;
}
