#pragma once

#include <memory>
#include <string>

#include "platform/reminder/ReminderService.h"

// The game's daily reminder of the verse of the day, asked for from Settings and never unasked:
// on the desktop a notification at an hour the player picks, in the installed web app about
// once a day (the browser's choice). The texts, the stored choice ("reminder_on",
// "reminder_hour") and the platform service it goes through live here; where the platform
// cannot remind, Note says why and nothing is done. Main thread only.
class DailyReminder {
  public:
    // The reminder's unit name, the notification's texts and its icon.
    static constexpr const char* NAME = "velmora-reminder";
    static constexpr const char* TITLE = "Velmora";
    static constexpr const char* BODY = "Today's verse is waiting for you, whenever you are ready.";
    static constexpr const char* ICON = "org.velmora.game";

    // Uses this service from now on (the app passes none and gets the platform's; tests a fake).
    static void Use(std::unique_ptr<platform::ReminderService> service);
    // The service in use (the platform's, made on first use).
    static platform::ReminderService& Service();
    // True when the platform can remind.
    static bool Offered();
    // True when the time of day is the player's to choose.
    static bool TakesTime();
    // The stored choice: whether the reminder is on, and its hour.
    static bool IsOn();
    static int Hour();
    // Turns the reminder on (asking the platform) or off.
    static void Toggle();
    // Moves the hour by steps (wrapping round the day); a reminder that is on moves with it.
    static void StepHour(int steps);
    // Takes in an answer that came later (the browser's): stores what it came to.
    static void Poll();
    // The line Settings shows under the switch.
    static std::string Note();
    // The hour as Settings shows it ("19:00").
    static std::string HourText(int hour);

  private:
    static platform::ReminderService::Reminder Make();
    static void Store(bool on);
};
