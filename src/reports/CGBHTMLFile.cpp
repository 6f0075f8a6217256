/*
 * Builds HTML text in memory and saves it as a file. Write feeds two buffers: m_written gathers
 * everything and becomes the file, while m_contents starts again at each BeginPage and so holds
 * the latest page. Callers bracket their output with BeginPage and EndPage, and within that with
 * style, table and row pairs; the class does not check the pairing. Plain text goes through Escape
 * on its way in, whereas WriteRaw and WriteMarkup take text as it is.
 */
#include "reports/CGBHTMLFile.h"

#include "platform/AtomicFile.h"

#include <algorithm>

namespace {

// Counted in characters of the source text, before escaping lengthens it.
constexpr qsizetype kLineLength = 100;

QString AlignWord(int align)
{
    switch (align) {
    case CGBHTMLFile::AlignLeft:
        return QStringLiteral("LEFT");
    case CGBHTMLFile::AlignRight:
        return QStringLiteral("RIGHT");
    case CGBHTMLFile::AlignCenter:
        return QStringLiteral("CENTER");
    default:
        return {};
    }
}

// The alignment and style tags of a style block; closing gives "</...>".
QString AlignTag(int align, bool closing)
{
    const QString word = AlignWord(align);
    if (word.isEmpty())
        return {};
    // An alignment without a word gives no tag at all, both on opening and on closing, so the pair
    // still matches.
    return (closing ? QStringLiteral("</") : QStringLiteral("<")) + word + QLatin1Char('>');
}

QString StyleTag(int style, bool closing)
{
    static const char* const kWords[] = {"NORMAL", "BOLD", "ITALICS", "UNDERLINE"};
    if (style < 0 || style > 3)
        return {};
    return (closing ? QStringLiteral("</") : QStringLiteral("<")) + QString::fromLatin1(kWords[style])
        + QLatin1Char('>');
}

// Leaves the tag open on purpose: BeginStyle appends the size and the closing bracket. It
// therefore needs one of the two known faces.
QString FaceText(int face)
{
    switch (face) {
    case CGBHTMLFile::FaceArial:
        return QStringLiteral("<FONT face=\"Arial, Helvetica, sans-serif\"");
    case CGBHTMLFile::FaceTimes:
        return QStringLiteral("<FONT face=\"Times New Roman, Times, serif\"");
    default:
        return {};
    }
}

} // namespace

void CGBHTMLFile::Write(const QString& text)
{
    m_written += text;
    m_contents += text;
}

void CGBHTMLFile::BeginPage()
{
    const QString start = QStringLiteral("<HTML><BODY>\n");
    m_written += start;
    // Assigned, not appended, so the previous page drops out of m_contents but stays in m_written.
    m_contents = start;
}

void CGBHTMLFile::EndPage()
{
    Write(QStringLiteral("\n</BODY></HTML>"));
}

void CGBHTMLFile::BeginStyle(int align, int style, int face, int size)
{
    // Remembered for EndStyle, which closes with the same words. One set is kept, so style blocks
    // must not be nested.
    m_align = align;
    m_style = style;
    m_face = face;
    Write(QStringLiteral("\n") + AlignTag(align, false) + StyleTag(style, false) + FaceText(face)
        + QStringLiteral("SIZE = \"") + QString::number(size) + QStringLiteral("\">\n"));
}

void CGBHTMLFile::EndStyle()
{
    Write(AlignTag(m_align, true) + StyleTag(m_style, true) + QStringLiteral("</FONT>\n"));
}

void CGBHTMLFile::WriteLineBreak()
{
    Write(QStringLiteral("<BR>"));
}

void CGBHTMLFile::WriteLines(const QString& text)
{
    qsizetype start = 0;
    do {
        // Looks for the first blank at or after 100 characters, so a line can run longer than
        // that; with no such blank it is cut at 100. For 250 characters with their only blank at
        // 104, the lines are 104, 100 and 46 long, the second beginning with the blank. Empty text
        // still writes one line break, as the loop body runs once.
        const qsizetype blank = text.indexOf(QLatin1Char(' '), start + std::min(kLineLength, text.size() - start));
        const qsizetype length = blank >= 0 ? blank - start : std::min(kLineLength, text.size() - start);
        Write(Escape(text.mid(start, length)) + QStringLiteral("<BR>\n"));
        start += length;
    } while (start < text.size());
}

void CGBHTMLFile::BeginTable(int width, int align, int border, int pad)
{
    Write(QStringLiteral("\n<TABLE  WIDTH = \"") + QString::number(width) + QStringLiteral("\" ALIGN=\"")
        + AlignWord(align) + QStringLiteral("\" BORDER = \"") + QString::number(border)
        + QStringLiteral("\" CELLPADDING = \"") + QString::number(pad) + QStringLiteral("\">\n"));
}

void CGBHTMLFile::EndTable()
{
    Write(QStringLiteral("</TABLE>\n\n"));
}

void CGBHTMLFile::BeginRow(int align)
{
    Write(QStringLiteral("\n<TR ALIGN=\"") + AlignWord(align) + QStringLiteral("\">"));
}

void CGBHTMLFile::EndRow()
{
    Write(QStringLiteral("</TR>\n"));
}

// The unnamed third argument has no effect on the output.
void CGBHTMLFile::WriteCell(const QString& text, int align, int, int size)
{
    WriteCellMarkup(Escape(text), align, size);
}

void CGBHTMLFile::WriteUnderlinedCell(const QString& text, int align, int size)
{
    // Only the text is escaped; WriteCellMarkup writes its argument unchanged, so the underline
    // tags survive.
    WriteCellMarkup(QStringLiteral("<U>") + Escape(text) + QStringLiteral("</U>"), align, size);
}

void CGBHTMLFile::WriteCellMarkup(const QString& markup, int align, int size)
{
    Write(QStringLiteral("<TD ALIGN=\"") + AlignWord(align) + QStringLiteral("\"><FONT SIZE = \"")
        + QString::number(size) + QStringLiteral("\">") + markup + QStringLiteral("</TD>"));
}

void CGBHTMLFile::WriteRaw(const QString& text)
{
    // Bypasses m_contents, so this text reaches the file but not the page copy.
    m_written += text;
}

void CGBHTMLFile::WriteMarkup(const QString& text)
{
    Write(text);
}

QByteArray CGBHTMLFile::FileBytes() const
{
    QString text = m_written;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Escaped text is pure ASCII by now and loses nothing here; characters outside Latin-1 that
    // came in through WriteRaw or WriteMarkup cannot be kept.
    return text.toLatin1();
}

bool CGBHTMLFile::Save(const QString& path, QString* error) const
{
    QString reason;
    const bool saved = AtomicFile::Write(path, FileBytes(), &reason);
    // The caller's error text is touched only on failure, and a null pointer is accepted.
    if (!saved && error)
        *error = reason;
    return saved;
}

QString CGBHTMLFile::TextToHtml(const QString& text)
{
    // Escaping comes first; done after the replacement, it would turn the paragraph tags into
    // visible text.
    QString body = Escape(text);
    body.replace(QLatin1Char('\r'), QStringLiteral("<P>"));
    return QStringLiteral("<HTML><BODY>\n") + body + QStringLiteral("\n</BODY></HTML>");
}

QString CGBHTMLFile::Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Walks whole code points, so a character stored as a surrogate pair becomes one numeric
    // reference. An e with acute accent, code 233, comes out as the reference for 233. A single
    // pass also keeps the ampersands it adds from being escaped again.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&':
            out += QStringLiteral("&amp;");
            break;
        case U'<':
            out += QStringLiteral("&lt;");
            break;
        case U'>':
            out += QStringLiteral("&gt;");
            break;
        case U'"':
            out += QStringLiteral("&quot;");
            break;
        case U'\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            if (c < 128)
                out += QChar(char16_t(c));
            else
                out += QStringLiteral("&#%1;").arg(quint32(c));
        }
    }
    return out;
}
