/*
 * Supplies the current time from one replaceable clock. Clock::Current() hands out the installed
 * clock, or a system clock made on first use. The system clock counts seconds on the steady clock
 * and takes dates from the calendar, so a changed date doesn't disturb waits. The driven clock
 * derives both from one number of seconds.
 */
#include "platform/Clock.h"

#include <ctime>
#include <thread>

namespace platform {
namespace {

Clock* g_Installed = nullptr;

}  // namespace

Clock& Clock::Current() {
    static SystemClock system;
    return g_Installed ? *g_Installed : system;
}

void Clock::Install(Clock& clock) { g_Installed = &clock; }

SystemClock::SystemClock() : m_Start(std::chrono::steady_clock::now()) {}

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

Clock::CalendarTime SystemClock::Now() const { return std::chrono::system_clock::now(); }

Clock::CalendarTime SystemClock::LocalNow() const {
    const CalendarTime now = Now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return now + std::chrono::seconds{local.tm_gmtoff};
}

Clock::CalendarTime SystemClock::UniversalOf(CalendarTime wall) const {
    // Rounds down even before 1970, so the fraction added back at the end is never negative.
    const auto whole = std::chrono::floor<std::chrono::seconds>(wall);
    const std::time_t asWritten = std::chrono::system_clock::to_time_t(whole);
    std::tm fields{};
    gmtime_r(&asWritten, &fields);  // the wall's date and time, field by field
    fields.tm_isdst = -1;           // the zone's rule for that date decides summer time
    // Reads the fields as local time: 12:00 on a wall two hours ahead of UTC becomes 10:00 UTC.
    const std::time_t universal = std::mktime(&fields);
    // Without an answer from mktime, today's offset stands in.
    if (universal == std::time_t(-1)) return wall - (LocalNow() - Now());
    return std::chrono::system_clock::from_time_t(universal) + (wall - whole);
}

void SystemClock::SleepUntil(double seconds) {
    const double wait = seconds - Seconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

DrivenClock::DrivenClock(CalendarTime start) : m_CalendarAtZero(start) {}

Clock::CalendarTime DrivenClock::Now() const {
    return m_CalendarAtZero + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                  std::chrono::duration<double>(m_Seconds));
}

void DrivenClock::SleepUntil(double seconds) {
    if (seconds > m_Seconds) m_Seconds = seconds;
}

void DrivenClock::Advance(double seconds) {
    if (seconds > 0) m_Seconds += seconds;
}

void DrivenClock::SetNow(CalendarTime now) {
    // Stores the date that belongs to second zero. With 30 seconds elapsed, setting 12:00:00
    // stores 11:59:30, so Now() gives 12:00:00 and Seconds() stays 30.
    m_CalendarAtZero = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::chrono::duration<double>(m_Seconds));
}

}  // namespace platform
