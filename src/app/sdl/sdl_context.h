#pragma once

#include <SDL.h>

#include <string>

namespace kunai {

// SDL with its font and image libraries, up for the life of this object. Without a display the dummy
// video driver is chosen, so that offscreen drawing works on a machine with no screen.
class SdlContext {
  public:
    explicit SdlContext(Uint32 subsystems);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    // True when no display was found and the dummy driver was chosen for that reason.
    bool noDisplay() const { return m_noDisplay; }

  private:
    std::string m_error;
    bool m_noDisplay = false;
    bool m_sdl = false;
    bool m_ttf = false;
    bool m_image = false;
};

}  // namespace kunai
