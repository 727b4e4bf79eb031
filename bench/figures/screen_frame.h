#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kunai::bench {

// A screen of the game reached as the screen pictures reach it: a console script of
// tests/screens/scripts, from a fresh save or one the autoplay plays first, and extra commands after it.
struct ScreenState {
    std::string script;                 // the script's name, without ".txt"
    std::vector<std::string> commands;  // run after the script
};

// Plays the saves of tests/screens/saves.txt into `folder` once, with the game binary.
bool MakeScreenSaves(const std::filesystem::path& folder);

// Seconds per window frame on that screen with the software renderer into a `width` × `height`
// surface: the game's step of 1/60 s, gathering the field and drawing the whole frame, as the window
// does. The median of `runs` runs of `frames` frames; negative when the state cannot be reached.
double ScreenFrameSeconds(const ScreenState& state, const std::filesystem::path& saves, int width, int height,
                          int frames, int runs);

// The save folder a state's script starts from, copied to a scratch folder (empty: a fresh one).
std::filesystem::path ScratchSaveFor(const std::string& script, const std::filesystem::path& saves);
// The script file of a state.
std::filesystem::path ScreenScript(const std::string& script);

}  // namespace kunai::bench
