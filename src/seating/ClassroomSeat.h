#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

class CGBCellRecord;
class CGBStudentRecord;

// One seat of the classroom: the student on it, its numbers, its place in the view and the
// texts it shows. The classroom model owns the seats; a seat window draws one.
struct ClassroomSeat {
    CGBStudentRecord* student = nullptr; // null for an empty seat
    CGBCellRecord* cell = nullptr;       // score cell of the assignment shown; null for the summary
    QString firstName;
    QString lastName;
    QString scoreText; // the score, or the summary's result
    QString gradeText; // the summary's letter grade
    std::uint16_t sortKey = 0;       // scratch key of the seat orders
    std::uint16_t seatNumber = 0;    // grid-position number, 1 = bottom left
    std::uint16_t studentNumber = 0; // the student's 1-based place in the class list
    std::uint16_t seatIndex = 0;     // creation order, 0-based
    QPoint corner;                   // top-left corner in the view
    bool highlighted = false;

    // Seats the student (null keeps the present one) and splits the name: "Last, First",
    // else "First Last" at the first blank, else the first 15 characters as the last name.
    // False when no student is seated or the name is empty.
    bool SetStudent(CGBStudentRecord* newStudent);
};
