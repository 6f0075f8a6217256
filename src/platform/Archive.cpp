#include "platform/Archive.h"

#include "platform/AnsiCodec.h"
#include "platform/ArchiveRegistry.h"

#include <cstring>

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::uint32_t kMaxIndex = 0x7FFFFFFEu;
constexpr std::uint16_t kMaxClassNameLength = 64;

} // namespace

Archive::Archive()
    : m_storing(true)
{
}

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

Archive::NestingGuard::NestingGuard(Archive& ar)
    : m_ar(ar)
{
    if (m_ar.m_depth >= kMaxNesting)
        Fail("objects nested too deeply");
    ++m_ar.m_depth;
}

// ---- bidirectional fields

void Archive::Io(std::uint8_t& v)
{
    if (m_storing)
        WriteByte(v);
    else
        v = ReadByte();
}

void Archive::Io(bool& v)
{
    if (m_storing)
        WriteByte(v ? 1 : 0);
    else
        v = ReadByte() != 0;
}

void Archive::Io(std::int16_t& v)
{
    if (m_storing)
        WriteWord(std::uint16_t(v));
    else
        v = std::int16_t(ReadWord());
}

void Archive::Io(std::uint16_t& v)
{
    if (m_storing)
        WriteWord(v);
    else
        v = ReadWord();
}

void Archive::Io(std::int32_t& v)
{
    if (m_storing)
        WriteDword(std::uint32_t(v));
    else
        v = std::int32_t(ReadDword());
}

void Archive::Io(std::uint32_t& v)
{
    if (m_storing)
        WriteDword(v);
    else
        v = ReadDword();
}

void Archive::Io(std::int64_t& v)
{
    if (m_storing)
        WriteInt64(v);
    else
        v = ReadInt64();
}

void Archive::Io(float& v)
{
    if (m_storing)
        WriteFloat(v);
    else
        v = ReadFloat();
}

void Archive::Io(QString& v)
{
    if (m_storing)
        WriteText(v);
    else
        v = ReadText();
}

// ---- writing

void Archive::WriteByte(std::uint8_t v)
{
    m_bytes.append(char(v));
}

void Archive::WriteWord(std::uint16_t v)
{
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    m_bytes.append(b, 2);
}

void Archive::WriteDword(std::uint32_t v)
{
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    m_bytes.append(b, 4);
}

void Archive::WriteInt64(std::int64_t v)
{
    const auto u = std::uint64_t(v);
    WriteDword(std::uint32_t(u & 0xFFFFFFFFu));
    WriteDword(std::uint32_t(u >> 32));
}

void Archive::WriteFloat(float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteDword(bits);
}

void Archive::WriteText(const QString& text)
{
    // One byte per UTF-16 unit, encoded straight into the stream.
    const auto length = std::uint32_t(text.size());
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
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + qsizetype(length));
    AnsiCodec::EncodeInto(text, m_bytes.data() + start);
}

void Archive::WriteCount(std::uint32_t count)
{
    if (count < 0xFFFF) {
        WriteWord(std::uint16_t(count));
        return;
    }
    WriteWord(0xFFFF);
    WriteDword(count);
}

void Archive::CheckIndexSpace()
{
    if (m_nextIndex >= kMaxIndex)
        Fail("too many objects in one stream");
}

void Archive::WriteIndexTag(std::uint32_t index, bool newObject)
{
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
    if (const auto seen = m_writtenObjects.find(object); seen != m_writtenObjects.end()) {
        WriteIndexTag(seen->second, false);
        return;
    }
    CheckIndexSpace();
    const std::string name = object->ClassName();
    if (const auto cls = m_writtenClasses.find(name); cls != m_writtenClasses.end()) {
        WriteIndexTag(cls->second, true);
    } else {
        WriteWord(kNewClassTag);
        WriteWord(0); // schema
        WriteWord(std::uint16_t(name.size()));
        m_bytes.append(name.data(), qsizetype(name.size()));
        m_writtenClasses.emplace(name, m_nextIndex++);
        CheckIndexSpace();
    }
    m_writtenObjects.emplace(object, m_nextIndex++);
    object->Serialize(*this);
}

// ---- reading

const char* Archive::Take(qsizetype n)
{
    if (n < 0 || n > Remaining())
        Fail("unexpected end of the stream");
    const char* p = m_bytes.constData() + m_pos;
    m_pos += n;
    return p;
}

std::uint8_t Archive::ReadByte()
{
    return std::uint8_t(*Take(1));
}

std::uint16_t Archive::ReadWord()
{
    const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t Archive::ReadDword()
{
    const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
        | (std::uint32_t(p[3]) << 24);
}

std::int64_t Archive::ReadInt64()
{
    const std::uint64_t low = ReadDword();
    const std::uint64_t high = ReadDword();
    return std::int64_t(low | (high << 32));
}

float Archive::ReadFloat()
{
    const std::uint32_t bits = ReadDword();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::uint32_t Archive::ReadTextLength()
{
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

QString Archive::ReadText()
{
    const qsizetype start = m_pos;
    const std::uint8_t first = ReadByte();
    if (first == 0xFF && Remaining() >= 2) {
        const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.constData() + m_pos);
        if ((p[0] | (p[1] << 8)) == 0xFFFE) {
            m_pos += 2;
            const std::uint32_t chars = ReadTextLength();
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
            return AnsiCodec::Decode(AnsiCodec::Encode(wide));
        }
    }
    m_pos = start;
    const std::uint32_t length = ReadTextLength();
    if (length > std::uint32_t(Remaining()))
        Fail("text longer than the stream");
    const char* data = Take(qsizetype(length));
    return AnsiCodec::Decode(data, qsizetype(length));
}

std::uint32_t Archive::ReadCount(std::uint32_t minElementBytes)
{
    std::uint32_t count = ReadWord();
    if (count == 0xFFFF)
        count = ReadDword();
    if (std::uint64_t(count) * minElementBytes > std::uint64_t(Remaining()))
        Fail("count larger than the rest of the stream");
    return count;
}

const std::string& Archive::ClassNameAt(std::uint32_t index) const
{
    if (index == 0 || index > m_readTable.size() || m_readTable[index - 1].classSlot < 0)
        Fail("class index names no class");
    return m_classNames[std::size_t(m_readTable[index - 1].classSlot)];
}

Archive::Reference Archive::ReadReference()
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
        if (!m_registry->Knows(name))
            Fail("unknown class " + name);
        CheckIndexSpace();
        m_readTable.push_back({std::int32_t(m_classNames.size()), false});
        m_classNames.push_back(std::move(name));
        ref.isNew = true;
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
        ClassNameAt(index);
        ref.isNew = true;
        ref.index = index;
        return ref;
    }
    if (index == 0 || index > m_readTable.size() || m_readTable[index - 1].classSlot >= 0)
        Fail("object index names no object read so far");
    ref.index = index;
    return ref;
}

std::unique_ptr<ArchiveObject> Archive::CreateObject(std::uint32_t classIndex)
{
    std::unique_ptr<ArchiveObject> object = m_registry->Create(ClassNameAt(classIndex));
    if (!object)
        Fail("class cannot be created");
    return object;
}

std::uint32_t Archive::EnterObject(std::shared_ptr<ArchiveObject> shared)
{
    CheckIndexSpace();
    m_readTable.push_back({-1, shared != nullptr});
    if (shared)
        m_sharedObjects.emplace(m_nextIndex, std::move(shared));
    return m_nextIndex++;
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
    list.assign(count, 0);
    for (auto& v : list)
        v = ReadDword();
}
