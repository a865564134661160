/*
 * Entry points of the development commands, which main picks by name: each takes the words after
 * that name and returns the exit code of the process.
 */
#pragma once

#include <span>
#include <string>

namespace tools {

int Bench(std::span<const std::string> arguments);
int Film(std::span<const std::string> arguments);
int Gallery(std::span<const std::string> arguments);
int Tour(std::span<const std::string> arguments);
int Levels(std::span<const std::string> arguments);
int Portraits(std::span<const std::string> arguments);
int Soak(std::span<const std::string> arguments);
int KillSave(std::span<const std::string> arguments);
int Listen(std::span<const std::string> arguments);

}  // namespace tools
