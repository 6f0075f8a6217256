#pragma once

#include "model/StudentContact.h"

#include <QString>

class CGBStudentRecord;
class Profile;

// The discipline referral of one student as the teacher fills it in: the contact fields,
// the infractions and which contact fields the printed form shows.
struct ReferralForm : StudentContact {
    // The contact fields the printout may leave out.
    enum Field : unsigned {
        kName = 1,
        kIdNumber = 2,
        kParentName = 4,
        kAddress = 8,
        kTelephone = 16,
        kYearInSchool = 32,
        kEmail = 64,
        kEmail2 = 128,
    };
    static constexpr unsigned kAllFields = 255;

    QString infractions; // lines separated by carriage return + line feed
    unsigned includes = kAllFields;

    // The student's texts, every field included; the name without the archive mark.
    static ReferralForm Of(const CGBStudentRecord& student);
    // The fields the teacher chose last, kept in the profile; every field when none were.
    static unsigned ReadIncludes(const Profile& profile);
    static void WriteIncludes(Profile& profile, unsigned includes);

    // Stores the texts into the student: the ID number and the name within their limits, an
    // archived student's name with its mark. False, nothing stored, when the student holds
    // them already.
    bool ApplyTo(CGBStudentRecord& student) const;
    bool Includes(Field field) const { return (includes & field) != 0; }
};
