/*
 * Checks how a router picks the target for a command and when it runs it. Fake targets with fixed
 * command sets are put into the router's slots; the tests ask which target is found, run commands
 * and read back what each fake recorded.
 */
#include "shell/CommandRouter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Handles a fixed set of commands and records what it ran.
class FakeTarget : public CommandTarget
{
public:
    explicit FakeTarget(std::set<int> ids, bool enabled = true)
        : m_ids(std::move(ids))
        , m_enabled(enabled)
    {
    }
    bool Handles(int id) const override { return m_ids.count(id) > 0; }
    void Run(int id) override { ran.push_back(id); }
    // The id is ignored: one flag enables or disables the whole target, whether or not it handles
    // the command.
    CommandState State(int) const override
    {
        CommandState state;
        state.enabled = m_enabled;
        return state;
    }
    std::vector<int> ran;

private:
    std::set<int> m_ids;
    bool m_enabled;
};

} // namespace

TEST(CommandRouter, OffersACommandToPaneDocumentClassWindowMainWindowApplicationInTurn)
{
    // The sets are nested so that command n is first found at the nth target of the route: 1 at
    // the pane, 2 at the document, up to 5 at the application.
    FakeTarget pane({1}), document({1, 2}), classWindow({1, 2, 3}), mainWindow({1, 2, 3, 4}), app({1, 2, 3, 4, 5});
    CommandRouter router;
    // The slots are filled from the last to the first, so the order of the calls cannot be what
    // decides the route.
    router.SetTarget(CommandRouter::Slot::Application, &app);
    router.SetTarget(CommandRouter::Slot::MainWindow, &mainWindow);
    router.SetTarget(CommandRouter::Slot::ClassWindow, &classWindow);
    router.SetTarget(CommandRouter::Slot::Document, &document);
    router.SetTarget(CommandRouter::Slot::Pane, &pane);

    const std::vector<CommandTarget*> expected = {&pane, &document, &classWindow, &mainWindow, &app};
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(router.TargetFor(id), expected[std::size_t(id - 1)]) << id;
        EXPECT_TRUE(router.Run(id));
    }
    EXPECT_EQ(pane.ran, std::vector<int>{1});
    // The application handles all five commands but ran just the one that no earlier target took.
    EXPECT_EQ(app.ran, std::vector<int>{5});

    // A null target empties the slot, and command 1 falls to the document, the next one that
    // handles it.
    router.SetTarget(CommandRouter::Slot::Pane, nullptr);
    EXPECT_EQ(router.TargetFor(1), &document);
}

TEST(CommandRouter, ACommandNobodyHandlesOrThatIsDisabledIsShownDisabledAndDoesNotRun)
{
    FakeTarget disabled({7}, false);
    CommandRouter router;
    EXPECT_FALSE(router.State(7).enabled);
    EXPECT_FALSE(router.Run(7));

    router.SetTarget(CommandRouter::Slot::Document, &disabled);
    EXPECT_FALSE(router.State(7).enabled);
    EXPECT_FALSE(router.Run(7));
    EXPECT_TRUE(disabled.ran.empty());
}
