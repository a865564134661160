#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

enum class ZQMsgBoxType { YES_NO = 0, OK = 1 };
enum class ZQMsgBoxResponse { YES = 0, NO = 1, OK = 2 };
using ZQMsgBoxHandler = std::function<void(ZQMsgBoxResponse)>;

// The one modal message box of the game scene: the quit prompt, advert and network errors and
// the screens' other fixed messages. Anyone asks for a box with the static Show; boxes wait in
// order and show one at a time over everything else. The player answers with the buttons, or
// with Escape (NO for a yes/no box, OK for an OK box).
//
// The Escape that answers a box also reaches the top screen through the menu manager's back key;
// the box does not swallow it. It answers after every update of the frame, so a screen reading
// that Escape still finds the box up (IsShowingDialog) and leaves it alone: the Escape that
// dismisses the main menu's quit prompt can never open it again.
class ZQMsgBox final : public engine::Component {
public:
    struct ZQMsgBoxMessage {
        std::string Title;  // upper-cased; it travels with the request but is not shown
        std::string Message;
        ZQMsgBoxType MsgType = ZQMsgBoxType::OK;
        ZQMsgBoxHandler CallBack;
    };

    // The box of the running scene; empty before it wakes and after it is destroyed.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the box keeps the name it is known by
    static inline engine::Handle<ZQMsgBox> _Instance;

    // Scene-set: the whole box, the part that grows in, the message and the three answers.
    engine::Handle<engine::GameObject> PanelParent;
    engine::Handle<engine::GameObject> ScaleParent;
    engine::Handle<engine::ui::Text> MainTextLabel;
    engine::Handle<engine::ui::Button> ButtonYes;
    engine::Handle<engine::ui::Button> ButtonNo;
    engine::Handle<engine::ui::Button> ButtonOk;

    // Queues a box; it opens on a later step, after any boxes before it. Without a box in the
    // scene the request is dropped with a warning. A box missing its parts answers at once with
    // OK (or YES for a yes/no box), so a caller waiting on the answer goes on.
    static void Show(std::string_view title, std::string_view message,
                     ZQMsgBoxType type = ZQMsgBoxType::OK, ZQMsgBoxHandler callbackHandle = {});
    // A box is showing; a request still waiting its turn does not count.
    static bool IsShowingDialog();
    // The platform's OK box: "title#message"; text without a '#' shows nothing, and only the
    // first two parts count.
    static void ShowOkDialogFromExternalRequest(std::string_view message);

    const ZQMsgBoxMessage* CurrentMessage() const {
        return m_CurrentMessage ? &*m_CurrentMessage : nullptr;
    }
    std::size_t QueuedCount() const { return m_MessageBoxQueue.size(); }

protected:
    void Awake() override;
    void Start() override;
    // The whole per-frame step, Escape included, runs after every update of the frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Whether every part is set, warning about the first one missing.
    bool IsReady() const;
    void Open(ZQMsgBoxMessage message);
    void Answer(ZQMsgBoxResponse response);

    std::deque<ZQMsgBoxMessage> m_MessageBoxQueue;
    std::optional<ZQMsgBoxMessage> m_CurrentMessage;
};
