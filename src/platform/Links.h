#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Store pages, the publisher's pages and the support mail, opened in the system's own browser,
// store or mail client.
class Links final {
public:
    // Hands the address to the desktop's opener as a single argument: no shell ever reads it.
    // Only http, https, mailto and market addresses without control characters go; anything
    // else is refused with a log line. True when the opener was started; whether anything then
    // shows the page is the system's business. Main thread only.
    static bool Open(std::string_view url);

    using Receiver = std::function<void(const std::string& url)>;

    // While one lives, the links that would be opened go to it instead and nothing is started.
    class Capture final {
    public:
        explicit Capture(Receiver receiver);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

    private:
        Receiver m_Receiver;
        const Receiver* m_Previous;
    };
};

}  // namespace platform
