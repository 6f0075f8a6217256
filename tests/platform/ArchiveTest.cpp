#include "platform/Archive.h"
#include "platform/ArchiveRegistry.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A small record with a child reference, enough to exercise the object table.
class Node : public ArchiveObject
{
public:
    const char* ClassName() const override { return "TestNode"; }
    void Serialize(Archive& ar) override
    {
        ar.Io(value);
        ar.Io(label);
        if (ar.IsStoring())
            ar.WriteObject(child.get());
        else
            child = ar.ReadShared<Node>();
    }
    std::int32_t value = 0;
    QString label;
    std::shared_ptr<Node> child;
};

// Reads the fields of a Node and one more.
class DerivedNode : public Node
{
public:
    const char* ClassName() const override { return "TestDerivedNode"; }
    void Serialize(Archive& ar) override
    {
        Node::Serialize(ar);
        ar.Io(extra);
    }
    std::uint8_t extra = 0;
};

class Other : public ArchiveObject
{
public:
    const char* ClassName() const override { return "TestOther"; }
    void Serialize(Archive& ar) override { ar.Io(b); }
    std::uint8_t b = 0;
};

ArchiveRegistry TestRegistry()
{
    ArchiveRegistry r;
    r.Register<Node>();
    r.Register<Other>();
    r.Register<DerivedNode>();
    return r;
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray WrittenText(const QString& s)
{
    Archive ar;
    ar.WriteText(s);
    return ar.Bytes();
}

} // namespace

TEST(Archive, NumbersAreLittleEndian)
{
    Archive ar;
    std::uint8_t b = 0xAB;
    bool t = true;
    std::int16_t w = -2;
    std::int32_t d = 0x01020304;
    std::int64_t time = 0x1122334455667788LL;
    float f = 1.5f;
    ar.Io(b);
    ar.Io(t);
    ar.Io(w);
    ar.Io(d);
    ar.Io(time);
    ar.Io(f);
    EXPECT_EQ(ar.Bytes(), Hex("ab01feff04030201887766554433221100" "00c03f"));
}

TEST(Archive, BoolReadsAnyNonZeroAsTrue)
{
    ArchiveRegistry reg;
    Archive in(Hex("0700"), reg);
    bool a = false, b = true;
    in.Io(a);
    in.Io(b);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

TEST(Archive, TextLengthPrefixes)
{
    struct Case {
        int length;
        const char* prefix;
    } cases[] = {
        {0, "00"}, {1, "01"}, {254, "fe"}, {255, "ffff00"}, {0xFFFD, "fffdff"}, {0xFFFE, "ffffff feff0000"},
        {70000, "ffffff70110100"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = WrittenText(QString(c.length, QLatin1Char('x')));
        const QByteArray prefix = Hex(QByteArray(c.prefix).replace(' ', "").constData());
        EXPECT_EQ(bytes.left(prefix.size()), prefix) << c.length;
        EXPECT_EQ(bytes.size(), prefix.size() + c.length) << c.length;

        ArchiveRegistry reg;
        Archive in(bytes, reg);
        EXPECT_EQ(in.ReadText().size(), c.length);
        EXPECT_EQ(in.Remaining(), 0);
    }
}

TEST(Archive, TextsUseWindows1252)
{
    const QString s = QStringLiteral("Caf\u00e9 \u20ac5 \u2014 ok");
    const QByteArray bytes = WrittenText(s);
    EXPECT_EQ(bytes, Hex("0c") + QByteArray("Caf\xe9 \x80" "5 \x97 ok"));
    ArchiveRegistry reg;
    Archive in(bytes, reg);
    EXPECT_EQ(in.ReadText(), s);
}

TEST(Archive, WideTextIsReadAndWrittenBackNarrow)
{
    // 0xFF, 0xFFFE, then a one-byte prefix of 3 UTF-16 characters: "A\u00e9\u4e2d".
    ArchiveRegistry reg;
    Archive in(Hex("fffeff03" "4100" "e900" "2d4e"), reg);
    const QString s = in.ReadText();
    EXPECT_EQ(s, QStringLiteral("A\u00e9?"));
    EXPECT_EQ(WrittenText(s), Hex("03") + QByteArray("A\xe9?"));
}

TEST(Archive, Counts)
{
    Archive ar;
    ar.WriteCount(3);
    ar.WriteCount(0xFFFE);
    ar.WriteCount(70000);
    EXPECT_EQ(ar.Bytes(), Hex("0300" "feff" "ffff70110100"));
}

TEST(Archive, ObjectTableWritesClassOnceAndObjectsOnce)
{
    auto shared = std::make_shared<Node>();
    shared->value = 7;
    Node a, b;
    a.child = shared;
    b.child = shared;

    Archive out;
    out.WriteObject(&a);
    out.WriteObject(&b);
    out.WriteObject(nullptr);

    const QByteArray expected = Hex(
        "ffff" "0000" "0800") + QByteArray("TestNode") + Hex(
        "00000000" "00"                 // a: value, label
        "0180" "07000000" "00" "0000"   // new Node (class 1) = shared, index 3, no child
        "0180" "00000000" "00" "0300"   // b: new Node, then back reference to index 3
        "0000");
    EXPECT_EQ(out.Bytes(), expected);

    const ArchiveRegistry reg = TestRegistry();
    Archive in(out.Bytes(), reg);
    auto ra = in.ReadOwned<Node>();
    auto rb = in.ReadOwned<Node>();
    EXPECT_EQ(in.ReadOwned<Node>(), nullptr);
    ASSERT_TRUE(ra && rb && ra->child);
    EXPECT_EQ(ra->child, rb->child);
    EXPECT_EQ(ra->child->value, 7);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(Archive, OwnedRecordsTakeTheirIndexesAsSharedOnesDo)
{
    // Records of one owner are not remembered for back references, yet each still takes
    // its index, so that a shared record written after them is referenced by the same
    // number as before.
    std::vector<std::unique_ptr<Other>> owned;
    owned.push_back(std::make_unique<Other>());
    owned.push_back(nullptr);
    owned.push_back(std::make_unique<Other>());
    owned.back()->b = 9;
    const auto one = std::make_shared<Other>();
    one->b = 5;
    std::vector<std::shared_ptr<Other>> shared{one, one};

    Archive out;
    out.IoOwnedList(owned);
    out.IoSharedList(shared);
    const QByteArray expected = Hex(
        "0300" "ffff" "0000" "0900") + QByteArray("TestOther") + Hex(
        "00"                           // first owned record, index 2 (the class is 1)
        "0000"                         // a missing record
        "0180" "09"                    // second owned record, index 3
        "0200" "0180" "05"             // the shared record, index 4
        "0400");                       // and a back reference to it
    EXPECT_EQ(out.Bytes(), expected);

    const ArchiveRegistry reg = TestRegistry();
    Archive in(out.Bytes(), reg);
    std::vector<std::unique_ptr<Other>> ownedBack;
    std::vector<std::shared_ptr<Other>> sharedBack;
    in.IoOwnedList(ownedBack);
    in.IoSharedList(sharedBack);
    ASSERT_EQ(ownedBack.size(), 3u);
    EXPECT_EQ(ownedBack[1], nullptr);
    EXPECT_EQ(ownedBack[2]->b, 9);
    ASSERT_EQ(sharedBack.size(), 2u);
    EXPECT_EQ(sharedBack[0], sharedBack[1]);
    EXPECT_EQ(sharedBack[0]->b, 5);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(Archive, BigIndexTags)
{
    // Enough objects that indexes pass 0x7FFF and switch to the 32-bit tags.
    std::vector<std::shared_ptr<Other>> items(0x8001);
    for (auto& i : items)
        i = std::make_shared<Other>();
    Node n1, n2;
    Archive out;
    out.IoSharedList(items);               // class 1, objects 2 .. 0x8002
    out.WriteObject(items[0x7FFD].get());  // back reference to index 0x7FFF: big tag
    out.WriteObject(items[5].get());       // small back reference
    out.WriteObject(&n1);                  // new class, index 0x8003
    out.WriteObject(&n2);                  // new object of class 0x8003: big class tag

    const QByteArray& bytes = out.Bytes();
    // Count, then the first object with its class: tag, schema, name length, name, field.
    const qsizetype first = 2 + 2 + 2 + 2 + 9 + 1;
    const qsizetype afterList = first + (0x8001 - 1) * 3;
    EXPECT_EQ(bytes.mid(afterList - 3, 3), Hex("018000")); // new objects name their class
    EXPECT_EQ(bytes.mid(afterList, 8), Hex("ff7f" "ff7f0000" "0700"));
    const qsizetype node2 = afterList + 8 + 2 + 2 + 2 + 8 + 4 + 1 + 2;
    EXPECT_EQ(bytes.mid(node2, 6), Hex("ff7f" "03800080"));

    const ArchiveRegistry reg = TestRegistry();
    Archive in(bytes, reg);
    std::vector<std::shared_ptr<Other>> back;
    in.IoSharedList(back);
    EXPECT_EQ(back.size(), items.size());
    EXPECT_EQ(in.ReadShared<Other>(), back[0x7FFD]);
    EXPECT_EQ(in.ReadShared<Other>(), back[5]);
    EXPECT_NE(in.ReadOwned<Node>(), nullptr);
    EXPECT_NE(in.ReadOwned<Node>(), nullptr);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(Archive, MalformedInputsFail)
{
    const ArchiveRegistry reg = TestRegistry();
    const char* cases[] = {
        "",                                    // nothing to read
        "ffff0100" "0800" "546573744e6f6465",  // schema 1
        "ffff0000" "0700" "556e6b6e6f776e",    // unknown class
        "ffff0000" "4000",                     // class name of 64 characters
        "0580",                                // class index that names no class
        "0100",                                // object index not read yet
        "ffff0000" "0900" "546573744f74686572" "00" "0100", // index 1 is a class, not an object
        "ffff0000" "0900" "546573744f74686572" "00" "0280", // index 2 is an object, not a class
        "ffff0000" "0900" "546573744f74686572" "00" "0300", // index 3 not read yet
    };
    for (const char* hex : cases) {
        Archive in(Hex(hex), reg);
        EXPECT_THROW({
            in.ReadShared<Other>();
            in.ReadShared<Other>();
        }, ArchiveException) << hex;
    }
}

TEST(Archive, WrongClassAndSecondOwnerFail)
{
    Other o;
    Archive out;
    out.WriteObject(&o);
    out.WriteObject(&o);
    const ArchiveRegistry reg = TestRegistry();
    {
        Archive in(out.Bytes(), reg);
        EXPECT_THROW(in.ReadOwned<Node>(), ArchiveException);
    }
    {
        // A class derived from the expected one is another class too.
        DerivedNode derived;
        Archive outDerived;
        outDerived.WriteObject(&derived);
        outDerived.WriteObject(&derived);
        Archive owned(outDerived.Bytes(), reg);
        EXPECT_THROW(owned.ReadOwned<Node>(), ArchiveException);
        Archive shared(outDerived.Bytes(), reg);
        EXPECT_NE(shared.ReadShared<DerivedNode>(), nullptr);
        EXPECT_THROW(shared.ReadShared<Node>(), ArchiveException);
        Archive any(outDerived.Bytes(), reg);
        EXPECT_NE(any.ReadOwned<ArchiveObject>(), nullptr);
    }
    for (const bool secondShared : {false, true}) {
        Archive in(out.Bytes(), reg);
        EXPECT_NE(in.ReadOwned<Other>(), nullptr);
        if (secondShared) {
            EXPECT_THROW(in.ReadShared<Other>(), ArchiveException);
        } else {
            EXPECT_THROW(in.ReadOwned<Other>(), ArchiveException);
        }
    }
}

TEST(Archive, ShortTextsEndWithinTheStream)
{
    ArchiveRegistry reg;
    const struct {
        const char* hex;
        const char* text; // null: the read fails
    } cases[] = {
        {"00", ""},
        {"024142", "AB"},
        {"0241", nullptr},
        {"fe", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        Archive in(Hex(c.hex), reg);
        if (c.text) {
            EXPECT_EQ(in.ReadText(), QString::fromLatin1(c.text)) << c.hex;
        } else {
            EXPECT_THROW(in.ReadText(), ArchiveException) << c.hex;
        }
    }
}

// A run of empty texts is skipped at once; a run that holds a text, or runs past the end of
// the stream, is left to be read text by text.
TEST(Archive, OnlyARunOfEmptyTextsIsSkippedAtOnce)
{
    ArchiveRegistry reg;
    const struct {
        const char* hex;
        qsizetype count;
        bool skipped;
    } cases[] = {
        {"000000" "0141", 3, true},
        {"000141" "00", 3, false},
        {"0000", 3, false},
        {"0141", 0, true},
    };
    for (const auto& c : cases) {
        Archive in(Hex(c.hex), reg);
        const qsizetype before = in.Remaining();
        EXPECT_EQ(in.SkipEmptyTexts(c.count), c.skipped) << c.hex;
        EXPECT_EQ(in.Remaining(), before - (c.skipped ? c.count : 0)) << c.hex;
    }
}

// A stream keeps the short texts it decoded (attendance codes, scores): texts that share
// their first eight bytes or differ only in length each read as themselves, and a text of
// 15 bytes read again shares the characters read before.
TEST(Archive, ShortTextsReadAgainAreShared)
{
    QStringList texts = {QStringLiteral("Exc Abs"), QStringLiteral("Unexc Abs"), QStringLiteral("Unexc Tardy"),
        QStringLiteral("Unexc Tardy1234"), QStringLiteral("Unexc Tardy12345"), QStringLiteral("Unexc T")};
    for (int i = 0; i < 3000; ++i)
        texts << QStringLiteral("Unexc Ab") + QString::number(i);
    Archive out;
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& text : texts)
            out.WriteText(text);
    }
    for (int i = 0; i < 2; ++i) {
        out.WriteText(QStringLiteral("Unexc Tardy1234"));
        out.WriteText(QStringLiteral("Unexc Tardy12345"));
    }
    ArchiveRegistry reg;
    Archive in(out.Bytes(), reg);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& text : texts)
            EXPECT_EQ(in.ReadText(), text);
    }
    const QString fifteen = in.ReadText();
    const QString sixteen = in.ReadText();
    EXPECT_EQ(in.ReadText().constData(), fifteen.constData());
    EXPECT_EQ(in.ReadText(), sixteen);
    EXPECT_EQ(in.Remaining(), 0);
}

TEST(Archive, CountsAndLengthsBeyondTheStreamFailAtOnce)
{
    ArchiveRegistry reg;
    {
        Archive in(Hex("ffffffffff7f"), reg);
        EXPECT_THROW(in.ReadCount(2), ArchiveException);
    }
    {
        Archive in(Hex("ffffff" "ffffff7f" "41"), reg);
        EXPECT_THROW(in.ReadText(), ArchiveException);
    }
    {
        QStringList list;
        Archive in(Hex("1000" "00"), reg);
        EXPECT_THROW(in.IoTextList(list), ArchiveException);
    }
}

namespace {

QByteArray SampleStream()
{
    auto leaf = std::make_shared<Node>();
    leaf->value = 42;
    leaf->label = QStringLiteral("leaf");
    std::vector<std::shared_ptr<Node>> nodes;
    for (int i = 0; i < 4; ++i) {
        auto n = std::make_shared<Node>();
        n->value = i;
        n->label = QString(300 * i, QLatin1Char('a' + i));
        n->child = leaf;
        nodes.push_back(n);
    }
    Archive out;
    QStringList texts{QStringLiteral("one"), QString(), QStringLiteral("three")};
    out.IoTextList(texts);
    out.IoSharedList(nodes);
    return out.TakeBytes();
}

void ReadSample(const QByteArray& bytes)
{
    const ArchiveRegistry reg = TestRegistry();
    Archive in(bytes, reg);
    QStringList texts;
    in.IoTextList(texts);
    std::vector<std::shared_ptr<Node>> nodes;
    in.IoSharedList(nodes);
}

} // namespace

TEST(Archive, EveryTruncationFailsCleanly)
{
    const QByteArray bytes = SampleStream();
    ASSERT_NO_THROW(ReadSample(bytes));
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(ReadSample(bytes.left(n)), ArchiveException) << n;
}

TEST(Archive, RandomMutationsNeverCrash)
{
    const QByteArray bytes = SampleStream();
    std::mt19937 rng(12345);
    std::uniform_int_distribution<qsizetype> pos(0, bytes.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 3000; ++i) {
        QByteArray mutated = bytes;
        const int edits = 1 + i % 4;
        for (int e = 0; e < edits; ++e)
            mutated[pos(rng)] = char(byte(rng));
        try {
            ReadSample(mutated);
        } catch (const ArchiveException&) {
        }
    }
    SUCCEED();
}
