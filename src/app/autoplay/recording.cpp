/*
 * Puts a run's starting conditions into the tape header, then creates the clock, the recorder that
 * shares it and the device through which the game reads it.
 */
#include "app/autoplay/recording.h"

namespace kunai {

std::unique_ptr<Recording> StartRecording(const Options& options, GameOptions& gameOptions,
                                          std::string source) {
    auto recording = std::make_unique<Recording>();
    TapeHeader& header = recording->tape.header;
    header.seed = options.seed;
    header.clockStart = gameOptions.device->Now();
    header.language = gameOptions.device->SystemLanguage();
    header.network = !options.offline;
    header.ads = options.ads;
    header.dev = options.dev;
    header.source = std::move(source);
    recording->clock = std::make_shared<RunClock>(header.clockStart);
    recording->recorder = std::make_unique<TapeRecorder>(recording->tape, recording->clock);
    // Replaced last, because the header takes its time and language from the device passed in.
    gameOptions.device = MakeRunDevice(recording->clock, header.language, header.network);
    return recording;
}

}  // namespace kunai
