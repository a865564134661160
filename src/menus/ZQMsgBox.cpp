/*
 * Holds one current request and a queue behind it. Show only queues; LateUpdate takes the front
 * request to Open, which fills the panel and makes the request current. The buttons wired in Start
 * and the Escape read in LateUpdate both end in Answer, which runs the callback, then opens the
 * next request or hides the panel. IsShowingDialog, LateUpdate and Answer all go by
 * m_CurrentMessage, so the panel and that field have to change together.
 */
#include "menus/ZQMsgBox.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/IMenu.h"
#include "platform/Log.h"

namespace {

std::string UpperCase(std::string_view text) {
    std::string upper{text};
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which non-ASCII bytes give where char is signed.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

// What an unanswerable box answers for the player: the answer that lets the caller go on.
ZQMsgBoxResponse DefaultAnswer(ZQMsgBoxType type) {
    return type == ZQMsgBoxType::OK ? ZQMsgBoxResponse::OK : ZQMsgBoxResponse::YES;
}

}  // namespace

void ZQMsgBox::Awake() { _Instance = this; }

void ZQMsgBox::OnDestroy() {
    // Clears the static only while it still names this box, so a box that woke before this one was
    // destroyed keeps its place.
    if (_Instance == this) _Instance = nullptr;
}

void ZQMsgBox::Start() {
    if (!IsReady()) return;
    ButtonYes->OnClick.Subscribe(*this, [this] { Answer(ZQMsgBoxResponse::YES); });
    ButtonNo->OnClick.Subscribe(*this, [this] { Answer(ZQMsgBoxResponse::NO); });
    ButtonOk->OnClick.Subscribe(*this, [this] { Answer(ZQMsgBoxResponse::OK); });
}

bool ZQMsgBox::IsReady() const {
    const char* missing = !PanelParent     ? "PanelParent"
                          : !ScaleParent   ? "ScaleParent"
                          : !MainTextLabel ? "MainTextLabel"
                          : !ButtonYes     ? "ButtonYes"
                          : !ButtonNo      ? "ButtonNo"
                          : !ButtonOk      ? "ButtonOk"
                                           : nullptr;
    if (missing) Log::Warning("ZQMsgBox: {} is null", missing);
    return !missing;
}

void ZQMsgBox::Show(std::string_view title, std::string_view message, ZQMsgBoxType type,
                    ZQMsgBoxHandler callbackHandle) {
    ZQMsgBox* box = _Instance.Get();
    if (!box) {
        Log::Warning("ZQMsgBox: Show() - _Instance is null!!!");
        return;
    }
    if (box->IsReady()) {
        box->m_MessageBoxQueue.push_back(
            {UpperCase(title), std::string{message}, type, std::move(callbackHandle)});
        return;
    }
    if (!callbackHandle) return;
    Log::Warning("ZQMsgBox: Show() - Could not show message box so invoking function");
    callbackHandle(DefaultAnswer(type));
}

bool ZQMsgBox::IsShowingDialog() {
    const ZQMsgBox* box = _Instance.Get();
    return box && box->m_CurrentMessage.has_value();
}

void ZQMsgBox::ShowOkDialogFromExternalRequest(std::string_view message) {
    const std::size_t split = message.find('#');
    if (split == std::string_view::npos) return;
    // "Title#Body#more" leaves "Body#more" here and shows "Body". With no second '#', find returns
    // npos and substr keeps the whole rest.
    const std::string_view rest = message.substr(split + 1);
    Show(message.substr(0, split), rest.substr(0, rest.find('#')), ZQMsgBoxType::OK);
}

void ZQMsgBox::LateUpdate() {
    // Escape counts only for a box that was already up when this step began. A box opened further
    // down first hears it on the next frame, so the press that asked for a box cannot also answer
    // it.
    if (m_CurrentMessage) {
        if (engine::Input::GetKeyDown(engine::Key::Escape))
            Answer(m_CurrentMessage->MsgType == ZQMsgBoxType::OK ? ZQMsgBoxResponse::OK
                                                                 : ZQMsgBoxResponse::NO);
        return;
    }
    if (!m_MessageBoxQueue.empty()) {
        ZQMsgBoxMessage next = std::move(m_MessageBoxQueue.front());
        m_MessageBoxQueue.pop_front();
        Open(std::move(next));
        return;
    }
    // Reached only with nothing current and nothing queued, so it also switches off a panel the
    // scene left visible.
    if (PanelParent && PanelParent->ActiveSelf()) PanelParent->SetActive(false);
}

void ZQMsgBox::Open(ZQMsgBoxMessage message) {
    if (!IsReady()) return;
    const bool yesNo = message.MsgType == ZQMsgBoxType::YES_NO;
    MainTextLabel->SetText(message.Message);
    // What the player was asked, and when, reads off the log.
    Log::Info("ZQMsgBox: {}", message.Title);
    // Moved only after the text and title have been read, as the move leaves both strings
    // unspecified.
    m_CurrentMessage = std::move(message);
    PanelParent->SetActive(true);
    ButtonOk->Owner().SetActive(!yesNo);
    ButtonYes->Owner().SetActive(yesNo);
    ButtonNo->Owner().SetActive(yesNo);
    // The buttons answer during the grow.
    IMenu::GrowIn(*ScaleParent);
}

void ZQMsgBox::Answer(ZQMsgBoxResponse response) {
    if (!m_CurrentMessage) return;
    // The request stays current through its callback, so a box asked for from there queues
    // behind those already waiting.
    if (m_CurrentMessage->CallBack) {
        // Called through a copy, so the function outlives a nested Answer that clears or replaces
        // m_CurrentMessage while it runs.
        const ZQMsgBoxHandler callback = m_CurrentMessage->CallBack;
        callback(response);
    }
    // The next box opens within this call, so the panel stays on between the two. With A showing
    // and B waiting, a C asked for by A's callback queues behind B and B opens here; with nothing
    // waiting, C opens here.
    if (!m_MessageBoxQueue.empty()) {
        ZQMsgBoxMessage next = std::move(m_MessageBoxQueue.front());
        m_MessageBoxQueue.pop_front();
        m_CurrentMessage.reset();
        Open(std::move(next));
        return;
    }
    m_CurrentMessage.reset();
    if (PanelParent && PanelParent->ActiveSelf()) PanelParent->SetActive(false);
}
