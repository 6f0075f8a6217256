/*
 * Lays out a scale as numbered pairs of edits and reads them back into a copy of the form. Look
 * supplies the texts, limits and column count, so the letter and rubric dialogs share this code.
 * Each entry gets one pair in m_pairs at the same index, which Form relies on.
 */
#include "setup/ui/GradeScaleDialog.h"

#include "setup/ui/SetupButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Entry i takes two numbers: entry 10 has its minimum at 2021 and its letter at 2022.
constexpr int kFirstPairId = 2001;
constexpr int kMinimumWidthChars = 6;
// Room for an edit's frame and margins around its text.
constexpr int kEditPadding = 16;

} // namespace

GradeScaleDialog::GradeScaleDialog(const ScaleForm& form, const Look& look, QWidget* parent)
    : QDialog(parent)
    , m_form(form)
    , m_save(new QCheckBox(look.saveText, this))
{
    setWindowTitle(form.title);
    auto* layout = new QVBoxLayout(this);
    if (!look.intro.isEmpty()) {
        auto* intro = new QLabel(look.intro, this);
        intro->setWordWrap(true);
        layout->addWidget(intro);
    }
    auto* grid = new QGridLayout;
    const int count = int(form.entries.size());
    // At least one column of pairs, since this value divides below.
    const int halves = std::max(look.halves, 1);
    // Rounds up so the last column takes the shortfall: 18 entries in 2 halves give 9 each, 7 in 1
    // give 7, and 7 in 2 would give 4 and 3.
    const int perHalf = std::max((count + halves - 1) / halves, 1);
    const int charWidth = fontMetrics().averageCharWidth();
    // Every letter or level shows whole: the edits are as wide as the longest one.
    int widest = 0;
    // Measures the text after cutting it to the limit, because the edit cuts it the same way.
    for (const ScaleEntryText& entry : form.entries)
        widest = std::max(widest, fontMetrics().horizontalAdvance(entry.letter.left(look.letterChars)) + kEditPadding);
    for (int half = 0; half < halves; ++half) {
        grid->addWidget(new QLabel(look.minimumHeading, this), 0, 2 * half);
        grid->addWidget(new QLabel(look.letterHeading, this), 0, 2 * half + 1);
    }
    for (int i = 0; i < count; ++i) {
        QLineEdit* minimum = SetupButtons::Edit(*this, kFirstPairId + 2 * i, look.minimumChars);
        QLineEdit* letter = SetupButtons::Edit(*this, kFirstPairId + 2 * i + 1, look.letterChars);
        minimum->setMinimumWidth(charWidth * kMinimumWidthChars);
        letter->setMinimumWidth(std::max(charWidth * look.letterWidthChars, widest));
        minimum->setText(form.entries[std::size_t(i)].minimum);
        letter->setText(form.entries[std::size_t(i)].letter);
        // Setting text leaves the cursor at its end; moving it back shows a long text from its
        // beginning.
        minimum->setCursorPosition(0);
        letter->setCursorPosition(0);
        // Fills downwards, then across: with 9 per half, entry 10 falls in half 1, grid row 2,
        // columns 2 and 3. Row 0 holds the headings.
        const int half = i / perHalf;
        grid->addWidget(minimum, 1 + i % perHalf, 2 * half);
        grid->addWidget(letter, 1 + i % perHalf, 2 * half + 1);
        m_pairs.emplace_back(minimum, letter);
    }
    layout->addLayout(grid);
    m_save->setObjectName(QString::number(look.saveId));
    m_save->setChecked(form.saveAsDefault);
    layout->addWidget(m_save);
    SetupButtons::Add(*this, *layout, QStringLiteral("OK"), QStringLiteral("Cancel"));
    if (!m_pairs.empty())
        m_pairs.front().first->setFocus();
}

ScaleForm GradeScaleDialog::Form() const
{
    // Starting from the stored form keeps its title and number of entries; only the texts and the
    // check box are replaced.
    ScaleForm form = m_form;
    // A pair holds the minimum first, while an entry takes the letter first, hence the swap.
    for (std::size_t i = 0; i < m_pairs.size(); ++i)
        form.entries[i] = {m_pairs[i].second->text(), m_pairs[i].first->text()};
    form.saveAsDefault = m_save->isChecked();
    return form;
}
