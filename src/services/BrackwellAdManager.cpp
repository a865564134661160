#include "services/BrackwellAdManager.h"

using Ads = PluginInterface::BrackwellAdManager;

void Ads::KXBanner::Show(AdPosition /*position*/) {
    if (isShowing || !bannerLoaded) return;
    isShowing = true;
}

void Ads::KXBanner::Hide() { isShowing = false; }

void Ads::KXBanner::OnBannerLoaded(float width, float height) {
    m_Width = width;
    m_Height = height;
    bannerLoaded = true;
}
