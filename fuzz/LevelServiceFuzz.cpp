// The level web service on any request: the input is the form of one post, "key=value" lines
// (the function in "_f"), made with the service's token, on a service whose records live in a
// temporary folder. Whatever it is asked, it answers in its own words and keeps its documents
// whole.

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "FuzzStage.h"
#include "server/LevelService.h"

namespace {

constexpr const char* kToken = "FuzzTokenFuzzTokenFuzzTokenFuzzT";

server::LevelService& Service() {
    static const auto folder = std::filesystem::temp_directory_path() /
                               ("scamperly-fuzz-levels-" + std::to_string(getpid()));
    static server::LevelService service{{.Data = folder}, kToken};
    return service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Stage();
    server::LevelService::Form form;
    std::string_view text = fuzz::Text(data, size);
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        const auto equals = std::min(line.find('='), line.size());
        form.emplace(std::string{line.substr(0, equals)},
                     std::string{line.substr(std::min(line.size(), equals + 1))});
    }
    static_cast<void>(Service().Call(kToken, form));
    return 0;
}
