/*
 * Offers one edit per subject name in a scrolling page, and returns the texts in the order the
 * names came in, so the caller can match them by index.
 */
#include "document/ui/CGBDialogChangeSubjInfo.h"

#include "widgets/ScrollingRows.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CGBDialogChangeSubjInfo::CGBDialogChangeSubjInfo(const QStringList& names, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("278"));
    setWindowTitle(QStringLiteral("Change Subject Info"));
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    rows->addWidget(new QLabel(QStringLiteral("Subject Name"), page));
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* edit = new QLineEdit(names[i], page);
        edit->setObjectName(QString::number(5000 + i));
        edit->setMaxLength(14);
        rows->addWidget(edit);
        m_names.push_back(edit);
    }
    rows->addStretch(1);
    ScrollingRows::Place(this, page);
    if (!m_names.empty())
        m_names.front()->setFocus();
    // The height grows by 35 per name up to 480: 3 names give 120 + 105 = 225, and from 11 names
    // on the cap holds and the page scrolls.
    resize(260, std::min(120 + 35 * int(names.size()), 480));
}

QStringList CGBDialogChangeSubjInfo::Names() const
{
    QStringList names;
    for (const QLineEdit* edit : m_names)
        names << edit->text();
    return names;
}
