#pragma once

#include "exchange/ImportRecords.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads an import file as a stream, one line at a time (ImportLines: CR LF, LF or CR ends a
// line), into its records, and refuses the whole file at the first fault with the message
// the teacher is shown: a quote still open at the end of the file or one that CsvReader
// finds malformed, more records or fields than a class can take, or a character
// that a class file cannot store. The text is decoded as ImportText says; a record whose
// fields are all blank is skipped.
class ImportReader
{
public:
    enum class Format {
        Lines, // one field per line: the line without its line end
        Csv,   // comma-separated, quoted fields (CsvReader)
        Tabs,  // tab-separated (TabReader)
    };

    // The records a file may hold: a class's students and a few heading lines.
    static const std::size_t kMaxRecords;
    // The fields a record may hold: a category's assignments and the field naming the student.
    static const qsizetype kMaxFields;

    struct File {
        ImportRecords records;
        QString error; // the message that refused the file; empty when it was read
    };

    // Reads the device from its start; it must be able to go back to its start.
    static File Read(QIODevice& device, Format format);
    static File Read(const QByteArray& bytes, Format format);
};
