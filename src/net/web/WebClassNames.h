#pragma once

#include <QStringList>

class CGBSubject;
class CGDoc;

// The names the web commands list for the teacher to choose from.
namespace WebClassNames {

// The class's subjects in order; an empty text where a subject is missing.
QStringList Subjects(const CGDoc& doc);
// The subject's categories 1 to the last (the summary is not one of them).
QStringList Categories(const CGBSubject& subject);

} // namespace WebClassNames
