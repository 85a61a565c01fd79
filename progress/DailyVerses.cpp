/*
 * Turns day numbers into calendar dates with std::chrono and keeps one integer per month in
 * SecurePrefs, where a set bit marks a finished day. IsDone, DoneCount and Complete read it
 * through DoneMask, so they agree on which bits count. Complete sets the bit and writes the month
 * back before it returns the amount, so a second call for the same day finds the bit and pays 0.
 */
#include "progress/DailyVerses.h"

#include <bit>
#include <chrono>

#include "engine/core/Log.h"
#include "progress/SecurePrefs.h"

namespace {

std::chrono::year_month_day Ymd(int32_t day) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

}  // namespace

DailyVerses::Month DailyVerses::MonthOf(int32_t day) {
    const auto ymd = Ymd(day);
    return Month{static_cast<int32_t>(ymd.year()), static_cast<int32_t>(unsigned(ymd.month()))};
}

int32_t DailyVerses::DayOfMonth(int32_t day) {
    return static_cast<int32_t>(unsigned(Ymd(day).day()));
}

int32_t DailyVerses::FirstDay(Month month) {
    using namespace std::chrono;
    const sys_days first{year{month.year} / static_cast<unsigned>(month.month) / 1};
    return static_cast<int32_t>(first.time_since_epoch().count());
}

int32_t DailyVerses::DaysIn(Month month) {
    using namespace std::chrono;
    const year_month_day_last end{year{month.year} / static_cast<unsigned>(month.month) /
                                  std::chrono::last};
    return static_cast<int32_t>(unsigned(end.day()));
}

// The second + 7 and % 7 lift the negative remainder that C++ gives for early days: day -4 gives
// -1, then 6, a Sunday. The 64-bit step keeps the + 3 from overflowing.
int32_t DailyVerses::Weekday(int32_t day) {
    // 1970-01-01 was a Thursday (3 counting from Monday).
    return static_cast<int32_t>(((static_cast<int64_t>(day) + 3) % 7 + 7) % 7);
}

std::string DailyVerses::KeyOf(Month month) {
    // March 2024 gives 202403, so each month has a key of its own.
    const int32_t ym = month.year * 100 + month.month;
    return "daily_verses_" + std::to_string(ym);
}

uint32_t DailyVerses::DoneMask(Month month) {
    const int32_t stored = SecurePrefs::GetInt(KeyOf(month), 0);
    // Only the month's own days count, whatever a damaged value holds.
    const int32_t days = DaysIn(month);
    // Shifting a 32-bit value by 32 is undefined, hence the branch. A 30-day month keeps bits 0 to
    // 29.
    const uint32_t valid = days >= 32 ? ~0u : (1u << days) - 1u;
    return static_cast<uint32_t>(stored) & valid;
}

bool DailyVerses::IsDone(int32_t day) {
    return (DoneMask(MonthOf(day)) >> (DayOfMonth(day) - 1) & 1u) != 0;
}

int32_t DailyVerses::DoneCount(Month month) {
    return std::popcount(DoneMask(month));
}

bool DailyVerses::CanPlay(int32_t day, int32_t today) {
    return day <= today && MonthOf(day) == MonthOf(today) && !IsDone(day);
}

int32_t DailyVerses::Complete(int32_t day, int32_t today, int32_t todayAmount,
                              int32_t pastAmount) {
    if (day > today || MonthOf(day) != MonthOf(today)) {
        engine::Log::Info("DailyVerses: the verse of day " + std::to_string(day) +
                          " is not of this month up to today; not marked");
        return 0;
    }
    if (IsDone(day)) return 0;
    const Month month = MonthOf(day);
    // Starts from the masked value, so stray bits past the month's end are dropped on this write.
    const uint32_t mask = DoneMask(month) | (1u << (DayOfMonth(day) - 1));
    SecurePrefs::SetInt(KeyOf(month), static_cast<int32_t>(mask));
    return day == today ? todayAmount : pastAmount;
}
