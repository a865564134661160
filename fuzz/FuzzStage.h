#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What every fuzz target shares: the game's process set up once, headless, on a temporary data
// folder with a driven clock, so inputs reach the readers exactly as the game hands them over.
// Every target defines the fuzzer's entry point; the normal build links it to a program that
// replays the inputs kept under fuzz/inputs, and the "fuzz" preset to clang's libFuzzer.
namespace fuzz {

// Idempotent; call at the top of each input.
void Stage();

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
