/*
 * Checks the event file and the push messages, both of which involve threads other than the test's
 * own. Events are appended to a file in the fixture's folder, one JSON object to a line, and
 * Events reads them back. Push messages reach their listeners on a service thread, so the tests
 * wait or flush before they read what a callback wrote.
 */
#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/PushMessaging.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;

class AnalyticsServiceTest : public PlatformFixture {
  protected:
    // Reads the whole file anew at each call. A missing file gives an empty list, and a line that
    // is not JSON makes the parser throw, which fails the test.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> out;
        std::ifstream in(folder / AnalyticsService::EVENT_FILE);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsServiceTest, DependencyCheckAnswersZeroOnAWorkerThread) {
    // Starts at -1 so that an answer that never came cannot pass for status 0.
    std::atomic<int> status{-1};
    std::thread::id checkedOn;
    AnalyticsService::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        checkedOn = std::this_thread::get_id();
        status = static_cast<int>(s);
    });
    // The callback writes to locals of this test, so it must have ended before they are read or go
    // out of scope.
    AnalyticsService::Wait();
    EXPECT_EQ(status, 0);
    EXPECT_NE(checkedOn, std::this_thread::get_id());
}

TEST_F(AnalyticsServiceTest, EventsAreAppendedAsJsonLinesWhileCollectionIsOn) {
    AnalyticsService::LogEvent(AnalyticsService::EVENT_LEVEL_START);
    AnalyticsService::SetAnalyticsCollectionEnabled(false);
    AnalyticsService::LogEvent("dropped");
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    // The quotes inside the value must be escaped in the file, or the line would not parse back to
    // the same text.
    std::thread other([] { AnalyticsService::LogEvent("from_worker", {{"k", "v \"quoted\""}}); });
    other.join();
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "level_start");
    EXPECT_EQ(events[1]["params"]["k"], "v \"quoted\"");
}

TEST_F(AnalyticsServiceTest, PushMessagesWaitForAListenerAndArriveOnTheServiceThread) {
    // No listener exists yet, so the message is held. It is later seen ahead of "news", in the
    // order of delivery.
    PushMessaging::Deliver(PushMessage{"launcher", true, ""});
    std::mutex m;
    std::vector<std::string> senders;
    std::thread::id deliveredOn;
    std::string token;
    PushMessaging::AddTokenReceived([&](const std::string&, const std::string& t) {
        std::lock_guard lock(m);
        token = t;
    });
    int id = PushMessaging::AddMessageReceived([&](const std::string& s, const PushMessage& e) {
        std::lock_guard lock(m);
        senders.push_back(s + (e.notificationOpened ? ":opened" : ""));
        deliveredOn = std::this_thread::get_id();
    });
    PushMessaging::Deliver(PushMessage{"news", false, ""});
    // Waits until the messages delivered so far have reached the listener; otherwise "news" might
    // still be under way when the listener is removed.
    PushMessaging::Flush();
    PushMessaging::Remove(id);
    PushMessaging::Deliver(PushMessage{"late", false, ""});
    PushMessaging::Flush();
    std::lock_guard lock(m);
    EXPECT_EQ(senders, (std::vector<std::string>{"launcher:opened", "news"}));
    EXPECT_NE(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(token.size(), 64u);
    // The token must not appear in any log line. The size check before this matters, as an empty
    // token would be found in every line.
    for (const auto& line : engine::Log::Lines())
        EXPECT_EQ(line.text.find(token), std::string::npos);
}

TEST_F(AnalyticsServiceTest, TheEventFileIsCappedAndItsOlderHalfKeptAside) {
    // A file already at the cap moves aside before the next event; the new file starts with it.
    {
        // The stream closes at the end of this block, so the bytes are in the file before the next
        // event is logged.
        std::ofstream full(folder / AnalyticsService::EVENT_FILE);
        full << std::string(AnalyticsService::MAX_EVENT_FILE_BYTES - 10, 'x') << "\n";
    }
    AnalyticsService::LogEvent("after_the_cap");
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "after_the_cap");
    std::filesystem::path old = folder / AnalyticsService::EVENT_FILE;
    // Appends to the file name itself; the / operator would have named an entry inside a folder.
    old += ".1";
    // The filler of the cap less 10 bytes and its newline make the cap less 9, so the old file was
    // moved whole.
    EXPECT_EQ(std::filesystem::file_size(old), AnalyticsService::MAX_EVENT_FILE_BYTES - 9);
}
