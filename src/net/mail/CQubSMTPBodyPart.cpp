/*
 * Turns a tree of MIME parts into the bytes of a message. Render walks the tree depth first, and a
 * part takes the boundary in its header from its parent and writes the footer with its own. A file
 * name decides whether a part is an attachment or a text. Parts own their children and are
 * deep-copied, while the parent pointer is a plain back link that AddChildBodyPart sets.
 */
#include "net/mail/CQubSMTPBodyPart.h"

#include "net/mail/CMailBase64.h"
#include "net/mail/CMailQPEncoder.h"
#include "net/mail/CQubSMTPException.h"
#include "net/mail/MailCharset.h"
#include "net/mail/MailHeaderLine.h"
#include "net/mail/MailHeaderText.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int64_t kMaxAttachment = std::int64_t(1) << 32;

// Closes a file descriptor when it goes out of scope.
struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// The order matters: CR LF is reduced to LF first, so that its CR is not taken for a second line
// end. "a", CR LF, "b", CR, "c" ends up with one CR LF between the letters.
QString NormaliseLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace

CQubSMTPBodyPart::CQubSMTPBodyPart()
{
    m_boundary = CreateBoundary();
}

// The copied fields include the boundary, so a copy keeps that of its source instead of getting a
// new one. They include the parent pointer as well, which AddChildBodyPart replaces when the copy
// becomes a child.
CQubSMTPBodyPart::CQubSMTPBodyPart(const CQubSMTPBodyPart& other)
    : CQubSMTPBodyPartFields(other)
{
    CopyChildrenOf(other);
}

CQubSMTPBodyPart& CQubSMTPBodyPart::operator=(const CQubSMTPBodyPart& other)
{
    // Without this test a self-assignment would clear the children before copying them.
    if (this == &other)
        return *this;
    CQubSMTPBodyPartFields::operator=(other);
    m_children.clear();
    CopyChildrenOf(other);
    return *this;
}

CQubSMTPBodyPart::~CQubSMTPBodyPart() = default;

void CQubSMTPBodyPart::CopyChildrenOf(const CQubSMTPBodyPart& other)
{
    for (const auto& child : other.m_children)
        AddChildBodyPart(*child);
}

bool CQubSMTPBodyPart::SetFilename(const QString& path)
{
    m_fileName = path;
    QString name = path;
    // QFileInfo splits at "/" here, so a path such as "C:\docs\a.txt" is converted to give the
    // title "a.txt". m_fileName keeps the path as it came, since it is the one opened later.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_title = QFileInfo(name).fileName();
    m_contentType = QStringLiteral("application/octet-stream");
    return true;
}

// The content type is reset as well, so another type, such as HTML, has to be set after the text.
void CQubSMTPBodyPart::SetText(const QString& text)
{
    m_text = NormaliseLineEnds(text);
    m_contentType = QStringLiteral("text/plain");
}

// The tree keeps its own copy, so later changes to `part` do not reach it; use the returned index
// to get at the stored child. That index holds until a child before it is removed.
int CQubSMTPBodyPart::AddChildBodyPart(const CQubSMTPBodyPart& part)
{
    auto child = std::make_unique<CQubSMTPBodyPart>(part);
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return int(m_children.size()) - 1;
}

void CQubSMTPBodyPart::RemoveChildBodyPart(int index)
{
    if (index >= 0 && index < int(m_children.size()))
        m_children.erase(m_children.begin() + index);
}

CQubSMTPBodyPart* CQubSMTPBodyPart::GetChildBodyPart(int index) const
{
    if (index < 0 || index >= int(m_children.size()))
        return nullptr;
    return m_children[std::size_t(index)].get();
}

// Looks at direct children only and compares the type exactly, including case. The result is owned
// by this part.
CQubSMTPBodyPart* CQubSMTPBodyPart::FindFirstBodyPart(const QString& contentType) const
{
    for (const auto& child : m_children) {
        if (child->m_contentType == contentType)
            return child.get();
    }
    return nullptr;
}

// GetHeader names this set while EncodedText delivers the bytes. Both pass the same text and set
// to the same function, so the header matches the body as long as neither is changed between the
// two calls.
QByteArray CQubSMTPBodyPart::EffectiveCharset() const
{
    return MailCharset::Encode(m_text, m_charset.toLatin1()).charset;
}

QByteArray CQubSMTPBodyPart::GetHeader() const
{
    // A part without a parent has no boundary to open with, which is why Render leaves out the
    // header of the root.
    const QByteArray parentBoundary = m_parent ? m_parent->m_boundary.toLatin1() : QByteArray();
    const QByteArray type = MailHeaderText::SingleLine(m_contentType, "content type");
    const QByteArray ownBoundary =
        m_children.empty() ? QByteArray() : "; Boundary=\"" + m_boundary.toLatin1() + '"';
    QByteArray header;
    if (!m_fileName.isEmpty()) {
        MailHeaderLine typeLine("Content-Type:");
        typeLine.AddWord(type + ';');
        typeLine.AddParameter("name", m_title, m_children.empty() ? QByteArray() : QByteArray(";"));
        if (!m_children.empty())
            typeLine.AddWord("Boundary=\"" + m_boundary.toLatin1() + '"');
        MailHeaderLine disposition("Content-Disposition:");
        disposition.AddWord("attachment;");
        disposition.AddParameter("filename", m_title, QByteArray());
        // In MIME the CR LF directly before the dashes belongs to the boundary and not to the
        // preceding body. An attachment opens with one line break more than a text part.
        header = "\r\n\r\n--" + parentBoundary + "\r\n" + typeLine.Text()
                 + "\r\nContent-Transfer-Encoding: base64\r\n" + disposition.Text() + "\r\n";
    } else {
        header = "\r\n--" + parentBoundary + "\r\nContent-Type: " + type + "; charset=" + EffectiveCharset()
                 + ownBoundary + "\r\n" + TransferEncodingLine();
    }
    if (!m_contentBase.isEmpty())
        header += "Content-Base: " + MailHeaderText::SingleLine(m_contentBase, "Content-Base") + "\r\n";
    if (!m_contentId.isEmpty())
        header += "Content-ID: " + MailHeaderText::SingleLine(m_contentId, "Content-ID") + "\r\n";
    if (!m_contentLocation.isEmpty())
        header += "Content-Location: " + MailHeaderText::SingleLine(m_contentLocation, "Content-Location") + "\r\n";
    return header + "\r\n";
}

// Base64 wins when both flags are set. GetBody tests them in the same order, and the two must stay
// in step or the header would name the wrong encoding.
QByteArray CQubSMTPBodyPart::TransferEncodingLine() const
{
    if (m_base64)
        return "Content-Transfer-Encoding: base64\r\n";
    if (m_quotedPrintable)
        return "Content-Transfer-Encoding: quoted-printable\r\n";
    return QByteArray();
}

QByteArray CQubSMTPBodyPart::EncodedText() const
{
    return MailCharset::Encode(m_text, m_charset.toLatin1()).bytes;
}

QByteArray CQubSMTPBodyPart::GetBody(bool dotStuff) const
{
    // Base64 output needs no dot stuffing, since its alphabet has no period.
    if (!m_fileName.isEmpty())
        return CMailBase64::Encode(ReadAttachment());
    if (m_base64)
        return CMailBase64::Encode(EncodedText());
    const QByteArray body = m_quotedPrintable ? CMailQPEncoder::Encode(EncodedText()) : EncodedText();
    return dotStuff ? StuffDots(body) : body;
}

QByteArray CQubSMTPBodyPart::ReadAttachment() const
{
    const QByteArray path = QFile::encodeName(m_fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw CQubSMTPException::System(errno, m_fileName + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    // From here on the descriptor is closed on every way out, including the throws below. The
    // checks use the descriptor and not the path, so they concern the very file that is read.
    const FdCloser closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw CQubSMTPException::System(errno);
    // Opening a directory for reading succeeds on Linux, so it has to be caught here.
    if (!S_ISREG(info.st_mode))
        throw CQubSMTPException::System(EISDIR, m_fileName + QStringLiteral(": not a file"));
    if (std::int64_t(info.st_size) >= kMaxAttachment)
        throw CQubSMTPException::Protocol(CQubSMTPException::AttachmentTooLarge, QString(), m_fileName);
    QByteArray data(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    // One read may deliver less than asked for, so the loop goes on until the size taken from
    // fstat is reached. Bytes added to the file after that are not read.
    while (done < data.size()) {
        const ssize_t got = ::read(fd, data.data() + done, std::size_t(data.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw CQubSMTPException::System(errno, m_fileName + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
        if (got == 0)
            throw CQubSMTPException::System(EIO, m_fileName + QStringLiteral(": the file became shorter while it was read"));
        done += got;
    }
    return data;
}

QByteArray CQubSMTPBodyPart::GetFooter() const
{
    return "\r\n--" + m_boundary.toLatin1() + "--";
}

// For a root with two children the order is root body, header and body of the first, header and
// body of the second, root footer. Bodies are dot-stuffed here, so the result must not be stuffed
// again.
QByteArray CQubSMTPBodyPart::Render(bool isRoot) const
{
    QByteArray out;
    if (!isRoot)
        out += GetHeader();
    out += GetBody(true);
    for (const auto& child : m_children)
        out += child->Render(false);
    if (!m_children.empty())
        out += GetFooter();
    return out;
}

QByteArray CQubSMTPBodyPart::StuffDots(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 64 + 1);
    // The search below finds periods after a CR LF; one at the very start has none before it but
    // still begins a line.
    if (text.startsWith('.'))
        out += '.';
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf("\r\n.", from);
        if (at < 0)
            break;
        out += QByteArrayView(text).sliced(from, at + 2 - from);
        out += '.';
        // Continues at the original period, which the next piece copies: CR LF ".x" becomes CR LF
        // "..x".
        from = at + 2;
    }
    out += QByteArrayView(text).sliced(from);
    return out;
}

// A random UUID is very unlikely to occur in a body, and its 36 characters stay below MIME's limit
// of 70 for a boundary.
QString CQubSMTPBodyPart::CreateBoundary()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
