/*
 * Places each offered report kind on one of four fixed radio buttons and maps the checked button
 * back to its kind. Labels, control ids and m_kinds share one index.
 */
#include "net/web/ui/SubjectReportButtons.h"

namespace {

// The buttons' control ids, by place.
const QList<int> kIds = {1125, 1129, 1127, 1128};

} // namespace

SubjectReportButtons::SubjectReportButtons(QWidget* parent, QVBoxLayout* layout,
    const std::vector<const ReportKind*>& offered, bool standardsBased, Label label)
    : m_kinds(std::size_t(kIds.size()), nullptr)
{
    QStringList labels(kIds.size());
    for (const ReportKind* kind : offered) {
        // Each kind offered must have a choice for this standardsBased value, as the result is
        // used directly.
        const ReportKind::Choice* choice = kind->SubjectChoice(standardsBased);
        // Places count from 1: place 3 is index 2, control id 1127.
        const std::size_t button = std::size_t(choice->place - 1);
        // A place outside the four buttons is skipped, and the first kind to claim a place keeps
        // it.
        if (button >= m_kinds.size() || m_kinds[button])
            continue;
        m_kinds[button] = kind;
        labels[qsizetype(button)] = choice->*label;
    }
    m_buttons = std::make_unique<ChoiceButtons>(parent, layout, labels, kIds);
    std::vector<bool> taken;
    for (const ReportKind* kind : m_kinds)
        taken.push_back(kind != nullptr);
    m_buttons->Offer(taken);
}

const ReportKind* SubjectReportButtons::Chosen() const
{
    return m_kinds[std::size_t(m_buttons->Choice())];
}
