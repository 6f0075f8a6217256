/*
 * Builds the whole dialog in its constructor: the wrapped message on top, a scrolling grid of
 * names in the middle, OK below. The grid is filled before it is measured, because its size hint
 * decides how large the scrolling area becomes.
 */
#include "widgets/RunResultsDialog.h"

#include "widgets/DialogButtons.h"
#include "widgets/LongText.h"
#include "widgets/PlainText.h"
#include "widgets/ScrollingRows.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

RunResultsDialog::RunResultsDialog(const Lists& results, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Web Results"));
    auto* layout = new QVBoxLayout(this);
    auto* error = LongText::Wrapped(results.errorText, this);
    error->setObjectName(QStringLiteral("1146"));
    layout->addWidget(error);

    // Created without a parent: the scroll area takes ownership when ScrollingRows::Make sets it
    // as its widget.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const QStringList headings = {QStringLiteral("Successful Attempts"), QStringLiteral("Unsuccessful Attempts"),
                                  QStringLiteral("Did not Attempt")};
    const QStringList* columns[] = {&results.successful, &results.unsuccessful, &results.notAttempted};
    // The ids run on from column to column: with two successful names and one unsuccessful, they
    // are 6000, 6001 and 6002.
    int id = 6000;
    for (int column = 0; column < 3; ++column) {
        grid->setColumnMinimumWidth(column, 200);
        grid->addWidget(PlainText::Heading(headings[column], page), 0, column);
        for (int row = 0; row < columns[column]->size(); ++row) {
            auto* name = LongText::Line(columns[column]->at(row), page);
            name->setObjectName(QString::number(id++));
            grid->addWidget(name, row + 1, column, Qt::AlignTop);
        }
    }
    const int longest = int(std::max({results.successful.size(), results.unsuccessful.size(),
                                      results.notAttempted.size()}));
    // The empty row under the longest column takes the spare height, so the names stay together at
    // the top.
    grid->setRowStretch(longest + 1, 1);
    QScrollArea* scroll = ScrollingRows::Make(this, page);
    ScrollingRows::Fit(*scroll, longest);
    layout->addWidget(scroll, 1);

    layout->addWidget(DialogButtons::Ok(this));
}
