/*
 * Writes and reads the class file stream, with the bounds checks, length prefixes and reference
 * tags that both directions must agree on. Storing appends to a buffer that grows or goes to a
 * sink piece by piece; loading moves a position through a fixed buffer and throws on input it
 * cannot accept. Writer and reader number classes and objects with the same running index, so each
 * step that takes an index on one side needs its counterpart on the other, in the same order.
 */
#include "platform/Archive.h"

#include "platform/AnsiCodec.h"
#include "platform/ArchiveRegistry.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
// Announces an index too large for a two-byte tag: a four-byte number follows, whose top bit
// (kBigClassTag) marks a new object.
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::uint16_t kMaxClassNameLength = 64;
// Texts up to this length are shared between records through a small cache.
constexpr qsizetype kSharedTextLength = 15;
constexpr std::size_t kSharedTextSlots = 1024; // a power of two
constexpr qsizetype kMinGrowth = 4096;

// Up to 8 bytes as one little-endian number.
std::uint64_t LittleEndianBytes(const char* data, std::size_t n)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < n; ++i)
        word |= std::uint64_t(static_cast<unsigned char>(data[i])) << (8 * i);
    return word;
}

} // namespace

Archive::Archive()
    : m_storing(true)
{
}

// The sink is kept by address and not owned, so it must live until Finish() has handed over the
// last piece.
Archive::Archive(ArchiveSink& sink, qsizetype pieceBytes)
    : m_storing(true)
    , m_sink(&sink)
    , m_pieceBytes(pieceBytes)
{
}

// The registry is kept by address too, and so are the factories found in it: it must outlive the
// loading.
Archive::Archive(QByteArray bytes, const ArchiveRegistry& registry)
    : m_storing(false)
    , m_bytes(std::move(bytes))
    , m_registry(&registry)
{
}

void Archive::Fail(const std::string& what)
{
    throw ArchiveException(what);
}

void Archive::FailWrongClass(const ArchiveObject& object)
{
    Fail(std::string("object of class ") + object.ClassName() + " where another class was expected");
}

// ---- bidirectional fields

void Archive::Io(QString& v)
{
    if (m_storing)
        WriteText(v);
    else
        v = ReadText();
}

// ---- writing

const QByteArray& Archive::Bytes() const
{
    // The buffer is longer than what was written, so it is cut to m_pos. With m_room at 0 the next
    // write finds no room and goes through Grow, which sets up m_out again.
    if (m_storing && m_room > 0) {
        m_bytes.resize(m_pos);
        m_room = 0;
    }
    return m_bytes;
}

QByteArray Archive::TakeBytes()
{
    // Cuts the buffer first, then moves it out. m_pos keeps its value, so nothing may be written
    // to the archive afterwards. With a sink, only the bytes not yet handed over come back.
    Bytes();
    return std::move(m_bytes);
}

void Archive::Grow(qsizetype n)
{
    // Cutting to the written part first means that a reallocation copies no unused bytes.
    m_bytes.resize(m_pos);
    if (m_sink) {
        // The piece is full: the sink takes it and gives back a buffer to fill next.
        if (m_pos > 0)
            HandToSink();
        m_bytes.reserve(std::max(n, m_pieceBytes));
    } else if (m_pos + n > m_bytes.capacity()) {
        // Doubling keeps the number of reallocations low for a long stream; the other term serves
        // a small buffer. An empty one asked for 1 byte reserves 0 + 1 + 4096 = 4097.
        m_bytes.reserve(std::max(2 * m_bytes.capacity(), m_pos + n + kMinGrowth));
    }
    // Stretches the size over the whole capacity, so that Append can write through m_out without
    // resizing. The bytes past m_pos are undefined until they are written.
    m_bytes.resize(m_bytes.capacity());
    m_out = m_bytes.data();
    m_room = m_bytes.size();
}

void Archive::HandToSink()
{
    m_bytes.resize(m_pos);
    // Counted before m_pos returns to 0, so Written() gives the same total before and after the
    // handover.
    m_handed += m_pos;
    m_sink->Take(m_bytes);
    m_pos = 0;
    m_bytes.resize(0);
    m_out = nullptr;
    m_room = 0;
}

void Archive::Finish()
{
    // Skips an empty piece, so a second call with nothing written in between does nothing.
    if (m_sink && m_pos > 0)
        HandToSink();
}

void Archive::WriteNonEmptyText(const QString& text)
{
    // One byte per UTF-16 unit, encoded straight into the stream.
    const auto length = std::uint32_t(text.size());
    // The prefix counts UTF-16 units, which matches the bytes that follow because EncodeInto
    // writes exactly one for each unit, a '?' where the character does not fit.
    WriteTextLength(length);
    AnsiCodec::EncodeInto(text, Append(qsizetype(length)));
}

void Archive::WriteTextBytes(QByteArrayView codePage)
{
    WriteTextLength(std::uint32_t(codePage.size()));
    std::memcpy(Append(codePage.size()), codePage.data(), std::size_t(codePage.size()));
}

void Archive::WriteTextLength(std::uint32_t length)
{
    // Length 200 is the single byte C8, 300 is FF 2C 01, and 70000 is FF FF FF 70 11 01 00. The
    // two-byte form stops before 0xFFFE, because the reader takes that word for the mark of a wide
    // text.
    if (length < 0xFF) {
        WriteByte(std::uint8_t(length));
    } else if (length < 0xFFFE) {
        WriteByte(0xFF);
        WriteWord(std::uint16_t(length));
    } else {
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteDword(length);
    }
}

void Archive::WriteCount(std::uint32_t count)
{
    // A count of 0xFFFF must take the long form as well, since that word announces it.
    if (count < 0xFFFF) {
        WriteWord(std::uint16_t(count));
        return;
    }
    WriteWord(0xFFFF);
    WriteDword(count);
}

void Archive::WriteIndexTag(std::uint32_t index, bool newObject)
{
    // Index 5 is written as 0x0005 for an object seen before and as 0x8005 for a new object of
    // class 5. Index 0x7FFF cannot go this way: it is the mark of the long form, and with the
    // class bit it would read as kNewClassTag.
    if (index < kBigObjectTag) {
        WriteWord(std::uint16_t(newObject ? (kClassTag | index) : index));
        return;
    }
    WriteWord(kBigObjectTag);
    WriteDword(newObject ? (kBigClassTag | index) : index);
}

void Archive::WriteObject(ArchiveObject* object)
{
    if (!object) {
        WriteWord(kNullTag);
        return;
    }
    // Objects are recognised by address, so those written must stay alive until the stream is
    // complete; another object at a reused address would come out as a back reference.
    if (const auto seen = m_writtenObjects.find(object); seen != m_writtenObjects.end()) {
        WriteIndexTag(seen->second, false);
        return;
    }
    // Entered before its fields are written, so a reference back to it from inside them becomes an
    // index and does not recurse without end.
    m_writtenObjects.emplace(object, WriteNewObject(*object));
    object->Serialize(*this);
}

void Archive::WriteOwnedObject(ArchiveObject* object)
{
    if (!object) {
        WriteWord(kNullTag);
        return;
    }
    // The returned index is dropped but still used up, as EnterOwnedObject does on loading.
    // Otherwise every later index would be off by one.
    WriteNewObject(*object);
    object->Serialize(*this);
}

std::uint32_t Archive::WriteNewObject(const ArchiveObject& object)
{
    CheckIndexSpace();
    const char* name = object.ClassName();
    // Records mostly follow others of their class (the cells of a category): their tag
    // is written here, in line, rather than looked up.
    if (name == m_lastClass.first && m_lastClass.second < kBigObjectTag)
        WriteWord(std::uint16_t(kClassTag | m_lastClass.second));
    else
        WriteClassOf(name);
    // Taken after the class, which may have used an index itself. In a new stream the first
    // object's class gets 1 and the object 2; the next object of that class is written with tag
    // 0x8001 and gets 3.
    return m_nextIndex++;
}

void Archive::WriteClassOf(const char* name)
{
    // Records mostly follow others of their class (the cells of a category).
    if (name == m_lastClass.first) {
        WriteIndexTag(m_lastClass.second, true);
        return;
    }
    // Class names are kept as pointers, so the strings must outlive the archive. Comparing
    // addresses first spares the text comparison in the usual case.
    const auto byAddress = std::find_if(m_writtenClasses.begin(), m_writtenClasses.end(),
        [name](const auto& cls) { return cls.first == name; });
    if (byAddress != m_writtenClasses.end()) {
        m_lastClass = *byAddress;
        WriteIndexTag(byAddress->second, true);
        return;
    }
    const auto byName = std::find_if(m_writtenClasses.begin(), m_writtenClasses.end(),
        [name](const auto& cls) { return std::strcmp(cls.first, name) == 0; });
    if (byName != m_writtenClasses.end()) {
        // The same name at another address: remember the address too.
        const std::uint32_t index = byName->second;
        // The index was copied out beforehand because emplace_back may move the elements and leave
        // byName dangling.
        m_writtenClasses.emplace_back(name, index);
        m_lastClass = m_writtenClasses.back();
        WriteIndexTag(index, true);
        return;
    }
    const auto length = std::uint16_t(std::strlen(name));
    WriteWord(kNewClassTag);
    WriteWord(0); // schema
    WriteWord(length);
    std::memcpy(Append(length), name, length);
    m_writtenClasses.emplace_back(name, m_nextIndex++);
    m_lastClass = m_writtenClasses.back();
    // The class has just used an index, so the space is checked again for the object that takes
    // the next one.
    CheckIndexSpace();
}

// ---- reading

std::uint32_t Archive::ReadTextLength()
{
    // Mirrors WriteTextLength. ReadLongTextBytes deals with the mark of a wide text before it
    // calls this, so 0xFFFE found here is an error.
    const std::uint8_t b = ReadByte();
    if (b < 0xFF)
        return b;
    const std::uint16_t w = ReadWord();
    if (w < 0xFFFE)
        return w;
    if (w == 0xFFFF)
        return ReadDword();
    Fail("misplaced wide-text marker");
}

QByteArrayView Archive::ReadLongTextBytes()
{
    const qsizetype start = m_pos;
    const std::uint8_t first = ReadByte();
    // A wide text starts with the bytes FF FE FF, then its own length prefix and two bytes per
    // character. The two bytes after the first are only looked at until they prove to be the mark.
    if (first == 0xFF && Remaining() >= 2) {
        const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + m_pos);
        if ((p[0] | (p[1] << 8)) == 0xFFFE) {
            m_pos += 2;
            const std::uint32_t chars = ReadTextLength();
            // Dividing what remains, rather than doubling chars, keeps a huge length from
            // overflowing the comparison.
            if (chars > std::uint32_t(Remaining() / 2))
                Fail("text longer than the stream");
            const char* data = Take(qsizetype(chars) * 2);
            QString wide(qsizetype(chars), Qt::Uninitialized);
            for (std::uint32_t i = 0; i < chars; ++i) {
                const auto lo = static_cast<unsigned char>(data[2 * i]);
                const auto hi = static_cast<unsigned char>(data[2 * i + 1]);
                wide[qsizetype(i)] = QChar(char16_t(lo | (hi << 8)));
            }
            // Stored texts are always in the code page: fold what it lacks.
            m_foldedText = AnsiCodec::Encode(wide);
            // The view points into m_foldedText, which the next wide text overwrites.
            return m_foldedText;
        }
    }
    // Not a wide text: go back, so that the length is read again from its first byte.
    m_pos = start;
    const std::uint32_t length = ReadTextLength();
    if (length > std::uint32_t(Remaining()))
        Fail("text longer than the stream");
    return QByteArrayView(Take(qsizetype(length)), qsizetype(length));
}

template <typename Text, typename Decode>
const Text& Archive::SharedTextOf(std::vector<SharedText<Text>>& cache, QByteArrayView bytes, Decode decode)
{
    // The bytes must number 1 to 15: up to 8 go into head and up to 7 into tail, which leaves the
    // top byte of tail for the length. The text "85" gives head 0x3538 and tail
    // 0x0200000000000000.
    const auto length = std::size_t(bytes.size());
    const std::size_t headLength = std::min<std::size_t>(length, 8);
    TextKey key;
    key.head = LittleEndianBytes(bytes.data(), headLength);
    key.tail = (std::uint64_t(length) << 56) | LittleEndianBytes(bytes.data() + headLength, length - headLength);
    if (cache.empty())
        cache.resize(kSharedTextSlots);
    const std::uint64_t hash = (key.head ^ (key.tail * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
    // The shift leaves the top 10 bits of the hash, 0 to 1023, one value for each of the 1024
    // slots.
    SharedText<Text>& slot = cache[(hash >> 54) & (kSharedTextSlots - 1)];
    // The key holds the whole text and its length, so equal keys mean equal texts. A different
    // text in the same slot is simply replaced, and an unused slot matches nothing because its
    // length is 0.
    if (!(slot.key == key)) {
        slot.key = key;
        slot.text = decode(bytes);
    }
    return slot.text;
}

QString Archive::DecodeText(const char* data, qsizetype length)
{
    if (length == 0)
        return {};
    // A longer text does not fit the cache key, so it is decoded each time.
    if (length > kSharedTextLength)
        return AnsiCodec::Decode(data, length);
    return SharedTextOf(m_sharedTexts, QByteArrayView(data, length),
        [](QByteArrayView bytes) { return AnsiCodec::Decode(bytes.data(), bytes.size()); });
}

void Archive::ReadOtherPackedText(PackedText& v)
{
    const QByteArrayView bytes = ReadTextBytes();
    // Short ASCII texts arrive here too when fewer than 8 bytes remain, because ReadPackedText
    // then skips its quick path.
    if (v.AssignShortAscii(bytes))
        return;
    const auto length = std::size_t(bytes.size());
    if (length > std::size_t(PackedText::kMaxDigits)) {
        v = PackedText::FromCodePage(bytes);
        return;
    }
    v = SharedTextOf(m_sharedPackedTexts, bytes, &PackedText::FromCodePage);
}

std::uint32_t Archive::ReadCount(std::uint32_t minElementBytes)
{
    std::uint32_t count = ReadWord();
    if (count == 0xFFFF)
        count = ReadDword();
    // Multiplied in 64 bits, so the product cannot wrap. A count of 1000 with 2 bytes per element
    // needs 2000 remaining bytes; the check comes before callers reserve memory for the list.
    if (std::uint64_t(count) * minElementBytes > std::uint64_t(Remaining()))
        Fail("count larger than the rest of the stream");
    return count;
}

bool Archive::IsClassIndex(std::uint32_t index) const
{
    return std::binary_search(m_classIndexes.begin(), m_classIndexes.end(), index);
}

std::size_t Archive::ClassSlotAt(std::uint32_t index)
{
    if (index == m_lastClassIndex)
        return m_lastClassSlot;
    // Class indexes are handed out in rising order, so the list is sorted. The position found is
    // also the place of the class in m_classNames and m_classFactories.
    const auto at = std::lower_bound(m_classIndexes.begin(), m_classIndexes.end(), index);
    if (at == m_classIndexes.end() || *at != index)
        Fail("class index names no class");
    const auto slot = std::size_t(at - m_classIndexes.begin());
    NoteClassRead(index, slot);
    return slot;
}

void Archive::NoteClassRead(std::uint32_t index, std::size_t classSlot)
{
    m_lastClassIndex = index;
    m_lastClassSlot = classSlot;
    // Class index 1 gives tag 0x8001, which ReadReference compares with the next word. A class
    // index that needs the long form gets a value no two-byte word can equal, so it goes through
    // ReadAnyReference.
    m_lastClassTag = index < kBigObjectTag ? kClassTag | index : kNoClassTag;
}

Archive::Reference Archive::ReadAnyReference()
{
    Reference ref;
    const std::uint16_t tag = ReadWord();
    if (tag == kNullTag) {
        ref.isNull = true;
        return ref;
    }
    if (tag == kNewClassTag) {
        const std::uint16_t schema = ReadWord();
        if (schema != 0)
            Fail("unsupported class schema");
        const std::uint16_t length = ReadWord();
        if (length == 0 || length >= kMaxClassNameLength)
            Fail("bad class name length");
        const char* data = Take(length);
        std::string name(data, length);
        const ArchiveRegistry::Factory* factory = m_registry->Find(name);
        if (!factory)
            Fail("unknown class " + name);
        CheckIndexSpace();
        // The slot is the size before the three lists grow. They must grow together, as one slot
        // serves them all.
        ref.classSlot = m_classNames.size();
        m_classIndexes.push_back(m_nextIndex);
        m_classNames.push_back(std::move(name));
        m_classFactories.push_back(factory);
        NoteClassRead(m_nextIndex, ref.classSlot);
        ref.isNew = true;
        // Only the class takes its index here; the object gets its own when the caller enters it.
        ref.index = m_nextIndex++;
        return ref;
    }
    std::uint32_t index = tag;
    bool isNew = false;
    if (tag == kBigObjectTag) {
        const std::uint32_t big = ReadDword();
        isNew = (big & kBigClassTag) != 0;
        index = big & ~kBigClassTag;
    } else if (tag & kClassTag) {
        isNew = true;
        index = tag & ~kClassTag;
    }
    if (isNew) {
        ref.classSlot = ClassSlotAt(index);
        ref.isNew = true;
        ref.index = index;
        return ref;
    }
    // Index 0 can arrive through the long form. An object with a single owner passes this check,
    // and the callers refuse it: ReadOwned accepts no back reference, and ReadShared does not find
    // it among the shared objects.
    if (index == 0 || index >= m_nextIndex || IsClassIndex(index))
        Fail("object index names no object read so far");
    ref.index = index;
    return ref;
}

void Archive::EnterSharedObject(std::shared_ptr<ArchiveObject> shared)
{
    // ReadShared calls this before it reads the fields, so that references inside them find the
    // object. The table keeps a share of it for as long as the archive lives.
    CheckIndexSpace();
    m_sharedObjects.emplace(m_nextIndex++, std::move(shared));
}

// ---- lists

void Archive::IoTextList(QStringList& list)
{
    if (m_storing) {
        WriteCount(std::uint32_t(list.size()));
        for (const QString& s : list)
            WriteText(s);
        return;
    }
    // An empty text still takes its length byte, so each element needs at least one.
    const std::uint32_t count = ReadCount(1);
    list.clear();
    list.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        list.append(ReadText());
}

void Archive::IoWordList(std::vector<std::int16_t>& list)
{
    if (m_storing) {
        WriteCount(std::uint32_t(list.size()));
        for (std::int16_t v : list)
            WriteWord(std::uint16_t(v));
        return;
    }
    // Each element takes two bytes, so a count that passes here cannot run off the end of the
    // stream in the loop below.
    const std::uint32_t count = ReadCount(2);
    list.assign(count, 0);
    for (auto& v : list)
        v = std::int16_t(ReadWord());
}

void Archive::IoDwordList(std::vector<std::uint32_t>& list)
{
    if (m_storing) {
        WriteCount(std::uint32_t(list.size()));
        for (std::uint32_t v : list)
            WriteDword(v);
        return;
    }
    const std::uint32_t count = ReadCount(4);
    // Replaces what the list held; the zeros are placeholders for the loop to overwrite.
    list.assign(count, 0);
    for (auto& v : list)
        v = ReadDword();
}
