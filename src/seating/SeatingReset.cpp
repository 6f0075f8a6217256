/*
 * Starts the class's seating afresh as a grid of the given rows and columns. The size is checked
 * before anything is written, so a refused arrangement leaves the document as it was. After that
 * the students are numbered again, the stored arrangements and positions are dropped, and the
 * document is marked modified last.
 */
#include "seating/SeatingReset.h"

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "platform/AppState.h"
#include "platform/ProgramName.h"
#include "platform/Prompt.h"

QString SeatingReset::TooFewSeatsText(int seats, int students)
{
    // The first arg call fills %1 and the second %2, so their order has to match the text.
    return QStringLiteral("The seating arrangement you have entered has %1 seats. Your class has %2 students.\n\n"
                          "Please create a large enough arrangement to accomodate all your students.")
        .arg(seats)
        .arg(students);
}

bool SeatingReset::ResetSeats(CGDoc& doc, int rows, int columns)
{
    const int seats = rows * columns;
    const int students = int(doc.m_students.size());
    // Five rows of 6 make 30 seats, which is refused for 32 students; exactly 30 students are
    // accepted.
    if (seats < students) {
        if (Prompt* prompt = doc.Program().prompt)
            prompt->Inform(ProgramName::kTitle, TooFewSeatsText(seats, students), Prompt::Icon::Warning);
        return false;
    }
    // Seats count from 1 in class list order, so the first student gets seat 1.
    for (int i = 0; i < students; ++i)
        doc.m_students[std::size_t(i)]->SetSeat(std::int16_t(i + 1));
    doc.m_view.smallSeats = 0;
    while (!doc.m_seatArrangements.empty())
        doc.m_seatArrangements.pop_back();
    CGBSeatArrangement& current = doc.m_seating;
    current.m_rows = std::uint16_t(rows);
    current.m_columns = std::uint16_t(columns);
    current.m_gridOn = 1;
    while (!current.m_positions.empty())
        current.m_positions.pop_back();
    doc.m_rebuildPanes = 1;
    doc.SetModified(true, true);
    return true;
}
