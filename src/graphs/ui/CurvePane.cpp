/*
 * Runs the score-curving tool's widget. The constructor lays out the labels, the factor box and
 * the table around a ScoreCurve; each command calls into that object and then Fill, which copies
 * its rows and distributions back into the widgets. The ScoreCurve holds the state and the table
 * only pictures it, so a command that changes it has to end in Fill. Without a valid assignment
 * column the pane shows one message and its commands have nothing to run.
 */
#include "graphs/ui/CurvePane.h"

#include "document/CGDoc.h"
#include "grid/ui/ContextBarButtons.h"
#include "model/FormatHelpers.h"
#include "model/GradeScales.h"
#include "resources/CommandIds.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "shell/PrintFileTarget.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <functional>

namespace {

// Three fixed columns, then one for each example factor from index 3 on. The headings and the
// texts in Fill keep this order.
enum Column { NameColumn, UncurvedColumn, CurveColumn, FirstExampleColumn };

// Drops a leading zero, so 0.9 reads .9 while 1 and 1.5 stay as they are.
QString FactorHeading(double factor)
{
    return QString::number(factor).remove(QRegularExpression(QStringLiteral("^0")));
}

QString ScoresText(int count)
{
    return count == 1 ? QStringLiteral("1 score") : QStringLiteral("%1 scores").arg(count);
}

// How the distributions count, where a teacher might expect every cell to count.
const QString kCountedNote = QStringLiteral(
    "The distributions count the scores entered: a cell with no score yet is left out (not counted as 0%), "
    "an excused score (e) is left out, and a letter score counts under its own letter.");

} // namespace

// Members are initialised in the order the header declares them: m_doc has to stay before m_curve,
// which is built from it. The frame must already have a document, as it is dereferenced here.
CurvePane::CurvePane(ClassWindow& frame, int category, int column, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_doc(*frame.Document())
    , m_curve(m_doc, m_doc.SubjectInFront(), category, column)
    , m_factor(new QLineEdit(this))
    , m_uncurved(new QLabel(this))
    , m_curved(new QLabel(this))
    , m_status(new QLabel(this))
    , m_table(new QTableWidget(this))
{
    // Has to run before the early return below, so that a pane without an assignment has its
    // command rows too.
    SetCommands();
    m_status->setObjectName(QStringLiteral("status"));
    m_factor->setObjectName(QStringLiteral("6303"));
    m_factor->setMaxLength(5);
    m_factor->setFixedWidth(60);
    auto* layout = new QVBoxLayout(this);
    if (!m_curve.IsValid()) {
        // The widgets made in the initialiser list are already children of the pane. Outside a
        // layout they would appear in its top left corner, over the message, unless hidden.
        layout->addWidget(new QLabel(ScoreCurve::kSelectAssignment, this));
        m_factor->hide();
        m_uncurved->hide();
        m_curved->hide();
        m_status->hide();
        m_table->hide();
        return;
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Assignment Name:  "), new QLabel(m_curve.AssignmentName(), this));
    form->addRow(QStringLiteral("Maximum Points:  "), new QLabel(m_curve.MaximumText(), this));
    form->addRow(QStringLiteral("Enter Factor:"), m_factor);
    layout->addLayout(form);
    layout->addWidget(m_uncurved);
    layout->addWidget(m_curved);
    auto* counted = new QLabel(kCountedNote, this);
    counted->setWordWrap(true);
    counted->setEnabled(false);
    layout->addWidget(counted);
    layout->addWidget(m_status);

    // Has to match the texts Fill gives a row, in number and order. Html reads a header item for
    // each column, and setting the labels is what creates them.
    QStringList headings = {QString(), QStringLiteral("Uncurved Score"), QStringLiteral("Curve")};
    for (const double factor : ScoreCurve::ExampleFactors())
        headings.append(FactorHeading(factor));
    m_table->setColumnCount(int(headings.size()));
    m_table->setHorizontalHeaderLabels(headings);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);
    auto* scale = new QLabel(GradeScales::GradingScaleTextOf(m_doc, m_doc.SubjectInFront(), false), this);
    scale->setWordWrap(true);
    layout->addWidget(scale);
    Fill();
}

// An empty box or a text that is not a number counts as 0, which ScoreCurve takes as no curve.
double CurvePane::Factor() const
{
    return TextToDouble(m_factor->text());
}

// Copies the whole state of m_curve into the widgets and changes nothing in it, so it can be
// called again at any time after the layout is built.
void CurvePane::Fill()
{
    const std::vector<ScoreCurve::Row>& rows = m_curve.Rows();
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const ScoreCurve::Row& row = rows[std::size_t(r)];
        QStringList texts = {row.name, row.uncurved, row.curved};
        for (const double factor : ScoreCurve::ExampleFactors())
            texts.append(m_curve.ExampleText(row, factor));
        for (int c = 0; c < int(texts.size()); ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c != NameColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item and deletes the one it replaces, so refilling does not leak.
            // Empty texts get an item too, because Html dereferences the item of each cell.
            m_table->setItem(r, c, item);
        }
    }
    m_uncurved->setText(m_curve.Distribution(false));
    m_curved->setText(m_curve.Distribution(true));
}

// Changes the display only. With a maximum of 100 and a factor of .5, a score of 80 shows as 100 -
// (100 - 80) x .5 = 90.0. The status is cleared because it tells of an earlier write or restore.
void CurvePane::DisplayCurve()
{
    m_curve.Display(Factor());
    m_status->clear();
    Fill();
}

void CurvePane::ApplyCurve()
{
    // Read once, so that the factor applied and the one tested for the message below are the same.
    const double factor = Factor();
    const int written = m_curve.Apply(factor);
    Fill();
    if (factor == 0) {
        m_status->setText(QStringLiteral("Nothing was curved: enter a factor first."));
        return;
    }
    m_status->setText(QStringLiteral("Curve Assignment wrote the curve of factor %1 into %2 of the assignment.")
                          .arg(m_factor->text().trimmed(), ScoresText(written)));
}

void CurvePane::RestoreAssignment()
{
    const int restored = m_curve.Restore();
    // Puts 1 in the box so that it agrees with the curve Restore has just shown.
    m_factor->setText(FactorHeading(ScoreCurve::kRestoreFactor));
    Fill();
    m_status->setText(QStringLiteral("Restore Assignment put back %1 as entered; the Curve column shows them at factor 1.")
                          .arg(restored == 0 ? QStringLiteral("no curved score") : ScoresText(restored)));
}

// Goes through DisplayCurve to show the scores in the new format. That reads the box again, so a
// factor typed but not yet displayed takes effect here too.
void CurvePane::ToggleRoundToWholes()
{
    m_curve.SetRoundToWholes(!m_curve.RoundToWholes());
    m_doc.SetModified(true, false);
    DisplayCurve();
}

// Takes the distributions, headings and cells from the widgets, so the page shows what the last
// Fill showed. Texts are escaped, or a name with < or & in it would be read as markup.
QString CurvePane::Html() const
{
    const auto cell = [](const QString& text, bool right) {
        return QStringLiteral("<td%1>%2</td>").arg(right ? QStringLiteral(" align=right") : QString(), text.toHtmlEscaped());
    };
    // The form of arg with several strings fills the places in one pass, so an assignment name
    // containing %3 is not mistaken for a place to fill.
    QString html = QStringLiteral("<p>Assignment Name:&nbsp;&nbsp;%1<br>Maximum Points:&nbsp;&nbsp;%2</p><p>%3<br>%4</p>")
                       .arg(m_curve.AssignmentName().toHtmlEscaped(), m_curve.MaximumText().toHtmlEscaped(),
                           m_uncurved->text().toHtmlEscaped(), m_curved->text().toHtmlEscaped());
    html += QStringLiteral("<table cellpadding=3><tr>");
    for (int c = 0; c < m_table->columnCount(); ++c)
        html += QStringLiteral("<th>") + m_table->horizontalHeaderItem(c)->text().toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (int r = 0; r < m_table->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < m_table->columnCount(); ++c)
            html += cell(m_table->item(r, c)->text(), c != NameColumn);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table><p>")
        + GradeScales::GradingScaleTextOf(m_doc, m_doc.SubjectInFront(), false).toHtmlEscaped()
        + QStringLiteral("</p>");
}

bool CurvePane::Print()
{
    if (!m_curve.IsValid())
        return false;
    QPrinter& printer = m_frame.Printer();
    QPrintDialog dialog(&printer, this);
    if (DialogRunner::Exec(dialog) != QDialog::Accepted)
        return false;
    QTextDocument page;
    page.setHtml(Html());
    // Made after the dialog, so that it starts from the printer settings chosen there. From here
    // on each way out goes through Commit, which is told whether printing worked.
    PrintFileTarget file(printer);
    if (!file.Ready())
        return file.Commit(false);
    page.print(&file.Printer());
    // QTextDocument::print returns nothing, so the printer's state has to tell whether it failed.
    return file.Commit(file.Printer().printerState() != QPrinter::Error);
}

void CurvePane::SetCommands()
{
    // Without an assignment the pane still owns its commands, shown disabled.
    const bool valid = m_curve.IsValid();
    // Gives an empty function in place of the action when there is no assignment; the row and its
    // id stay in the set.
    const auto when = [valid](std::function<void()> run) { return valid ? std::move(run) : std::function<void()>(); };
    // The text of the last row is a function because the button names the change it would make,
    // not the present state: while rounding is on it offers tenths.
    m_commands.SetRows({
        {.id = ID_FILE_PRINT, .run = when([this] { Print(); })},
        {.id = IDC_DISPLAY_CURVE, .run = when([this] { DisplayCurve(); })},
        {.id = IDC_CURVE_APPLY, .run = when([this] { ApplyCurve(); })},
        {.id = IDC_RESTORE_ASSIGNMENT, .run = when([this] { RestoreAssignment(); })},
        {.id = IDC_ROUND_TO_WHOLES, .run = when([this] { ToggleRoundToWholes(); }),
            .text = [this] { return m_curve.RoundToWholes() ? QStringLiteral("Display Tenths") : QStringLiteral("Round To Wholes"); }},
    });
}
