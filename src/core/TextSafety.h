#pragma once

#include <string>
#include <string_view>

// Checks on text that comes from outside or goes into the log.

// Whether the bytes are well-formed UTF-8 (overlong forms and surrogates are not).
bool IsUtf8(std::string_view text);

// The text with the values of the query parameters "token" and "api-key" (any case) replaced by
// "***", so that an address can be logged without its secrets.
std::string WithoutSecrets(std::string_view text);
