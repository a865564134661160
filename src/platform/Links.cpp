#include "platform/Links.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::string_view kOpener = "xdg-open";
constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "mailto", "market"};
constexpr char kDelete = 0x7f;

const Links::Receiver* g_Capture = nullptr;

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == kDelete; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool HasOpenableScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) {
        return EqualIgnoringCase(url.substr(0, colon), scheme);
    });
}

// The address as it may safely go to the terminal: a refused one can hold escape sequences.
std::string Printable(std::string_view url) {
    std::string text;
    for (char c : url)
        text += IsControl(c) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(c))
                             : std::string(1, c);
    return text;
}

bool Launch(const std::string& url) {
    std::string program{kOpener};
    std::string argument = url;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    // Detached from the game's terminal: a Ctrl+C meant for the game must not close the browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Log::Warning("could not open {}: {} did not start: {}", Printable(url), kOpener,
                     std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser it starts; its exit is collected on the side.
    std::thread{[child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }}.detach();
    return true;
}

}  // namespace

bool Links::Open(std::string_view url) {
    if (!HasOpenableScheme(url) || std::ranges::any_of(url, IsControl)) {
        Log::Warning("refused to open the link \"{}\"", Printable(url));
        return false;
    }
    const std::string address{url};
    if (g_Capture) {
        (*g_Capture)(address);
        return true;
    }
    return Launch(address);
}

Links::Capture::Capture(Receiver receiver)
    : m_Receiver(std::move(receiver)), m_Previous(g_Capture) {
    g_Capture = &m_Receiver;
}

Links::Capture::~Capture() { g_Capture = m_Previous; }

}  // namespace platform
