/*
 * Turns a calendar date into a verse from the loaded list and writes out its reference. A date is
 * first checked and numbered within its year, then turned into a count of days from 1970, so a
 * feast is a plain offset from Easter or from the first Sunday of Advent. A feast on the date
 * wins; otherwise the day's number picks from the fixed verses. The list is cached between calls
 * and replaced when the pack's generation changes.
 */
#include "content/VerseOfTheDay.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "content/BookMakerEx.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Resources.h"

namespace {

// February counts as 29 days here, so 1 March is 60 in every year.
constexpr int32_t DAYS_BEFORE_MONTH[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// The pack's list, read again when the pack changes.
const DailyVerseList& List() {
    static DailyVerseList list;
    static uint64_t generation = 0;
    if (generation == engine::Resources::Generation()) return list;
    // Stored before loading, so a missing or unreadable list is not tried again until the pack
    // changes.
    generation = engine::Resources::Generation();
    list = DailyVerseList{};
    auto data = engine::Resources::Load(DailyVerseList::PATH, DailyVerseList::TYPE);
    if (!data) return list;
    const nlohmann::json json = nlohmann::json::parse(*data, nullptr, false);
    try {
        // Assigned only after a full conversion; a throw leaves the empty list set above.
        if (!json.is_discarded()) list = json.get<DailyVerseList>();
    } catch (const nlohmann::json::exception&) {
    }
    if (list.verses.empty())
        engine::Log::Warning("VerseOfTheDay: the pack's list is empty or unreadable");
    return list;
}

// The whole text must be a number: "1x" and "" give -1. A leading minus is accepted, so callers
// still check the range.
int32_t Number(std::string_view text) {
    int32_t value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

int32_t VerseOfTheDay::DayOfYear(const Date& date) {
    using namespace std::chrono;
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    if (date.month < 1 || date.month > 12 || date.day < 1 || !ymd.ok()) return -1;
    // A common year skips 59: 28 February is 31 + 28 - 1 = 58 and 1 March is 60.
    return DAYS_BEFORE_MONTH[date.month - 1] + date.day - 1;
}

std::optional<VerseOfTheDay::Date> VerseOfTheDay::ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    Date date{Number(text.substr(0, 4)), Number(text.substr(5, 2)), Number(text.substr(8, 2))};
    if (date.year < 1 || DayOfYear(date) < 0) return std::nullopt;
    return date;
}

VerseOfTheDay::Date VerseOfTheDay::FromDays(int64_t days) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return Date{static_cast<int32_t>(ymd.year()), static_cast<int32_t>(unsigned(ymd.month())),
                static_cast<int32_t>(unsigned(ymd.day()))};
}

VerseOfTheDay::Date VerseOfTheDay::Today() {
    // Rounds down, not towards zero: one second before 1970 is day -1, where a plain cast would
    // give 0.
    return FromDays(static_cast<int64_t>(std::floor(engine::WallClock::LocalSeconds() / 86400.0)));
}

VerseOfTheDay::Date VerseOfTheDay::Easter(int32_t year) {
    // The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    const int32_t a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int32_t f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int32_t h = (19 * a + b - d - g + 15) % 30;
    const int32_t i = c / 4, k = c % 4;
    const int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    // m is 0 or 1, and 1 takes a week off the latest dates: h = 29 with l = 6 gives 19 April, not
    // 26 April.
    const int32_t m = (a + 11 * h + 22 * l) / 451;
    // For 2024, h = 4, l = 5 and m = 0 make 123: month 123 / 31 = 3, day 123 % 31 + 1 = 31, so 31
    // March.
    const int32_t month = (h + l - 7 * m + 114) / 31;
    const int32_t day = (h + l - 7 * m + 114) % 31 + 1;
    return Date{year, month, day};
}

VerseOfTheDay::Date VerseOfTheDay::AdventSunday(int32_t year) {
    using namespace std::chrono;
    const sys_days christmas{year_month_day{std::chrono::year{year}, December, std::chrono::day{25}}};
    // The Sunday before Christmas Day (a Christmas on a Sunday counts the week before), then
    // three weeks back.
    const auto weekday = static_cast<int64_t>(std::chrono::weekday{christmas}.c_encoding());
    // In 2024 Christmas is a Wednesday (3), so this is 22 December and the result is 1 December.
    const int64_t fourth = christmas.time_since_epoch().count() - (weekday == 0 ? 7 : weekday);
    return FromDays(fourth - 21);
}

int64_t VerseOfTheDay::DaysOf(const Date& date) {
    using namespace std::chrono;
    const sys_days days{year_month_day{std::chrono::year{date.year},
                                       month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}}};
    return days.time_since_epoch().count();
}

std::optional<DailyVerseList::Verse> VerseOfTheDay::ForDate(const Date& date) {
    const DailyVerseList& list = List();
    const int32_t day = DayOfYear(date);
    // Tested before DaysOf, which needs a real date.
    if (list.verses.empty() || day < 0) return std::nullopt;
    const int64_t days = DaysOf(date);
    const int64_t easter = DaysOf(Easter(date.year));
    const int64_t advent = DaysOf(AdventSunday(date.year));
    for (const DailyVerseList::Feast& feast : list.feasts) {
        const bool easterBased = feast.anchor == DailyVerseList::Feast::EASTER;
        if (!easterBased && feast.anchor != DailyVerseList::Feast::ADVENT) continue;
        // The first match in list order wins. With Easter on 31 March, an offset of 49 matches 19
        // May.
        if ((easterBased ? easter : advent) + feast.offset == days) {
            // A copy, so naming the feast leaves the cached list unchanged.
            DailyVerseList::Verse verse = feast.verse;
            verse.feast = feast.name;
            return verse;
        }
    }
    // A list shorter than the year starts over: with 100 verses, day 250 shows index 50.
    return list.verses[static_cast<size_t>(day) % list.verses.size()];
}

std::string VerseOfTheDay::Reference(const DailyVerseList::Verse& verse) {
    const std::string book =
        verse.world >= 0 && verse.world < static_cast<int32_t>(BookMakerEx::names.size())
            ? std::string(BookMakerEx::names[verse.world])
            : std::string("?");
    std::string reference =
        book + " " + std::to_string(verse.chapter) + ":" + std::to_string(verse.verse);
    if (verse.lastVerse > verse.verse) reference += "-" + std::to_string(verse.lastVerse);
    return reference;
}
