/*
 * Shows one check box per class number in a scrolling grid and gives back the numbers that were
 * checked. The constructor keeps the numbers and the boxes in two lists of the same order, and
 * Chosen pairs them by index. Nothing is checked at the start, so accepting at once gives an empty
 * list.
 */
#include "exchange/ui/CGBDialogImportTVUSDStudents.h"

#include "widgets/DialogButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kFirstCheckId = 5000;
constexpr int kRowHeight = 24;
constexpr int kVisibleRows = 12;

} // namespace

CGBDialogImportTVUSDStudents::CGBDialogImportTVUSDStudents(const QStringList& classNumbers, QWidget* parent)
    : QDialog(parent)
    , m_classNumbers(classNumbers)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the number of the class you want to import students into.\n"
                                                "If you want to combime more than one group into a single class,\n"
                                                "select more than one box."),
        this));

    // Has no parent until setWidget gives it to the scroll area; the labels and boxes become its
    // children through its grid.
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    for (qsizetype i = 0; i < classNumbers.size(); ++i) {
        auto* label = new QLabel(classNumbers[i]);
        label->setObjectName(QStringLiteral("6000"));
        auto* check = new QCheckBox;
        check->setObjectName(QString::number(kFirstCheckId + i));
        grid->addWidget(label, int(i), 0);
        grid->addWidget(check, int(i), 1, Qt::AlignHCenter);
        // Box i must belong to number i, as Chosen relies on it. The list doesn't own the boxes.
        m_checks.push_back(check);
    }
    // An empty last row takes up the spare height, which keeps a few rows together at the top.
    grid->setRowStretch(int(classNumbers.size()), 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    // Room for at most twelve rows and one to spare: 3 classes give 3 * 24 + 24 = 96, and 20 give
    // 12 * 24 + 24 = 312.
    scroll->setMinimumHeight(std::min<int>(int(classNumbers.size()), kVisibleRows) * kRowHeight + kRowHeight);
    layout->addWidget(scroll, 1);
    if (!m_checks.empty())
        m_checks.front()->setFocus();

    auto* buttons = DialogButtons::OkCancel(this);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

QStringList CGBDialogImportTVUSDStudents::Chosen() const
{
    QStringList chosen;
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        if (m_checks[i]->isChecked())
            chosen.append(m_classNumbers[qsizetype(i)]);
    }
    return chosen;
}
