#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/Log.h"

namespace engine::ui {
class Text;
}
namespace ZQSharedScripts {
class ZQDebug;
}

// The library's log front: plain lines at the three levels, the network log, exception reports,
// and an on-screen list of recent lines for devices without a console. The editor's chatter and
// the network log's routine lines are switched off here, in one place.
class ZQDebug : public engine::Component {
public:
    static constexpr int MAX_LOGS = 50;  // lines the on-screen log keeps

    // Switched off: the editor and the services narrate every step.
    static void Log(std::string_view) {}
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static void Log(const T& output) {
        Log::Info("{}", output);
    }
    template <class T>
    static void LogWarning(const T& output) {
        Log::Warning("{}", output);
    }
    template <class T>
    static void LogError(const T& output) {
        Log::Error("{}", output);
    }

    // Routine network lines are dropped; failures are warnings that start with "[Network]".
    static void LogNetworkAction(std::string_view) {}
    static void LogNetworkAction(std::string_view output, bool error);

    // The exception, then its details, then those of the exception nested in it, if any.
    static void DumpException(const std::exception& ex);
    // Message, type, source, stack trace and failing function as one error entry. C++ keeps
    // no source, stack or function with an exception, so those three lines stay empty.
    static void WriteExceptionInfo(const std::exception& ex);

    // The on-screen log, made on first use: a text at the screen's top left.
    static ZQDebug& Instance();
    void AddLog(std::string log);
    // Shows each kept line followed by "\n".
    void UpdateLogText();

private:
    friend class ZQSharedScripts::ZQDebug;

    // The report without its message line.
    static std::string ExceptionDetails(const std::exception& ex);
    static void Dump(const std::exception& ex, void (*writeInfo)(const std::exception&));

    std::vector<std::string> m_LogList;  // oldest first
    engine::Handle<engine::ui::Text> m_TextComponent;
};

namespace ZQSharedScripts {

// The older network log and exception report, kept for code written against them.
class ZQDebug final {
public:
    ZQDebug() = delete;

    static void LogNetworkAction(std::string_view) {}
    static void LogNetworkAction(std::string_view output, bool error) {
        ::ZQDebug::LogNetworkAction(output, error);
    }
    static void DumpException(const std::exception& ex) { ::ZQDebug::Dump(ex, WriteExceptionInfo); }
    // As the newer report, with the message line written twice.
    static void WriteExceptionInfo(const std::exception& ex);
};

}  // namespace ZQSharedScripts
