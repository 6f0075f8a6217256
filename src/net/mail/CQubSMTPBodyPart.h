#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class CQubSMTPBodyPart;

// What a part is beside its children: a copy of a part copies all of it as the compiler
// does, so that a field added here is copied too.
struct CQubSMTPBodyPartFields {
    QString m_fileName;
    QString m_title;
    QString m_contentType = QStringLiteral("text/plain");
    QString m_charset = QStringLiteral("iso-8859-1");
    QString m_contentBase;
    QString m_contentId;
    QString m_contentLocation;
    QString m_text;
    CQubSMTPBodyPart* m_parent = nullptr;
    QString m_boundary;
    bool m_quotedPrintable = true;
    bool m_base64 = false;
};

// One MIME part of a message: a text, or an attached file, with its children when it is
// a multipart container. Texts are held as Unicode and turned into the part's character
// set when the body is built.
class CQubSMTPBodyPart : public CQubSMTPBodyPartFields
{
public:
    CQubSMTPBodyPart();
    CQubSMTPBodyPart(const CQubSMTPBodyPart& other);
    CQubSMTPBodyPart& operator=(const CQubSMTPBodyPart& other);
    virtual ~CQubSMTPBodyPart();

    // Makes this part an attachment of the file at `path`; the file is read only when
    // the body is built.
    bool SetFilename(const QString& path);
    // Stores the text with CR LF line ends, whatever ends it came with.
    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    void SetContentType(const QString& type) { m_contentType = type; }
    const QString& GetContentType() const { return m_contentType; }
    void SetCharset(const QString& charset) { m_charset = charset; }
    const QString& GetCharset() const { return m_charset; }
    const QString& GetBoundary() const { return m_boundary; }

    int AddChildBodyPart(const CQubSMTPBodyPart& part);
    void RemoveChildBodyPart(int index);
    CQubSMTPBodyPart* GetChildBodyPart(int index) const;
    int GetNumberOfChildBodyParts() const { return int(m_children.size()); }
    CQubSMTPBodyPart* FindFirstBodyPart(const QString& contentType) const;

    // The character set the text goes out in: the part's own, or "utf-8" when that set
    // cannot hold the text.
    QByteArray EffectiveCharset() const;
    // The part's header lines, opened by its parent's boundary and closed by an empty line.
    QByteArray GetHeader() const;
    // The encoded body. An attachment is read in full; a file that cannot be opened or
    // read throws CQubSMTPException (facility 7 with the system error; 522 at 4 GB).
    QByteArray GetBody(bool dotStuff) const;
    // The Content-Transfer-Encoding line of a text part; empty for a text sent as it is.
    QByteArray TransferEncodingLine() const;
    // The closing boundary of a part with children.
    QByteArray GetFooter() const;
    // The whole part as it goes out: header (unless root), body, children and footer.
    QByteArray Render(bool isRoot) const;

    // Adds a period before every line that starts with one.
    static QByteArray StuffDots(const QByteArray& text);
    static QString CreateBoundary();

private:
    // Adds a copy of each child of `other`.
    void CopyChildrenOf(const CQubSMTPBodyPart& other);
    QByteArray ReadAttachment() const;
    QByteArray EncodedText() const;

    std::vector<std::unique_ptr<CQubSMTPBodyPart>> m_children;
};
