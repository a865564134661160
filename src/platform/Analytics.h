#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// One event as the game reported it. Numbers are kept as doubles; whole ones are written as
// integers.
struct AnalyticsEvent {
    using Value = std::variant<std::string, double>;

    std::string Name;
    std::vector<std::pair<std::string, Value>> Parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

// What the player does, for the game's makers: named events, currency earned and spent, and the
// screens shown. Each event is a JSON line in a file in the data folder; once the file passes its
// cap its oldest lines go, so it never grows past about the cap. Nothing is sent anywhere.
// Any thread may report.
class Analytics final {
public:
    static constexpr std::string_view kCurrencyEarned = "currency_earned";
    static constexpr std::string_view kCurrencySpent = "currency_spent";
    static constexpr std::string_view kScreenShown = "screen_shown";

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameter, double value);
    // The amount comes as the decimal text the game shows ("coins", "300").
    static void EarnCurrency(std::string_view currency, std::string_view value);
    static void SpendCurrency(std::string_view currency, std::string_view value,
                              std::string_view item);
    static void LogScreen(std::string_view name, std::string_view screenClass);

    static void Report(const AnalyticsEvent& event);

    using Receiver = std::function<void(const AnalyticsEvent&)>;
    enum class FileRoute { Skip, Keep };

    // Hands every event to a receiver for as long as it lives, on the thread that reported it.
    // While one that skips the file lives, nothing is written to the file.
    class Capture final {
    public:
        explicit Capture(Receiver receiver, FileRoute route = FileRoute::Skip);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

    private:
        Receiver m_Receiver;
    };

    // The file in the data folder, and the size past which it is trimmed.
    static std::filesystem::path File();
    static void SetFileCap(std::size_t bytes);
};

}  // namespace platform
