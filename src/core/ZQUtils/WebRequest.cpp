/*
 * Runs web transfers one after another from a shared queue. The static calls build the request
 * parameters, hand a copy to the queue object and return their own; the member overloads wrap that
 * copy and the callback in a Request for Enqueue, which starts the downloader if it is idle.
 * StartDownloader takes the front request and runs Transfer, which probes the size, sends, logs,
 * calls back and then calls StartDownloader for the next. s_Requests holds what waits and
 * m_InFlight the transfer being sent, which StopDownloader cancels.
 */
#include "core/ZQUtils/WebRequest.h"

#include <array>
#include <charconv>

#include "core/TextSafety.h"
#include "core/ZQUtility.h"
#include "core/ZQUtils/EditorDebug.h"
#include "core/ZQUtils/IOUtilities.h"
#include "engine/Systems.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "platform/Image.h"

namespace ZQUtils {
namespace {

using RequestType = WebRequest::Request::RequestType;

constexpr std::array<std::string_view, 7> kSizeUnits{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
constexpr double kBytesPerUnit = 1024;

// A missing length, or one that is no whole number, reads as 0: the probe only logs.
std::int64_t ContentLength(const platform::WebRequest& probe) {
    const auto header = probe.Header("Content-Length");
    if (!header) return 0;
    std::int64_t length = 0;
    const auto [end, error] =
        std::from_chars(header->data(), header->data() + header->size(), length);
    // Both tests are needed: "12ab" yields 12 without an error but stops early, while a number too
    // large for 64 bits is read to its end and sets the error.
    return error == std::errc{} && end == header->data() + header->size() ? length : 0;
}

std::string SizeText(std::int64_t bytes) {
    double size = double(bytes);
    std::size_t unit = 0;
    // The comparison is strict, so exactly 1024 bytes stay in B, while 1536 become 1.5 with KB.
    // The second test stops at EB, the last unit in the table.
    while (size > kBytesPerUnit && unit + 1 < kSizeUnits.size()) {
        size /= kBytesPerUnit;
        ++unit;
    }
    return ZQUtility::NumberWithCommas(size, 2) + std::string{kSizeUnits[unit]};
}

void WritePng(const engine::Texture& texture, const std::filesystem::path& path) {
    platform::Image image{texture.Width(), texture.Height()};
    std::copy(texture.Pixels().begin(), texture.Pixels().end(), image.Pixels().begin());
    IOUtilities::CreateDataAtPath(path, image.EncodePng(), true);
}

}  // namespace

// ---- what callers ask for

platform::WebRequestParams WebRequest::DownloadData(std::string address, GeneralAction action) {
    platform::WebRequestParams request{.Url = std::move(address)};
    // The queue gets a copy, so the returned parameters stay whole. When Instance() gives null
    // nothing is sent and the action is not called, yet the parameters are still returned.
    if (WebRequest* queue = Instance()) queue->DownloadData(request, std::move(action));
    return request;
}

platform::WebRequestParams WebRequest::DownloadData(std::string address, ByteAction action) {
    platform::WebRequestParams request{.Url = std::move(address)};
    if (WebRequest* queue = Instance()) queue->DownloadData(request, std::move(action));
    return request;
}

std::optional<platform::WebRequestParams> WebRequest::DownloadImage(std::string address,
                                                                    TextureAction action) {
    // The check comes before queueing, so a refused address gives nullopt and the action is not
    // called.
    if (!ValidateURL(address)) {
        EditorDebug::LogError("Url not valid!");
        return std::nullopt;
    }
    platform::WebRequestParams request{.Url = std::move(address)};
    if (WebRequest* queue = Instance()) queue->DownloadImage(request, std::move(action));
    return request;
}

platform::WebRequestParams WebRequest::UploadData(std::string address, std::string_view text,
                                                  GeneralAction action) {
    platform::WebRequestParams request{.Method = platform::WebMethod::Post,
                                       .Url = std::move(address),
                                       .Body = platform::FormEscape(text)};
    if (WebRequest* queue = Instance()) queue->DownloadData(request, std::move(action));
    return request;
}

platform::WebRequestParams WebRequest::UploadData(std::string address,
                                                  const platform::WebFields& form,
                                                  GeneralAction action) {
    platform::WebRequestParams request{.Method = platform::WebMethod::Post,
                                       .Url = std::move(address),
                                       .Body = platform::FormEncode(form)};
    if (WebRequest* queue = Instance()) queue->DownloadData(request, std::move(action));
    return request;
}

platform::WebRequestParams WebRequest::UploadData(std::string address,
                                                  std::span<const std::byte> bytes,
                                                  GeneralAction action) {
    // The bytes are copied into the body, so the caller's buffer may go once this returns, even
    // while the request waits.
    platform::WebRequestParams request{
        .Method = platform::WebMethod::Put,
        .Url = std::move(address),
        .Body = std::string{reinterpret_cast<const char*>(bytes.data()), bytes.size()}};
    if (WebRequest* queue = Instance()) queue->DownloadData(request, std::move(action));
    return request;
}

platform::WebRequestParams WebRequest::GetGeoData(GeneralAction action) {
    // An endpoint with a query of its own, such as one ending in ?lang=en, is extended with
    // &api-key=; one without starts its query with ?api-key=. The key is escaped so that
    // characters such as & in it do not split the query.
    const char separator = GeoDataEndpoint.find('?') == std::string::npos ? '?' : '&';
    platform::WebRequestParams request{
        .Url = GeoDataEndpoint + separator + "api-key=" + platform::FormEscape(GeoDataApiKey),
        // The service must not learn who the player is from cookies other services set.
        .Headers = {{"Cookie", ""}}};
    if (WebRequest* queue = Instance()) queue->DownloadData(request, std::move(action));
    return request;
}

void WebRequest::DownloadDataAndSaveToLocation(std::string address, std::filesystem::path path) {
    if (!ValidateURL(address)) return;
    if (WebRequest* queue = Instance())
        queue->DownloadDataAndSave(std::move(address), std::move(path));
}

void WebRequest::DownloadImageAndSaveToLocation(std::string address, std::filesystem::path path) {
    if (!ValidateURL(address)) return;
    if (WebRequest* queue = Instance())
        queue->DownloadImageAndSave(std::move(address), std::move(path));
}

bool WebRequest::ValidateURL(std::string_view url) { return !platform::WebHost(url).empty(); }

std::shared_ptr<engine::Texture> WebRequest::PullImageFromRequest(
    const platform::WebRequest& request) {
    // Bytes that do not decode as a picture give null, even though the transfer itself succeeded;
    // callers must test both.
    std::optional<platform::Image> image = platform::Image::Decode(request.Bytes());
    if (!image) return nullptr;
    return std::make_shared<engine::Texture>(
        image->Width(), image->Height(),
        std::vector<std::uint8_t>{image->Pixels().begin(), image->Pixels().end()});
}

void WebRequest::ClearCookieCache() { engine::Systems::Web().ClearCookies(); }

// ---- the queue

void WebRequest::DownloadData(platform::WebRequestParams request, GeneralAction action) {
    Enqueue({.request = std::move(request),
             .type = RequestType::general,
             .generalAction = std::move(action)});
}

void WebRequest::DownloadData(platform::WebRequestParams request, ByteAction action) {
    Enqueue({.request = std::move(request),
             .type = RequestType::bytes,
             .byteAction = std::move(action)});
}

void WebRequest::DownloadImage(platform::WebRequestParams request, TextureAction action) {
    Enqueue({.request = std::move(request),
             .type = RequestType::texture,
             .textureAction = std::move(action)});
}

void WebRequest::DownloadDataAndSave(std::string address, std::filesystem::path path) {
    // The vector of bytes in the lambda's parameters selects the ByteAction overload. The path is
    // held by the lambda until the transfer ends.
    DownloadData(platform::WebRequestParams{.Url = std::move(address)},
                 [path = std::move(path)](const std::string&, const std::vector<std::byte>& bytes,
                                          bool failed) {
                     if (!failed && !bytes.empty())
                         IOUtilities::CreateDataAtPath(path, bytes, true);
                 });
}

void WebRequest::DownloadImageAndSave(std::string address, std::filesystem::path path) {
    DownloadImage(
        platform::WebRequestParams{.Url = std::move(address)},
        [path = std::move(path)](const std::string&, const std::shared_ptr<engine::Texture>& image,
                                 bool failed) {
            if (!failed && image) WritePng(*image, path);
        });
}

void WebRequest::Constructor() {
    Owner().SetHiddenInHierarchy(true);
    engine::GameObject::DontDestroyOnLoad(Owner());
}

// The inner block frees the lock before StartDownloader, which takes the same non-recursive mutex.
// While a transfer runs nothing is started here, because Transfer itself goes on to the next
// request when it ends.
void WebRequest::Enqueue(Request request) {
    {
        const std::lock_guard lock{s_RequestsLock};
        s_Requests.push_back(std::move(request));
    }
    if (!m_Downloader.IsRunning()) StartDownloader();
}

void WebRequest::StartDownloader() {
    StopDownloader();
    if (s_Requests.empty()) return;
    Request next;
    {
        const std::lock_guard lock{s_RequestsLock};
        // The request is moved out and its slot removed under one lock, so it is handed to a
        // single Transfer.
        next = std::move(s_Requests.front());
        s_Requests.pop_front();
    }
    m_Downloader = StartRoutine(Transfer(std::move(next)));
}

void WebRequest::StopDownloader() {
    // The routine stops before the transfer is cancelled, so Transfer is no longer waiting and
    // cannot answer the cancel by running the callback.
    m_Downloader.Stop();
    m_Downloader = {};
    if (m_InFlight) m_InFlight->Cancel();
    m_InFlight.reset();
}

// ---- one transfer

engine::Routine WebRequest::LogSize(std::string address) {
    // A HEAD request asks for the headers without the body. Its failure only logs; Transfer goes
    // on to send the real request either way.
    const std::shared_ptr<platform::WebRequest> probe = engine::Systems::Web().Head(address);
    AWAIT(engine::WaitUntil([probe] { return probe->IsDone(); }));
    const std::string shown = WithoutSecrets(address);
    if (!probe->Succeeded()) {
        EditorDebug::LogError("Error retrieving size of data @\"{0}\"\n{1}", shown, probe->Error());
        co_return;
    }
    const std::int64_t length = ContentLength(*probe);
    if (length <= 0) {
        EditorDebug::Log("data @\"{0}\" size: 0", shown);
    } else {
        EditorDebug::Log("data @\"{0}\" size: {1}", shown, SizeText(length));
    }
}

engine::Routine WebRequest::Transfer(Request request) {
    const std::string address = request.request.Url;
    const std::string shown = WithoutSecrets(address);
    // The probe is awaited before the clock starts, so the time logged covers the real transfer
    // alone.
    AWAIT(LogSize(address));
    const double started = engine::Time::RealtimeSinceStartup();
    m_InFlight = engine::Systems::Web().Send(request.request);
    // The local pointer keeps the transfer alive after m_InFlight is cleared. The clearing matters
    // because StartDownloader begins with StopDownloader, which would cancel a transfer still held
    // there.
    std::shared_ptr<platform::WebRequest> transfer = m_InFlight;
    AWAIT(engine::WaitUntil([transfer] { return transfer->IsDone(); }));
    m_InFlight.reset();
    const double elapsed = engine::Time::RealtimeSinceStartup() - started;

    const bool hasAction = request.generalAction || request.byteAction || request.textureAction;
    const bool failed = !transfer->Succeeded();
    if (failed && hasAction) {
        EditorDebug::LogError("Web request failed @\"{0}\"\n{1}", shown, transfer->Error());
    } else if (request.type == RequestType::general) {
        EditorDebug::Log("Downloaded string from @\"{0}\" Time passed: {1:.2f}s\n[TEXT]\n{2}",
                         shown, elapsed, transfer->Text());
    } else if (request.type == RequestType::bytes) {
        EditorDebug::Log("Downloaded Bytes from @\"{0}\" Time passed: {1:.2f}s", shown, elapsed);
    } else {
        EditorDebug::Log("Downloaded Image from @\"{0}\" Time passed: {1:.2f}s", shown, elapsed);
    }

    if (hasAction) {
        std::string text;
        std::vector<std::byte> bytes;
        std::shared_ptr<engine::Texture> image;
        // After a failure the callback gets empty text, no bytes or a null image, with failed set.
        // A reply that is not a picture also gives a null image, but with failed false.
        if (!failed) {
            text = transfer->Text();
            bytes.assign(transfer->Bytes().begin(), transfer->Bytes().end());
            if (request.type == RequestType::texture) image = PullImageFromRequest(*transfer);
        }
        // Text, bytes and image are copies by now, so the transfer can be released before the
        // callback, which may run long.
        transfer.reset();
        switch (request.type) {
            case RequestType::general:
                if (request.generalAction) request.generalAction(address, text, failed);
                break;
            case RequestType::bytes:
                if (request.byteAction) request.byteAction(address, bytes, failed);
                break;
            case RequestType::texture:
                if (request.textureAction) request.textureAction(address, image, failed);
                break;
        }
    }
    // Reached after the callback has returned, so callbacks run in queue order and the next
    // transfer does not begin before this one's callback is done.
    StartDownloader();
}

}  // namespace ZQUtils
