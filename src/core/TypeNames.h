#pragma once

#include <string>
#include <typeinfo>

// Type names as the source spells them, for log lines and object names.

// "ZQUtils::WebRequest".
std::string FullTypeName(const std::type_info& type);
// The part after the last "::": "WebRequest".
std::string ShortTypeName(const std::type_info& type);
