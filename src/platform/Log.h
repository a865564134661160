#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

// The one log of the process. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

using Receiver = std::function<void(Level, std::string_view)>;

// Hands every line to a receiver for as long as it lives, on the thread that wrote the line.
class Listener final {
public:
    explicit Listener(Receiver receiver);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Receiver m_Receiver;
};

void Write(Level level, std::string_view message);

// Lines below this level still reach listeners, but not the terminal.
void SetTerminalLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
