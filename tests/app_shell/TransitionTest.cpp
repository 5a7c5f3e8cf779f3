/*
 * Plays the cover that hides a change of screen, frame by frame, on a real stage with a real
 * GameModule. Each stage tick moves the cover on one frame: it closes, calls back on frame 16 so
 * the screen can be swapped unseen, opens again and reports its end through the APIHelper. The
 * fixture writes both moments into one list of strings with the tick they came on, so tests can
 * check order and timing together. Interstitials can hold the cover just before the callback, and
 * their pacing is kept in UserData, which the tests steer with a clock of their own.
 */
#include "customerGame/screens/GameTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/UserData.h"
#include "customerGame/utils/APIHelper.h"
#include "customerGame/utils/DefaultAds.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/loop/DebugConsole.h"

using customerGame::core::GameModule;
using customerGame::screens::GameTransition;
using runtime::display::Container;
using runtime::events::Event;

namespace {

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = runtime::loop::DebugConsole::setSink([](const std::string&) {});
        game->apiHelper = std::make_shared<customerGame::utils::APIHelper>(game.get());
        game->gameOverlay = std::make_shared<Container>();
        stage->addChild(game);
        game->addChild(game->gameOverlay);
        // The end of a transition is heard on the API helper, not on the transition, which is gone
        // from the game by the time a test looks.
        game->apiHelper->addEventListener(GameTransition::TRANSITION_FINISHED, [this](Event&) {
            events.push_back("finished@" + std::to_string(tick));
        });
    }
    void TearDown() override {
        // A test may end with its cover still running, so it is taken down before the console sink
        // is restored.
        game->removeTransitionScreen();
        runtime::loop::DebugConsole::setSink(previous);
    }
    // Gives -1 when no transition exists, which cannot be mistaken for a frame, as frames count
    // from 1.
    int frame() const { return game->gameTransition ? game->gameTransition->clip->currentFrame() : -1; }
    void runTicks(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the stage moves, so whatever happens in the first pass is recorded as
            // tick 1.
            ++tick;
            stage->tick();
        }
    }
    // Records the tick and the cover's frame at the moment of the call, for example "ready@15
    // frame 16".
    GameModule::Callback ready() {
        return [this] { events.push_back("ready@" + std::to_string(tick) + " frame " + std::to_string(frame())); };
    }

    std::shared_ptr<runtime::display::Stage> stage = std::make_shared<runtime::display::Stage>(320, 480);
    std::shared_ptr<GameModule> game = std::make_shared<GameModule>();
    std::vector<std::string> events;
    int tick = 0;
    runtime::loop::DebugConsole::Sink previous;
};

}  // namespace

TEST_F(TransitionTest, CallbackOnTheClosedFrameAndFinishedAtTheLast) {
    game->showTransitionScreen(game->gameOverlay, false, ready());
    ASSERT_NE(game->gameTransition, nullptr);
    auto clip = game->gameTransition->clip;
    const int last = clip->totalFrames();
    ASSERT_GE(last, 17);
    EXPECT_EQ(clip->parent(), game->gameOverlay.get());
    // The five extra ticks would show a second callback or finish if the cover did not end
    // cleanly.
    runTicks(last + 5);
    ASSERT_EQ(events.size(), 2u);
    // Cuts off everything up to the space, so the check is about the frame and not the tick.
    EXPECT_EQ(events[0].substr(events[0].find(' ') + 1), "frame 16");
    // The cover starts on frame 1, so reaching the last frame takes one tick fewer than there are
    // frames.
    EXPECT_EQ(events[1], "finished@" + std::to_string(last - 1));
    EXPECT_EQ(game->gameTransition, nullptr);
    EXPECT_EQ(clip->parent(), nullptr);
}

// Work handed to a closing cover runs one step a frame, in order, before the
// cover has closed; a step that throws is logged and the rest go on; what is
// left when the cover closes is dropped, and a cover that only opens takes
// none.
TEST_F(TransitionTest, StepsRunOneAFrameWhileTheCoverClosesAndTheRestAreDropped) {
    std::vector<std::string> lines;
    runtime::loop::DebugConsole::setSink([&lines](const std::string& line) { lines.push_back(line); });
    game->showTransitionScreen(game->gameOverlay, false, ready());
    std::vector<GameModule::Callback> steps;
    for (int i = 0; i < 20; ++i) {
        steps.emplace_back([this, i] {
            // Step 1 throws on tick 2. Step 2 still runs on tick 3, so a failure uses up its own
            // frame and delays nothing.
            if (i == 1) throw std::runtime_error("no art");
            events.push_back("step " + std::to_string(i) + "@" + std::to_string(tick));
        });
    }
    game->gameTransition->whileClosing(steps);
    runTicks(40);
    // Steps 0 to 12 ran, one a tick, on the cover's frames 2 to 14 (the next
    // frame checks for an interstitial, the one after it is closed); the
    // rest were dropped.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "step 0@1");
    EXPECT_EQ(events[1], "step 2@3");
    int ran = 0;
    for (const auto& e : events) ran += e.rfind("step ", 0) == 0;
    // Steps 0 to 12 make thirteen, but step 1 threw before it could record itself, which leaves
    // twelve entries.
    EXPECT_EQ(ran, 12);
    const auto ready = std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("ready@", 0) == 0; });
    ASSERT_NE(ready, events.end());
    // The entry just before the callback has to be the last step, which shows that no step ran
    // between closing and the callback or after it.
    EXPECT_EQ(*(ready - 1), "step 12@13");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Could not ready the next screen: no art") != std::string::npos; }),
              1);

    events.clear();
    game->showTransitionScreen(game->gameOverlay, true);
    // The same steps are handed to a cover that starts closed and only opens. None may run, since
    // the new screen is already being uncovered.
    game->gameTransition->whileClosing(steps);
    runTicks(40);
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("step ", 0) == 0; }), 0);
}

TEST_F(TransitionTest, StartedClosedOnlyOpens) {
    game->userData = std::make_shared<customerGame::data::UserData>(game.get());
    // The cover starts on frame 17, past the callback's frame 16, so the callback passed here is
    // never called. The finish is the only event, although the ad check is requested too.
    game->showTransitionScreen(game->gameOverlay, true, ready(), true);
    EXPECT_EQ(frame(), 17);
    runTicks(40);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("finished@", 0), 0u);
    EXPECT_EQ(game->gameTransition, nullptr);
}

TEST_F(TransitionTest, ReplacedBeforeTheClosedFrameNeverCallsBack) {
    int firstCalls = 0;
    game->showTransitionScreen(game->gameOverlay, false, [&] { ++firstCalls; });
    // Ten ticks bring the first cover to frame 11, still short of frame 16, so its callback has
    // not run when it is replaced.
    runTicks(10);
    game->showTransitionScreen(game->gameOverlay, false, ready());
    runTicks(60);
    EXPECT_EQ(firstCalls, 0);
    ASSERT_EQ(events.size(), 2u);
    // Both clips must have left the overlay: the first when it was replaced and the second when it
    // finished.
    EXPECT_EQ(game->gameOverlay->numChildren(), 0);
}

TEST_F(TransitionTest, CallbackMayReplaceOrRemoveItsOwnTransition) {
    int calls = 0;
    game->showTransitionScreen(game->gameOverlay, false, [&] {
        ++calls;
        // The transition has to survive being removed while its own callback is still on the
        // stack, and must not touch the replacement afterwards.
        game->removeTransitionScreen();  // destroyed inside its own callback
        game->showTransitionScreen(game->gameOverlay, true);
    });
    runTicks(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game->gameTransition, nullptr);
    EXPECT_EQ(events.size(), 1u);  // only the replacement finished
}

TEST_F(TransitionTest, DueInterstitialThatCannotShowNeitherHoldsTheCoverNorResetsThePacing) {
    game->userData = std::make_shared<customerGame::data::UserData>(game.get());
    double now = 1e9;
    game->userData->setClock([&] { return now; });
    // The clock is in milliseconds and the limit in seconds, hence the factor 1000. The lambda
    // reads now by reference, so raising it moves time to one second past the limit.
    now += 1000 * (customerGame::data::UserData::INTERSTITIAL_MIN_SECONDS + 1);
    game->apiHelper->initExtensions();
    // Art that cannot be built: the house ads end the interstitial at once.
    game->apiHelper->defaultAds->interstitialAds = {{"missingQX", false, "", "", ""}, {"missingQX", true, "", "", ""}};
    game->userData->timeToShowInterstitial();
    // Each call counts as a screen change as well as answering, so asking has a side effect that
    // the test relies on.
    game->userData->timeToShowInterstitial();  // the transition's check is the third change: due
    game->showTransitionScreen(game->gameOverlay, false, ready(), true);
    runTicks(60);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].substr(events[0].find(' ') + 1), "frame 16");
    EXPECT_EQ(game->gameTransition, nullptr);
    // Nothing was watched: neither the count nor the time starts over, so the
    // next ad-checked change is still due.
    EXPECT_TRUE(game->userData->timeToShowInterstitial());
}

TEST_F(TransitionTest, InterstitialOnViewHoldsTheClosedCoverUntilItFinishes) {
    game->userData = std::make_shared<customerGame::data::UserData>(game.get());
    double now = 1e9;
    game->userData->setClock([&] { return now; });
    now += 1000 * (customerGame::data::UserData::INTERSTITIAL_MIN_SECONDS + 1);
    game->apiHelper->initExtensions();
    game->userData->timeToShowInterstitial();
    game->userData->timeToShowInterstitial();
    game->showTransitionScreen(game->gameOverlay, false, ready(), true);
    // Thirty ticks would take the cover well past frame 16 if nothing held it. It waits on frame
    // 15, so the callback has not run.
    runTicks(30);
    auto transition = game->gameTransition;
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(events.empty());  // no callback while the interstitial shows
    EXPECT_EQ(frame(), 15);
    EXPECT_TRUE(transition->didStopForAd);
    ASSERT_NE(transition->spinner, nullptr);
    const double turned = transition->spinner->rotation();
    runTicks(2);
    // The spinner turns 5 degrees a tick, so two ticks add 10, which also shows that the stage
    // keeps running while the cover is held.
    EXPECT_DOUBLE_EQ(transition->spinner->rotation(), turned + 10);

    ASSERT_TRUE(game->apiHelper->isShowingInterstitial());
    // The finish event takes effect within the broadcast: the spinner is gone before the next
    // tick, and that tick moves the cover from 15 to 16.
    game->apiHelper->broadcastEvent("staticInterstitialFinish");
    EXPECT_FALSE(transition->didStopForAd);
    EXPECT_EQ(transition->spinner, nullptr);
    runTicks(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].substr(events[0].find(' ') + 1), "frame 16");
    // A repeated finish event must not release the cover or call back a second time. The total
    // stays at two events, one ready and one finished.
    game->apiHelper->broadcastEvent("staticInterstitialFinish");  // no longer listening
    runTicks(30);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(game->gameTransition, nullptr);
    EXPECT_FALSE(game->userData->timeToShowInterstitial());  // watched: the pacing starts over
}
