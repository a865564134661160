/*
 * Forwards lines to the platform log at three levels, either as plain text or as a format with
 * arguments. The logger that reports success is a thin layer over the other class: it passes its
 * line on and then returns true. Neither class holds state or can be instantiated.
 */
#pragma once

#include <string_view>
#include <utility>

#include "platform/Log.h"

namespace ZQUtils {

// Plain and formatted lines to the game's log. Formats take numbered or plain holes: "{0}",
// "{1:.2f}", "{}".
class EditorDebug final {
public:
    EditorDebug() = delete;

    // A name before :: is looked up among namespaces and types only, so Log:: here means the
    // platform's log and not this member function.
    static void Log(std::string_view message) { Log::Write(Log::Level::Info, message); }
    static void LogWarning(std::string_view message) { Log::Write(Log::Level::Warning, message); }
    static void LogError(std::string_view message) { Log::Write(Log::Level::Error, message); }

    // The constraint leaves a call without arguments to the plain overload, so braces in such a
    // message are not read as holes: Log("{0}") goes there, Log("{0}", 5) comes here.
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Log(fmt::format_string<Args...> message,
                                                  Args&&... args) {
        Log::Info(message, std::forward<Args>(args)...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogWarning(fmt::format_string<Args...> message,
                                                         Args&&... args) {
        Log::Warning(message, std::forward<Args>(args)...);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void LogError(fmt::format_string<Args...> message,
                                                       Args&&... args) {
        Log::Error(message, std::forward<Args>(args)...);
    }
};

// The same lines, for code that wants to know the logging went well. No file is written: the
// log is where everything ends up.
class FileLogger final {
public:
    FileLogger() = delete;

    static bool LogToFile(std::string_view data) {
        EditorDebug::Log(data);
        return true;
    }
    static bool LogErrorToFile(std::string_view data) {
        EditorDebug::LogError(data);
        return true;
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static bool LogToFile(fmt::format_string<Args...> data,
                                                        Args&&... args) {
        // Forwarding keeps each argument's type and value category, so the inner template deduces
        // the same Args and accepts the already checked format as it is.
        EditorDebug::Log(data, std::forward<Args>(args)...);
        return true;
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static bool LogErrorToFile(fmt::format_string<Args...> data,
                                                             Args&&... args) {
        EditorDebug::LogError(data, std::forward<Args>(args)...);
        return true;
    }
};

}  // namespace ZQUtils
