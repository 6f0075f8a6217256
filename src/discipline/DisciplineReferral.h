#pragma once

#include "reports/ReportLayout.h"

class CGDoc;
class Profile;
class TextMeasurer;
struct ReferralForm;
struct ReportKind;

// The discipline referral: a one-page form under its heading, a student's contact fields
// each in its frame under its label, and the infractions in a large frame below. A field
// the teacher leaves out leaves its place empty. The form is drawn at a fixed width that
// fits a Letter or A4 page. A field's text wraps at blanks only: a word wider than its
// frame (an e-mail address) widens the frame towards the next column or the form's edge,
// and a field that needs more lines grows down, moving the fields below it so that no
// frame reaches the next label.
class DisciplineReferral
{
public:
    static constexpr int kFormWidth = 560; // screen pixels: about 5.8 inches
    static constexpr int kFormLeft = 16;
    static constexpr int kHeadingTop = 16; // the heading; the form below it
    static constexpr int kHeadingGap = 12;
    static constexpr int kFormTop = 48; // lower only under a heading in a large font
    static inline const QString kHeading = QStringLiteral("Discipline Referral");

    // The referral of the request's student with the fields of `items` (ReferralForm::Field).
    static const ReportKind& Kind();

    static ReportLayout Layout(const ReferralForm& form, const TextMeasurer& font);

    // "Save and Close": the texts into student `student` (0-based) when it still exists,
    // the chosen fields into the profile; the class is marked changed, its grades kept, when
    // a text differs from what the student holds.
    static bool Save(CGDoc& doc, int student, const ReferralForm& form, Profile* profile);
};
