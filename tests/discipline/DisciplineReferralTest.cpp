#include "discipline/DisciplineReferral.h"
#include "discipline/ReferralForm.h"
#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/Profile.h"
#include "platform/TextMeasurer.h"
#include "reports/ReportKind.h"
#include "support/ClassBuilder.h"
#include "support/ReportRequests.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const FixedWidthMeasurer kReferralFont(7, 15);

ReferralForm FilledForm()
{
    ReferralForm form;
    form.name = QStringLiteral("Doe, Jane");
    form.idNumber = QStringLiteral("4711");
    form.parentName = QStringLiteral("John Doe");
    form.address = QStringLiteral("1 Main Street\r\nSpringfield");
    form.phone = QStringLiteral("555-0100");
    form.yearInSchool = QStringLiteral("7");
    form.email = QStringLiteral("john@example.org");
    form.email2 = QStringLiteral("jane@example.org");
    form.infractions = QStringLiteral("Talked in class.");
    return form;
}

const CGBTextCell* ReferralItem(const ReportLayout& layout, const QString& text)
{
    for (const CGBTextCell& cell : layout.body) {
        if (cell.text == text || cell.lines.contains(text))
            return &cell;
    }
    return nullptr;
}

const CGBTextCell& FormFrame(const ReportLayout& layout)
{
    return layout.body.at(1);
}

bool Overlap(const CellBox& a, const CellBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

// Each field's label and framed text; a field left out leaves its place empty and the
// others where they were; the infractions always print.
TEST(DisciplineReferral, FieldsLeftOutLeaveTheirPlaceEmpty)
{
    const ReferralForm all = FilledForm();
    const ReportLayout full = DisciplineReferral::Layout(all, kReferralFont);
    for (const char* text : {"Student Name (Last, First)", "Doe, Jane", "ID Number", "4711", "Parent Name", "John Doe",
             "Address", "1 Main Street", "Springfield", "Telephone Number", "555-0100", "Year in School", "EMail Address",
             "john@example.org", "EMail Address #2", "jane@example.org", "Infractions", "Talked in class."})
        EXPECT_NE(ReferralItem(full, QString::fromLatin1(text)), nullptr) << text;

    ReferralForm partial = all;
    partial.includes = ReferralForm::kAllFields & ~unsigned(ReferralForm::kAddress | ReferralForm::kEmail);
    const ReportLayout gap = DisciplineReferral::Layout(partial, kReferralFont);
    for (const char* text : {"Address", "1 Main Street", "EMail Address", "john@example.org"})
        EXPECT_EQ(ReferralItem(gap, QString::fromLatin1(text)), nullptr) << text;
    for (const char* text : {"Doe, Jane", "jane@example.org", "Talked in class."})
        EXPECT_EQ(ReferralItem(gap, QString::fromLatin1(text))->box, ReferralItem(full, QString::fromLatin1(text))->box) << text;

    partial.includes = 0;
    const ReportLayout bare = DisciplineReferral::Layout(partial, kReferralFont);
    ASSERT_EQ(bare.body.size(), 4u); // the heading, the form's frame, the infractions' label and frame
    EXPECT_EQ(bare.body[0].text, DisciplineReferral::kHeading);
    EXPECT_EQ(bare.body[2].text, QStringLiteral("Infractions"));
}

// The form has one width whatever the font and fits a page; long infractions grow their
// frame and the form's so that every line prints.
TEST(DisciplineReferral, TheFormHasAFixedWidthAndHoldsEveryLine)
{
    ReferralForm form = FilledForm();
    const ReportLayout small = DisciplineReferral::Layout(form, FixedWidthMeasurer(5, 12));
    const ReportLayout large = DisciplineReferral::Layout(form, FixedWidthMeasurer(9, 20));
    const CellBox frame = FormFrame(small).box;
    EXPECT_EQ(frame.Width(), DisciplineReferral::kFormWidth);
    EXPECT_EQ(FormFrame(large).box, frame);
    EXPECT_EQ(small.PageCount(), 1);
    EXPECT_LE(frame.right, 7 * 96); // within the printable width of Letter and A4

    QStringList paragraphs;
    for (int i = 1; i <= 60; ++i)
        paragraphs << QStringLiteral("Incident %1 in the hall.").arg(i);
    form.infractions = paragraphs.join(QStringLiteral("\r\n"));
    const ReportLayout longForm = DisciplineReferral::Layout(form, kReferralFont);
    const CGBTextCell* infractions = ReferralItem(longForm, QStringLiteral("Incident 60 in the hall."));
    ASSERT_NE(infractions, nullptr);
    EXPECT_EQ(infractions->lines.size(), 60);
    EXPECT_GE(infractions->box.bottom - infractions->box.top, 60 * 15);
    EXPECT_GT(FormFrame(longForm).box.bottom, infractions->box.bottom);
}

// Save and Close stores the texts and the choice of fields; the class is changed but its
// grades stand. A student who is gone is left alone.
TEST(DisciplineReferral, SaveStoresTheTextsAndTheChoices)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(3).Build();
    doc->CalculateGrades(false);
    doc->SetModified(false, false);
    ReferralForm form = FilledForm();
    form.idNumber = QStringLiteral("1234567890123456789012");
    form.includes = ReferralForm::kName | ReferralForm::kTelephone;

    ASSERT_TRUE(DisciplineReferral::Save(*doc, 1, form, &env.profile()));
    const CGBStudentRecord& student = *doc->m_students[1];
    EXPECT_EQ(student.m_name, QStringLiteral("Doe, Jane"));
    EXPECT_EQ(student.m_idNumber, QStringLiteral("123456789012345678"));
    EXPECT_EQ(student.m_address, form.address);
    EXPECT_EQ(student.m_infractions, form.infractions);
    EXPECT_EQ(student.m_email2, form.email2);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_NE(doc->SubjectInFront()->m_gradesUpToDate, 0);
    EXPECT_EQ(ReferralForm::ReadIncludes(env.profile()), form.includes);
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Discipline"), QStringLiteral("IncludeAddress"), -1), 0);
    EXPECT_EQ(env.profile().GetInt(QStringLiteral("Discipline"), QStringLiteral("IncludeName"), -1), 1);

    EXPECT_FALSE(DisciplineReferral::Save(*doc, 3, form, &env.profile()));
}

// The form names an archived student without the archive mark, as it prints her; saving it,
// with her name as it was or edited, keeps her archived and the mark in front of the name.
TEST(DisciplineReferral, AnArchivedStudentsFormHasNoMarkAndHerNameKeepsIt)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Build();
    CGBStudentRecord& student = *doc->m_students[1];
    student.SetName(QStringLiteral("Bell, Ben"));
    student.EndEdit();
    student.SetArchived(true);
    ReferralForm form = ReferralForm::Of(student);
    EXPECT_EQ(form.name, QStringLiteral("Bell, Ben"));
    for (const QString& name : {QStringLiteral("Bell, Ben"), QStringLiteral("Bell, Benjamin")}) {
        form.name = name;
        ASSERT_TRUE(DisciplineReferral::Save(*doc, 1, form, nullptr));
        EXPECT_EQ(student.GetName(), QLatin1Char('@') + name);
        EXPECT_EQ(student.m_archived, 1);
    }
    student.SetArchived(false);
    EXPECT_EQ(student.GetName(), QStringLiteral("Bell, Benjamin"));
}

// The referral kind prints the request's student with the fields of the request.
TEST(DisciplineReferral, TheKindLaysOutTheRequestsStudent)
{
    TestEnvironment env;
    auto doc = ClassBuilder().Students(2).Build();
    doc->m_students[1]->m_infractions = QStringLiteral("Late again.");
    ReportRequest request = RequestOf(*doc);
    const ReportKind& kind = DisciplineReferral::Kind();
    EXPECT_EQ(kind.RefusalOf(request), QStringLiteral("Please select a student."));
    request.student = 1;
    request.items = ReferralForm::kName;
    EXPECT_TRUE(kind.RefusalOf(request).isEmpty());
    const ReportLayout layout = kind.layout(request, kReferralFont, {});
    EXPECT_NE(ReferralItem(layout, QStringLiteral("Late again.")), nullptr);
    EXPECT_NE(ReferralItem(layout, doc->m_students[1]->m_name), nullptr);
    EXPECT_EQ(ReferralItem(layout, QStringLiteral("ID Number")), nullptr);
}

// The form stands under its heading. A field's text wraps at blanks only: an e-mail
// address wider than its frame widens it and stays on one line, a long name takes a
// second line and moves the fields below; no frame ever reaches another field's label.
TEST(DisciplineReferral, FieldsWrapAtBlanksAndNeverReachTheNextLabel)
{
    ReferralForm form = FilledForm();
    form.email = QStringLiteral("jonathan.parent@example.org");
    form.parentName = QStringLiteral("Margaret Anne Fitzgerald Johnson");
    form.email2 = QStringLiteral("a.very.long.address.of.a.second.parent@schooldistrict.example.org");
    const ReportLayout layout = DisciplineReferral::Layout(form, kReferralFont);

    const CGBTextCell& heading = layout.body.front();
    EXPECT_EQ(heading.text, QStringLiteral("Discipline Referral"));
    EXPECT_LE(heading.box.bottom, FormFrame(layout).box.top);
    EXPECT_NEAR((heading.box.left + heading.box.right) / 2.0,
        (FormFrame(layout).box.left + FormFrame(layout).box.right) / 2.0, 3);

    const CGBTextCell* email = ReferralItem(layout, form.email);
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->lines, QStringList{form.email});
    EXPECT_LE(email->box.right, FormFrame(layout).box.right);
    const CGBTextCell* parent = ReferralItem(layout, QStringLiteral("Margaret Anne"));
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->lines, (QStringList{"Margaret Anne", "Fitzgerald Johnson"}));
    // Wider than the form can hold: the one kind of text that is cut, every character kept.
    bool secondKept = false;
    for (const CGBTextCell& cell : layout.body)
        secondKept = secondKept || (cell.lines.size() > 1 && cell.lines.join(QString()) == form.email2);
    EXPECT_TRUE(secondKept);

    for (const CGBTextCell& label : layout.body) {
        if (label.kind != CellKind::Label)
            continue;
        for (std::size_t i = 2; i < layout.body.size(); ++i) {
            const CGBTextCell& frame = layout.body[i];
            if (frame.kind == CellKind::Framed) {
                EXPECT_FALSE(Overlap(label.box, frame.box)) << label.text.toStdString() << " under " << frame.text.toStdString();
                EXPECT_LE(frame.box.right, FormFrame(layout).box.right) << frame.text.toStdString();
            }
        }
    }
}

namespace {

// A fixed-width font that counts the characters it measures.
class CountingMeasurer : public FixedWidthMeasurer
{
public:
    using FixedWidthMeasurer::FixedWidthMeasurer;
    int Width(const QString& text) const override
    {
        measured += text.size();
        return FixedWidthMeasurer::Width(text);
    }
    mutable qsizetype measured = 0;
};

} // namespace

// A name that is one long word is cut into pieces as wide as the frame allows, every
// character kept in order; the characters measured grow with the word's length, not its
// square.
TEST(DisciplineReferral, AHugeWordIsCutInTimeThatGrowsWithItsLength)
{
    for (const int length : {100, 16 * 1024}) {
        ReferralForm form = FilledForm();
        QString name;
        for (int i = 0; i < length; ++i)
            name += QChar(u'a' + i % 26);
        form.name = name;
        const CountingMeasurer font(7, 15);
        const ReportLayout layout = DisciplineReferral::Layout(form, font);
        const CGBTextCell* cut = nullptr;
        for (const CGBTextCell& cell : layout.body)
            cut = cell.lines.join(QString()) == name ? &cell : cut;
        ASSERT_NE(cut, nullptr) << length;
        const int inside = cut->width - 6;
        for (qsizetype i = 0; i + 1 < cut->lines.size(); ++i) {
            EXPECT_LE(font.FixedWidthMeasurer::Width(cut->lines[i]), inside) << i;
            EXPECT_GT(font.FixedWidthMeasurer::Width(cut->lines[i] + QLatin1Char('x')), inside) << i;
        }
        EXPECT_LT(font.measured, 40 * length) << length;
    }
}
