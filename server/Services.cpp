/*
 * Sets up every route of the game's local web server in the constructor, before a port is bound. A
 * caller then calls Bind, and Listen holds its thread until another thread calls Stop. The
 * settings, the level service and the server live together in one heap object that the handlers
 * refer to while they run on the server's threads. The port is known only after Bind, so the two
 * feeds ask for the base address when a request comes in, not when their routes are made.
 */
#include "Services.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "Catalogue.h"
#include "LevelService.h"
#include "platform/Program.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kOwnPackage = "com.scamperly.runner";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kShippedLevels = "JSON/LevelData";
constexpr const char* kShippedPictures = "Services/Pictures";

// Replaces in a single pass, so the ampersands it adds are not escaped a second time. The single
// quote is left as it is: the result suits text and double-quoted attributes, not single-quoted
// ones.
std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '&':
                html += "&amp;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

// The title is escaped here but the body goes in as markup, so a caller must escape whatever it
// takes from a request before it becomes part of the body.
std::string Page(std::string_view title, std::string_view body) {
    return fmt::format(
        "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>{0}</title>"
        "</head>\n<body style=\"font-family: sans-serif; max-width: 40em; "
        "margin: 2em auto\">\n<h1>{0}</h1>\n{1}\n</body></html>\n",
        Escaped(title), body);
}

// The publisher's pages, in plain words.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"/tos", "<p>Play nicely, have fun, and take a break when your pony does.</p>"},
    {"/privacy",
     "<p>This game keeps its progress on your device. Nothing about you leaves it "
     "unless you say so.</p>"},
    {"/familyfocusedprivacypolicy/",
     "<p>Made for families: no chat, no sharing, and adverts that suit the age you gave.</p>"},
};

// The first of the game's data folders that holds this sub-folder, or empty.
std::filesystem::path ShippedFolder(const std::filesystem::path& inside) {
    for (const auto& folder : platform::Program::ShippedDataFolders())
        if (std::filesystem::exists(folder / inside)) return folder / inside;
    return {};
}

}  // namespace

struct Services::State {
    explicit State(Settings settings)
        : Config(std::move(settings)),
          // It starts from the game's shipped levels, and is a designer's own after that.
          Levels({.Data = Config.Data / "levels", .Shipped = ShippedFolder(kShippedLevels)},
                 Config.LevelToken) {}

    // The order of these members matters. Config comes before Levels, whose initializer reads the
    // data folder and token from it after the parameter has been moved from. Server comes last of
    // the three, so it is destroyed before the level service that its routes use.
    Settings Config;
    LevelService Levels;
    httplib::Server Server;
    int Port = -1;
    std::atomic<bool> Ended = false;  // the serving has returned, or never will begin
};

Services::Services(Settings settings) : m_State(std::make_unique<State>(std::move(settings))) {
    State& state = *m_State;
    httplib::Server& http = state.Server;
    // One request a connection: the game's web client lives long, and stopping would otherwise
    // wait out its idle connection.
    http.set_keep_alive_max_count(1);
    // A quick restart may take the port again, but a second server may never share it: the
    // library's own options would let it.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    http.Get("/ads/true", [&state, this](const httplib::Request&, httplib::Response& reply) {
        reply.set_header("IP_COUNTRY", state.Config.Country);
        reply.set_content(HouseAdFeed(BaseAddress()), "text/xml");
    });
    http.Get("/ad/71.json", [this](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(MoreGamesFeed(BaseAddress(), kOwnPackage), "application/json");
    });
    http.Get("/getconfig/pubvendors", [&state](const httplib::Request&, httplib::Response& reply) {
        reply.set_content(RegionAnswer(state.Config.InArea), "application/json");
    });
    state.Levels.AddRoutes(http);
    const std::filesystem::path pictures = ShippedFolder(kShippedPictures);
    if (!pictures.empty()) http.set_mount_point("/pictures", pictures.string());
    for (const auto& [path, body] : kPages) {
        // The string_view makes this compare characters; two plain pointers would compare
        // addresses.
        const std::string title = path == std::string_view{"/tos"} ? "Terms of Service" : "Privacy";
        http.Get(path, [title, text = std::string{body}](const httplib::Request&,
                                                         httplib::Response& reply) {
            reply.set_content(Page(title, text), kHtml);
        });
    }
    http.Get("/store/apps/details", [](const httplib::Request& request, httplib::Response& reply) {
        // A request without an id gives an empty string here and still gets a page, under the
        // game's own name when no title is found.
        const std::string id = request.get_param_value("id");
        const std::string_view title = TitleOf(id);
        reply.set_content(Page(title.empty() ? "Scamperly" : title,
                               fmt::format("<p>The store page of {}.</p>", Escaped(id))),
                          kHtml);
    });
    http.Get(R"(/social/([a-z]+))", [](const httplib::Request& request, httplib::Response& reply) {
        reply.set_content(Page("Scamperly", fmt::format("<p>Scamperly on {}.</p>",
                                                        Escaped(request.matches[1].str()))),
                          kHtml);
    });
}

// Defaulted here and not in the header, because unique_ptr can delete State only where the type is
// complete.
Services::~Services() = default;

// A fixed port is recorded only once the bind has succeeded: with 8080 asked for and already
// taken, Port stays at -1 and the answer is false. With 0 the system's choice is recorded.
bool Services::Bind() {
    State& state = *m_State;
    if (state.Config.Port == 0)
        state.Port = state.Server.bind_to_any_port(kLoopback);
    else if (state.Server.bind_to_port(kLoopback, state.Config.Port))
        state.Port = state.Config.Port;
    return state.Port > 0;
}

int Services::Port() const { return m_State->Port; }

std::string Services::BaseAddress() const {
    return fmt::format("http://{}:{}", kLoopback, m_State->Port);
}

void Services::Listen() {
    m_State->Server.listen_after_bind();
    // Set however the listening ended, so a Stop that comes late, or after a listen that failed at
    // once, does not wait for a server that will not run again.
    m_State->Ended = true;
}

// Needs a Listen that is running, finished or still to come; without one the wait below has
// nothing to end it.
void Services::Stop() {
    State& state = *m_State;
    // The library ignores a stop before it listens, which would leave it serving for good.
    while (!state.Server.is_running() && !state.Ended)
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    state.Server.stop();
}

}  // namespace server
