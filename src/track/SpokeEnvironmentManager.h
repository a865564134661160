#pragma once

// The registry of the game's areas and their scenery sets, made on first use.
class SpokeEnvironmentManager final {
public:
    static SpokeEnvironmentManager& Instance();

    // Builds the area sets once; later calls do nothing.
    void Initialise();
    bool IsInitialised() const { return m_Initialised; }

private:
    bool m_Initialised = false;
};
