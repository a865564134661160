#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "save/TempData.h"

namespace tools::soak {

// What a life of the game tells the soak: "key=value" lines written straight to a pipe, so what
// it said before a crash still arrives.
class LifeReport final {
public:
    explicit LifeReport(int pipe) : m_Pipe(pipe) {}
    void Line(std::string_view key, std::string_view value) const;
    // Each kind of fault once per life, with the frame it was first seen on and what it looked
    // like then.
    void Failure(std::int64_t frame, const std::string& what, std::string_view detail = {});

private:
    int m_Pipe;
    std::set<std::string, std::less<>> m_Told;
};

// Watches a life of the game for the faults the soak looks for: an error or exception in the
// log, a negative balance, a run banked twice, and objects or memory that keep growing between
// visits to the main menu. It also tells which screens it has seen.
class SoakWatch final {
public:
    // Errors that name `services` report the failures the soak's own flaky services made, and
    // are counted, not held against the game.
    SoakWatch(LifeReport& report, std::string services);
    ~SoakWatch();

    void AfterFrame(std::int64_t frame);
    // The main menu was reached again: a state to compare with the last time.
    void AtMainMenu(std::int64_t frame);

private:
    void ReadLog(std::int64_t frame);
    void CheckBalances(std::int64_t frame);
    void CheckBanking(std::int64_t frame);
    void NoteScreens();

    LifeReport& m_Report;
    std::string m_Services;
    int m_ServiceErrors = 0;
    std::mutex m_LogMutex;  // the log may be written on the advert network's thread
    std::vector<std::string> m_Errors;
    std::unique_ptr<Log::Listener> m_Listener;
    std::set<std::string, std::less<>> m_Screens;
    GameState m_State = GameState::MainMenu;
    std::int32_t m_DistanceBanked = 0;
    int m_BankingsThisRun = 0;
    int m_MainMenuVisits = 0;
    std::size_t m_BaselineObjects = 0;
    double m_BaselineMegabytes = 0;
};

}  // namespace tools::soak
