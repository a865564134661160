/*
 * Formats log entries and exception reports, and keeps a bounded list of lines for the screen.
 * Both exception dumps share one walk over the outer and the nested exception and differ only in
 * the function that writes each report. Instance builds the canvas and its text, while AddLog
 * stores a line and has the whole text rebuilt.
 */
#include "core/ZQDebug.h"

#include <fmt/format.h>

#include "core/TypeNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/text/Text.h"

namespace {

constexpr std::string_view kNetworkPrefix = "[Network]";
// Small enough for the fifty kept lines to fit down a phone's screen.
constexpr float kLineSize = 0.35f;

std::string MessageLine(const std::exception& ex) {
    return fmt::format("Message: {}\n", ex.what());
}

}  // namespace

void ZQDebug::LogNetworkAction(std::string_view output, bool error) {
    if (error) Log::Warning("{}{}", kNetworkPrefix, output);
}

std::string ZQDebug::ExceptionDetails(const std::exception& ex) {
    // typeid on a reference to a polymorphic class gives the dynamic type, so a std::out_of_range
    // passed as std::exception is reported under its own name.
    return fmt::format("Exception Type: {}\nSource: \nStrackTrace: \nTargetSite: ",
                       FullTypeName(typeid(ex)));
}

void ZQDebug::WriteExceptionInfo(const std::exception& ex) {
    Log::Write(Log::Level::Error, MessageLine(ex) + ExceptionDetails(ex));
}

void ZQDebug::Dump(const std::exception& ex, void (*writeInfo)(const std::exception&)) {
    Log::Error("{}: {}", FullTypeName(typeid(ex)), ex.what());
    Log::Write(Log::Level::Warning, "--------- Outer Exception Data ---------");
    writeInfo(ex);
    // An exception thrown with std::throw_with_nested also derives from std::nested_exception,
    // which this cast finds. One level is followed: what is nested in the inner exception is not
    // reported.
    const auto* nested = dynamic_cast<const std::nested_exception*>(&ex);
    if (!nested || !nested->nested_ptr()) return;
    try {
        // An exception_ptr gives no direct access to its object, so it is rethrown and caught.
        std::rethrow_exception(nested->nested_ptr());
    } catch (const std::exception& inner) {
        Log::Write(Log::Level::Warning, "--------- Inner Exception Data ---------");
        writeInfo(inner);
    } catch (...) {
        // Something that is no exception type has nothing to report.
    }
}

void ZQDebug::DumpException(const std::exception& ex) { Dump(ex, WriteExceptionInfo); }

ZQDebug& ZQDebug::Instance() {
    static engine::Handle<ZQDebug> instance;
    if (instance) return *instance;
    namespace ui = engine::ui;
    ui::Canvas& canvas = ui::MakeCanvas("ZQDebug");
    instance = &canvas.Owner().AddComponent<ZQDebug>();
    const ui::TextStyle style{.Typeface = ui::Font::Load("Fonts/Body"),
                              .Size = kLineSize,
                              .Alignment = ui::Align::Left,
                              .Vertical = ui::VerticalAlign::Top};
    ui::Text& text =
        ui::Label(canvas, "Log", "", style, canvas.ScreenRect().Size(), ui::Anchor::TopLeft);
    text.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    instance->m_TextComponent = &text;
    return *instance;
}

void ZQDebug::AddLog(std::string log) {
    m_LogList.push_back(std::move(log));
    // Lines arrive one at a time, so dropping one is enough: the 51st pushes out the first.
    if (m_LogList.size() > std::size_t(MAX_LOGS)) m_LogList.erase(m_LogList.begin());
    UpdateLogText();
}

void ZQDebug::UpdateLogText() {
    std::string shown;
    for (const std::string& line : m_LogList) shown += line + '\n';
    if (m_TextComponent) m_TextComponent->SetText(std::move(shown));
}

// Inside this class plain ZQDebug means the class itself, so the leading :: is needed to reach the
// other one, whose private ExceptionDetails is open to it as a friend.
void ZQSharedScripts::ZQDebug::WriteExceptionInfo(const std::exception& ex) {
    Log::Write(Log::Level::Error,
               MessageLine(ex) + MessageLine(ex) + ::ZQDebug::ExceptionDetails(ex));
}
