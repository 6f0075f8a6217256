#pragma once

#include "platform/ArchiveException.h"
#include "platform/ArchiveObject.h"
#include "platform/ArchiveRegistry.h"
#include "platform/ArchiveSink.h"
#include "platform/OwnedList.h"
#include "platform/PackedText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// The byte stream of a class file, written or read in one pass.
//
// Numbers are little-endian. Texts carry a length prefix and one Windows-1252 byte per
// character. Records are written through one table of object references that spans the
// stream: index 0 is null, and every class and object seen for the first time takes the
// next index. Any malformed input ends the load with an ArchiveException.
class Archive
{
public:
    // An archive for storing; the bytes collect in Bytes().
    Archive();
    // An archive for storing that hands its bytes to the sink in pieces of about
    // pieceBytes, as they are written; Finish() hands the last.
    Archive(ArchiveSink& sink, qsizetype pieceBytes);
    // An archive for loading from bytes; classes are created through the registry.
    Archive(QByteArray bytes, const ArchiveRegistry& registry);

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    // Write the field when storing, read it into the field when loading. The numbers are
    // defined below, in line: a class file holds millions of them.
    void Io(std::uint8_t& v);
    void Io(bool& v);
    void Io(std::int16_t& v);
    void Io(std::uint16_t& v);
    void Io(std::int32_t& v);
    void Io(std::uint32_t& v);
    void Io(std::int64_t& v); // date-time: seconds since 1970 UTC
    void Io(float& v);
    void Io(QString& v);
    void Io(PackedText& v);
    template <typename T>
    void Io(T&) = delete; // every field states its width

    // Numbers are written in place: a save writes millions of them.
    void WriteByte(std::uint8_t v) { *Append(1) = char(v); }
    void WriteWord(std::uint16_t v) { StoreLittleEndian(v, Append(2)); }
    void WriteDword(std::uint32_t v) { StoreLittleEndian(v, Append(4)); }
    void WriteInt64(std::int64_t v) { StoreLittleEndian(std::uint64_t(v), Append(8)); }
    void WriteFloat(float v) { WriteDword(std::bit_cast<std::uint32_t>(v)); }
    void WriteText(const QString& text)
    {
        if (text.isEmpty())
            WriteByte(0); // most texts a class holds beside its scores are empty
        else
            WriteNonEmptyText(text);
    }
    // A cell's text: its bytes copied from the word, or its characters encoded.
    void WritePackedText(const PackedText& text);
    // A text given as its code-page bytes.
    void WriteTextBytes(QByteArrayView codePage);
    void WriteCount(std::uint32_t count);
    // A record that several owners may hold: written in full the first time, as a back
    // reference to its index after that.
    void WriteObject(ArchiveObject* object);
    // A record that only this caller holds (the counterpart of ReadOwned): written in full,
    // and left out of the table of records written, as nothing refers to it again.
    void WriteOwnedObject(ArchiveObject* object);
    // Storing: room for n bytes at the end of the stream, which the caller fills at once.
    char* WriteRun(qsizetype n) { return Append(n); }
    // Storing: room for about this many more bytes, made at once.
    void ReserveBytes(qsizetype n)
    {
        if (n > m_room - m_pos)
            Grow(n);
    }

    // Numbers are read in place, as they are written.
    std::uint8_t ReadByte() { return std::uint8_t(*Take(1)); }
    std::uint16_t ReadWord()
    {
        const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
        return std::uint16_t(p[0] | (p[1] << 8));
    }
    std::uint32_t ReadDword()
    {
        const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
        return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
            | (std::uint32_t(p[3]) << 24);
    }
    std::int64_t ReadInt64()
    {
        const std::uint64_t low = ReadDword();
        const std::uint64_t high = ReadDword();
        return std::int64_t(low | (high << 32));
    }
    float ReadFloat() { return std::bit_cast<float>(ReadDword()); }
    QString ReadText()
    {
        const QByteArrayView bytes = ReadTextBytes();
        return bytes.isEmpty() ? QString() : DecodeText(bytes.data(), bytes.size());
    }
    // The code-page bytes of the next text, valid until the next read: a text stored in
    // two bytes per character comes folded into the code page.
    QByteArrayView ReadTextBytes()
    {
        // Nearly every text is shorter than 255 bytes: one byte of length, then the text.
        if (Remaining() > 0) {
            const char* at = m_bytes.constData() + m_pos;
            const auto length = static_cast<unsigned char>(*at);
            if (length < 0xFF && length < Remaining()) {
                m_pos += 1 + length;
                return QByteArrayView(at + 1, length);
            }
        }
        return ReadLongTextBytes();
    }
    // Loading: skips the next count texts when every one of them is empty (count bytes of
    // zero, each the length of an empty text) and answers true; otherwise reads nothing and
    // answers false. Texts that a class keeps for rare use are nearly all empty.
    bool SkipEmptyTexts(qsizetype count)
    {
        if (count > Remaining())
            return false;
        const char* at = m_bytes.constData() + m_pos;
        if (std::any_of(at, at + count, [](char byte) { return byte != 0; }))
            return false;
        m_pos += count;
        return true;
    }
    // The next n bytes of the stream as they stand. A loading archive never moves its
    // bytes, so they stay valid while it lives.
    QByteArrayView ReadBytes(qsizetype n) { return QByteArrayView(Take(n), n); }
    // A count of elements that each take at least minElementBytes bytes; a count that
    // the rest of the stream cannot hold fails at once.
    std::uint32_t ReadCount(std::uint32_t minElementBytes = 1);

    // A reference to an object that only this caller owns. A back reference to an
    // object read before, or an object of another class (a derived one included), fails
    // the load.
    template <typename T>
    std::unique_ptr<T> ReadOwned();
    // A reference to an object that several owners may hold (read once, then referenced).
    template <typename T>
    std::shared_ptr<T> ReadShared();

    void IoTextList(QStringList& list);
    void IoWordList(std::vector<std::int16_t>& list);
    void IoDwordList(std::vector<std::uint32_t>& list);
    template <typename T>
    void IoOwnedList(std::vector<std::unique_ptr<T>>& list);
    template <typename T>
    void IoOwnedList(OwnedList<T>& list) { IoOwnedList(list.Items()); }
    template <typename T>
    void IoSharedList(std::vector<std::shared_ptr<T>>& list);

    // Storing to a sink: hands it the bytes written since the last piece.
    void Finish();
    // Storing: the bytes written so far, those handed to a sink included.
    qsizetype Written() const { return m_handed + m_pos; }
    const QByteArray& Bytes() const;
    QByteArray TakeBytes();
    qsizetype Remaining() const { return m_bytes.size() - m_pos; }
    [[noreturn]] static void Fail(const std::string& what);

private:
    // A counted list of object references, each element written by `write` or read by `read`.
    template <typename List, typename Read>
    void IoObjectList(List& list, void (Archive::*write)(ArchiveObject*), Read read);

    // Room for n more bytes at the end of the stream. While storing, the buffer is kept at
    // its whole capacity and m_pos marks the end of what was written, so that a write is a
    // bounds check and a copy; Bytes() cuts the buffer to what was written.
    char* Append(qsizetype n)
    {
        if (n > m_room - m_pos)
            Grow(n);
        char* at = m_out + m_pos;
        m_pos += n;
        return at;
    }
    void Grow(qsizetype n);
    void HandToSink();
    template <typename T>
    static void StoreLittleEndian(T v, char* at)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            at[i] = char((v >> (8 * i)) & 0xFF);
    }
    // A text of the stream, with short texts shared between the records that hold them.
    QString DecodeText(const char* data, qsizetype length);
    // The next text of the stream as a cell keeps it. Nearly every text of a cell is a
    // score of up to 7 bytes below 0x80, which the text keeps as they stand: read here
    // with its length byte as one number. Other texts are decoded once while they repeat.
    void ReadPackedText(PackedText& v)
    {
        if (Remaining() >= 8) {
            const auto word = qFromLittleEndian<std::uint64_t>(m_bytes.constData() + m_pos);
            const auto length = unsigned(word & 0xFF);
            if (length <= unsigned(PackedText::kMaxBytes)) {
                const std::uint64_t text = (word >> 8) & ((std::uint64_t(1) << (8 * length)) - 1);
                if ((text & 0x8080808080808080ull) == 0) {
                    m_pos += qsizetype(1 + length);
                    v.AssignAscii(text, qsizetype(length));
                    return;
                }
            }
        }
        ReadOtherPackedText(v);
    }
    void ReadOtherPackedText(PackedText& v);
    // ReadTextBytes for a text of 255 bytes or more, a wide text, or a stream cut short.
    QByteArrayView ReadLongTextBytes();

    struct Reference {
        bool isNull = false;
        bool isNew = false;
        std::uint32_t index = 0; // class index for a new object, object index otherwise
        std::size_t classSlot = 0; // for a new object, the place of its class's name
    };

    const char* Take(qsizetype n)
    {
        if (n < 0 || n > Remaining())
            Fail("unexpected end of the stream");
        const char* p = m_bytes.constData() + m_pos;
        m_pos += n;
        return p;
    }
    std::uint32_t ReadTextLength();
    void WriteTextLength(std::uint32_t length);
    void WriteNonEmptyText(const QString& text);
    Reference ReadReference()
    {
        // A new object of the class named last: the cells of a category, one after another.
        if (Remaining() >= 2) {
            const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + m_pos);
            if (std::uint32_t(p[0] | (p[1] << 8)) == m_lastClassTag) {
                m_pos += 2;
                return {false, true, m_lastClassTag & ~std::uint32_t(kClassTag), m_lastClassSlot};
            }
        }
        return ReadAnyReference();
    }
    Reference ReadAnyReference();
    std::size_t ClassSlotAt(std::uint32_t index);
    bool IsClassIndex(std::uint32_t index) const;
    void NoteClassRead(std::uint32_t index, std::size_t classSlot);
    void WriteClassOf(const char* name);
    // Writes the class of a record written in full and returns the record's index.
    std::uint32_t WriteNewObject(const ArchiveObject& object);
    std::unique_ptr<ArchiveObject> CreateObject(std::size_t classSlot)
    {
        std::unique_ptr<ArchiveObject> object = (*m_classFactories[classSlot])();
        if (!object)
            Fail("class cannot be created");
        return object;
    }
    // An object read takes the next index. Only objects that several owners may hold are
    // kept by it: nothing refers back to an object of one owner, so the index is counted
    // and no more.
    void EnterOwnedObject()
    {
        CheckIndexSpace();
        ++m_nextIndex;
    }
    void EnterSharedObject(std::shared_ptr<ArchiveObject> shared);
    void WriteIndexTag(std::uint32_t index, bool newObject);
    void CheckIndexSpace()
    {
        if (m_nextIndex >= kMaxIndex)
            Fail("too many objects in one stream");
    }

    template <typename T>
    static T* Cast(ArchiveObject* object);
    [[noreturn]] static void FailWrongClass(const ArchiveObject& object);

    // Counts the objects whose fields are being read, one inside the other. Real files
    // nest a few levels; a stream that nests deeper fails before it exhausts the stack.
    class NestingGuard
    {
    public:
        explicit NestingGuard(Archive& ar)
            : m_ar(ar)
        {
            if (m_ar.m_depth >= kMaxNesting)
                Fail("objects nested too deeply");
            ++m_ar.m_depth;
        }
        ~NestingGuard() { --m_ar.m_depth; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        Archive& m_ar;
    };
    static constexpr int kMaxNesting = 32;
    static constexpr std::uint32_t kMaxIndex = 0x7FFFFFFEu;
    static constexpr std::uint16_t kClassTag = 0x8000;
    static constexpr std::uint32_t kNoClassTag = 0x10000; // wider than any tag

    bool m_storing;
    mutable QByteArray m_bytes;
    qsizetype m_pos = 0;
    char* m_out = nullptr; // while storing, the start of m_bytes when it has room
    mutable qsizetype m_room = 0; // the bytes at m_out; 0 once Bytes() cut the buffer
    const ArchiveRegistry* m_registry = nullptr;
    ArchiveSink* m_sink = nullptr; // while storing in pieces
    qsizetype m_pieceBytes = 0;
    qsizetype m_handed = 0; // the bytes handed to m_sink
    std::uint32_t m_nextIndex = 1;
    int m_depth = 0;
    // The records of several owners written so far, and the classes written so far by the
    // name that ClassName() returns (one string per class, so compared by address first).
    std::unordered_map<const ArchiveObject*, std::uint32_t> m_writtenObjects;
    std::vector<std::pair<const char*, std::uint32_t>> m_writtenClasses;
    std::pair<const char*, std::uint32_t> m_lastClass{nullptr, 0}; // the class written last
    // The classes read so far: their indexes in the order read (so ascending), names and
    // factories side by side. The objects read are counted by m_nextIndex; any index below
    // it that names no class names an object.
    std::vector<std::uint32_t> m_classIndexes;
    std::vector<std::string> m_classNames;
    std::vector<const ArchiveRegistry::Factory*> m_classFactories;
    // The class named last: its index and place, and the tag of a new object of it while
    // its index fits a tag of two bytes. No index and no tag of the stream matches the
    // first values.
    std::uint32_t m_lastClassIndex = 0xFFFFFFFFu;
    std::uint32_t m_lastClassTag = kNoClassTag;
    std::size_t m_lastClassSlot = 0;
    // Recently read short texts: most cells hold one of a few scores, most attendance
    // marks one of a few codes, and sharing their text saves an allocation and its memory
    // per record. A text of up to 15 bytes is known by its first eight bytes and the rest
    // with the length in the top byte (never 0 for a text of one byte or more).
    struct TextKey {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        bool operator==(const TextKey&) const = default;
    };
    template <typename Text>
    struct SharedText {
        TextKey key;
        Text text;
    };
    // The text of these bytes kept in the cache, made by `decode` unless the cache holds it.
    template <typename Text, typename Decode>
    static const Text& SharedTextOf(std::vector<SharedText<Text>>& cache, QByteArrayView bytes, Decode decode);
    std::vector<SharedText<QString>> m_sharedTexts;
    std::vector<SharedText<PackedText>> m_sharedPackedTexts;
    QByteArray m_foldedText; // a wide text of the stream in the code page
    std::unordered_map<std::uint32_t, std::shared_ptr<ArchiveObject>> m_sharedObjects;
};

// In line: a save writes three texts per cell.
inline void Archive::WritePackedText(const PackedText& text)
{
    if (const QString* heap = text.Heap()) {
        WriteText(*heap);
        return;
    }
    // A text in the word has at most kMaxDigits bytes, so its length takes one byte.
    static_assert(PackedText::kMaxDigits < 0xFF);
    char* at = Append(1 + PackedText::kMaxDigits);
    const qsizetype length = text.WriteInlineBytes(at + 1);
    at[0] = char(length);
    m_pos -= PackedText::kMaxDigits - length;
}

// Always in line, which the compiler would not choose by itself: a cell's texts are read and
// written through it, three per cell, and the calls alone cost about 6% of an open.
Q_ALWAYS_INLINE void Archive::Io(PackedText& v)
{
    if (m_storing)
        WritePackedText(v);
    else
        ReadPackedText(v);
}

inline void Archive::Io(std::uint8_t& v)
{
    if (m_storing)
        WriteByte(v);
    else
        v = ReadByte();
}

inline void Archive::Io(bool& v)
{
    if (m_storing)
        WriteByte(v ? 1 : 0);
    else
        v = ReadByte() != 0;
}

inline void Archive::Io(std::int16_t& v)
{
    if (m_storing)
        WriteWord(std::uint16_t(v));
    else
        v = std::int16_t(ReadWord());
}

inline void Archive::Io(std::uint16_t& v)
{
    if (m_storing)
        WriteWord(v);
    else
        v = ReadWord();
}

inline void Archive::Io(std::int32_t& v)
{
    if (m_storing)
        WriteDword(std::uint32_t(v));
    else
        v = std::int32_t(ReadDword());
}

inline void Archive::Io(std::uint32_t& v)
{
    if (m_storing)
        WriteDword(v);
    else
        v = ReadDword();
}

inline void Archive::Io(std::int64_t& v)
{
    if (m_storing)
        WriteInt64(v);
    else
        v = ReadInt64();
}

inline void Archive::Io(float& v)
{
    if (m_storing)
        WriteFloat(v);
    else
        v = ReadFloat();
}

template <typename T>
T* Archive::Cast(ArchiveObject* object)
{
    if constexpr (std::is_same_v<T, ArchiveObject>)
        return object; // any record class
    // The class must be the one expected, not one derived from it: a derived record reads
    // other fields and breaks the invariants of the list that holds it.
    if (typeid(*object) != typeid(T))
        FailWrongClass(*object);
    return static_cast<T*>(object);
}

template <typename T>
std::unique_ptr<T> Archive::ReadOwned()
{
    const Reference ref = ReadReference();
    if (ref.isNull)
        return nullptr;
    if (!ref.isNew)
        Fail("object referenced by a second owner");
    // A class registered as T makes exactly a T: made and read without a call through the
    // factory, a check of its class or a virtual call (half a million cells).
    if constexpr (!std::is_abstract_v<T>) {
        if (*m_classFactories[ref.classSlot] == &ArchiveRegistry::Make<T>) {
            auto typed = std::make_unique<T>();
            EnterOwnedObject();
            NestingGuard nesting(*this);
            typed->T::Serialize(*this);
            return typed;
        }
    }
    std::unique_ptr<ArchiveObject> object = CreateObject(ref.classSlot);
    T* typed = Cast<T>(object.get());
    EnterOwnedObject();
    NestingGuard nesting(*this);
    object->Serialize(*this);
    object.release();
    return std::unique_ptr<T>(typed);
}

template <typename T>
std::shared_ptr<T> Archive::ReadShared()
{
    const Reference ref = ReadReference();
    if (ref.isNull)
        return nullptr;
    if (!ref.isNew) {
        const auto seen = m_sharedObjects.find(ref.index);
        if (seen == m_sharedObjects.end())
            Fail("shared reference to an object with a single owner");
        Cast<T>(seen->second.get());
        return std::static_pointer_cast<T>(seen->second);
    }
    std::shared_ptr<ArchiveObject> object = CreateObject(ref.classSlot);
    std::shared_ptr<T> typed(object, Cast<T>(object.get()));
    EnterSharedObject(object);
    NestingGuard nesting(*this);
    object->Serialize(*this);
    return typed;
}

template <typename List, typename Read>
void Archive::IoObjectList(List& list, void (Archive::*write)(ArchiveObject*), Read read)
{
    if (m_storing) {
        WriteCount(std::uint32_t(list.size()));
        for (auto& item : list)
            (this->*write)(item.get());
        return;
    }
    const std::uint32_t count = ReadCount(2);
    list.clear();
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        list.push_back(read());
}

template <typename T>
void Archive::IoOwnedList(std::vector<std::unique_ptr<T>>& list)
{
    IoObjectList(list, &Archive::WriteOwnedObject, [this] { return ReadOwned<T>(); });
}

template <typename T>
void Archive::IoSharedList(std::vector<std::shared_ptr<T>>& list)
{
    IoObjectList(list, &Archive::WriteObject, [this] { return ReadShared<T>(); });
}
