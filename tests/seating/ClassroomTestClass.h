#pragma once

#include "document/CGDoc.h"
#include "model/CGBStudentRecord.h"
#include "seating/ClassroomModel.h"
#include "seating/SeatingReset.h"
#include "support/ClassBuilder.h"
#include "support/TestEnvironment.h"

#include <memory>

// A class of `students` reset to rows x columns and its classroom on a small screen: the
// room is 580 x 325 pixels at (10, 10), a grid cell 88 x 72, so the room holds C = 6 by
// R = 4 grid positions (P = 24) and a full grid of 4 x 6 seats numbers its seats 1 .. 24.
// The places the chart laid out are stored with the class, as the teacher's first change to
// the seats stores them.
struct ClassroomTestClass {
    static constexpr ClassroomScreen kScreen{600, 345, -16, 16};

    explicit ClassroomTestClass(int students, int rows = 4, int columns = 6)
        : doc(ClassBuilder().Students(students).Build())
    {
        SeatingReset::ResetSeats(*doc, rows, columns);
        Open();
        classroom->SaveArrangement();
    }

    void Open(const ClassroomScreen& screen = kScreen)
    {
        classroom = std::make_unique<ClassroomModel>(*doc, screen);
        classroom->InitSeats(doc->SubjectInFront());
    }

    TestEnvironment env;
    std::unique_ptr<CGDoc> doc;
    std::unique_ptr<ClassroomModel> classroom;
};
