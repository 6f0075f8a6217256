#pragma once

#include <QString>

#include <cstdint>

// What identifies a class and how it is reached: its names, the limit of a student's
// name, the teacher's contact number and its place at the web portal.
struct ClassInfo {
    QString className;
    QString termName;
    QString sectionId;
    QString period;
    QString contactPhone;
    std::int16_t nameMaxChars = 35;
    QString webClassKey;
    QString webClassTitle; // the class's title at the web service; not stored
    std::uint8_t postedToPortal = 0;
};
