/*
 * Polls the keys once a frame and runs each entry whose key went down, in list order, so one key
 * may trigger several entries.
 */
#include "track/dev/ShortcutManager.h"

#include "engine/core/Time.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "track/csVelloway.h"

void ShortcutManager::Update() {
    for (const Shortcuts& shortcut : shortcuts)
        if (engine::Input::GetKeyDown(shortcut.keyCode)) shortcut.RunShortcut();
}

void ShortcutManager::Shortcuts::RunShortcut() const {
    switch (type) {
        case ShortcutType::TimeScale:
            engine::Time::SetTimeScale(TimeScaleAmount);
            break;
        case ShortcutType::Invincibility:
            if (csVelloway* track = csVelloway::Instance.Get())
                track->IsInvincible = !track->IsInvincible;
            break;
        case ShortcutType::InstaDeath:
            // Without a live runner the key does nothing.
            if (GamePlayer* runner = GamePlayer::m_GamePlayer.Get())
                runner->KillPlayer(false, nullptr, false);
            break;
        case ShortcutType::Highscore:
            // The conversion to float is exact up to 16,777,216; larger whole numbers may be
            // rounded.
            SaveData::SetBestScore(float(HighscoreAmount));
            break;
    }
}
