/*
 * Shows house adverts in three ways. A renderer asks the house-advert manager for an advert in
 * Enable, keeps it, and takes the picture, the analytics event and the store link from that one
 * object. The carousel moves its holder with a routine that starts itself again after each step.
 * The full-screen advert works without the manager: one index picks both its picture and its link.
 */
#include "services/houseads/ZQAdRenderer.h"

#include "core/InternetConnectionHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/items/Button.h"
#include "platform/Analytics.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "services/houseads/ZQHouseAdManager.h"

namespace {

// The slot a type falls back on when its own slot has nothing to show.
std::string_view FallbackSlot(AdvertType type) {
    return type == AdvertType::FullScreen ? "INTERSTITIAL" : "ENDOFLEVEL";
}

// The full-screen advert's pictures come round in threes.
constexpr int kFullScreenPictures = 3;

}  // namespace

// ---- the renderer

void ZQAdRenderer::Start() {
    if (auto* button = Owner().GetComponentInChildren<engine::ui::Button>(true))
        button->OnClick.Subscribe(*this, [this] { Click(); });
}

// Makes two lookups at most. An empty result and an advert for this very game count alike as
// nothing to show. Each lookup in a slot that has adverts moves the rotation on by one, so a
// rejected advert has used up its turn.
void ZQAdRenderer::Enable() {
    if (advertType == AdvertType::Inactive) return;
    const std::string ownGame = PluginInterface::GetPackageName();
    auto& houseAds = PluginInterface::HouseAdInstance();
    std::shared_ptr<ZQHouseAd> found = houseAds.GetAdFromSlot(slotName, advertType);
    if (!found || found->adURL == ownGame)
        found = houseAds.GetAdFromSlot(FallbackSlot(advertType), advertType);
    if (!found || found->adURL == ownGame) {
        advert = nullptr;
        return;
    }
    SetAdvert(std::move(found));
}

// The advert must not be null, since it is read at once. Its picture is applied only if it has
// already arrived; nothing here waits for a later one.
void ZQAdRenderer::SetAdvert(std::shared_ptr<ZQHouseAd> ad) {
    advert = std::move(ad);
    const engine::Transform* parent = GetTransform().Parent();
    Log::Info("Setting image {} of slot {} on {}", advert->image ? "(picture)" : "(none yet)",
              advert->slotId, parent ? parent->Owner().Name() : Owner().Name());
    if (advert->image) ShowHouseAdPicture(Owner(), advert->image);
}

void ZQAdRenderer::Click() {
    if (!InternetConnectionHandler::HasInternet()) return;
    Log::Info("Advert clicked");
    // Null when no advert was set or the last Enable found none.
    if (!advert) return;
    platform::Analytics::LogEvent("HouseAd", "Clicked", advert->slotId);
    ZQHouseAdInterface::OpenHouseAdUrl(advert->adURL, advert->slotId);
}

void ZQAdRenderer::Close() { Owner().SetActive(false); }

// ---- the carousel

void HouseAdCarousel::OnEnable() {
    if (!adHolder) return;
    engine::Transform& holder = adHolder->GetTransform();
    adCount = int(holder.ChildCount());
    adIndex = 0;
    isFirstAd = true;
    engine::Vec3 place = holder.LocalPosition();
    place.x = 0;
    holder.SetLocalPosition(place);
    targetPosition = 0;
    currentPosition = 0;
    StartRoutine(Slide());
    for (const auto& ad : Ads)
        if (ad) ad->Enable();
}

float HouseAdCarousel::Axis() const {
    const engine::Vec3 place = adHolder->GetTransform().LocalPosition();
    return verticalScrolling ? place.y : place.x;
}

void HouseAdCarousel::SetAxis(float value) {
    engine::Transform& holder = adHolder->GetTransform();
    engine::Vec3 place = holder.LocalPosition();
    (verticalScrolling ? place.y : place.x) = value;
    holder.SetLocalPosition(place);
}

// One run makes one step and ends by starting the next. With three adverts and a step of 16 the
// index goes 0, 1, 2, 1, 0 and the target 0, 16, 32, 16, 0.
engine::Routine HouseAdCarousel::Slide() {
    if (isFirstAd) {
        AWAIT(engine::WaitRealtime(slideFrequency));
        isFirstAd = false;
    }
    if (adIndex <= 0)
        isGoingRight = true;
    else if (adIndex >= adCount - 1)
        isGoingRight = false;
    adIndex += isGoingRight ? 1 : -1;
    targetPosition = slideStepLength * float(adIndex);
    const float start = adHolder ? Axis() : 0;
    for (float timer = 0; timer < slideDuration; timer += engine::Time::UnscaledDeltaTime()) {
        currentPosition = start + (targetPosition - start) * (timer / slideDuration);
        if (adHolder) SetAxis(currentPosition);
        AWAIT(engine::NextFrame());
    }
    // The loop ends before the timer's full value is applied, so this puts the holder exactly on
    // the target. With a slideDuration of 0 the loop never runs and this makes the whole move.
    if (adHolder) SetAxis(targetPosition);
    AWAIT(engine::WaitRealtime(slideFrequency));
    StartRoutine(Slide());
}

// ---- the simple full-screen advert

void FullScreenHouseAd::Start() {
    if (closeButton) closeButton->OnClick.Subscribe(*this, [this] { CloseAd(); });
    if (adButton) adButton->OnClick.Subscribe(*this, [this] { GoToLink(); });
}

void FullScreenHouseAd::CloseAd() {
    if (houseAdObject) houseAdObject->SetActive(false);
}

void FullScreenHouseAd::GoToLink() {
    // Turns away the starting index of -1 and an index that has no link.
    if (textureIndex < 0 || textureIndex >= int(androidAdLinks.size())) return;
    platform::Links::Open(androidAdLinks[std::size_t(textureIndex)]);
}

void FullScreenHouseAd::SetNewTexture() {
    // From -1, successive calls give 0, 1, 2 and then 0 again.
    textureIndex = (textureIndex + 1) % kFullScreenPictures;
    Log::Info("Texture Index: {}", textureIndex);
    if (quadMaterial && textureIndex < int(adTextures.size()))
        quadMaterial->SetMainTexture(adTextures[std::size_t(textureIndex)]);
}
