/*
 * Represents a civil date as a day number, with 0 for 1 January 1970, plus a millisecond of the
 * day, and derives year, month, day and weekday once in the constructor. parse and
 * addYearsMonthsDays go through fromFields, which carries out-of-range fields upward and clamps
 * the result to the years -32767 to 32767. format and parse walk the same percent codes, where a 1
 * after the percent sign drops the padding. The two translate functions turn patterns such as
 * HH:mm or yyyy into those codes.
 */
#include "Core/Values/cCalendarDate.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

namespace zebCore {

namespace {

namespace chr = std::chrono;

constexpr long long MILLISECONDS_PER_DAY = 86400000LL;

const char* const MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const WEEKDAY_NAMES[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// C++ division rounds toward zero, but carrying needs rounding down: -1 / 12 gives 0, which the
// correction makes -1, so floorMod(-1, 12) is 11, a valid month index. b must not be zero.
long long floorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

long long floorMod(long long a, long long b)
{
    return a - floorDiv(a, b) * b;
}

// Days since 1 January 1970. The month must be 1 to 12 and the year within the range of
// std::chrono::year, which fromFields ensures before it calls.
long long dayNumberOf(int year, int month, int day)
{
    const chr::sys_days days{chr::year{year} / chr::month{static_cast<unsigned>(month)} / chr::day{static_cast<unsigned>(day)}};
    return days.time_since_epoch().count();
}

// The first and last days that std::chrono::year can express; the constructor and fromFields clamp
// to them.
const long long MIN_DAY_NUMBER = dayNumberOf(-32767, 1, 1);
const long long MAX_DAY_NUMBER = dayNumberOf(32767, 12, 31);

// The local broken-down time of a moment. The standard call shares one buffer per process,
// so it is serialised here.
bool localFields(std::time_t moment, std::tm& out)
{
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    const std::tm* fields = std::localtime(&moment);
    if (fields == nullptr)
        return false;
    // Copied while the lock is held, since the next localtime call may overwrite the shared
    // buffer.
    out = *fields;
    return true;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Goes on behind each replaced piece and never searches the inserted text, so a replacement that
// contains the searched text is not expanded again within one call. from must not be empty, or
// start would stop advancing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(from, start);
        if (at == std::string_view::npos)
            break;
        result.append(text.substr(start, at - start));
        result.append(to);
        start = at + from.size();
    }
    result.append(text.substr(start));
    return result;
}

// width counts digits, not the sign: -5 with width 4 gives -0005, and width 0 pads nothing.
void appendNumber(std::string& out, long long value, int width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0)
        out.push_back('-');
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out.append(digits);
}

// Reads up to maxDigits decimal digits (at least one).
bool readNumber(std::string_view text, std::size_t& pos, int maxDigits, int& value)
{
    int count = 0;
    long long result = 0;
    // Stops at maxDigits, so adjacent fields split without a separator: with %Y%m the text 202403
    // reads as 2024 and 3. No sign is accepted.
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        result = result * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    if (count == 0)
        return false;
    value = static_cast<int>(result);
    return true;
}

// Reads a full or abbreviated English name from names[0..count), the full one first.
int readName(std::string_view text, std::size_t& pos, const char* const* names, int count)
{
    const std::string_view rest = text.substr(pos);
    // Full names go first: taking Mar from March would leave "ch" unread, and the rest of the
    // format would fail to match.
    for (int i = 0; i < count; ++i) {
        if (startsWithIgnoreCase(rest, names[i])) {
            pos += std::string_view(names[i]).size();
            return i;
        }
    }
    for (int i = 0; i < count; ++i) {
        const std::string_view abbreviation = std::string_view(names[i]).substr(0, 3);
        if (startsWithIgnoreCase(rest, abbreviation)) {
            pos += abbreviation.size();
            return i;
        }
    }
    return -1;
}

} // namespace

cCalendarDate::cCalendarDate()
    : cCalendarDate(0, 0)
{
}

// A day number out of range is clamped, but millisecondOfDay is stored as given, so callers pass 0
// to 86399999. Day 0 gives 1 January 1970 and weekday 4, a Thursday, counted from Sunday as 0 to
// match WEEKDAY_NAMES.
cCalendarDate::cCalendarDate(long long dayNumber, int millisecondOfDay)
    : mDayNumber(std::clamp(dayNumber, MIN_DAY_NUMBER, MAX_DAY_NUMBER))
    , mMillisecondOfDay(millisecondOfDay)
{
    const chr::sys_days days{chr::days{mDayNumber}};
    const chr::year_month_day ymd{days};
    mYear = static_cast<int>(ymd.year());
    mMonth = static_cast<int>(static_cast<unsigned>(ymd.month()));
    mDay = static_cast<int>(static_cast<unsigned>(ymd.day()));
    mWeekday = static_cast<int>(chr::weekday{days}.c_encoding());
}

cCalendarDate cCalendarDate::now()
{
    const auto moment = chr::system_clock::now();
    // localtime yields whole seconds, so the milliseconds are split off first. Rounding down keeps
    // them within 0 to 999 even for moments before 1970.
    const auto seconds = chr::floor<chr::seconds>(moment);
    const long long millisecond = chr::duration_cast<chr::milliseconds>(moment - seconds).count();
    std::tm fields{};
    if (!localFields(chr::system_clock::to_time_t(seconds), fields)) {
        // No local time for this moment: fall back to the civil time of the clock itself.
        const long long total = chr::duration_cast<chr::milliseconds>(moment.time_since_epoch()).count();
        return cCalendarDate(floorDiv(total, MILLISECONDS_PER_DAY),
                             static_cast<int>(floorMod(total, MILLISECONDS_PER_DAY)));
    }
    // A leap second reads as the last second of its minute.
    return fromFields(fields.tm_year + 1900LL, fields.tm_mon + 1LL, fields.tm_mday, fields.tm_hour, fields.tm_min,
                      std::min(fields.tm_sec, 59), millisecond);
}

cCalendarDate cCalendarDate::fromFields(long long year, long long month, long long day, long long hour,
                                        long long minute, long long second, long long millisecond)
{
    // Months carry into years.
    const long long months = year * 12 + (month - 1);
    // The count runs from year 0 with a zero-based month. Month 14 of 2023 gives 2023 * 12 + 13 =
    // 24289, which splits into year 2024 and index 1, February; month 0 of 2024 gives 24287,
    // December 2023.
    const long long y = floorDiv(months, 12);
    const long long m = floorMod(months, 12) + 1;
    if (y < -32767)
        return cCalendarDate(MIN_DAY_NUMBER, 0);
    if (y > 32767)
        return cCalendarDate(MAX_DAY_NUMBER, static_cast<int>(MILLISECONDS_PER_DAY - 1));

    // The time of day carries into days.
    const long long total = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
    // Starts from day 1 and adds the rest as plain days, so 31 February 2023 becomes 3 March. Hour
    // 25 makes 90000000 ms: one day is carried and 3600000 remain. A total of -1 ms gives the day
    // before at 86399999.
    const long long dayNumber =
        dayNumberOf(static_cast<int>(y), static_cast<int>(m), 1) + (day - 1) + floorDiv(total, MILLISECONDS_PER_DAY);
    // Days and time can carry past the range even when the year was within it. Both ends saturate,
    // to the first millisecond of the earliest day or the last of the latest.
    if (dayNumber < MIN_DAY_NUMBER)
        return cCalendarDate(MIN_DAY_NUMBER, 0);
    if (dayNumber > MAX_DAY_NUMBER)
        return cCalendarDate(MAX_DAY_NUMBER, static_cast<int>(MILLISECONDS_PER_DAY - 1));
    return cCalendarDate(dayNumber, static_cast<int>(floorMod(total, MILLISECONDS_PER_DAY)));
}

cCalendarDate cCalendarDate::addYearsMonthsDays(long long years, long long months, long long days) const
{
    // Moves the date alone, at time zero, then adds the days and puts the old time of day back. A
    // day missing from the target month spills over: 31 January 2023 plus one month is 3 March.
    const cCalendarDate moved = fromFields(mYear + years, mMonth + months, mDay, 0, 0, 0, 0);
    return cCalendarDate(moved.mDayNumber + days, mMillisecondOfDay);
}

int cCalendarDate::getDayOfYear() const
{
    return static_cast<int>(mDayNumber - dayNumberOf(mYear, 1, 1)) + 1;
}

int cCalendarDate::getDaysInMonth(long long year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    static const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) {
        // Centuries are leap years only when 400 divides them: February has 29 days in 2000 but 28
        // in 1900.
        const bool leap = (floorMod(year, 4) == 0 && floorMod(year, 100) != 0) || floorMod(year, 400) == 0;
        return leap ? 29 : 28;
    }
    return DAYS[month - 1];
}

std::string cCalendarDate::format(std::string_view calendarFormat) const
{
    std::string out;
    out.reserve(calendarFormat.size() + 16);
    const std::size_t n = calendarFormat.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = calendarFormat[i];
        if (c != '%' || i + 1 >= n) {
            out.push_back(c);
            continue;
        }
        std::size_t codeAt = i + 1;
        // The 1 is a flag only when a code follows it: at seven o'clock %1H prints 7 where %H
        // prints 07.
        const bool unpadded = calendarFormat[codeAt] == '1' && codeAt + 1 < n;
        if (unpadded)
            ++codeAt;
        const auto number = [&](long long value, int width) { appendNumber(out, value, unpadded ? 0 : width); };
        bool known = true;
        switch (calendarFormat[codeAt]) {
        case 'Y': number(mYear, 4); break;
        case 'y': number(floorMod(mYear, 100), 2); break;
        case 'm': number(mMonth, 2); break;
        case 'b': out.append(std::string_view(MONTH_NAMES[mMonth - 1]).substr(0, 3)); break;
        case 'B': out.append(MONTH_NAMES[mMonth - 1]); break;
        case 'd': number(mDay, 2); break;
        case 'e': number(mDay, 0); break;
        case 'a': out.append(std::string_view(WEEKDAY_NAMES[mWeekday]).substr(0, 3)); break;
        case 'A': out.append(WEEKDAY_NAMES[mWeekday]); break;
        case 'H': number(getHour(), 2); break;
        case 'I': number(getHour() % 12 == 0 ? 12 : getHour() % 12, 2); break;
        case 'M': number(getMinute(), 2); break;
        case 'S': number(getSecond(), 2); break;
        case 'F': number(getMillisecond(), 3); break;
        case 'p': out.append(getHour() < 12 ? "AM" : "PM"); break;
        case '%':
            if (unpadded)
                known = false;
            else
                out.push_back('%');
            break;
        default: known = false; break;
        }
        // An unknown code prints just its percent sign, and the loop carries on with the next
        // character, so %Q comes out as %Q.
        if (known)
            i = codeAt;
        else
            out.push_back(c);
    }
    return out;
}

std::optional<cCalendarDate> cCalendarDate::parse(std::string_view text, std::string_view calendarFormat)
{
    // Fields the format does not mention keep these defaults, so a time-only format yields 1
    // January 1970.
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int hour12 = -1;
    int meridiem = -1; // 0 AM, 1 PM
    std::size_t pos = 0;
    const std::size_t n = calendarFormat.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = calendarFormat[i];
        bool literal = c != '%' || i + 1 >= n;
        std::size_t codeAt = i + 1;
        if (!literal) {
            // The 1 is skipped, since reading takes padded and unpadded numbers alike. %1% is
            // excluded so that it stays literal text, as it does in format.
            if (calendarFormat[codeAt] == '1' && codeAt + 1 < n && calendarFormat[codeAt + 1] != '%')
                ++codeAt;
            const char code = calendarFormat[codeAt];
            int value = 0;
            bool ok = true;
            switch (code) {
            case 'Y': ok = readNumber(text, pos, 4, year); break;
            case 'y':
                ok = readNumber(text, pos, 2, value);
                // Two-digit years: 69 to 99 are the 1900s, 00 to 68 the 2000s.
                year = value < 69 ? 2000 + value : 1900 + value;
                break;
            case 'm': ok = readNumber(text, pos, 2, month); break;
            case 'b':
            case 'B':
                month = readName(text, pos, MONTH_NAMES, 12) + 1;
                ok = month > 0;
                break;
            case 'd':
            case 'e': ok = readNumber(text, pos, 2, day); break;
            case 'a':
            case 'A': ok = readName(text, pos, WEEKDAY_NAMES, 7) >= 0; break;
            case 'H':
                ok = readNumber(text, pos, 2, hour);
                hour12 = -1;
                break;
            case 'I': ok = readNumber(text, pos, 2, hour12) && hour12 >= 1 && hour12 <= 12; break;
            case 'M': ok = readNumber(text, pos, 2, minute); break;
            case 'S': ok = readNumber(text, pos, 2, second); break;
            case 'F': ok = readNumber(text, pos, 3, millisecond); break;
            case 'p':
                if (startsWithIgnoreCase(text.substr(pos), "AM"))
                    meridiem = 0;
                else if (startsWithIgnoreCase(text.substr(pos), "PM"))
                    meridiem = 1;
                else
                    ok = false;
                pos += 2;
                break;
            case '%':
                literal = true;
                codeAt = i + 1;
                break;
            default: literal = true; break;
            }
            if (!literal) {
                if (!ok)
                    return std::nullopt;
                i = codeAt;
                continue;
            }
            // "%%" matches one percent sign; any other "%" stands for itself.
            if (code == '%' && codeAt == i + 1) {
                if (pos >= text.size() || text[pos] != '%')
                    return std::nullopt;
                ++pos;
                i = codeAt;
                continue;
            }
        }
        if (pos >= text.size() || text[pos] != c)
            return std::nullopt;
        ++pos;
    }
    // Text left over after the format fails the parse, trailing blanks included.
    if (pos != text.size())
        return std::nullopt;

    if (hour12 >= 0)
        hour = meridiem < 0 ? hour12 : hour12 % 12 + (meridiem == 1 ? 12 : 0);
    else if (meridiem >= 0 && hour >= 1 && hour <= 12)
        hour = hour % 12 + (meridiem == 1 ? 12 : 0);
    // Checked here because fromFields would carry instead of refusing: 31 April would become 1
    // May.
    if (month < 1 || month > 12 || day < 1 || day > getDaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59 || millisecond > 999)
        return std::nullopt;
    return fromFields(year, month, day, hour, minute, second, millisecond);
}

std::string cCalendarDate::translateTimeFormat(std::string_view format)
{
    // Order matters, as each step sees the output of those before it, and longer runs go before
    // their shorter forms. HH becomes %Z for a while, since writing %H at once would let the next
    // step turn it into %%1H; the Z step then makes it %H.
    static const std::pair<const char*, const char*> STEPS[] = {
        {"hh", "%I"}, {"h", "%1I"}, {"HH", "%Z"}, {"H", "%1H"}, {"Z", "H"},  {"mm", "%M"},
        {"m", "%1M"}, {"ss", "%S"}, {"s", "%1S"}, {"ll", "%1F"}, {"tt", "%p"}, {"t", "%1p"},
    };
    std::string result(format);
    for (const auto& [from, to] : STEPS)
        result = replaceAll(result, from, to);
    return result;
}

std::string cCalendarDate::translateDateFormat(std::string_view format)
{
    static const std::pair<const char*, const char*> GROUPS[3][4] = {
        {{"dddd", "%A"}, {"ddd", "%a"}, {"dd", "%d"}, {"d", "%e"}},
        {{"MMMM", "%B"}, {"MMM", "%b"}, {"MM", "%m"}, {"M", "%1m"}},
        {{"yyyy", "%Y"}, {"yy", "%y"}, {"y", "%1y"}, {nullptr, nullptr}},
    };
    std::string result(format);
    for (const auto& group : GROUPS) {
        for (const auto& [from, to] : group) {
            // Each group applies its longest matching pattern and stops, because the output
            // contains pattern letters itself: dd becomes %d, which the later d step would turn
            // into %%e.
            if (from != nullptr && result.find(from) != std::string::npos) {
                result = replaceAll(result, from, to);
                break;
            }
        }
    }
    return result;
}

const char* cCalendarDate::getMonthName(int month)
{
    return month >= 1 && month <= 12 ? MONTH_NAMES[month - 1] : "";
}

const char* cCalendarDate::getWeekdayName(int weekday)
{
    return weekday >= 0 && weekday <= 6 ? WEEKDAY_NAMES[weekday] : "";
}

int cCalendarDate::parseMonthName(std::string_view name)
{
    // Unlike in readName, the whole text must be a name: Mar and March give 3, Marc gives -1.
    for (int i = 0; i < 12; ++i)
        if (equalsIgnoreCase(name, MONTH_NAMES[i]) || equalsIgnoreCase(name, std::string_view(MONTH_NAMES[i]).substr(0, 3)))
            return i + 1;
    return -1;
}

// Counts from Sunday as 0, as getWeekdayName does; an unknown or empty name gives -1.
int cCalendarDate::parseWeekdayName(std::string_view name)
{
    for (int i = 0; i < 7; ++i)
        if (equalsIgnoreCase(name, WEEKDAY_NAMES[i]) ||
            equalsIgnoreCase(name, std::string_view(WEEKDAY_NAMES[i]).substr(0, 3)))
            return i;
    return -1;
}

} // namespace zebCore
