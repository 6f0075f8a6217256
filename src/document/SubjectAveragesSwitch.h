#pragma once

class CGDoc;

// Display Subject Averages on Reports: whether the reports of a standards-based class
// add each subject's average. The choice is kept with the class.
class SubjectAveragesSwitch
{
public:
    static bool Shown(const CGDoc& doc);
    static void Toggle(CGDoc& doc);
};
