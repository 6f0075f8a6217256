/*
 * Ties the names, header and body panes into one grid with shared scroll bars, one layout, one
 * pane in front and one Undo. Scrolling runs both ways: a shared bar sets the bars of its panes,
 * and each of those reports back; this settles because Qt signals valueChanged only when a value
 * really changes. ReplaceView swaps a pane in through Place, has it measured and then runs
 * RecalcLayout, which positions everything and ends in SyncRanges. Undo may bring another category
 * to the front first, so pane pointers are read afresh after such a switch.
 */
#include "grid/ui/CGBSplit.h"

#include "document/CGDoc.h"
#include "grading/GradeCalculation.h"
#include "grid/ui/CChildFrame.h"
#include "grid/ui/CGBCellPane.h"
#include "grid/ui/CGBView.h"
#include "grid/ui/GridStyle.h"
#include "model/CGBCategory.h"
#include "model/GradeCalculator.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kMinNameWidth = 75;
constexpr int kMaxNameWidth = 250;
constexpr int kScrollBarExtent = 16;
constexpr int kGap = 1;
constexpr int kBarGrip = 3;

} // namespace

ProgramServices* CGBSplit::Program() const
{
    return m_frame ? m_frame->Program() : nullptr;
}

CGBSplit::CGBSplit(CGDoc* doc, CChildFrame* frame, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_frame(frame)
    , m_corner(new CGBView(this))
    , m_hbar(new QScrollBar(Qt::Horizontal, this))
    , m_vbar(new QScrollBar(Qt::Vertical, this))
    , m_lastChange(doc)
{
    setObjectName(QStringLiteral("GridSplitter"));
    // Lets move events arrive with no button held, which the cursor change over the column bar
    // needs.
    setMouseTracking(true);
    m_corner->setObjectName(QStringLiteral("Pane0xE900"));
    m_hbar->setObjectName(QStringLiteral("ScrollBar0xEA01"));
    m_vbar->setObjectName(QStringLiteral("ScrollBar0xEA11"));
    connect(m_hbar, &QScrollBar::valueChanged, this, [this](int value) {
        // The members are read at each signal, so a pane put in later by ReplaceView is followed
        // without connecting the shared bar again.
        for (CGBCellPane* pane : {m_header, m_body}) {
            if (pane)
                pane->horizontalScrollBar()->setValue(value);
        }
    });
    connect(m_vbar, &QScrollBar::valueChanged, this, [this](int value) {
        for (CGBCellPane* pane : {m_names, m_body}) {
            if (pane)
                pane->verticalScrollBar()->setValue(value);
        }
    });
    // The destructor unregisters through the same pointer, so the document has to outlive the
    // splitter.
    if (m_doc)
        m_doc->SetObserver(this);
}

CGBSplit::~CGBSplit()
{
    if (m_doc)
        m_doc->SetObserver(nullptr);
}

void CGBSplit::EndEdit()
{
    if (m_active)
        m_active->EndEdit();
}

void CGBSplit::ClearSelection()
{
    if (m_active)
        m_active->ClearSelection();
}

void CGBSplit::Repaint()
{
    RepaintWhole(*this);
}

void CGBSplit::RepaintWhole(QWidget& window)
{
    // findChildren searches all levels by default, so the viewports inside the panes are reached
    // too.
    for (QWidget* child : window.findChildren<QWidget*>())
        child->update();
    window.update();
}

CGBCellPane* CGBSplit::Pane(Slot slot) const
{
    switch (slot) {
    case NamesSlot:
        return m_names;
    case HeaderSlot:
        return m_header;
    case BodySlot:
        return m_body;
    case CornerSlot:
        return nullptr;
    }
    return nullptr;
}

int CGBSplit::HeaderHeight() const
{
    return 2 * GridStyle::RowHeight() + 5;
}

void CGBSplit::Place(Slot slot, CGBCellPane* pane)
{
    // Indexed by Slot, so the order must match the enum: corner, names, header, body.
    static const char* const kIds[] = {"Pane0xE900", "Pane0xE910", "Pane0xE901", "Pane0xE911"};
    pane->setObjectName(QLatin1String(kIds[slot]));
    pane->setParent(this);
    switch (slot) {
    case NamesSlot:
        m_names = pane;
        break;
    case HeaderSlot:
        m_header = pane;
        break;
    case BodySlot:
        m_body = pane;
        break;
    case CornerSlot:
        break;
    }
    const bool horizontal = slot == HeaderSlot || slot == BodySlot;
    const bool vertical = slot == NamesSlot || slot == BodySlot;
    if (horizontal) {
        connect(pane->horizontalScrollBar(), &QScrollBar::valueChanged, m_hbar, &QScrollBar::setValue);
        connect(pane->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &CGBSplit::SyncRanges);
    }
    if (vertical) {
        connect(pane->verticalScrollBar(), &QScrollBar::valueChanged, m_vbar, &QScrollBar::setValue);
        connect(pane->verticalScrollBar(), &QScrollBar::rangeChanged, this, &CGBSplit::SyncRanges);
    }
    // setParent() hides a widget, so it has to be shown again.
    pane->show();
}

void CGBSplit::ReplaceView(Slot slot, CGBCellPane* pane)
{
    CGBCellPane* old = Pane(slot);
    const bool wasActive = old && old == m_active;
    if (old) {
        old->Activate(false);
        old->hide();
        old->disconnect(this);
        old->deleteLater();
        // deleteLater() keeps the old pane alive until the event loop runs, so the QPointer would
        // not have become null by now.
        if (m_active == old)
            m_active = nullptr;
    }
    Place(slot, pane);
    // A new body has no current cell, so nothing is highlighted beside it.
    if (slot == BodySlot || slot == HeaderSlot) {
        if (m_names)
            m_names->SetHighlight(0);
        if (m_header && slot == BodySlot)
            m_header->SetHighlight(0);
    }
    // The pane is measured before the layout runs, because RecalcLayout compares the name pane's
    // column width and reads the scroll ranges.
    pane->OnInitialUpdate();
    RecalcLayout();
    if (wasActive) {
        SetActivePane(pane);
        pane->setFocus();
    }
    m_corner->update();
}

void CGBSplit::RecalcLayout()
{
    if (m_doc) {
        // A stored width of 40 becomes 75 and one of 300 becomes 250. The name pane is measured
        // again only when its own width differs from the result.
        m_doc->m_view.nameColumnWidth
            = std::int16_t(std::clamp<int>(m_doc->m_view.nameColumnWidth, kMinNameWidth, kMaxNameWidth));
        if (m_names && m_names->ColumnWidth() != m_doc->m_view.nameColumnWidth)
            m_names->OnInitialUpdate();
    }
    if (m_active)
        m_active->ClearSelection();
    ScrollHome(Qt::Vertical);
    ScrollHome(Qt::Horizontal);

    const int nameWidth = m_doc ? m_doc->m_view.nameColumnWidth : 125;
    const int headerHeight = HeaderHeight();
    // In a window 800 wide with names of 125, right is 784, bodyX is 126 and the body gets 658
    // pixels. The std::max calls keep sizes from going negative in a window smaller than its fixed
    // parts.
    const int right = width() - kScrollBarExtent;
    const int bottom = height() - kScrollBarExtent;
    const int bodyX = nameWidth + kGap;
    const int bodyY = headerHeight + kGap;
    m_corner->setGeometry(0, 0, nameWidth, headerHeight);
    if (m_header)
        m_header->setGeometry(bodyX, 0, std::max(0, right - bodyX), headerHeight);
    if (m_names)
        m_names->setGeometry(0, bodyY, nameWidth, std::max(0, bottom - bodyY));
    if (m_body)
        m_body->setGeometry(bodyX, bodyY, std::max(0, right - bodyX), std::max(0, bottom - bodyY));
    m_hbar->setGeometry(0, bottom, std::max(0, right), kScrollBarExtent);
    m_vbar->setGeometry(right, 0, kScrollBarExtent, std::max(0, bottom));
    SyncRanges();
    update();
}

void CGBSplit::SyncRanges()
{
    // Each shared bar takes the larger maximum of its two panes, so the pane with more to scroll
    // can still reach its end.
    int hmax = 0;
    int vmax = 0;
    for (CGBCellPane* pane : {m_header, m_body}) {
        if (pane)
            hmax = std::max(hmax, pane->horizontalScrollBar()->maximum());
    }
    for (CGBCellPane* pane : {m_names, m_body}) {
        if (pane)
            vmax = std::max(vmax, pane->verticalScrollBar()->maximum());
    }
    m_hbar->setRange(0, hmax);
    m_vbar->setRange(0, vmax);
    if (m_body) {
        m_hbar->setSingleStep(std::max(1, m_body->ColumnWidth()));
        m_hbar->setPageStep(std::max(1, m_body->viewport()->width()));
        m_vbar->setSingleStep(std::max(1, m_body->RowHeight()));
        m_vbar->setPageStep(std::max(1, m_body->viewport()->height()));
    }
}

void CGBSplit::RefreshGeometry()
{
    // Read before the panes are measured, which can move the bars, and put back only after
    // SyncRanges, because setValue() clamps to the range then in force.
    const int h = m_hbar->value();
    const int v = m_vbar->value();
    for (CGBCellPane* pane : {m_header, m_body}) {
        if (!pane)
            continue;
        const int current = pane->CurrentCell();
        pane->OnInitialUpdate();
        pane->SetCurrentCell(current);
    }
    SyncRanges();
    m_hbar->setValue(h);
    m_vbar->setValue(v);
}

void CGBSplit::SetActivePane(CGBCellPane* pane)
{
    // Spares the frame a repeated notice. A pane that is recorded as active but no longer reports
    // itself so still goes through activation again.
    if (pane && pane == m_active && pane->IsActive())
        return;
    if (m_active && m_active != pane)
        m_active->Activate(false);
    m_active = pane;
    if (pane)
        pane->Activate(true);
    if (m_frame)
        m_frame->PaneActivated(pane);
}

void CGBSplit::SwitchTo(CGBCellPane* from, GridNavigator::Target target, int cell)
{
    CGBCellPane* to = nullptr;
    switch (target) {
    case GridNavigator::Target::Names:
        to = m_names;
        break;
    case GridNavigator::Target::Header:
        to = m_header;
        break;
    case GridNavigator::Target::Body:
        to = m_body;
        break;
    // Both stay in the pane the move came from, where the cell is still selected below.
    case GridNavigator::Target::None:
    case GridNavigator::Target::Self:
        to = from;
        break;
    }
    if (!to)
        return;
    SetActivePane(to);
    to->setFocus();
    to->SelectCell(cell);
}

void CGBSplit::FollowCurrentCell(CGBCellPane* pane, int cell)
{
    if (!m_names || !m_header)
        return;
    // A current cell in the names or the header removes the highlights. For other panes, row 2 and
    // column 4 of the 0-based position highlight name row 3 and header column 5.
    const bool clears = pane->Kind() == PANE_KIND_NAME || pane->Kind() == PANE_KIND_ASSIGN;
    const CellPos pos = pane->Geometry().CellIndexToPos(cell);
    const bool none = clears || cell == 0;
    // The names slot can hold another kind of pane, whose highlight is then left alone.
    if (m_names->Kind() == PANE_KIND_NAME)
        m_names->SetHighlight(none ? 0 : pos.row + 1);
    m_header->SetHighlight(none ? 0 : pos.column + 1);
}

bool CGBSplit::ScrollToward(CGBCellPane* pane, const QRect& content, bool topLeft)
{
    // Content coordinates become viewport coordinates here. A call steps one bar only, horizontal
    // before vertical, even when the corner lies outside both ways.
    const QPoint point = (topLeft ? content.topLeft() : content.bottomRight()) - pane->ContentOffset();
    const QRect visible = pane->viewport()->rect();
    if (point.x() < visible.left())
        m_hbar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.x() > visible.right())
        m_hbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (point.y() < visible.top())
        m_vbar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() > visible.bottom() + 2 && pane->Kind() != PANE_KIND_ASSIGN)
        m_vbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else
        return false;
    return true;
}

void CGBSplit::ScrollHome(Qt::Orientation orientation)
{
    (orientation == Qt::Horizontal ? m_hbar : m_vbar)->setValue(0);
}

void CGBSplit::ScrollByWheel(int delta)
{
    // A notch of +120 gives -3 lines, which with rows of 20 pixels lowers the value by 60. Moving
    // the shared bar takes names and body along.
    const int lines = -delta * 3 / 120;
    const int rowHeight = m_body ? m_body->RowHeight() : GridStyle::RowHeight();
    const int page = m_vbar->pageStep();
    m_vbar->setValue(m_vbar->value() + std::clamp(lines * rowHeight, -page, page));
}

void CGBSplit::RouteCommand(int id)
{
    if (m_frame)
        m_frame->RouteCommand(id);
}

void CGBSplit::UndoLastChange()
{
    EndEdit();
    // Held by value, so its kind and cell can still be used after TakeBack() below.
    const std::optional<GridUndo::Place> place = m_lastChange.Shown();
    if (!place)
        return;
    CGBCellPane* pane = ShowPlace(*place);
    if (pane) {
        SetActivePane(pane);
        pane->setFocus();
    }
    // Asked before TakeBack(), while the calculation can still count as up to date; afterwards it
    // could not be told whether drop marks were on show.
    CGBSubject* calculated = CalculatedSubject(place->category);
    m_lastChange.TakeBack();
    if (pane)
        pane->ShowUndone(place->cell);
    // The cells were put back behind their setters: the grades and what the categories
    // keep of their cells are worked out afresh.
    if (m_doc)
        m_doc->SetModified(true, place->kind != PANE_KIND_NAME);
    // Taking back is the class's latest change, which a second Undo takes back in turn.
    m_lastChange.Written();
    // The drop marks shown came from a calculation that the change taken back made stale:
    // the subject is worked out again at once, telling nothing, so that they follow.
    if (calculated)
        GradeCalculator::CalculateAhead(
            *m_doc, *calculated, GradeCalculation::ProgramOptions(m_doc->Program()).excuseMissingAssignments);
    Repaint();
}

CGBSubject* CGBSplit::CalculatedSubject(CGBCategory* category) const
{
    CGBSubject* subject = category ? category->Subject() : nullptr;
    const GradeOptions options = GradeCalculation::ProgramOptions(m_doc->Program());
    return subject && GradeCalculator::UpToDate(*m_doc, *subject, options) ? subject : nullptr;
}

CGBCellPane* CGBSplit::ShowPlace(const GridUndo::Place& place)
{
    if (place.kind == PANE_KIND_NAME)
        return m_names && m_names->Kind() == PANE_KIND_NAME ? m_names : nullptr;
    // Run a second time after ShowCategoryOf, which may have changed the panes, so it reads the
    // members anew. Kind and category must both match, or a cell number would point into the wrong
    // grid.
    const auto shown = [&]() -> CGBCellPane* {
        CGBCellPane* pane = place.kind == PANE_KIND_ASSIGN ? m_header : m_body;
        return pane && pane->Kind() == place.kind && pane->Category() == place.category ? pane : nullptr;
    };
    if (CGBCellPane* pane = shown())
        return pane;
    if (m_frame && place.category)
        m_frame->ShowCategoryOf(*place.category);
    return shown();
}

void CGBSplit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize therefore also clears the block in front and scrolls back to the top left.
    RecalcLayout();
}

void CGBSplit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), GridStyle::ButtonFace());
    const int nameWidth = m_doc ? m_doc->m_view.nameColumnWidth : 125;
    const QColor frame = GridStyle::EdgeColours()[4];
    // These lines fall in the one-pixel gap that RecalcLayout leaves: with names of 125 the pane
    // ends at x 124, the line is at 125 and the body starts at 126.
    GridStyle::VLine(painter, nameWidth, 0, height() - kScrollBarExtent, frame);
    GridStyle::HLine(painter, 0, HeaderHeight(), width() - kScrollBarExtent, frame);
}

bool CGBSplit::OverColumnBar(QPoint point) const
{
    const int nameWidth = m_doc ? m_doc->m_view.nameColumnWidth : 125;
    // With a width of 125 the bar can be gripped from x 122 to 128, below the header only.
    return point.y() > HeaderHeight() && std::abs(point.x() - nameWidth) <= kBarGrip;
}

void CGBSplit::mousePressEvent(QMouseEvent* event)
{
    m_draggingColumn = event->button() == Qt::LeftButton && OverColumnBar(event->position().toPoint());
}

void CGBSplit::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    setCursor(m_draggingColumn || OverColumnBar(point) ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (!m_draggingColumn || !m_doc)
        return;
    // The upper limit is applied before the narrowing cast; the lower one is left to RecalcLayout,
    // which turns a drag to 40 into 75 at once.
    m_doc->m_view.nameColumnWidth = std::int16_t(std::min(point.x(), kMaxNameWidth));
    RecalcLayout();
}

void CGBSplit::mouseReleaseEvent(QMouseEvent*)
{
    m_draggingColumn = false;
}
