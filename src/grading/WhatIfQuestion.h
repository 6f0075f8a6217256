#pragma once

#include <QString>

struct AppState;
class CGBSubject;
class ClassRecords;

// A What If? question as the teacher types it: the point value of the next assignment,
// the overall percent wanted and, in a weighted subject, the category the assignment will
// belong to. Answering checks the inputs in the order the dialog asks for them and gives
// either the message that stops it or the sentence with the points needed.
struct WhatIfQuestion {
    QString pointsText;
    QString targetText;
    int category = 0; // 1-based category of a weighted subject; 0 none chosen

    struct Answer {
        QString refusal;  // the message shown instead of a result; empty when answered
        QString sentence; // "To achieve an average of ..."
        float needed = 0;
    };

    static const QString kNoPoints;
    static const QString kNoTarget;
    static const QString kNoCategory;

    // Answers for the class's current student in the subject; `weighted` says which dialog
    // asks (the weighted one needs a category); the program the class was made in gives the
    // missing-work switch and the prompt.
    Answer Calculate(ClassRecords& doc, CGBSubject& subject, AppState& program, bool weighted) const;
    // "To achieve an average of " + the target as typed + ", you must score " + the points
    // with one decimal + " points on the next assignment".
    static QString Sentence(const QString& targetText, float needed);
};
