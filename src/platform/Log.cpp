/*
 * Sends a message to stderr when its level reaches the terminal's, then to the registered
 * listeners, all under one lock, so lines from different threads do not mix.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

// Indexed by the value of Level, so the order must follow the enum: Warning is 1 and picks
// "warning: ".
constexpr std::array kPrefixes{"", "warning: ", "error: "};

struct Sinks {
    std::recursive_mutex Mutex;  // a receiver may write a line of its own
    std::vector<const Receiver*> Receivers;
    Level TerminalLevel = Level::Info;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

Listener::Listener(Receiver receiver) : m_Receiver(std::move(receiver)) {
    const std::scoped_lock lock{TheSinks().Mutex};
    TheSinks().Receivers.push_back(&m_Receiver);
}

Listener::~Listener() {
    const std::scoped_lock lock{TheSinks().Mutex};
    std::erase(TheSinks().Receivers, &m_Receiver);
}

void Write(Level level, std::string_view message) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock{sinks.Mutex};
    if (level >= sinks.TerminalLevel) {
        const std::string line = fmt::format("{}{}\n", kPrefixes[std::size_t(level)], message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Counted by index because a receiver may create a Listener during its call, and the growing
    // vector would invalidate iterators.
    for (std::size_t i = 0; i < sinks.Receivers.size(); ++i) (*sinks.Receivers[i])(level, message);
}

void SetTerminalLevel(Level level) {
    const std::scoped_lock lock{TheSinks().Mutex};
    TheSinks().TerminalLevel = level;
}

}  // namespace Log
