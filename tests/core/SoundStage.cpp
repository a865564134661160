#include "core/SoundStage.h"

#include "engine/render/Camera.h"
#include "save/TempData.h"
#include "support/SoundProbe.h"

namespace {

engine::GameObject& MainCamera() {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    return camera;
}

engine::GameObject& SoundObject() {
    engine::GameObject& sound = engine::GameObject::Create("Sound");
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<engine::AudioSource>();
    return sound;
}

}  // namespace

SoundStage::SoundStage()
    : m_Music(MainCamera().AddComponent<engine::AudioSource>()),
      m_OneShots(*SoundObject().GetComponents<engine::AudioSource>().at(0)),
      m_Coins(*m_OneShots.Owner().GetComponents<engine::AudioSource>().at(1)),
      m_Player(m_OneShots.Owner().AddComponent<AudioManager>()),
      m_Board(engine::GameObject::Create("Board").AddComponent<GameAudioController>()) {
    TempData::OptionSoundVolume = 1;
    m_Game.Frames();
}

SoundStage::Clip SoundStage::Tone(std::string name, double hertz, double seconds) {
    return std::make_shared<engine::AudioClip>(std::move(name), rig::Tone(hertz, seconds));
}

std::vector<engine::AudioSource*> SoundStage::Pool() const {
    std::vector<engine::AudioSource*> sources =
        m_Player.Owner().GetComponents<engine::AudioSource>();
    sources.erase(sources.begin(), sources.begin() + 2);
    return sources;
}

std::vector<std::string> SoundStage::Started() {
    std::vector<std::string> names;
    for (; m_Heard < m_Game.Sounds().size(); ++m_Heard)
        names.push_back(m_Game.Sounds()[m_Heard].Clip);
    return names;
}
