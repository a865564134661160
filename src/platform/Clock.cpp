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
    m_CalendarAtZero = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::chrono::duration<double>(m_Seconds));
}

}  // namespace platform
