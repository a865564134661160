// The house-advert feed's reader on any reply: a list of adverts, or nothing when the text is no
// XML document.

#include "FuzzStage.h"
#include "services/houseads/ZQHouseAdManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Stage();
    static_cast<void>(PluginInterface::ZQHouseAdManager::ReadFeed(fuzz::Text(data, size)));
    return 0;
}
