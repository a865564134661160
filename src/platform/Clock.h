#pragma once

#include <chrono>

namespace platform {

// Where time comes from: the device's steady clock and calendar, or a test's hand. The engine reads
// game time, unscaled time and the calendar from the one clock in use, so a test that drives it
// drives everything that waits.
class Clock {
public:
    using CalendarTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    // Seconds since the clock began; never goes back.
    virtual double Seconds() const = 0;
    // The moment it is now, as the system tells it (UTC underneath).
    virtual CalendarTime Now() const = 0;
    // The date and time on the player's wall: Now() moved by the local time zone's offset, for
    // rules about days and midnights. A driven clock's calendar is already the wall's.
    virtual CalendarTime LocalNow() const { return Now(); }
    // The moment a date and time on the player's wall stands for, moved by the local time
    // zone's offset in force then (summer time or not), not today's.
    virtual CalendarTime UniversalOf(CalendarTime wall) const { return wall; }
    // Waits until Seconds() reaches the given time (at once when it already has).
    virtual void SleepUntil(double seconds) = 0;

    // The clock in use: the system's until a test installs its own. The caller keeps ownership.
    static Clock& Current();
    static void Install(Clock& clock);
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double Seconds() const override;
    CalendarTime Now() const override;
    CalendarTime LocalNow() const override;
    CalendarTime UniversalOf(CalendarTime wall) const override;
    void SleepUntil(double seconds) override;

private:
    std::chrono::steady_clock::time_point m_Start;
};

// Moves only when told to. Sleeping jumps straight to the wake-up time.
class DrivenClock final : public Clock {
public:
    explicit DrivenClock(CalendarTime start = CalendarTime{});
    double Seconds() const override { return m_Seconds; }
    CalendarTime Now() const override;
    void SleepUntil(double seconds) override;

    void Advance(double seconds);
    // Moves the calendar alone, as when the player changes the device's date.
    void SetNow(CalendarTime now);

private:
    double m_Seconds = 0;
    CalendarTime m_CalendarAtZero;
};

}  // namespace platform
