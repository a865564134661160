#pragma once

#include <string>
#include <vector>

class AudioManager;
class GameAudioController;

namespace scenes {

// The list that sets every clip of the sound board and the sound player: "Sound/SoundBoard".
inline constexpr const char* kSoundBoard = "Sound/SoundBoard";

// Gives the board and the player the clips the list names. A slot the list names that neither
// knows, or a clip that does not load, is left empty with a warning.
void WireSoundBoard(GameAudioController& board, AudioManager& player);
// Every clip path the list names, for decoding them before the game scene wants them.
std::vector<std::string> SoundBoardClips();

}  // namespace scenes
