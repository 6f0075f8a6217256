/*
 * Keeps a classroom on the screen in step with its model: the seat windows are children of the
 * room widget, each bound to one seat of the model and placed from that seat's corner. A typical
 * operation ends any open score edit, changes the model and then refreshes. Operations that change
 * which seats exist, or their size, go through InitSeats, which discards the windows and makes new
 * ones. Commands picked in the pop-up menus leave as a signal for the class window, while printing
 * draws the same seats and titles through a scaled painter.
 */
#include "seating/ui/CGBClassroomPane.h"

#include "document/CGDoc.h"
#include "model/CGBCategory.h"
#include "model/CGBStudentRecord.h"
#include "model/CGBSubject.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"
#include "seating/SeatOrders.h"
#include "seating/SeatingReset.h"
#include "seating/ui/CGBSeatPane.h"
#include "seating/ui/CGBSeatTracker.h"
#include "resources/CommandIds.h"
#include "resources/CommandTable.h"
#include "shell/ClassWindow.h"
#include "shell/DialogRunner.h"
#include "shell/PrintFileTarget.h"
#include "shell/ProgramServices.h"
#include "widgets/PopupMenuItems.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace {

// The room's frame strips: x and y from the left and top margins (b, a), width and
// height from the client size (W, H), and the colour role.
struct FrameStrip {
    int x0, xb;     // x = x0 + xb * b + xw * W
    int xw;
    int y0, ya;     // y = y0 + ya * a + yh * H
    int yh;
    int w0, wb, ww; // width = w0 + wb * b + ww * W
    int h0, ha, hh; // height = h0 + ha * a + hh * H
    QPalette::ColorRole role;
};

// Second row with a client width W of 800 and margins b = 20, a = 15: x = -1 + 20 = 19, y = -1 +
// 15 = 14, width = 2 - 40 + 800 = 762, height = 1. That is a line just above the 760-pixel room,
// one pixel longer at either end.
constexpr FrameStrip kFrame[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, QPalette::Light},
    {-1, 1, 0, -1, 1, 0, 2, -2, 1, 1, 0, 0, QPalette::Dark},
    {0, 1, 0, 0, 1, 0, 0, -2, 1, 1, 0, 0, QPalette::Shadow},
    {-1, 1, 0, -1, 1, 0, 1, 0, 0, 2, -2, 1, QPalette::Dark},
    {0, 1, 0, 0, 1, 0, 1, 0, 0, 0, -2, 1, QPalette::Shadow},
    {1, 1, 0, 0, -1, 1, -1, -2, 1, 1, 0, 0, QPalette::Button},
    {0, 1, 0, 1, -1, 1, 2, -2, 1, 1, 0, 0, QPalette::Light},
    {0, -1, 1, 0, 1, 0, 1, 0, 0, -1, -2, 1, QPalette::Button},
    {1, -1, 1, 0, 1, 0, 1, 0, 0, 1, -2, 1, QPalette::Light},
};

} // namespace

const QString CGBClassroomPane::kNoScoresOnSmallSeats = QStringLiteral("Scores cannot be displayed in small seats.");

CGBClassroomPane::CGBClassroomPane(CGDoc& doc, const ClassroomLook& look, SeatRandom& random,
    ClassWindow* frame, std::optional<ClassroomScreen> screen, QWidget* parent)
    : QScrollArea(parent)
    , m_doc(doc)
    , m_look(look)
    , m_random(random)
    , m_frame(frame)
    , m_room(new QWidget)
{
    m_model = std::make_unique<ClassroomModel>(doc, screen ? *screen : ScreenOf(*this, look.font));
    // The room is a plain QWidget without a paint handler of its own, so eventFilter catches its
    // paint events and draws it from here.
    m_room->installEventFilter(this);
    m_room->setFont(look.font);
    setWidget(m_room);
    // The room keeps the fixed size InitSeats gives it; a smaller view scrolls over it.
    setWidgetResizable(false);
    InitSeats();
    // Handles, State and Run all answer from this table, so its single row makes Print the one
    // command the chart takes itself.
    m_commands.SetRows({{.id = ID_FILE_PRINT, .run = [this] { PrintWithDialog(); }}});
}

// An open edit must end here, while the model still exists: the members go after this body, and
// the seat windows only later, with the base class.
CGBClassroomPane::~CGBClassroomPane()
{
    EndCurrentEdit();
}

ClassroomScreen CGBClassroomPane::ScreenOf(const QWidget& widget, const QFont& font)
{
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
    // Height in pixels, negated: 12 points at 96 dpi give -16. A font set in pixels reports no
    // point size, so its pixels are first turned into points, 16 pixels at 96 dpi becoming 12.
    const int fontHeight = -qRound(points * dpi / 72.0);
    const int textHeight = QFontMetrics(font).height();
    // The area of a window, laid out: the room fills what the teacher sees of it.
    if (widget.window() != &widget && !widget.size().isEmpty())
        return {widget.width(), widget.height(), fontHeight, textHeight};
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    return {size.width(), size.height() - 130, fontHeight, textHeight};
}

CGBSeatPane* CGBClassroomPane::PaneOf(const ClassroomSeat* seat) const
{
    // Matches by address, not by content, so the seat must be the model's own object. A null seat
    // matches no window and gives null, which callers rely on when no seat is current.
    for (CGBSeatPane* pane : m_seatPanes) {
        if (&pane->Seat() == seat)
            return pane;
    }
    return nullptr;
}

CGBSeatPane* CGBClassroomPane::CurrentSeatPane() const
{
    return PaneOf(m_model->CurrentSeat());
}

// ---- seating operations

void CGBClassroomPane::InitSeats()
{
    EndCurrentEdit();
    // The tracker and the seat windows refer to seats of the model, so they go before the model
    // builds its seats anew. New windows can only be made after that, when both the seats and the
    // seat size are known.
    m_tracker.reset();
    for (CGBSeatPane* pane : m_seatPanes)
        delete pane;
    m_seatPanes.clear();
    m_model->InitSeats(m_doc.SubjectInFront());
    const ClassroomScreen& screen = m_model->Geometry().Screen();
    m_room->setFixedSize(screen.width, screen.height);
    MakeSeatPanes();
    m_model->EnsureLayout();
    SyncSeats();
}

void CGBClassroomPane::MakeSeatPanes()
{
    for (const auto& seat : m_model->Seats()) {
        auto* pane = new CGBSeatPane(*this, *seat, m_room);
        pane->resize(m_model->Geometry().SeatSize());
        // Qt leaves a child hidden when it is created after its parent was shown, as happens on a
        // rebuild, so it is shown explicitly.
        pane->show();
        m_seatPanes.push_back(pane);
    }
}

bool CGBClassroomPane::ResetSeats(int rows, int columns)
{
    EndCurrentEdit();
    // On false the class is unchanged, so the present seat windows still fit and stay.
    if (!SeatingReset::ResetSeats(m_doc, rows, columns))
        return false;
    InitSeats();
    return true;
}

void CGBClassroomPane::Alphabetize()
{
    EndCurrentEdit();
    SeatOrders(*m_model, m_random).Alphabetize();
    Refresh();
}

void CGBClassroomPane::Randomize()
{
    EndCurrentEdit();
    SeatOrders(*m_model, m_random).Randomize();
    Refresh();
}

void CGBClassroomPane::GroupByAbility(const std::function<int()>& askGroupSize)
{
    EndCurrentEdit();
    SeatOrders(*m_model, m_random).GroupByAbility(m_doc.SubjectInFront(), askGroupSize);
    Refresh();
}

void CGBClassroomPane::ToggleHideScores()
{
    EndCurrentEdit();
    // The switch is the window's own (its start comes from the profile): the class keeps
    // nothing of it.
    m_model->ToggleHideScores();
    Refresh();
}

void CGBClassroomPane::ToggleSmallSeats()
{
    m_doc.m_view.smallSeats = m_doc.m_view.smallSeats ? 0 : 1;
    // A refresh would only move the windows; their size is set when they are made, so the new seat
    // size needs a rebuild.
    InitSeats();
    m_doc.SetModified(true, false);
}

void CGBClassroomPane::ToggleGrid()
{
    m_model->SetGrid(!m_model->GridOn());
    // The grid switch is stored with the seats as the chart shows them.
    m_model->Commit();
}

void CGBClassroomPane::AddArrangement(const QString& name)
{
    m_model->AddArrangement(name);
}

void CGBClassroomPane::DeleteArrangement()
{
    EndCurrentEdit();
    m_model->DeleteArrangement();
    Refresh();
}

void CGBClassroomPane::SelectArrangement(int index)
{
    EndCurrentEdit();
    m_model->SelectArrangement(index);
    Refresh();
}

void CGBClassroomPane::ShowAssignment(int category, int column)
{
    EndCurrentEdit();
    m_model->ShowAssignment(m_doc.SubjectInFront(), category, column);
    Refresh();
    // Opened after the refresh, so the editor appears on a seat already in its place. Without a
    // current seat none opens.
    if (CGBSeatPane* current = CurrentSeatPane())
        current->BeginScoreEdit();
}

void CGBClassroomPane::DisplayAssignment(int category, const AssignmentChooser& choose,
    const AssignmentDescriber& describe)
{
    CGBSubject* subject = m_doc.SubjectInFront();
    if (!subject || category < 0 || std::size_t(category) >= subject->m_categories.size())
        return;
    // Tested before anything is changed, so a refusal leaves hidden scores hidden.
    if (m_doc.m_view.smallSeats) {
        if (Prompt* prompt = AppState::Global().prompt)
            prompt->Inform(ProgramName::kTitle, kNoScoresOnSmallSeats, Prompt::Icon::Warning);
        return;
    }
    // Happens before the choice is made, so the scores stay visible even if the teacher then
    // cancels.
    if (m_model->HideScores())
        ToggleHideScores();
    if (category == 0) {
        ShowSeatSummaries();
        return;
    }
    CGBCategory& shown = *subject->m_categories[std::size_t(category)];
    const auto chosen = choose(SeatAssignmentChoice::Entries(shown));
    if (!chosen)
        return;
    int column = chosen->column;
    if (chosen->newAssignment) {
        const std::optional<AssignmentInfo> assignment = describe(SeatAssignmentChoice::NewAssignmentInfo(shown));
        if (!assignment)
            return;
        // The column is added only once the description is confirmed; either cancel above returns
        // with the category untouched.
        column = SeatAssignmentChoice::PrepareNewColumn(shown);
        SeatAssignmentChoice::FillColumn(shown, column, *assignment);
    }
    ShowAssignment(category, column);
}

void CGBClassroomPane::ShowSeatSummaries()
{
    EndCurrentEdit();
    m_model->ShowSeatSummaries(m_doc.SubjectInFront());
    Refresh();
}

void CGBClassroomPane::RefreshSeatNames()
{
    EndCurrentEdit();
    m_model->RefreshSeatNames(m_doc.SubjectInFront());
    Refresh();
}

void CGBClassroomPane::FollowRoster()
{
    std::vector<const CGBStudentRecord*> seated;
    for (const auto& seat : m_model->Seats())
        seated.push_back(seat->student);
    std::vector<const CGBStudentRecord*> students;
    for (const auto& student : m_doc.m_students)
        students.push_back(student.get());
    // Sorting makes this a comparison of who is seated, not of where: a roster reordered from A, B
    // to B, A only refreshes the names, while an added or removed student, or an empty seat, leads
    // to a rebuild. Only addresses are compared, so the records are not read here.
    std::sort(seated.begin(), seated.end());
    std::sort(students.begin(), students.end());
    if (seated != students)
        InitSeats();
    else
        RefreshSeatNames();
}

// ---- used by the seats

void CGBClassroomPane::EndCurrentEdit()
{
    for (CGBSeatPane* pane : m_seatPanes) {
        if (pane->IsEditing())
            pane->EndScoreEdit();
    }
}

void CGBClassroomPane::Refresh()
{
    SyncSeats();
    // The title lines belong to the room, not to a seat window, so the room is repainted too.
    m_room->update();
}

void CGBClassroomPane::SyncSeats()
{
    for (CGBSeatPane* pane : m_seatPanes) {
        pane->move(pane->Seat().corner);
        pane->update();
    }
}

void CGBClassroomPane::MoveCursor(void (ClassroomModel::*movement)(bool))
{
    // The edit ends while its seat is still the current one; the movement then changes the current
    // seat in the model, and the lookup below finds the new seat's window.
    EndCurrentEdit();
    (m_model.get()->*movement)(true);
    SyncSeats();
    if (CGBSeatPane* current = CurrentSeatPane()) {
        current->setFocus(Qt::OtherFocusReason);
        current->BeginScoreEdit();
    }
}

void CGBClassroomPane::ClickSeat(CGBSeatPane& pane)
{
    ClassroomSeat& seat = pane.Seat();
    // A click on the seat that is already current does not end its edit.
    if (m_model->CurrentSeat() != &seat)
        EndCurrentEdit();
    m_model->SelectSeatByNumber(seat.seatNumber, true);
    SyncSeats();
    pane.setFocus(Qt::MouseFocusReason);
    pane.BeginScoreEdit();
}

void CGBClassroomPane::BeginDrag(CGBSeatPane& pane, QPoint roomPoint)
{
    EndCurrentEdit();
    m_tracker = std::make_unique<CGBSeatTracker>(*this, pane.Seat(), roomPoint);
}

void CGBClassroomPane::DragTo(QPoint roomPoint)
{
    if (m_tracker)
        m_tracker->MoveTo(roomPoint);
}

void CGBClassroomPane::EndDrag(QPoint roomPoint)
{
    if (!m_tracker)
        return;
    // Taken out of the member first, so no drag is in progress any more while Finish runs, and a
    // further DragTo or EndDrag does nothing. The tracker itself lives until the refresh is done.
    const auto tracker = std::move(m_tracker);
    tracker->Finish(roomPoint);
    Refresh();
}

void CGBClassroomPane::ShowMenu(QPoint globalPoint, CGBSeatPane* seat)
{
    QMenu menu(this);
    if (seat) {
        const bool seated = seat->Seat().student != nullptr;
        PopupMenuItems::AddCommands(menu, MENU_STUDENT_POPUP, [seated](int) { return seated; });
    }
    PopupMenuItems::AddClassroom(menu);
    PopupMenuItems::AddCategories(menu, m_doc.SubjectInFront());
    const std::optional<int> id = PopupMenuItems::Exec(menu, globalPoint);
    // Student information for a seat needs that student made current first, so it takes the way
    // through EditStudent; other commands go straight out. A dismissed menu has no id and sends
    // nothing.
    if (id == ID_STUDENT_INFO && seat)
        EditStudent(*seat);
    else if (id)
        Q_EMIT CommandChosen(*id);
}

void CGBClassroomPane::EditStudent(CGBSeatPane& pane)
{
    const CGBStudentRecord* student = pane.Seat().student;
    const auto& students = m_doc.m_students;
    // The class keeps its current student as an index, so the record is looked up in the list: the
    // third student gives 2. An empty seat matches nobody and ends the method.
    const auto found = std::find_if(students.begin(), students.end(),
        [student](const auto& listed) { return student && listed == student; });
    if (found == students.end())
        return;
    EndCurrentEdit();
    m_doc.m_currentStudent = std::int16_t(found - students.begin());
    Q_EMIT CommandChosen(ID_STUDENT_INFO);
    // Runs once the signal's direct receivers have returned, so names edited there reach the
    // seats. The seat window passed in is not used after the signal, as a receiver may have
    // rebuilt the seats.
    RefreshSeatNames();
}

void CGBClassroomPane::contextMenuEvent(QContextMenuEvent* event)
{
    ShowMenu(PopupMenuItems::MenuPoint(*viewport(), *event), nullptr);
    event->accept();
}

void CGBClassroomPane::hideEvent(QHideEvent* event)
{
    EndCurrentEdit();
    QScrollArea::hideEvent(event);
}

// ---- painting and printing

bool CGBClassroomPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_room && event->type() == QEvent::Paint) {
        QPainter painter(m_room);
        PaintRoom(painter, true);
        // Returning true ends the paint event here. Other events go on to QScrollArea, which
        // follows its widget's resizing through the same filter.
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void CGBClassroomPane::PaintRoom(QPainter& painter, bool screen) const
{
    const QRect room = m_model->Geometry().RoomRect();
    if (screen)
        painter.fillRect(m_room->rect(), m_look.classroom);
    painter.setFont(m_look.font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(m_look.font);
    const int h = metrics.height();
    const QString lines[] = {m_doc.m_info.className, m_model->Title(), m_model->Subtitle()};
    // drawText takes the baseline. With the room's top at 20, a line height of 15 and an ascent of
    // 12, the baselines are 47, 62 and 77, leaving one blank line above the class name.
    for (int i = 0; i < 3; ++i)
        painter.drawText(room.left() + 5, room.top() + (i + 1) * h + metrics.ascent(), lines[i]);
    if (screen)
        DrawRoomFrame(painter);
}

void CGBClassroomPane::DrawRoomFrame(QPainter& painter) const
{
    const int width = m_room->width();
    const int height = m_room->height();
    const QRect room = m_model->Geometry().RoomRect();
    // The margins are half of what the room leaves free, which takes the room to be centred in the
    // widget.
    const int a = (height - room.height()) / 2;
    const int b = (width - room.width()) / 2;
    const QColor face = palette().color(QPalette::Button);
    // A QRect made from two points includes both corners, hence the -1 terms: this strip is
    // exactly b pixels wide.
    painter.fillRect(QRect(QPoint(width - b, a), QPoint(width - 1, height - a - 1)), face);
    painter.fillRect(QRect(QPoint(0, a), QPoint(b - 1, height - a - 1)), face);
    painter.fillRect(QRect(0, 0, width, a), face);
    painter.fillRect(QRect(0, height - a, width, a), face);
    for (const FrameStrip& s : kFrame) {
        const QRect strip(s.x0 + s.xb * b + s.xw * width, s.y0 + s.ya * a + s.yh * height,
            s.w0 + s.wb * b + s.ww * width, s.h0 + s.ha * a + s.hh * height);
        painter.fillRect(strip, palette().color(s.role));
    }
}

void CGBClassroomPane::PrintWithDialog()
{
    if (!m_frame)
        return;
    // The window's printer keeps the teacher's settings; landscape lasts one print run.
    QPrinter& printer = m_frame->Printer();
    ProgramServices* program = m_frame->Program();
    if (program)
        program->OfferLandscapePrinting();
    // The chart is one page, so the dialog opens with that range.
    printer.setFromTo(1, 1);
    QPrintDialog dialog(&printer, this);
    if (DialogRunner::Exec(dialog) == QDialog::Accepted)
        Print(printer);
    // Reached after Cancel as well, so the orientation is reset whatever the teacher chose.
    if (program)
        program->ResetPrintOrientation();
}

void CGBClassroomPane::Print(QPrinter& printer)
{
    EndCurrentEdit();
    PrintFileTarget file(printer);
    QPainter painter;
    if (!file.Ready() || !painter.begin(&file.Printer())) {
        // Reports the failure to the target before leaving; nothing has been drawn yet.
        file.Commit(false);
        return;
    }
    // Screen pixels become printer pixels at 1.25 times their size.
    const qreal screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // With a 96 dpi screen and a 600 dpi printer the scale is 600 / 76.8 = 7.8125, so 96 screen
    // pixels, one inch, print as 750 dots, or 1.25 inches.
    const qreal scale = file.Printer().logicalDpiX() / (0.8 * screenDpi);
    painter.scale(scale, scale);
    int shift = INT_MAX;
    // Halves the space left of the leftmost seat: with corners at 80 and 200 the shift is 40, and
    // the seats print from 40 and 160. A room without seats keeps INT_MAX, which becomes 0.
    for (const auto& seat : m_model->Seats())
        shift = std::min(shift, seat->corner.x() / 2);
    if (shift == INT_MAX)
        shift = 0;
    for (CGBSeatPane* pane : m_seatPanes)
        pane->PrintSeat(painter, m_model->SeatRect(pane->Seat()).translated(-shift, 0));
    PaintRoom(painter, false);
    // end() flushes the page before the commit, and its result decides whether the output counts
    // as complete.
    file.Commit(painter.end());
}
