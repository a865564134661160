/*
 * Holds the fixed table of gallery sheets, each row joining a sheet's name to the function that
 * makes its shots and to its layout. The functions are stored, not called, so asking for the table
 * stages nothing and loads no models.
 */
#include "gallery/Sheets.h"

#include <array>

#include "gallery/InterfaceSheet.h"
#include "gallery/PetSheets.h"
#include "gallery/StoreSheets.h"
#include "gallery/TestModelSheet.h"
#include "gallery/WorldSheets.h"

namespace tools {

// The array is static because the returned span only points into it; it is built on the first call
// and shared by later ones. Its size is deduced from the rows, so a new sheet needs just another
// row. The 5 in both pet-clips rows equals the number of moments PetSheets.cpp makes for each
// clip, so change the two together.
std::span<const Sheet> GallerySheets() {
    static const std::array sheets{
        Sheet{"test-model", TestModelShots, {{270, 480}, 3}},
        Sheet{"world-areas", WorldAreaShots, {{270, 480}, 6}},
        Sheet{"world-obstacles", WorldObstacleShots, {{300, 300}, 7}},
        Sheet{"world-obstacles-far", WorldObstaclesFarShots, {{270, 480}, 6}},
        Sheet{"world-pickups", WorldPickupShots, {{300, 300}, 7}},
        Sheet{"world-contrast", WorldContrastShots, {{270, 480}, 4}},
        Sheet{"pets", PetTitleShots, {{360, 420}, 3}},
        Sheet{"pets-run", PetRunShots, {{300, 420}, 3}},
        Sheet{"pet-faces", PetFaceShots, {{300, 300}, 3}},
        Sheet{"pet-helmets", PetHelmetShots, {{300, 300}, 3}},
        Sheet{"pet-clips-actions", PetActionClipShots, {{220, 220}, 5}},
        Sheet{"pet-clips-more", PetOtherClipShots, {{220, 220}, 5}},
        Sheet{"cosmetics-tails", TailShots, {{240, 280}, 6}},
        Sheet{"cosmetics-saddles-manes", SaddleAndManeShots, {{240, 280}, 6}},
        Sheet{"interface-sprites", InterfaceSpriteShots, {{540, 960}, 3}},
        Sheet{"interface-screens", InterfaceScreenShots, {{540, 960}, 3}},
        Sheet{"interface-large", InterfaceLargeShots, {{1080, 1920}, 2}},
        Sheet{"store-screens", StoreScreenShots, {{540, 960}, 3}},
        Sheet{"store-dress-up", DressUpShots, {{540, 960}, 3}},
        Sheet{"store-gift-boxes", GiftBoxShots, {{540, 960}, 3}},
        Sheet{"store-prizes", PrizeModelShots, {{300, 300}, 4}},
        Sheet{"rewards-wheel", WheelShots, {{540, 960}, 3}},
        Sheet{"rewards-calendar", CalendarShots, {{540, 960}, 3}},
        Sheet{"rewards-free", FreeRewardShots, {{540, 960}, 4}},
        Sheet{"missions-complete", MissionCompleteShots, {{540, 960}, 4}},
        Sheet{"store-large", StoreLargeShots, {{1080, 1920}, 2}},
    };
    return sheets;
}

}  // namespace tools
