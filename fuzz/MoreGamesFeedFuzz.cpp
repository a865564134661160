// The more-games feed's reader on any reply: a list of games, or a refusal with an exception
// that the manager catches.

#include <stdexcept>

#include "FuzzStage.h"
#include "services/BrackwellMoreGamesManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Stage();
    try {
        static_cast<void>(MGJsonHelper::FromJson<KXHouseAd>(fuzz::Text(data, size)));
    } catch (const std::runtime_error&) {
        // No games list: the manager keeps what it had.
    }
    return 0;
}
