#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/WebClient.h"

namespace engine {
class Texture;
}

namespace ZQUtils {

// The library's download queue: texts, bytes and pictures fetched, and texts, forms and bytes
// sent, one transfer at a time in the order asked. Each transfer first logs the size of what it
// fetches, and ends in its callback, on the main thread, with the address, the result and
// whether it failed. The queue object lives across scene loads once made.
class WebRequest final : public Singleton<WebRequest> {
public:
    using GeneralAction =
        std::function<void(const std::string& address, const std::string& result, bool failed)>;
    using ByteAction = std::function<void(const std::string& address,
                                          const std::vector<std::byte>& result, bool failed)>;
    using TextureAction = std::function<void(
        const std::string& address, const std::shared_ptr<engine::Texture>& result, bool failed)>;

    // One waiting transfer.
    struct Request {
        enum class RequestType { general = 0, bytes = 1, texture = 2 };

        platform::WebRequestParams request;
        RequestType type = RequestType::general;
        GeneralAction generalAction;
        ByteAction byteAction;
        TextureAction textureAction;
    };

    // The geolocation service that GetGeoData asks, and its key. Neither has a built-in value.
    static inline std::string GeoDataEndpoint;
    static inline std::string GeoDataApiKey;

    // Each queues a transfer and gives back what it will send.
    static platform::WebRequestParams DownloadData(std::string address, GeneralAction action);
    static platform::WebRequestParams DownloadData(std::string address, ByteAction action);
    // Nothing (and an error logged) for an address that is no http or https URL.
    static std::optional<platform::WebRequestParams> DownloadImage(std::string address,
                                                                   TextureAction action);
    // The text as a url-encoded form body.
    static platform::WebRequestParams UploadData(std::string address, std::string_view text,
                                                 GeneralAction action);
    static platform::WebRequestParams UploadData(std::string address,
                                                 const platform::WebFields& form,
                                                 GeneralAction action);
    // A PUT of the bytes.
    static platform::WebRequestParams UploadData(std::string address,
                                                 std::span<const std::byte> bytes,
                                                 GeneralAction action);
    // Where the device's network seems to be, from the geolocation service.
    static platform::WebRequestParams GetGeoData(GeneralAction action);
    // Fetch and write to a file (replacing it); nothing is written for an empty reply, nothing
    // is fetched for an address that is no http or https URL.
    static void DownloadDataAndSaveToLocation(std::string address, std::filesystem::path path);
    static void DownloadImageAndSaveToLocation(std::string address, std::filesystem::path path);

    static bool ValidateURL(std::string_view url);
    // The picture a finished transfer brought, or null when it brought none.
    static std::shared_ptr<engine::Texture> PullImageFromRequest(
        const platform::WebRequest& request);
    static void ClearCookieCache();

    // Queue a prepared transfer.
    void DownloadData(platform::WebRequestParams request, GeneralAction action);
    void DownloadData(platform::WebRequestParams request, ByteAction action);
    void DownloadImage(platform::WebRequestParams request, TextureAction action);
    void DownloadDataAndSave(std::string address, std::filesystem::path path);
    void DownloadImageAndSave(std::string address, std::filesystem::path path);

    // Takes the next waiting transfer, after stopping the one that runs.
    void StartDownloader();
    // Drops the running transfer without its callback; the waiting ones stay queued, and the
    // next one queued starts the queue again.
    void StopDownloader();

protected:
    void Constructor() override;

private:
    void Enqueue(Request request);
    engine::Routine Transfer(Request request);
    engine::Routine LogSize(std::string address);

    engine::RoutineHandle m_Downloader;
    std::shared_ptr<platform::WebRequest> m_InFlight;

    // The callers are all on the main thread, but the queue is the one structure here that is
    // locked, so that appending and taking stay whole whoever calls.
    static inline std::mutex s_RequestsLock;
    static inline std::deque<Request> s_Requests;
};

}  // namespace ZQUtils
