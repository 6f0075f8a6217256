#include "MarklowToolFixture.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// What `marklow-tool help` and `help VERB` say: the verbs, and the options each one's
// synopsis and help name.
class ToolUsageTest : public MarklowToolTest
{
protected:
    QStringList Verbs()
    {
        static const QRegularExpression line(QStringLiteral("^  marklow-tool ([a-z0-9-]+)"), QRegularExpression::MultilineOption);
        QStringList verbs;
        const Run help = Tool({QStringLiteral("help")});
        for (auto it = line.globalMatch(QString::fromUtf8(help.out)); it.hasNext();)
            verbs << it.next().captured(1);
        verbs.removeDuplicates();
        verbs.removeAll(QStringLiteral("help"));
        return verbs;
    }

    static QSet<QString> OptionsNamed(const QString& text)
    {
        static const QRegularExpression option(QStringLiteral("--[a-z][a-z0-9-]*"));
        QSet<QString> options;
        for (auto it = option.globalMatch(text); it.hasNext();)
            options.insert(it.next().captured(0));
        return options;
    }

    QString Help(const QString& verb) { return QString::fromUtf8(Tool({QStringLiteral("help"), verb}).out); }
};

} // namespace

// An option a verb does not take is named once, on one line, and the verb's usage follows
// once; nothing is done.
TEST_F(ToolUsageTest, AnUnknownOptionIsNamedOnceAndTheUsagePrintedOnce)
{
    const QStringList verbs = Verbs();
    ASSERT_GT(verbs.size(), 20);
    for (const QString& verb : verbs) {
        const Run run = Tool({verb, QStringLiteral("--no-such-option"), QStringLiteral("1")});
        const QString err = QString::fromUtf8(run.err);
        EXPECT_EQ(run.exitCode, 2) << verb.toStdString();
        EXPECT_EQ(err.count(QStringLiteral("--no-such-option")), 1) << err.toStdString();
        EXPECT_EQ(err.count(QStringLiteral("usage:")), 1) << err.toStdString();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 2) << err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << verb.toStdString();
    }
}

// The options a verb takes are the ones its help names: each verb is given every option any
// verb's help names, and those it does not refuse must be in its own help, while every option
// its help names must be among those it takes.
TEST_F(ToolUsageTest, EachVerbsHelpNamesTheOptionsTheVerbTakes)
{
    const QStringList verbs = Verbs();
    std::map<QString, QString> helps;
    QSet<QString> every;
    for (const QString& verb : verbs) {
        helps[verb] = Help(verb);
        every.unite(OptionsNamed(helps[verb]));
    }
    QStringList arguments;
    for (const QString& option : every)
        arguments << option << QStringLiteral("1");
    static const QRegularExpression refusal(QStringLiteral("takes no option (.*)$"), QRegularExpression::MultilineOption);
    for (const QString& verb : verbs) {
        const Run run = Tool(QStringList{verb} + arguments);
        const QRegularExpressionMatch refused = refusal.match(QString::fromUtf8(run.err));
        ASSERT_TRUE(refused.hasMatch()) << verb.toStdString() << ": " << run.err.constData();
        const QSet<QString> taken = every - OptionsNamed(refused.captured(1));
        const QSet<QString> named = OptionsNamed(helps[verb]);
        for (const QString& option : taken)
            EXPECT_TRUE(named.contains(option)) << verb.toStdString() << " takes " << option.toStdString() << " and its help does not say so";
        for (const QString& option : named)
            EXPECT_TRUE(taken.contains(option)) << verb.toStdString() << "'s help names " << option.toStdString() << ", which it refuses";
    }
}
