/*
 * Puts the platform services, which are statics and singletons shared by the whole process, back
 * to a known state before and after each test, so that nothing one test does reaches the next.
 * Set-up resets them, then points the analytics service at an empty folder and installs the
 * main-thread queue. Tear-down resets them again before it deletes that folder and takes the
 * engine down.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/PushMessaging.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/Network.h"
#include "platform/social/LinkOpener.h"
#include "platform/social/SocialClient.h"
#include "platform/store/PurchaseStore.h"
#include "platform/store/StoreServices.h"
#include "tests/support/EngineTest.h"

// Every platform service back at its start, online, with a fresh folder for event files.
class PlatformFixture : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetServices();
        // The process id and test name keep test processes that run side by side in separate
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-platform-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::AnalyticsService::SetFolder(folder);
        platform::MainThreadQueue::Install();
    }
    void TearDown() override {
        ResetServices();
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }
    static void ResetServices() {
        platform::PushMessaging::Shutdown();
        platform::AnalyticsService::Reset();
        platform::MainThreadQueue::Clear();
        platform::AdNetwork::Instance().Reset();
        platform::PurchaseStore::Instance().Reset();
        platform::StoreServices::Reset();
        platform::SocialClient::Reset();
        platform::LinkOpener::Reset();
        // A test may have switched the network off, and that setting outlives the test.
        platform::Network::SetReachable(true);
    }

    std::filesystem::path folder;
};
