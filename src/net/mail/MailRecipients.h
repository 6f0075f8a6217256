#pragma once

#include "net/mail/MailSteps.h"

#include <QStringList>

#include <vector>

class CGBStudentRecord;
class CGDoc;

// Who a mail to a student's parents goes to: the parent addresses that look like e-mail
// addresses, each once, and the rows of the dialogs that choose the students.
class MailRecipients
{
public:
    // The student's usable parent addresses, without repeats (case aside): a student
    // whose two addresses are the same gets one message.
    static QStringList Addresses(const CGBStudentRecord& student);
    // Why no message goes to the student's parents: archived, no address typed, or the
    // typed addresses are not e-mail addresses; empty when one goes.
    static QString Unreachable(const CGBStudentRecord& student);
    // One row per student with a usable address, its first one shown, every row ticked.
    static std::vector<MailSteps::StudentRow> StudentsWithAddresses(const CGDoc& doc);
    // One row per student: the first usable address, else the first of the two addresses
    // as typed and the ID number that is not empty; ticked when it shows anything.
    static std::vector<MailSteps::StudentRow> EveryStudent(const CGDoc& doc);
    // Takes an address typed into a recipients row as the student's parent address when
    // it looks like one and is not already one of the student's addresses. True when the
    // student changed.
    static bool TakeTypedAddress(CGBStudentRecord& student, const QString& typed);
};
