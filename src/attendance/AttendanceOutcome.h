#pragma once

// How an attendance operation that may ask or refuse ended.
enum class AttendanceOutcome {
    Done,     // the class was changed
    Declined, // the teacher answered a question with No: nothing changed
    Stopped,  // refused with a message: nothing changed
};
