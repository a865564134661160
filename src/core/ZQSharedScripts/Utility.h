#pragma once

#include <string>
#include <string_view>

#include "core/ZQUtility.h"

namespace ZQSharedScripts {

// The older utility class, kept for code written against it. It is ZQUtility without the curves,
// tweens and touch scaling, and with its own URL escaping.
class Utility final : ZQUtility {
public:
    using ZQUtility::Quaternion180DegreesY;
    using ZQUtility::Quaternion270DegreesY;
    using ZQUtility::Quaternion90DegreesY;
    using ZQUtility::TARGET_DPI;

    using ZQUtility::BreakLine;
    using ZQUtility::CreateBillboardWithMaterial;
    using ZQUtility::CreatePlane;
    using ZQUtility::CreatePlaneWithTexture;
    using ZQUtility::Instantiate;
    using ZQUtility::IsIOSDeviceRetina5Inch;
    using ZQUtility::NumberWithCommas;
    using ZQUtility::Round;
    using ZQUtility::RoundFloatToInt;
    using ZQUtility::RoundToNumber;
    using ZQUtility::RoundUp;
    using ZQUtility::ScrambleString;
    using ZQUtility::ScrambleStringFlip;
    using ZQUtility::ShortenName;
    using ZQUtility::WordWrap;

    static bool IsIOSDeviceLowEnd() { return false; }

    // Escapes each path segment as a form field (a space becomes '+'), keeping the slashes and a
    // leading "http://".
    static std::string URLEscape(std::string_view url);
};

}  // namespace ZQSharedScripts
