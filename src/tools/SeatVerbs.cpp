// The verb that runs the seating chart's operations: Reset Seats, the three seat orders,
// and the seats as JSON.

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/Clock.h"
#include "seating/ClassroomModel.h"
#include "seating/SeatOrders.h"
#include "seating/SeatRandom.h"
#include "seating/SeatingReset.h"
#include "tools/ToolOutput.h"
#include "tools/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

// The screen the class was last laid out on, so that its stored places are kept; a class
// never laid out gets the tool's standard screen.
ClassroomScreen ScreenOf(const CGDoc& doc)
{
    // A stored font height is negative when set, so zero or more counts as never laid out, as does
    // a missing width or height. The screen takes that height both as stored and as a positive
    // size: -12 gives -12 and 12.
    if (doc.m_view.seatScreenWidth <= 0 || doc.m_view.seatScreenHeight <= 0 || doc.m_view.seatFontHeight >= 0)
        return {};
    return {doc.m_view.seatScreenWidth, doc.m_view.seatScreenHeight, doc.m_view.seatFontHeight, -doc.m_view.seatFontHeight};
}

int Reset(ToolRun& run, CGDoc& doc)
{
    // Neither number has a default, so both options are required. Testing columns alone is enough,
    // because it is left empty when rows fails.
    const auto rows = run.Number(QStringLiteral("rows"), {1, 8});
    const auto columns = rows ? run.Number(QStringLiteral("columns"), {1, 8}) : std::nullopt;
    if (!columns)
        return ToolRun::UsageError;
    // The reset comes before the model is built, so that the model lays the students out in the
    // new room. Saving is the last step, and a refused reset writes no file.
    if (!SeatingReset::ResetSeats(doc, *rows, *columns))
        return run.Stop();
    ClassroomModel(doc, ScreenOf(doc)).InitSeats(doc.SubjectInFront());
    return run.Save(doc, run.Positional()[2]);
}

int Order(ToolRun& run, CGDoc& doc)
{
    // The arguments are the action, IN, OUT and the name of the order, at indexes 0 to 3.
    if (run.Positional().size() != 4)
        return run.Usage();
    const QString order = run.Positional()[3];
    // Without a seed the time is the seed.
    const int now = int(AppState::Global().clock->Now() & INT_MAX);
    // The mask on the time keeps its low 31 bits, so the default lies in the same range, 0 to
    // INT_MAX, as a seed that is given. The seed is read for each order, so a malformed --seed
    // stops even the alphabetical one.
    const std::optional<int> seed = run.Number(QStringLiteral("seed"), {0, INT_MAX}, now);
    if (!seed)
        return ToolRun::UsageError;
    ClassroomModel classroom(doc, ScreenOf(doc));
    classroom.InitSeats(doc.SubjectInFront());
    SeatRandom random{std::uint32_t(*seed)};
    SeatOrders orders(classroom, random);
    if (order == QLatin1String("alphabetical")) {
        orders.Alphabetize();
    } else if (order == QLatin1String("random")) {
        orders.Randomize();
    } else if (order == QLatin1String("groups")) {
        // The range is wider than the 2 to 6 that grouping accepts, so that a size such as 7 gets
        // the program's own message and exit code from GroupByAbility, not a usage error.
        const auto size = run.Number(QStringLiteral("size"), {1, 1000});
        if (!size)
            return ToolRun::UsageError;
        if (!orders.GroupByAbility(doc.SubjectInFront(), [&] { return *size; }))
            return run.Stop();
    } else {
        // An unknown order is noticed only here, after the class was opened and laid out, but
        // before anything is saved.
        return run.Usage();
    }
    return run.Save(doc, run.Positional()[2]);
}

int Show(ToolRun& run, CGDoc& doc)
{
    if (run.Positional().size() != 2)
        return run.Usage();
    // The default 0 lies outside the allowed range and so can only mean that no group size was
    // given.
    const auto size = run.Number(QStringLiteral("group-size"), {1, 1000}, 0);
    if (!size)
        return ToolRun::UsageError;
    const int groupSize = *size;
    ClassroomModel classroom(doc, ScreenOf(doc));
    classroom.InitSeats(doc.SubjectInFront());
    // At least 1, because the row of each seat is found by dividing by it.
    const int columns = std::max(classroom.Geometry().GridColumns(), 1);
    const int seatCount = int(classroom.Seats().size());
    // Rounds down to whole groups. With 23 seats and groups of 4 this is 20, so seat 20 falls in
    // group (20 - 1) / 4 + 1 = 5, and seats 21 to 23 get group 0.
    const int grouped = groupSize > 0 ? seatCount / groupSize * groupSize : 0;
    QJsonArray seats;
    for (const auto& seat : classroom.Seats()) {
        // Numbers count from 1 along the front row: with 5 grid columns, seat 7 is in row (7 - 1)
        // / 5 + 1 = 2. A number of 0 or less gives row 0 and group 0.
        const int number = seat->seatNumber;
        seats.append(QJsonObject{
            {QStringLiteral("student"), seat->student ? seat->student->NameUnmarked() : QString()},
            {QStringLiteral("studentNumber"), seat->studentNumber},
            {QStringLiteral("seatNumber"), number},
            {QStringLiteral("row"), number > 0 ? (number - 1) / columns + 1 : 0},
            {QStringLiteral("x"), seat->corner.x()},
            {QStringLiteral("y"), seat->corner.y()},
            {QStringLiteral("group"), number > 0 && number <= grouped ? (number - 1) / groupSize + 1 : 0},
        });
    }
    // "columns" is the geometry's Columns(), while the rows of the seats were worked out from
    // GridColumns(). QJsonObject sorts its keys, so the printed order is not the order written
    // here.
    const QJsonObject json{{QStringLiteral("rows"), classroom.Geometry().Rows()},
        {QStringLiteral("columns"), classroom.Geometry().Columns()}, {QStringLiteral("grid"), classroom.GridOn()},
        {QStringLiteral("arrangements"), int(doc.m_seatArrangements.size())}, {QStringLiteral("seats"), seats}};
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Indented);
    ToolOutput::Out(bytes);
    return ToolRun::Done;
}

int Seats(ToolRun& run)
{
    // One parse serves the three actions, so the list joins the options of all of them. At least
    // the action and IN must be present before the indexes below are read.
    if (!run.Parse({QStringLiteral("rows"), QStringLiteral("columns"), QStringLiteral("seed"), QStringLiteral("size"),
            QStringLiteral("group-size")})
        || run.Positional().size() < 2)
        return run.Usage();
    const QString action = run.Positional()[0];
    using Action = int (*)(ToolRun&, CGDoc&);
    // The three actions share one signature, and an unknown word gives null, which is caught
    // before the class file is opened.
    Action act = action == QLatin1String("reset") ? &Reset
        : action == QLatin1String("order")        ? &Order
        : action == QLatin1String("show")         ? &Show
                                                  : nullptr;
    // Reset has its argument count checked here; Order and Show check their own. A new action that
    // reads index 2 or beyond needs such a check as well.
    if (!act || (act == &Reset && run.Positional().size() != 3))
        return run.Usage();
    auto doc = run.Open(run.Positional()[1]);
    if (!doc)
        return ToolRun::Failed;
    return act(run, *doc);
}

const ToolVerbRegistration seats({QStringLiteral("seats"),
    QStringLiteral("reset IN OUT --rows R --columns C | order IN OUT alphabetical|random [--seed S]|groups --size G"
                   " | show IN [--group-size G]"),
    QStringLiteral(
        "The seating chart of the class file IN.\n"
        "  reset IN OUT --rows R --columns C\n"
        "      Reset Seats: a room of R rows (front to back) by C columns, 1 to 8 each; the students sit in\n"
        "      list order on the grid, seat 1 at the front left, and the saved arrangements are deleted.\n"
        "      A room with fewer seats than students stops at the program's message (exit 3).\n"
        "  order IN OUT alphabetical | random [--seed S] | groups --size G\n"
        "      Reseats the class in name order, in a random order (the same seed gives the same order;\n"
        "      without one the time is the seed), or in mixed-ability groups of G students, one from each\n"
        "      band of the ranking by overall average, laid out as blocks of desks. The new places become the\n"
        "      class's current arrangement. Grouping without averages, with a size other than 2 to 6, or with\n"
        "      groups that do not fit the room stops at the program's message (exit 3).\n"
        "  show IN [--group-size G]\n"
        "      Prints the seats as JSON: per seat the student, the student's number in the class list, the\n"
        "      seat number (1 = front left, along the front row first), the row from the front, the corner x\n"
        "      and y in pixels of the classroom, and, with --group-size, the group of the seat as the groups\n"
        "      order numbers them (0 for a student left over).\n"
        "Places are worked out on the screen the class was last laid out on (1024 x 768 if never)."),
    &Seats});

} // namespace
