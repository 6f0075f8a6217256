#pragma once

#include "reports/ReportKind.h"

#include <QString>

#include <memory>
#include <vector>

class CGDoc;
class PasswordStore;
class Profile;

// The class the mail tests send to: five students with two parent addresses each, some
// empty, one that is no address, one the recording server refuses, and two that differ
// only in case. Rows:
//   0 Smith, Ann   ann.mom@home.test, ann.dad@home.test
//   1 Lopez, Ana   (empty), ana.parent@home.test
//   2 Brown, Bob   bob@home.test, refused@home.test
//   3 Green, Cy    not-an-address, (empty)
//   4 White, Di    same@home.test, SAME@home.test
std::unique_ptr<CGDoc> MailTestClass();
// The same class graded: one assignment of 100 points with one score text per row (empty:
// none, so that student has no average), the grades calculated.
std::unique_ptr<CGDoc> GradedMailTestClass(const std::vector<QString>& scores);

// A report of one student written for the mail tests: its page says "Report of " and the
// student's name; its file is FIRST_LAST_Report.html. Kind name "letter", title "Parent
// Letter", so Email Student Reports offers it.
const ReportKind& MailTestReport();

// Mail settings for the recording server on `port`: implicit TLS, LOGIN as its user, with
// the password kept in the store.
void WriteMailTestSettings(Profile& profile, PasswordStore& passwords, int port);
