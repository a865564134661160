#include "platform/Analytics.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "analytics.jsonl";
// About ten thousand events: months of ordinary play.
constexpr std::size_t kDefaultCap = std::size_t{1} << 20;
// A trim keeps this share of the cap, so that the file is rewritten once in many events rather
// than at every one once it is full.
constexpr double kShareKeptByTrim = 0.75;
// Doubles hold every whole number up to here exactly.
constexpr double kLargestExactWhole = 9007199254740992.0;

struct Hook {
    const Analytics::Receiver* Receiver;
    Analytics::FileRoute Route;
};

struct Sinks {
    std::recursive_mutex Mutex;  // a receiver may report an event of its own
    std::vector<Hook> Hooks;
    std::size_t Cap = kDefaultCap;
    bool WarnedOfFile = false;  // one warning for a disk that refuses every line
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

nlohmann::ordered_json JsonOf(const AnalyticsEvent::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = std::get<double>(value);
    if (std::trunc(number) == number && std::fabs(number) <= kLargestExactWhole)
        return std::int64_t(number);
    return number;
}

std::string LineOf(const AnalyticsEvent& event) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Current().Now());
    nlohmann::ordered_json line;
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(now));
    line["event"] = event.Name;
    nlohmann::ordered_json& parameters = line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.Parameters) parameters[name] = JsonOf(value);
    // Names from level data may hold anything; a bad byte must not lose the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// Keeps the newest whole lines that fit in the kept share of the cap.
void Trim(std::size_t cap) {
    const std::optional<std::string> contents = DataFolder::ReadFile(kFileName);
    if (!contents) return;
    const auto keep = std::size_t(double(cap) * kShareKeptByTrim);
    std::size_t from = contents->size() > keep ? contents->size() - keep : 0;
    if (from > 0 && (*contents)[from - 1] != '\n') {
        from = contents->find('\n', from);
        from = from == std::string::npos ? contents->size() : from + 1;
    }
    DataFolder::WriteFile(kFileName, std::string_view(*contents).substr(from));
}

// The size of the file after the line, or nothing when it could not be written.
std::optional<std::size_t> Append(const std::filesystem::path& file, const std::string& line) {
    std::FILE* stream = std::fopen(file.c_str(), "ae");
    if (!stream) return std::nullopt;
    const bool written = std::fwrite(line.data(), 1, line.size(), stream) == line.size();
    const long size = std::ftell(stream);
    const bool closed = std::fclose(stream) == 0;
    if (!written || !closed || size < 0) return std::nullopt;
    return std::size_t(size);
}

void WriteToFile(Sinks& sinks, const AnalyticsEvent& event) {
    const std::filesystem::path file = Analytics::File();
    const std::optional<std::size_t> size = Append(file, LineOf(event));
    if (!size) {
        if (!std::exchange(sinks.WarnedOfFile, true))
            Log::Warning("could not write analytics events to {}", file.string());
        return;
    }
    if (*size > sinks.Cap) Trim(sinks.Cap);
}

}  // namespace

void Analytics::Report(const AnalyticsEvent& event) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock{sinks.Mutex};
    bool toFile = true;
    for (std::size_t i = 0; i < sinks.Hooks.size(); ++i) {
        toFile = toFile && sinks.Hooks[i].Route == FileRoute::Keep;
        (*sinks.Hooks[i].Receiver)(event);
    }
    if (toFile) WriteToFile(sinks, event);
}

void Analytics::LogEvent(std::string_view name) { Report({.Name = std::string(name)}); }

void Analytics::LogEvent(std::string_view name, std::string_view parameter,
                         std::string_view value) {
    Report({std::string(name), {{std::string(parameter), std::string(value)}}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, double value) {
    Report({std::string(name), {{std::string(parameter), value}}});
}

void Analytics::EarnCurrency(std::string_view currency, std::string_view value) {
    Report({std::string(kCurrencyEarned),
            {{"currency", std::string(currency)}, {"value", std::string(value)}}});
}

void Analytics::SpendCurrency(std::string_view currency, std::string_view value,
                              std::string_view item) {
    Report({std::string(kCurrencySpent),
            {{"currency", std::string(currency)},
             {"value", std::string(value)},
             {"item", std::string(item)}}});
}

void Analytics::LogScreen(std::string_view name, std::string_view screenClass) {
    Report({std::string(kScreenShown),
            {{"screen", std::string(name)}, {"class", std::string(screenClass)}}});
}

Analytics::Capture::Capture(Receiver receiver, FileRoute route) : m_Receiver(std::move(receiver)) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock{sinks.Mutex};
    sinks.Hooks.push_back({&m_Receiver, route});
}

Analytics::Capture::~Capture() {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock{sinks.Mutex};
    std::erase_if(sinks.Hooks, [this](const Hook& hook) { return hook.Receiver == &m_Receiver; });
}

std::filesystem::path Analytics::File() { return DataFolder::Root() / kFileName; }

void Analytics::SetFileCap(std::size_t bytes) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock{sinks.Mutex};
    sinks.Cap = bytes;
}

}  // namespace platform
