#pragma once

#include <QString>

// Writes the HTML page of a report in memory: the page start and end, a style block, line
// breaks, text lines and tables, in the program's own tag vocabulary. It keeps two texts:
// everything written (what Save puts on disk, each "\n" as carriage return + line feed)
// and the copy of what was written since the page began (GetHtml; the e-mail and web
// uploads send it).
//
// Texts handed to WriteLines and WriteCell are the teacher's (names, comments,
// descriptions): their & < > " ' are written as entities and every character outside
// ASCII as a numeric character reference, so a page is plain ASCII and reads the same in
// every browser. WriteRaw writes markup as it stands.
//
// A writer holds one page: make a new one for each page saved.
class CGBHTMLFile
{
public:
    // Alignment codes of styles, tables, rows and cells.
    enum Align { AlignNone = 0, AlignLeft = 1, AlignRight = 2, AlignCenter = 3 };
    enum Style { StyleNormal = 0, StyleBold = 1, StyleItalics = 2, StyleUnderline = 3 };
    enum Face { FaceArial = 0, FaceTimes = 1 };

    // "<HTML><BODY>\n"; the copy restarts with it.
    void BeginPage();
    // "\n</BODY></HTML>".
    void EndPage();
    // Opens a style block: alignment tag, style tag and font tag with the face list and size.
    void BeginStyle(int align, int style, int face, int size);
    // Closes the alignment and style tags of the block, then the font tag.
    void EndStyle();
    void WriteLineBreak();
    // The text as lines of about 100 characters, each followed by "<BR>\n": a line ends just
    // before the first blank that stands 100 or more characters after its start, or after
    // 100 characters when no blank follows.
    void WriteLines(const QString& text);
    void BeginTable(int width, int align, int border, int pad);
    void EndTable();
    void BeginRow(int align);
    void EndRow();
    // One cell; its font tag stays open, as the pages have always had it. The flag has no
    // effect.
    void WriteCell(const QString& text, int align, int flag, int size);
    // The same cell with its text underlined.
    void WriteUnderlinedCell(const QString& text, int align, int size);
    // Markup written unchanged, to the page but not to the copy.
    void WriteRaw(const QString& text);
    // Markup written unchanged, to the page and to the copy.
    void WriteMarkup(const QString& text);

    // The copy of everything written since BeginPage.
    const QString& GetHtml() const { return m_contents; }
    // Everything written, as text with "\n" line ends.
    const QString& Written() const { return m_written; }
    // The bytes of the file: ASCII, each "\n" as carriage return + line feed.
    QByteArray FileBytes() const;
    // Writes the file atomically: a file that cannot be written completely is not left
    // behind, and an existing file keeps its old content. False, with the reason, on failure.
    bool Save(const QString& path, QString* error = nullptr) const;

    // A plain-text message as a page: each carriage return becomes "<P>" (line feeds stay),
    // the text escaped like the teacher's texts.
    static QString TextToHtml(const QString& text);
    // The teacher's text with & < > " ' as entities and non-ASCII characters as "&#N;".
    static QString Escape(const QString& text);

private:
    void Write(const QString& text);
    void WriteCellMarkup(const QString& markup, int align, int size);

    int m_align = 0;
    int m_style = 0;
    int m_face = 0;
    QString m_contents;
    QString m_written;
};
