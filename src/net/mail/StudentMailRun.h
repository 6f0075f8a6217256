#pragma once

#include "net/mail/MailSteps.h"

#include <functional>
#include <vector>

class CGDoc;
class JobProgress;
class MailSession;

// One mail run over the students of a class: for each chosen student with a usable
// parent address, the message made for that student goes to each distinct address once.
// A student is successful when at least one message went; an address the server refused
// is listed as unsuccessful all the same. Students not chosen, without an address or left
// when the teacher stopped the run are not attempted.
class StudentMailRun
{
public:
    // The message of one student; `made` false when it could not be made (the student
    // is then unsuccessful and nothing is mailed).
    struct Piece {
        bool made = true;
        QString subject;
        QString text;
        QString attachment; // a file path; empty: none
    };
    using MakePiece = std::function<Piece(int student)>;

    StudentMailRun(const CGDoc& doc, MailSession& session);

    // `chosen` holds one entry per student row; rows beyond it are not chosen.
    MailSteps::Results Run(const std::vector<bool>& chosen, const MakePiece& make, JobProgress* progress);

    // Asks whether the teacher wants a copy of the message with the list of who got it,
    // and sends it to the sender's own address; none without a prompt to ask.
    static void OfferCopy(MailSession& session, const QString& list, const QString& text);
    // Sends that copy without asking, dated by the session's clock.
    static bool SendCopy(MailSession& session, const QString& list, const QString& text);
    // The list of a copy: the names joined by ", " and ended by "."; empty for none.
    static QString NameList(const QStringList& names);

private:
    const CGDoc& m_doc;
    MailSession& m_session;
};
