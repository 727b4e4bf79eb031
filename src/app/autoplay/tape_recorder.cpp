/*
 * Writes a game's callbacks down as tape events. Each callback goes through Add, which stamps the
 * event with the frames ticked so far, and Ticked moves that count on, so an input carries the
 * number of frames played before it.
 */
#include "app/autoplay/tape_recorder.h"

#include "app/autoplay/state_hash.h"

namespace kunai {

// Only the game pointer changes here: the frame count and the tape run on across games.
void TapeRecorder::Follow(Game& game) {
    m_game = &game;
    game.SetInputObserver(this);
}

void TapeRecorder::Started(std::uint64_t seed) {
    Add(TapeVerb::Start).number = seed;
}

void TapeRecorder::Note(TapeVerb verb, std::string text) {
    Add(verb).text = std::move(text);
}

// The reference points into the events vector and holds only until the next Add, so callers fill
// it in at once.
TapeEvent& TapeRecorder::Add(TapeVerb verb) {
    TapeEvent& event = m_tape.events.emplace_back();
    event.frame = m_frame;
    event.verb = verb;
    return event;
}

// The run clock follows the real delta; the scaled one is ignored.
void TapeRecorder::Ticked(float, float realDelta) {
    m_clock->Advance(realDelta);
    ++m_frame;
    m_tape.endFrame = m_frame;
    // The first digest falls after frame 60, and none is taken before Follow has set a game.
    if (m_frame % kHashFrames != 0 || !m_game)
        return;
    const std::uint64_t hash = StateHash(*m_game);
    Add(TapeVerb::Hash).number = hash;
    if (onHash)
        onHash(m_frame, hash);
}

void TapeRecorder::Pointer(PointerPhase phase, float x, float y) {
    TapeEvent& event = Add(phase == PointerPhase::Down   ? TapeVerb::Down
                           : phase == PointerPhase::Move ? TapeVerb::Move
                                                         : TapeVerb::Up);
    event.x = x;
    event.y = y;
}

void TapeRecorder::Key(char key) {
    Add(TapeVerb::Key).key = key;
}

void TapeRecorder::Back() {
    Add(TapeVerb::Back);
}

void TapeRecorder::Paused(bool paused) {
    Add(paused ? TapeVerb::Pause : TapeVerb::Resume);
}

void TapeRecorder::ClockShifted(double seconds) {
    Add(TapeVerb::Clock).seconds = seconds;
}

void TapeRecorder::Scrolled(float x, float y, float offset) {
    TapeEvent& event = Add(TapeVerb::Scroll);
    event.x = x;
    event.y = y;
    event.offset = offset;
}

void TapeRecorder::VideoClosed() {
    Add(TapeVerb::CloseVideo);
}

void TapeRecorder::Tapping(const std::string& path) {
    Note(TapeVerb::Tap, path);
}

void TapeRecorder::Quitting() {
    Add(TapeVerb::Quit);
}

}  // namespace kunai
