/*
 * Turns runtime type information into readable names through the C++ ABI's demangler, and falls
 * back on the raw name when demangling fails.
 */
#include "core/TypeNames.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler's buffer comes from malloc, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free};
    return status == 0 && demangled ? std::string{demangled.get()} : std::string{type.name()};
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    const std::size_t last = full.rfind("::");
    return last == std::string::npos ? full : full.substr(last + 2);
}
