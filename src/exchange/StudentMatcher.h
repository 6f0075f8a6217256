#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

struct ExportClass;
class ImportPrompt;

// Finds the students that a line of a score file names. The naming text must be the whole
// of a student's ID number, name ("Last, First"), name as the handheld files write it
// ("Last | First") or handheld name with the ID ("Last | First | ID"), letter case and
// blanks at either end aside; an empty text or ID never matches, and one text never
// matches by a part of it.
class StudentMatcher
{
public:
    // The lines that name exactly one student, by row (a later line for the same student
    // replaces an earlier one), and the lines that name none or several.
    struct Matches {
        std::map<int, std::size_t> lineOfRow;
        QStringList unmatched;
        QStringList several;
    };

    explicit StudentMatcher(const ExportClass& cls);

    QList<int> Rows(const QString& text) const;
    // Matches the naming text of each line; `lines` gives the text shown for a line.
    Matches Match(const QStringList& keys, const QStringList& lines) const;

    // True when every line named one student, or when the teacher, shown the others,
    // agrees to import the rest.
    static bool ConfirmUnplaced(const ImportPrompt& prompt, const Matches& matches);

private:
    static QString Key(const QString& text) { return text.trimmed().toLower(); }
    void Add(const QString& text, int row);

    QHash<QString, QList<int>> m_rows;
};
